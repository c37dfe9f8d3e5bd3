/*
 * Builds the report of changes for the current farm and records it once the user accepts the
 * output. OK (BitBtnOKClick) re-reads the stored state and turns the chosen type and range into a
 * period with UrciObdobie. m_hlasenie then prepares the rows for that period, and the grid model
 * m_riadky shows them. Output (BitBtnVystupClick) prints through m_tlac, writes the type Z file,
 * or both. After the user confirms, zaznamenaj stores m_obdobie as the farm's new last report.
 * m_stav and m_obdobie are shared by these steps. m_obdobie holds the stored last period, as
 * loaded by nacitajStav, until OK computes a new one.
 */
#include "reports/TFormHlasenie.h"

#include "core/AktualnaFarma.h"
#include "core/Cesty.h"
#include "core/Formaty.h"
#include "core/MessageService.h"
#include "core/TDataModuleHlavny.h"
#include "core/Zaznamy.h"
#include "reports/ChybaZostavy.h"
#include "reports/DokumentHlasenia.h"
#include "reports/HlasenieZmienRiadky.h"
#include "reports/PrikazyHlasenia.h"
#include "reports/ReportEngine.h"
#include "reports/RiadkyNaVystup.h"
#include "reports/SuborVystupu.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/PoleDatumu.h"
#include "widgets/SkupinaPrepinacov.h"
#include "widgets/ZoznamCiselnika.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>

namespace {

// Title of the message boxes shown during output.
const QString kNadpis = QStringLiteral("Hlásenie zmien ...");
// Name of the report that m_tlac runs for the printed output.
const QString kReport = QStringLiteral("ReportHlasenia");

// Formats the time, after AleboPrazdnyDatum, in the SQL date-time format for the last-report line.
QString casTextom(const QDateTime &cas)
{
    return AleboPrazdnyDatum(cas).toString(Formaty::FormatSqlDatumCas);
}

// The preparation and the recording of a large farm's report take a second or two.
class KurzorCakania
{
public:
    // Sets the wait cursor for as long as the object lives. The destructor restores it even when a
    // SQL error unwinds the scope. Copying is deleted so each set cursor is restored exactly once.
    KurzorCakania() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~KurzorCakania() { QGuiApplication::restoreOverrideCursor(); }
    KurzorCakania(const KurzorCakania &) = delete;
    KurzorCakania &operator=(const KurzorCakania &) = delete;
};

} // namespace

// vytvorOvladace must run first: the connections below and FormShow use the widget pointers it
// fills.
TFormHlasenie::TFormHlasenie(TDataModuleHlavny &dm, const AktualnaFarma &farma, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_farma(farma), m_hlasenie(dm)
{
    setObjectName(QStringLiteral("FormHlasenie"));
    vytvorOvladace();
    // By default the engine runs the report with this dialog as parent. nastavTlac can replace
    // this for tests.
    m_tlac = [this](ReportEngine &engine, const QString &report) { return engine.spusti(report, this); };

    // A change of type re-enables the two group boxes. A toggle of any of the three range buttons
    // re-enables only the from-to fields.
    connect(RadioGroupTypHlasenia, &SkupinaPrepinacov::kliknutie, this, &TFormHlasenie::RadioGroupTypHlaseniaClick);
    for (QRadioButton *prepinac : {RadioButtonOdPosledneho, RadioButtonZopakovanie, RadioButtonOdDo})
        connect(prepinac, &QRadioButton::toggled, this, &TFormHlasenie::nastavRozsah);
    connect(BitBtnOK, &QPushButton::clicked, this, &TFormHlasenie::BitBtnOKClick);
    connect(BitBtnVystup, &QPushButton::clicked, this, &TFormHlasenie::BitBtnVystupClick);
}

// The species' output folder from the data module, converted to the platform's path form.
QString TFormHlasenie::priecinokVystupu() const
{
    return Cesty::naPlatformu(m_dm.druh().priecinokVystupu);
}

void TFormHlasenie::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    // Spontaneous shows, such as restoring a minimised window, keep the user's choices. Only a
    // show by the program centres the dialog and resets it.
    if (udalost->spontaneous())
        return;
    // Centred on the desktop, not on the smaller main window.
    if (const QScreen *obrazovka = screen())
        move(obrazovka->availableGeometry().center() - rect().center());
    FormShow();
}

// Installed only on the code combo box, in vytvorOvladace.
bool TFormHlasenie::eventFilter(QObject *objekt, QEvent *udalost)
{
    // Delete empties the code: the report then takes every code.
    if (objekt == DBLookupComboBoxKodUdal && udalost->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(udalost)->key() == Qt::Key_Delete) {
        DBLookupComboBoxKodUdal->setCurrentIndex(-1);
        // Returning true swallows the key, so the combo box never sees the Delete press.
        return true;
    }
    return QDialog::eventFilter(objekt, udalost);
}

