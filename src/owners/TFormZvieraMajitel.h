#pragma once

#include "owners/PriradenieMajitela.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QPushButton;
class PoleDatumu;
class TDataModuleHlavny;
class TVyberZvierat;

// "Pridelenie majiteľa zvieratám": the farm's animals without an owner are chosen and one
// owner is written to all of them at once.
class TFormZvieraMajitel : public QDialog
{
    Q_OBJECT

public:
    explicit TFormZvieraMajitel(TDataModuleHlavny &dm, QWidget *parent = nullptr);

    // Set by the main window before the window is shown.
    int AktualnaFarmaId = 0;

    TVyberZvierat *VyberZvierat = nullptr;
    QGroupBox *GroupBoxMajitel = nullptr;
    QComboBox *ComboBoxVlastnik = nullptr;
    PoleDatumu *DateTimePicker2 = nullptr;
    QPushButton *BitBtnUloz = nullptr;
    QPushButton *BitBtnKoniec = nullptr;

public slots:
    void BitBtnUlozClick();

protected:
    void showEvent(QShowEvent *udalost) override;

private:
    void FormShow();
    // The farm's animals without an owner, only those of the arrival filter while it is on.
    void otvorPonuku();
    void filterPrisunuZmeneny(bool zapnuty, const QDate &datum);
    void otvorMajitelov();

    TDataModuleHlavny &m_dm;
    PriradenieMajitela m_priradenie;
    QList<MenoMajitela> m_ADOQueryVlastnik;
    // The farm whose animals the chosen list holds.
    int m_farmaZoznamu = 0;
};
