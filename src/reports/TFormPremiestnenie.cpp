/*
 * Collects a relocation selection (day, target farm, IČO, intermediary, carrier) and, on "Výber
 * OK", hands it to m_premiestnenie.priprav, keeps its day and shows the prepared rows in
 * DBGridPresun. "Vytvor výstup" then builds up to three outputs from those rows in a fixed order:
 * the printed report through m_tlac, the type P XML file, and the receiving farm's file. After the
 * report or the XML the user is asked to confirm, and only a Yes records the relocation and
 * reopens the grid. Until an OK succeeds, m_pripravene stays false and the output step gets no
 * rows. SqlChyba from the database is shown in a message box and is not passed on.
 */
#include "reports/TFormPremiestnenie.h"

#include "core/AktualnaFarma.h"
#include "core/Cesty.h"
#include "core/MessageService.h"
#include "core/TDataModuleHlavny.h"
#include "departures/FarmaOdsunu.h"
#include "reports/ChybaZostavy.h"
#include "reports/DokumentPremiestnenia.h"
#include "reports/ReportEngine.h"
#include "reports/RiadkyNaVystup.h"
#include "reports/SuborPrijimajucejFarmy.h"
#include "reports/SuborVystupu.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/OdchodZPola.h"
#include "widgets/PoleDatumu.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/VyberFarmy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

namespace {

// Title of every message box this dialog shows about the output.
const QString kNadpis = QStringLiteral("Doklad premiestnenia ...");
// Name of the report layout handed to m_tlac for the printed output.
const QString kReport = QStringLiteral("ReportPresuny");

} // namespace

// The widgets are created before the connections, because every control pointer stays null until
// vytvorOvladace has run.
TFormPremiestnenie::TFormPremiestnenie(TDataModuleHlavny &dm, const AktualnaFarma &farma, VyberFarmy &vyberFarmy,
                                       QWidget *parent)
    : QDialog(parent), m_dm(dm), m_farma(farma), m_vyberFarmy(vyberFarmy), m_premiestnenie(dm)
{
    setObjectName(QStringLiteral("FormPremiestnenie"));
    vytvorOvladace();
    // Default printing runs the report with this dialog as its parent; nastavTlac can replace it,
    // and a false result stops the rest of the output.
    m_tlac = [this](ReportEngine &engine, const QString &report) { return engine.spusti(report, this); };

    connect(ButtonFarmaKam, &QToolButton::clicked, this, &TFormPremiestnenie::ButtonFarmaKamClick);
    connect(ButtonFarmaObch, &QToolButton::clicked, this, &TFormPremiestnenie::ButtonFarmaObchClick);
    connect(ComboBoxPrepravca, &QComboBox::currentTextChanged, this, &TFormPremiestnenie::ComboBoxPrepravcaChange);
    connect(BitBtnOK, &QPushButton::clicked, this, &TFormPremiestnenie::BitBtnOKClick);
    connect(BitBtnVystup, &QPushButton::clicked, this, &TFormPremiestnenie::BitBtnVystupClick);
}

QString TFormPremiestnenie::priecinokVystupu() const
{
    // The type P file's folder comes from the current species' settings, converted to the
    // platform's path form.
    return Cesty::naPlatformu(m_dm.druh().priecinokVystupu);
}

QString TFormPremiestnenie::priecinokPreFarmu() const
{
    // The receiving farm's folder embeds the species import code in place of %1 before the path is
    // converted for the platform.
    return Cesty::naPlatformu(QStringLiteral("C:\\TULMA\\ZOlvan%1\\Vystup").arg(m_dm.druh().kodDruhuImportu));
}

void TFormPremiestnenie::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    // Only shows the program itself triggers reset the form; a spontaneous show from the window
    // system keeps what the user has entered.
    if (!udalost->spontaneous())
        FormShow();
}

