#pragma once

#include "arrivals/KontrolaZvierata.h"
#include "arrivals/PlemennaSkladba.h"
#include "arrivals/PolePrisunu.h"
#include "arrivals/UdalostPrisunu.h"
#include "arrivals/VypocetPlemena.h"
#include "core/KodyUdalosti.h"
#include "core/Zaznamy.h"

#include <QDialog>
#include <QHash>

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableView;
class QToolButton;
class PanelZvierata;
class PoleDatumu;
class PosunNaEnter;
class RiadkyDotazu;
class SqlChyba;
class SkupinaPrepinacov;
class TDataModuleHlavny;
class AktualnaFarma;
class ZmenaRegistra;
class VyberFarmy;
class ZoznamCiselnika;
struct ZlyhaniePrisunu;

// "Nový prísun": arrivals onto the current own farm, one animal at a time, including the
// correction codes. The window maps its fields to the arrival record; the checks, the breed
// derivation and the save are done by plain classes.
class TFormNovyPrisun : public QDialog
{
    Q_OBJECT

public:
    TFormNovyPrisun(TDataModuleHlavny &dm, const AktualnaFarma &aktualnaFarma, ZmenaRegistra &zmenaRegistra,
                    VyberFarmy &vyberFarmy, QWidget *parent = nullptr);
    ~TFormNovyPrisun() override;

    // Set by the main window before the window is shown.
    int AktualnaFarmaId = 0;

    // The arrival record as the fields hold it now.
    TPrisun NacitajPrisun() const;
    // Register state of the last animal check.
    const QString &stavRegistra() const { return m_stavRegistra; }
    QWidget *pole(PolePrisunu pole) const { return m_polia.value(pole); }

    ZoznamCiselnika *DBLookupComboBoxUdalost = nullptr;
    PoleDatumu *DateTimePickerDatumPrisunu = nullptr;
    QLineEdit *DBEditFarmaPrisunu = nullptr;
    QToolButton *SpeedButtonNajdiFarmu = nullptr;
    ZoznamCiselnika *DBLookupComboBoxStatPrisunu = nullptr;
    QGroupBox *GroupBoxZviera = nullptr;
    ZoznamCiselnika *DBLookupComboBoxZvieraStat = nullptr;
    QLineEdit *DBEditZvieraCislo = nullptr;
    QLineEdit *DBEditUsneCisloLave = nullptr;
    QLineEdit *DBEditUsneCisloPrave = nullptr;
    ZoznamCiselnika *DBLookupComboBoxPovodnyStat = nullptr;
    QLineEdit *DBEditPovodneCislo = nullptr;
    PoleDatumu *DateTimePickerDatumNarodenia = nullptr;
    QLabel *LabelDatumOznacenia = nullptr;
    PoleDatumu *DateTimePickerDatumOznacenia = nullptr;
    SkupinaPrepinacov *DBRadioGroupPohlavie = nullptr;
    ZoznamCiselnika *DBLookupComboBoxOtecStat = nullptr;
    QLineEdit *DBEditOtecCislo = nullptr;
    ZoznamCiselnika *DBLookupComboBoxMatkaStat = nullptr;
    QLineEdit *DBEditMatkaCislo = nullptr;
    ZoznamCiselnika *DBLookupComboBoxDonorkaStat = nullptr;
    QLineEdit *DBEditDonorkaCislo = nullptr;
    ZoznamCiselnika *DBLookupComboBoxPlemeno1 = nullptr;
    ZoznamCiselnika *DBLookupComboBoxPlemeno2 = nullptr;
    ZoznamCiselnika *DBLookupComboBoxPlemeno3 = nullptr;
    ZoznamCiselnika *DBLookupComboBoxPlemeno4 = nullptr;
    ZoznamCiselnika *DBLookupComboBoxPodielKrvi = nullptr;
    QLabel *LabelVypocetPlemena = nullptr;
    QLabel *LabelMajitel = nullptr;
    ZoznamCiselnika *DBLookupComboBoxMajitel = nullptr;
    ZoznamCiselnika *DBLookupComboBoxDruhProd = nullptr;
    QPushButton *BitBtnUloz = nullptr;
    QPushButton *BitBtnKoniec = nullptr;
    QGroupBox *GroupBoxZobrazeniePrisunov = nullptr;
    QTableView *DBGridPrisuny = nullptr;
    QStatusBar *StatusBar = nullptr;

public slots:
    void FormShow();
    // The exit handlers return false when they refused the field (their message was shown).
    bool DBLookupComboBoxUdalostExit();
    bool DBEditZvieraCisloExit();
    bool DBEditFarmaPrisunuExit();
    bool NastavZvStat();
    void DBLookupComboBoxPodielKrviEnter();
    bool DateTimePickerDatumPrisunuExit();
    bool DateTimePickerDatumNarodeniaExit();
    void DBRadioGroupPohlavieClick();
    void SpeedButtonNajdiFarmuClick();
    bool DBEditOtecCisloExit();
    bool DBEditMatkaCisloExit();
    bool DBEditDonorkaCisloExit();
    void KontrolaMedziobdobia();
    void BitBtnUlozClick();

protected:
    void showEvent(QShowEvent *udalost) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;
    // FormClose: the register changed, so the main window rebuilds its tree.
    void done(int vysledok) override;

private:
    void vytvorRozlozenie();
    void nastavNadpis();
    void nastavKlavesnicu();
    void prepojObsluhy();
    // Runs the exit handler of the field; false when it refused the field.
    bool obsluzOdchod(QObject *objekt);
    // A date field whose text the field refuses stops the save with the field's message.
    bool datumyPrijate();
    // Completes the numbers and defaults their countries, as leaving the fields does.
    void doplnCisla();
    void obsluzVstup(QObject *objekt);
    bool vymazPole(QObject *objekt);

    void otvorZoznamy();
    void otvorZoznamPrisunov();
    void vyprazdni(PolePrisunu pole);
    void zobrazDalsiPrisun(const TPrisun &dalsi);

    std::optional<UdalostPrisunu> zvolenaUdalost() const;
    QString kategoria() const;
    KontextPrisunu kontext() const;

    QString klucMatky() const;
    void odvodPlemeno();
    void zobrazZlyhanie(const ZlyhaniePrisunu &zlyhanie);
    void chybaPrisunu(const QString &text, QWidget *naspat = nullptr);
    bool opytaj(const QString &otazka);
    void uloz(const TPrisun &prisun, const UdalostPrisunu &udalost);

    TDataModuleHlavny &m_dm;
    const AktualnaFarma &m_aktualnaFarma;
    ZmenaRegistra &m_zmenaRegistra;
    VyberFarmy &m_vyberFarmy;
    VypocetPlemena m_vypocetPlemena;
    RiadkyDotazu *m_prisuny = nullptr;
    PosunNaEnter *m_posunNaEnter = nullptr;
    PanelZvierata *m_panel = nullptr;
    QHash<PolePrisunu, QWidget *> m_polia;

    ZoznamUdalostiPrisunu m_udalosti;
    QStringList m_plemena;
    QString m_stavRegistra;
    std::optional<QDate> m_registrovanyDatumNarodenia;
    PlemennaSkladba m_skladbaOtca;
    PlemennaSkladba m_skladbaMatky;
    QString m_potvrdenaMatka;  // "{MaStat} {MaJCCEHZ}" the user confirmed when asked
    bool m_obsluhaBezi = false;  // a handler moving the focus does not start another
};