// Resets every choice on each programmatic show. The type goes back to by entry date, the range to
// since the last report, and both outputs are checked.
void TFormHlasenie::FormShow()
{
    setWindowTitle(QStringLiteral("Hlásenie zmien %1 z farmy %2 %3")
                       .arg(m_dm.ovce() ? QStringLiteral("oviec") : QStringLiteral("kôz"), m_farma.AktualnaCisFarmy(),
                            m_farma.AktualnaFarmaNazov()));
    RadioGroupTypHlasenia->setItemIndex(0);
    RadioButtonOdPosledneho->setChecked(true);
    // Called directly so the enabling of the groups and fields matches index 0 without waiting for
    // a click.
    RadioGroupTypHlaseniaClick();
    // The grid stays empty until OK prepares rows.
    m_riadky->zatvor();
    // A SQL error here shows a message, and the remaining steps of the block are skipped. The
    // output check boxes below are still reset.
    try {
        QSqlQuery kody = m_dm.dotaz(QStringLiteral("SELECT * FROM KodUdal"));
        DBLookupComboBoxKodUdal->napln(ZoznamCiselnika::polozky(kody, QStringLiteral("Kod"), QStringLiteral("Popis")));
        DBLookupComboBoxKodUdal->setCurrentIndex(-1);
        m_hlasenie.otvor(m_farma.AktualnaCisFarmy());
        const QDate dnes = QDate::currentDate();
        DateTimePickerDatUdal->nastavMaximum(dnes);
        DateTimePickerDatUdal->nastavDatum(dnes);
        // The state is read after m_hlasenie.otvor has opened the current farm. Reading it sets
        // the bounds of the Od field.
        nacitajStav();
        DateTimePickerDo->nastavMaximum(dnes);
        DateTimePickerDo->nastavDatum(dnes);
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
    CheckBoxZostava->setChecked(true);
    CheckBoxElForma->setChecked(true);
}

// Called on each show and after each recording.
void TFormHlasenie::nacitajStav()
{
    m_stav = m_hlasenie.stav(m_farma.AktualnaFarmaId());
    // The Od field may start no earlier than the takeover date, when that date is valid and not
    // empty.
    if (m_stav.prevzatie.isValid() && !JePrazdnyDatum(m_stav.prevzatie.date()))
        DateTimePickerOd->nastavMinimum(m_stav.prevzatie.date());
    // A farm that never reported may start "od - do" on any day up to today.
    const QDate koniecPosledneho = AleboPrazdnyDatum(m_stav.hlasDo).date();
    DateTimePickerOd->nastavMaximum(JePrazdnyDatum(koniecPosledneho) ? QDate::currentDate() : koniecPosledneho);
    // Od gets a default only when it holds no date. A date the user picked survives the reload
    // after recording, unless it falls outside the new bounds.
    if (DateTimePickerOd->jePrazdne() || DateTimePickerOd->datum().isNull())
        DateTimePickerOd->nastavDatum(DateTimePickerOd->maximum());
    // m_obdobie takes the stored period, so before OK it equals the last reported period.
    m_obdobie.od = AleboPrazdnyDatum(m_stav.hlasOd);
    m_obdobie.po = AleboPrazdnyDatum(m_stav.hlasDo);
    EditPosledneHlasenie->setText(QStringLiteral("Posledné hlásenie od : %1  do : %2")
                                      .arg(casTextom(m_stav.hlasOd), casTextom(m_stav.hlasDo)));
}

void TFormHlasenie::RadioGroupTypHlaseniaClick()
{
    // Index 0 is the report by entry date, and index 1 is the report by event code and date.
    const bool podlaZapisu = RadioGroupTypHlasenia->ItemIndex() == 0;
    GroupBoxPodlaDatumuZapisu->setEnabled(podlaZapisu);
    GroupBoxUdalost->setEnabled(!podlaZapisu);
    for (QWidget *ovladac : std::initializer_list<QWidget *>{LabelKodUdal, LabelDatUdal, DBLookupComboBoxKodUdal,
                                                             DateTimePickerDatUdal})
        ovladac->setEnabled(!podlaZapisu);
    nastavRozsah();
}

void TFormHlasenie::nastavRozsah()
{
    // The from-to fields are enabled only with type 0 and the from-to range checked. Every other
    // combination disables them.
    const bool odDo = RadioGroupTypHlasenia->ItemIndex() == 0 && RadioButtonOdDo->isChecked();
    for (QWidget *ovladac : std::initializer_list<QWidget *>{LabelOd, LabelDo, DateTimePickerOd, DateTimePickerDo})
        ovladac->setEnabled(odDo);
}

VolbaHlasenia TFormHlasenie::volba() const
{
    VolbaHlasenia v;
    // Any index other than 1, including -1 when nothing is selected, counts as type 0.
    v.typ = RadioGroupTypHlasenia->ItemIndex() == 1 ? 1 : 0;
    // OdDo is tested first, then Zopakovanie; any other state falls back to OdPosledneho.
    v.rozsah = RadioButtonOdDo->isChecked()        ? VolbaHlasenia::OdDo
               : RadioButtonZopakovanie->isChecked() ? VolbaHlasenia::Zopakovanie
                                                     : VolbaHlasenia::OdPosledneho;
    // All dates are read whether or not their fields are enabled. UrciObdobie uses only the ones
    // its type and range need.
    v.od = DateTimePickerOd->datum();
    v.po = DateTimePickerDo->datum();
    v.datumUdalosti = DateTimePickerDatUdal->datum();
    v.kodUdal = DBLookupComboBoxKodUdal->hodnota().toString();
    return v;
}

void TFormHlasenie::BitBtnOKClick()
{
    try {
        // The state is re-read here because it may have changed since the dialog was shown.
        m_stav = m_hlasenie.stav(m_farma.AktualnaFarmaId());
        // Cleared before the period is worked out, so a refused choice leaves no period to record.
        m_obdobie = {};
        const auto obdobie = UrciObdobie(volba(), m_stav, QDateTime::currentDateTime());
        // An empty result means the chosen range cannot be reported. The focus returns to the Od
        // field.
        if (!obdobie) {
            MessageService::informacia(QStringLiteral(" Do hlásenia môžu ísť iba pohyby po výbere databázy z CEHZ !"), {},
                                       this);
            DateTimePickerOd->setFocus();
            return;
        }
        m_obdobie = *obdobie;
        // The wait cursor covers preparing and opening the rows, and it ends on return or on a SQL
        // error.
        const KurzorCakania cakanie;
        m_hlasenie.priprav(m_obdobie);
        otvorHlasenie();
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}

// Re-runs the prepared-rows query in the grid. It is used after preparing and again after
// recording.
void TFormHlasenie::otvorHlasenie()
{
    m_riadky->otvor(m_dm, PrikazyHlasenia::ADOQueryHlasenieSql);
}

void TFormHlasenie::BitBtnVystupClick()
{
    // At least one output form must be checked.
    if (!CheckBoxZostava->isChecked() && !CheckBoxElForma->isChecked()) {
        MessageService::chyba(QStringLiteral("Nie je zadaná forma výstupu !"), kNadpis, this);
        return;
    }
    const std::optional<QList<QSqlRecord>> riadky =
        RiadkyNaVystup([this] { return m_hlasenie.pripraveneRiadky(); }, kNadpis, this);
    // When RiadkyNaVystup yields no rows, nothing is printed, written or recorded.
    if (!riadky)
        return;
    if (CheckBoxZostava->isChecked()) {
        ReportEngine engine(m_dm);
        // The report gets two data sets: the prepared rows and the header table irparhlav.
        engine.nastavDataSet(QStringLiteral("RvDataSetConnectionHlasenia"), PrikazyHlasenia::ADOQueryHlasenieSql);
        engine.nastavDataSet(QStringLiteral("RvDataSetConnectionHlavicka"), QStringLiteral("select * from irparhlav;"));
        // A false result from the printer stops the output before the file is written and before
        // the report is recorded.
        if (!m_tlac(engine, kReport))
            return;
    }
    // A failed file write also stops the output before the question is asked.
    if (CheckBoxElForma->isChecked() && !vytvorSubor(*riadky))
        return;
    // Only a true answer records the report.
    if (MessageService::otazka(QStringLiteral("Výstup je v poriadku ?"), kNadpis, QMessageBox::Information,
                               QMessageBox::Yes, this))
        zaznamenaj();
}

// Writes the type Z XML file for the current farm, named and dated today. It returns false after
// showing the message when building or writing the file throws ChybaZostavy. Other exceptions are
// not caught here.
bool TFormHlasenie::vytvorSubor(const QList<QSqlRecord> &riadky)
{
    const QDate dnes = QDate::currentDate();
    const QString priecinok = priecinokVystupu() + u'/';
    const QString meno = DokumentHlasenia::menoSuboru(m_farma.AktualnaCisFarmy(), dnes);
    try {
        // Creates the folder when it is missing, before the file is written into it.
        VytvorPriecinokVystupu(priecinok);
        ObalkaXml::zapis(DokumentHlasenia::zostav(m_farma.AktualnaCisFarmy(), dnes, riadky),
                         ObalkaXml::adresaDtd(DokumentCehz::Typ::Z), priecinok + meno);
    } catch (const ChybaZostavy &chyba) {
        MessageService::chyba(chyba.text(), kNadpis, this);
        return false;
    }
    MessageService::informacia(QStringLiteral(" Súbor hlásení %1 je uložený v adresári %2").arg(meno, priecinok), {}, this);
    return true;
}

void TFormHlasenie::zaznamenaj()
{
    try {
        const KurzorCakania cakanie;
        // Records m_obdobie for the farm. The grid and the stored state are then reloaded, so the
        // last-report line and the Od bounds reflect the new report.
        m_hlasenie.zaznamenaj(m_obdobie, m_farma.AktualnaFarmaId());
        otvorHlasenie();
        nacitajStav();
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, this);
    }
}