bool TFormPremiestnenie::eventFilter(QObject *objekt, QEvent *udalost)
{
    // Installed on the three masked fields in vytvorOvladace; JeOdchodZPola decides when focus has
    // left one of them, and that field's exit handler runs.
    if (JeOdchodZPola(udalost)) {
        if (objekt == MaskEditFarmaKam)
            MaskEditFarmaKamExit();
        else if (objekt == MaskEditObchodnik)
            MaskEditObchodnikExit();
        else if (objekt == MaskEditICO)
            MaskEditICOExit();
    }
    // The event is always passed on, so the filter never consumes it and later filters still see
    // it.
    return QDialog::eventFilter(objekt, udalost);
}

// Resets the form for the current farm each time it is shown: report and XML on, farm file and
// cancellation off, carrier cleared.
void TFormPremiestnenie::FormShow()
{
    setWindowTitle(QStringLiteral("Doklad k premiestneniu %1 z farmy %2 %3")
                       .arg(m_dm.ovce() ? QStringLiteral("oviec") : QStringLiteral("kôz"), m_farma.AktualnaCisFarmy(),
                            m_farma.AktualnaFarmaNazov()));
    CheckBoxZostava->setChecked(true);
    CheckBoxElForma->setChecked(true);
    CheckBoxExportOdsun->setChecked(false);
    CheckBoxRusenie->setChecked(false);
    // The relocation day may be at most tomorrow.
    DateTimePickerDatumPrem->nastavMaximum(QDate::currentDate().addDays(1));
    try {
        // The farm must be set before the name lookup and the carrier list, which depend on it; a
        // target farm kept from an earlier showing has its name refreshed.
        m_premiestnenie.nastavFarmu(m_farma.AktualnaCisFarmy());
        if (!MaskEditFarmaKam->text().trimmed().isEmpty())
            MaskEditFarmaKamExit();
        // If a query above throws, this assignment is skipped and the combo is refilled from the
        // carriers loaded before.
        m_prepravcovia = m_premiestnenie.prepravcovia();
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
    ComboBoxPrepravca->clear();
    for (const Prepravca &p : std::as_const(m_prepravcovia))
        ComboBoxPrepravca->addItem(p.Nazov);
    // Leaves no carrier selected and an empty edit text; the carrier's number fields are cleared
    // explicitly below.
    ComboBoxPrepravca->setCurrentIndex(-1);
    ComboBoxPrepravca->clearEditText();
    EditRegCisPrep->clear();
    EditEvCisVoz->clear();
}

void TFormPremiestnenie::MaskEditFarmaKamExit()
{
    // Trimming only decides emptiness; the lookup gets the text as typed, and an empty field
    // leaves the shown name as it was.
    const QString farma = MaskEditFarmaKam->text().trimmed();
    if (farma.isEmpty())
        return;
    try {
        EditNazovFarmyKam->setText(m_premiestnenie.nazovFarmy(MaskEditFarmaKam->text()));
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}

void TFormPremiestnenie::MaskEditObchodnikExit()
{
    // Same as for the target farm, but the name goes to EditNazovO.
    if (MaskEditObchodnik->text().trimmed().isEmpty())
        return;
    try {
        EditNazovO->setText(m_premiestnenie.nazovFarmy(MaskEditObchodnik->text()));
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}

void TFormPremiestnenie::MaskEditICOExit()
{
    // Runs each time focus leaves the field, so the field always holds what DoplnIco made of the
    // typed text.
    MaskEditICO->setText(DoplnIco(MaskEditICO->text()));
}

void TFormPremiestnenie::ButtonFarmaKamClick()
{
    // A cancelled pick leaves the fields unchanged; focus returns to the field either way.
    if (const std::optional<VybranaFarma> farma = m_vyberFarmy.VyberFarmu(this)) {
        MaskEditFarmaKam->setText(farma->CisFarmy);
        EditNazovFarmyKam->setText(farma->Nazov);
    }
    MaskEditFarmaKam->setFocus();
}

void TFormPremiestnenie::ButtonFarmaObchClick()
{
    // Only the number is filled; the intermediary's name appears when focus leaves the field and
    // MaskEditObchodnikExit looks it up.
    if (const std::optional<VybranaFarma> farma = m_vyberFarmy.VyberFarmu(this))
        MaskEditObchodnik->setText(farma->CisFarmy);
    MaskEditObchodnik->setFocus();
}

void TFormPremiestnenie::ComboBoxPrepravcaChange(const QString &text)
{
    // Runs on every text change, typed or picked; a name not found among the loaded carriers
    // clears both number fields.
    const std::optional<Prepravca> prepravca = NajdiPrepravcu(m_prepravcovia, text);
    EditRegCisPrep->setText(prepravca ? prepravca->RegCislo : QString());
    EditEvCisVoz->setText(prepravca ? prepravca->RegZnacVozidla : QString());
}

// Takes the fields as they are; the carrier is the combo's current text, so a typed name not in
// the list is passed on too.
VyberPremiestnenia TFormPremiestnenie::vyber() const
{
    VyberPremiestnenia v;
    v.farmaId = m_farma.AktualnaFarmaId();
    v.datum = DateTimePickerDatumPrem->datum();
    v.farmaKam = MaskEditFarmaKam->text();
    v.ico = MaskEditICO->text();
    v.rusenie = CheckBoxRusenie->isChecked();
    v.obchodnik = MaskEditObchodnik->text();
    v.regCisPrep = EditRegCisPrep->text();
    v.prepravca = ComboBoxPrepravca->currentText();
    v.evCisVoz = EditEvCisVoz->text();
    return v;
}

void TFormPremiestnenie::BitBtnOKClick()
{
    try {
        const VyberPremiestnenia v = vyber();
        // The day and the prepared flag change only after priprav succeeds; a failure keeps those
        // of the previous OK.
        m_premiestnenie.priprav(v);
        m_denDokladu = v.datum;
        m_pripravene = true;
        otvorDoklad();
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}

// The grid shows the rows of the XML query; the columns are sized to fit after each reopening.
void TFormPremiestnenie::otvorDoklad()
{
    m_riadky->otvor(m_dm, SqlPrikaz(PrikazyPremiestnenia::ADOQueryPresunXMLSql));
    DBGridPresun->prisposobStlpce();
}

void TFormPremiestnenie::BitBtnVystupClick()
{
    // With only "Zostava" and the farm file checked, the report prints, the farm file is written,
    // and the confirmation is asked; with only the farm file, nothing is asked and nothing is
    // recorded.
    const bool zostava = CheckBoxZostava->isChecked();
    const bool cehz = CheckBoxElForma->isChecked();
    const bool preFarmu = CheckBoxExportOdsun->isChecked();
    if (!zostava && !cehz && !preFarmu) {
        MessageService::chyba(QStringLiteral("Nie je zadaná forma výstupu !"), kNadpis, this);
        return;
    }
    // Before any successful OK the callback yields no rows; when RiadkyNaVystup gives no list,
    // nothing is output.
    const std::optional<QList<QSqlRecord>> riadky = RiadkyNaVystup(
        [this] { return m_pripravene ? m_premiestnenie.riadkyDokladu() : QList<QSqlRecord>(); }, kNadpis, this);
    if (!riadky)
        return;
    if (zostava) {
        ReportEngine engine(m_dm);
        // The report gets two data sets: the relocation query and the header parameters.
        engine.nastavDataSet(QStringLiteral("RvDataSetConnectionPresun"), PrikazyPremiestnenia::ADOQueryPresunSql);
        engine.nastavDataSet(QStringLiteral("RvDataSetConnectionHlavicka"), QStringLiteral("select * from irparhlav;"));
        // A false print result stops both files and the recording.
        if (!m_tlac(engine, kReport))
            return;
    }
    // The header values of both files come from the first row.
    const QSqlRecord prvy = riadky->constFirst();
    // A failed XML file stops the farm file and the recording.
    if (cehz && !vytvorDokladCehz(prvy, *riadky))
        return;
    if (preFarmu)
        vytvorSuborPreFarmu(prvy);
    // The farm file alone never leads to the question or the recording.
    if (!zostava && !cehz)
        return;
    if (MessageService::otazka(QStringLiteral("Výstup je v poriadku ?"), kNadpis, QMessageBox::Information,
                               QMessageBox::Yes, this))
        zaznamenaj();
}

// File name and content use the day of the last OK, not the date now in the picker.
bool TFormPremiestnenie::vytvorDokladCehz(const QSqlRecord &prvy, const QList<QSqlRecord> &riadky)
{
    const QString priecinok = priecinokVystupu() + u'/';
    const QString cisFarmy = m_farma.AktualnaCisFarmy();
    const QString meno = DokumentPremiestnenia::menoSuboru(cisFarmy, m_denDokladu, prvy);
    try {
        // Only ChybaZostavy is caught here; any other exception from creating the folder or
        // writing goes to the caller.
        VytvorPriecinokVystupu(priecinok);
        ObalkaXml::zapis(DokumentPremiestnenia::zostav(cisFarmy, m_denDokladu, riadky),
                         ObalkaXml::adresaDtd(DokumentCehz::Typ::P), priecinok + meno);
    } catch (const ChybaZostavy &chyba) {
        MessageService::chyba(chyba.text(), kNadpis, this);
        return false;
    }
    MessageService::informacia(
        QStringLiteral(" Súbor \"%1 pre CEHZ je uložený v adresári %2\"").arg(meno, priecinok), {}, this);
    return true;
}

// Any std::exception while building or writing ends with one general message and no success
// message; the recording question still follows.
void TFormPremiestnenie::vytvorSuborPreFarmu(const QSqlRecord &prvy)
{
    const QString priecinok = priecinokPreFarmu() + u'/';
    QString meno;
    try {
        const QList<QSqlRecord> zvierata = m_premiestnenie.zvierataPreFarmu();
        SuborPrijimajucejFarmy::Hlavicka hlavicka;
        hlavicka.ovce = m_dm.ovce();
        hlavicka.zdrojRegCislo = m_farma.AktualnaCisFarmy();
        // Target farm, owner IČO and day of the header are read from the first row of the
        // document.
        hlavicka.cielRegCislo = prvy.value(QStringLiteral("CIEL_REG_CISLO")).toString();
        hlavicka.cielIco = prvy.value(QStringLiteral("cielvlastnik")).toString();
        hlavicka.datumUd = prvy.value(QStringLiteral("datum_ud")).toString();
        // The name takes the farms of the animals' rows, so a document without animals has none.
        const QSqlRecord posledne = zvierata.isEmpty() ? QSqlRecord() : zvierata.constLast();
        // The file name takes source and target farm from the last animal row, but the IČO from
        // the first document row.
        meno = SuborPrijimajucejFarmy::menoSuboru(posledne.value(QStringLiteral("ZDROJ_REG_CISLO")).toString(),
                                                  posledne.value(QStringLiteral("CIEL_REG_CISLO")).toString(),
                                                  DokumentPremiestnenia::ico(prvy), m_denDokladu, m_dm.ovce());
        VytvorPriecinokVystupu(priecinok);
        ZapisSuborVystupu(priecinok + meno, SuborPrijimajucejFarmy::text(hlavicka, zvierata));
    } catch (const std::exception &) {
        MessageService::informacia(QStringLiteral(" Súbor pre farmu, kde sa zvieratá premiestňujú, nie je možné vytvoriť ! "),
                                   {}, this);
        return;
    }
    MessageService::informacia(
        QStringLiteral(" Súbor \"%1\" pre farmu, kde sa zvieratá premiestňujú, je uložený v adresári \"%2\"")
            .arg(meno, priecinok),
        {}, this);
}

// Records the prepared relocation, then reopens the grid so it shows the recorded state; database
// errors use the dedicated database message.
void TFormPremiestnenie::zaznamenaj()
{
    try {
        m_premiestnenie.zaznamenaj();
        otvorDoklad();
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, this);
    }
}
