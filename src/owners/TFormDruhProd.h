#pragma once

#include "owners/ZmenaDruhuProdukcie.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QPushButton;
class PoleDatumu;
class SkupinaPrepinacov;
class TDataModuleHlavny;
class TVyberZvierat;

// The production type of chosen animals of a farm changed as of a date, one movement per animal.
// Opened from the menu, or after an import on the animals that have just arrived.
class TFormDruhProd : public QDialog
{
    Q_OBJECT

public:
    enum class Rezim { Menu, Import };

    explicit TFormDruhProd(TDataModuleHlavny &dm, QWidget *parent = nullptr);

    // The menu: every animal of the farm on offer.
    void ZobrazZMenu(int farmaId);
    // After an import: only the animals that arrived from farm zFarmy on that day, and the
    // change dated on it.
    void ZobrazPoImporte(int farmaId, const QDate &datumPrisunu, const QString &zFarmy);
    // What the two openings set before the window is shown.
    void pripravZMenu(int farmaId);
    void pripravPoImporte(int farmaId, const QDate &datumPrisunu, const QString &zFarmy);

    TVyberZvierat *VyberZvierat = nullptr;
    SkupinaPrepinacov *RadioGroup1 = nullptr;
    QComboBox *ComboBoxDruhProd = nullptr;
    QPushButton *ButtonPodlaProdukcie = nullptr;
    QGroupBox *GroupBoxDruhProd = nullptr;
    QComboBox *ComboBoxNovyDruhProd = nullptr;
    PoleDatumu *DateTimePicker2 = nullptr;
    QPushButton *BitBtnUloz = nullptr;
    QPushButton *BitBtnKoniec = nullptr;

public slots:
    void RadioGroup1Click(int index);
    void ButtonPodlaProdukcieClick();
    void BitBtnUlozClick();

protected:
    void showEvent(QShowEvent *udalost) override;

private:
    QWidget *vytvorVyberPodlaDruhu();
    QWidget *vytvorNovyDruh();
    void FormShow();
    void otvorPonuku();
    void filterPrisunuZmeneny(bool zapnuty, const QDate &datum);
    void naplnDruhy();

    TDataModuleHlavny &m_dm;
    ZmenaDruhuProdukcie m_zmena;
    QList<DruhProdukcie> m_druhy;
    int m_farmaId = 0;
    Rezim m_rezim = Rezim::Menu;
    bool m_pVsetky = true;
    bool m_pVyber2 = false;
    // The farm whose animals the chosen list holds.
    int m_farmaZoznamu = 0;
};
