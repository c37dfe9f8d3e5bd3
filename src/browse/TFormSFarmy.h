#pragma once

#include "browse/HladanieFarmy.h"
#include "widgets/VyberFarmy.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;
class RiadkyDotazu;
class SkupinaPrepinacov;
class TDataModuleHlavny;

// "Farmy Slovenska": the national farm list, searched by number or name. Windows where a
// farm number is typed in open it as the picker; the main menu opens it for browsing.
class TFormSFarmy : public QDialog, public VyberFarmy
{
    Q_OBJECT

public:
    explicit TFormSFarmy(TDataModuleHlavny &dm, QWidget *parent = nullptr);

    // Shown modally with "Výber"; the chosen farm, or nothing after "&Koniec".
    std::optional<VybranaFarma> VyberFarmu(QWidget *rodic) override;
    // Shown modally without "Výber", only to look farms up.
    void Prezeraj(QWidget *rodic);

    QString VybranaCisFarmy;  // empty when nothing was chosen
    QString VybranyNazovFarmy;

    QTableView *DBGridSFarmy = nullptr;
    QLineEdit *EditCislo = nullptr;
    QLineEdit *EditNazov = nullptr;
    SkupinaPrepinacov *RadioGroupNazov = nullptr;
    QPushButton *BitBtnVyhladaj = nullptr;
    SkupinaPrepinacov *RadioGroupTriedenie = nullptr;
    QPushButton *BitBtnVyber = nullptr;
    QPushButton *BitBtnZavriet = nullptr;

    // A column of the grid's current row; empty without one.
    QString hodnotaAktualnehoRiadku(const QString &stlpec) const;

public slots:
    void BitBtnVyhladajClick();
    void RadioGroupTriedenieClick(int polozka);
    void BitBtnVyberClick();

protected:
    void showEvent(QShowEvent *udalost) override;

private:
    void FormActivate();
    void zobrazModalne(QWidget *rodic, bool sVyberom);
    void otvor(const SqlPrikaz &prikaz);
    void prejdiNa(int riadok);

    TDataModuleHlavny &m_dm;
    RiadkyDotazu *m_ADOQuerySFarmy;
    HladanieFarmy m_hladanie;  // the last search, run again in another order
};
