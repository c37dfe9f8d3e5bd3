#pragma once

#include "departures/KontrolaOpravy.h"
#include "departures/SpravyOdsunu.h"
#include "departures/UdalostOdsunu.h"

#include <QDateTime>
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class AktualnaFarma;
class MriezkaDotazu;
class PoleDatumu;
class PosunNaEnter;
class RiadkyDotazu;
class SkupinaPrepinacov;
class TDataModuleHlavny;
class VyberFarmy;
class VyberMajitela;
class ZmenaRegistra;
class ZoznamCiselnika;

// "Oprava/prezeranie odsunu": the farm's recorded departures, one at a time viewed, changed or
// deleted. The checks, the statements and the writing are done by plain classes shared with
// the new-departure window (KontrolaOpravy, UlozenieOpravy).
class TFormOpravaOdsunu : public QDialog
{
    Q_OBJECT

public:
    TFormOpravaOdsunu(TDataModuleHlavny &dm, const AktualnaFarma &aktualnaFarma, ZmenaRegistra &zmenaRegistra,
                      VyberFarmy &vyberFarmy, VyberMajitela &vyberMajitela, QWidget *parent = nullptr);
    ~TFormOpravaOdsunu() override;

    // Set by the main window before the window is shown.
    int AktualnaFarmaId = 0;

    // The id_pohybu of the departure in the detail fields; 0 after showing.
    int nacitaneId() const { return m_povodny.id; }
    ZadanieOpravy NacitajZadanie() const;

    QGroupBox *GroupBoxOdsuny = nullptr;
    MriezkaDotazu *DBGridOdsuny = nullptr;
    PoleDatumu *DateTimePickerOd = nullptr;
    PoleDatumu *DateTimePickerDo = nullptr;
    QCheckBox *CheckBoxZapnuty = nullptr;
    QLineEdit *MaskEditStat = nullptr;
    QLineEdit *MaskEditCislo = nullptr;
    QPushButton *ButtonVyhladaj = nullptr;
    SkupinaPrepinacov *RadioGroupTriedenie = nullptr;

    QGroupBox *GroupBoxDetaily = nullptr;
    QComboBox *ComboBoxOUdalost = nullptr;
    PoleDatumu *DateTimePickerDatumOdsunu = nullptr;
    QComboBox *ComboBoxZvStat = nullptr;
    QLineEdit *MaskEditZvieraCislo = nullptr;
    QLineEdit *MaskEditFarmaKam = nullptr;
    QToolButton *SpeedButtonVyberFarmu = nullptr;
    ZoznamCiselnika *ComboBoxStatkam = nullptr;
    QLabel *LabelICO = nullptr;
    QLineEdit *MaskEditICO = nullptr;
    QToolButton *SpeedButtonVyberMaj = nullptr;
    PoleDatumu *DateTimePickerDatUh = nullptr;
    QLabel *LabelUzHlasene = nullptr;
    QPushButton *BitBtnUloz = nullptr;
    QPushButton *BitBtnVymazOdsun = nullptr;
    QPushButton *BitBtnKoniec = nullptr;

public slots:
    void FormShow();
    void FormActivate();
    void NacitajOdsun();
    void CheckBoxZapnutyClick();
    void RadioGroupTriedenieClick(int polozka);
    void ButtonVyhladajClick();
    // The exit handlers return false when they showed a message.
    bool ComboBoxOUdalostExit();
    bool MaskEditZvieraCisloExit();
    bool MaskEditFarmaKamExit();
    void MaskEditICOExit();
    void SpeedButtonVyberFarmuClick();
    void SpeedButtonVyberMajClick();
    void BitBtnUlozClick();
    void BitBtnVymazOdsunClick();

protected:
    void showEvent(QShowEvent *udalost) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;
    // FormClose: the stored record is released and the main window rebuilds its tree.
    void done(int vysledok) override;

private:
    void vytvorRozlozenie();
    QWidget *vytvorZoznam();
    QWidget *vytvorDetaily();
    void nastavKlavesnicu();
    void prepojObsluhy();
    void otvorCiselniky();
    // Reopens the list with the filter and the sort and loads its first row.
    void otvorZoznam();
    int aktualnyRiadok() const;
    void nastavPolia();
    bool obsluzOdchod(QObject *objekt);
    QWidget *pole(PoleOdsunu pole) const;
    void zobrazZlyhanie(const ZlyhanieOdsunu &zlyhanie);
    // A departure registered within the reported period is changed only on Yes.
    bool mozeMenitHlaseny();
    void oznamVysledok(const QString &sprava, const QString &spravaPrisunu, bool vlastnaFarma, bool prisunNenajdeny);

    TDataModuleHlavny &m_dm;
    const AktualnaFarma &m_aktualnaFarma;
    ZmenaRegistra &m_zmenaRegistra;
    VyberFarmy &m_vyberFarmy;
    VyberMajitela &m_vyberMajitela;
    PosunNaEnter *m_posunNaEnter = nullptr;
    RiadkyDotazu *m_odsuny = nullptr;  // ADOQueryOdsuny
    ZoznamUdalostiOdsunu m_udalosti;
    UdalostOdsunu m_udalost;  // Kod and PreEdit of the detail fields
    PovodnyOdsun m_povodny;   // the stored record
    QString m_triedenie;
    QDateTime m_hlasDo;       // end of the farm's last reported period; invalid when none
    bool m_nacitanieZastavene = true;
    bool m_obsluhaBezi = false;
};
