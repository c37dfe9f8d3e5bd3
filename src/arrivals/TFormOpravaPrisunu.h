#pragma once

#include "arrivals/OpravaPrisunu.h"
#include "arrivals/PlemennaSkladba.h"
#include "arrivals/PolePrisunu.h"
#include "arrivals/UdalostPrisunu.h"
#include "arrivals/VypocetPlemena.h"

#include <QDateTime>
#include <QDialog>
#include <QMessageBox>
#include <QHash>

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableView;
class QToolButton;
class AktualnaFarma;
class PanelZvierata;
class PoleDatumu;
class RiadkyDotazu;
class SkupinaPrepinacov;
class TDataModuleHlavny;
class VyberFarmy;
class ZmenaRegistra;
class ZoznamCiselnika;
struct KontextPrisunu;
struct ZlyhaniePrisunu;

// "Oprava/prezeranie prísunu": the farm's recorded arrivals, one of them shown in the fields to
// be corrected or cancelled. The checks and statements are those of the new-arrival window in
// their correction mode; the event of a recorded arrival cannot change.
class TFormOpravaPrisunu : public QDialog
{
    Q_OBJECT

public:
    TFormOpravaPrisunu(TDataModuleHlavny &dm, const AktualnaFarma &aktualnaFarma, ZmenaRegistra &zmenaRegistra,
                       VyberFarmy &vyberFarmy, QWidget *parent = nullptr);
    ~TFormOpravaPrisunu() override;

    // Set by the main window before the window is shown.
    int AktualnaFarmaId = 0;

    // The arrival record as the fields hold it now, with the shown arrival's event.
    TPrisun NacitajPrisun() const;

    QLabel *LabelUzHlasene = nullptr;
    QLineEdit *EditUdalost = nullptr;
    PoleDatumu *DateTimePickerDatumPrisunu = nullptr;
    QLineEdit *MaskEditFarmaPrisunu = nullptr;
    QToolButton *SpeedButtonNajdiFarmu = nullptr;
    ZoznamCiselnika *ComboBoxStatPrisunu = nullptr;
    ZoznamCiselnika *ComboBoxZvieraStat = nullptr;
    QLineEdit *MaskEditZvieraCislo = nullptr;
    QLineEdit *EditUsneCisloLave = nullptr;
    QLineEdit *EditUsneCisloPrave = nullptr;
    ZoznamCiselnika *ComboBoxPovodnyStat = nullptr;
    QLineEdit *EditPovodneCislo = nullptr;
    PoleDatumu *DateTimePickerDatumNarodenia = nullptr;
    SkupinaPrepinacov *RadioGroupPohlavie = nullptr;
    ZoznamCiselnika *ComboBoxOtecStat = nullptr;
    QLineEdit *MaskEditOtecCislo = nullptr;
    ZoznamCiselnika *ComboBoxMatkaStat = nullptr;
    QLineEdit *MaskEditMatkaCislo = nullptr;
    ZoznamCiselnika *ComboBoxDonorkaStat = nullptr;
    QLineEdit *MaskEditDonorkaCislo = nullptr;
    ZoznamCiselnika *ComboBoxPlemeno1 = nullptr;
    ZoznamCiselnika *ComboBoxPlemeno2 = nullptr;
    ZoznamCiselnika *ComboBoxPlemeno3 = nullptr;
    ZoznamCiselnika *ComboBoxPlemeno4 = nullptr;
    ZoznamCiselnika *ComboBoxPodielKrvi = nullptr;
    QLabel *LabelvypocetPlemena = nullptr;
    QLabel *LabelMajitel = nullptr;
    ZoznamCiselnika *DBLookupComboBoxMajitel = nullptr;
    ZoznamCiselnika *ComboBoxDruhProd = nullptr;
    QPushButton *BitBtnUloz = nullptr;
    QPushButton *BitBtnZrusPrisun = nullptr;
    QPushButton *BitBtnKoniec = nullptr;
    QLineEdit *EditZvieraStat = nullptr;
    QLineEdit *EditZvieraCislo = nullptr;
    QPushButton *BitBtnVyhladaj = nullptr;
    QGroupBox *GroupBoxPrisuny = nullptr;
    QTableView *DBGridPrisuny = nullptr;
    QStatusBar *StatusBar = nullptr;

public slots:
    void FormShow();
    // Shows the arrival under the list's cursor unless it is the one shown already.
    void DataSourcePrisunyDataChange();
    bool MaskEditZvieraCisloExit();
    void ComboBoxPodielKrviEnter();
    void DateTimePickerDatumPrisunuExit();
    bool DateTimePickerDatumNarodeniaExit();
    void RadioGroupPohlavieClick();
    void SpeedButtonNajdiFarmuClick();
    void EditZvieraStatExit();
    void EditZvieraCisloExit();
    void BitBtnVyhladajClick();
    bool MaskEditOtecCisloExit();
    bool MaskEditMatkaCisloExit();
    bool MaskEditDonorkaCisloExit();
    void BitBtnUlozClick();
    void BitBtnZrusPrisunClick();

protected:
    void showEvent(QShowEvent *udalost) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;
    // FormClose: the register may have changed, so the main window rebuilds its tree.
    void done(int vysledok) override;

private:
    void vytvorRozlozenie();
    void nastavKlavesnicu();
    void prepojObsluhy();
    void obsluzOdchod(QObject *objekt);

    void otvorZoznamPrisunov();
    // Reopens the list after a change and shows its newest arrival.
    void obnovZoznam();
    void zobrazPrisun(int riadok);
    int aktualnyRiadok() const;
    void nastavEdit();
    void obnovZaznamenaneZviera();

    KontextPrisunu kontext() const;
    QString kategoria() const;
    QString kod() const;
    void chybaPrisunu(const QString &text, QWidget *naspat = nullptr);
    void chybaOpravy(const QString &text);
    bool opytaj(const QString &otazka, const QString &nadpis, QMessageBox::Icon ikona);
    bool potvrdHlasenyPrisun();
    void zobrazZlyhanie(const ZlyhaniePrisunu &zlyhanie);
    void odvodPlemeno();

    TDataModuleHlavny &m_dm;
    const AktualnaFarma &m_aktualnaFarma;
    ZmenaRegistra &m_zmenaRegistra;
    VyberFarmy &m_vyberFarmy;
    VypocetPlemena m_vypocetPlemena;
    RiadkyDotazu *m_prisuny = nullptr;
    PanelZvierata *m_panel = nullptr;
    QHash<PolePrisunu, QWidget *> m_polia;

    ZoznamUdalostiPrisunu m_udalosti;
    QStringList m_plemena;
    QDateTime m_koniecHlasenia;
    std::optional<ZaznamenanyPrisun> m_zobrazeny;
    PlemennaSkladba m_skladbaOtca;
    PlemennaSkladba m_skladbaMatky;
    QString m_poslednyRodicia;  // the parents the composition was last derived from
    QString m_potvrdenaMatka;   // "{MaStat} {MaJCCEHZ}" the user confirmed when asked
    bool m_obsluhaBezi = false;
};
