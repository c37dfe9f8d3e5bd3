/*
 * Shows the current farm's recorded arrivals in a grid and copies the row under the grid's cursor
 * into the edit fields, where that arrival can be looked up, corrected or cancelled. The
 * constructor builds the controls, then installs the event filters, then connects the handlers.
 * FormShow loads the code lists, the arrival events and the reporting cutoff, and opens the
 * arrivals query. Each change of the grid's current row runs DataSourcePrisunyDataChange, which
 * fills the fields through zobrazPrisun and keeps the shown arrival in m_zobrazeny; the save and
 * cancel handlers read that state. Focus events on selected fields pass through eventFilter to
 * their handlers, and m_obsluhaBezi stops one handler from setting off another.
 */
#include "arrivals/TFormOpravaPrisunu.h"

#include "arrivals/KontrolaZvierata.h"
#include "arrivals/NastavEdit.h"
#include "arrivals/PanelZvierata.h"
#include "arrivals/PoliaFormulara.h"
#include "arrivals/SpravyPrisunu.h"
#include "arrivals/ZoznamPrisunov.h"
#include "core/AktualnaFarma.h"
#include "core/CisloZvierata.h"
#include "core/MessageService.h"
#include "core/TDataModuleHlavny.h"
#include "widgets/OdchodZPola.h"
#include "widgets/PoleDatumu.h"
#include "widgets/PosunNaEnter.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/SkupinaPrepinacov.h"
#include "widgets/VyberFarmy.h"
#include "widgets/ZoznamCiselnika.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>

namespace {

// zobrazPrisun shows this warning in LabelUzHlasene when JeHlaseny holds for the arrival's record
// time against m_koniecHlasenia. Otherwise the label is set to an empty string.
const QString UzHlasene = QStringLiteral("Prísun už bol hlásený do CEHZ, nemali by ste robiť zmeny !");

// Reads the named column of query row riadok as text. The column name is passed on as Latin-1.
QString text(const RiadkyDotazu &riadky, int riadok, const char *pole)
{
    return riadky.hodnota(riadok, QLatin1String(pole)).toString();
}

QDate datum(const RiadkyDotazu &riadky, int riadok, const char *pole)
{
    const QDate d = riadky.hodnota(riadok, QLatin1String(pole)).toDate();
    // A missing or unparseable date becomes PrazdnyDatum(), so the date pickers are never handed
    // an invalid QDate.
    return d.isValid() ? d : PrazdnyDatum();
}

// An animal number of a listed arrival: its state and the number.
void zobrazCislo(const RiadkyDotazu &riadky, int riadok, ZoznamCiselnika *stat, const char *stlpecStatu, QLineEdit *cislo,
                 const char *stlpecCisla)
{
    stat->nastavHodnotu(text(riadky, riadok, stlpecStatu));
    cislo->setText(text(riadky, riadok, stlpecCisla));
}

} // namespace

// m_prisuny is created in the initializer list because vytvorRozlozenie sets its columns and makes
// it the grid's model. The layout must come before nastavKlavesnicu and prepojObsluhy, since both
// use the widgets it creates.
TFormOpravaPrisunu::TFormOpravaPrisunu(TDataModuleHlavny &dm, const AktualnaFarma &aktualnaFarma,
                                       ZmenaRegistra &zmenaRegistra, VyberFarmy &vyberFarmy, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_aktualnaFarma(aktualnaFarma), m_zmenaRegistra(zmenaRegistra),
      m_vyberFarmy(vyberFarmy), m_vypocetPlemena(dm), m_prisuny(new RiadkyDotazu(this))
{
    setObjectName(QStringLiteral("FormOpravaPrisunu"));
    vytvorRozlozenie();
    nastavKlavesnicu();
    prepojObsluhy();
}

TFormOpravaPrisunu::~TFormOpravaPrisunu()
{
    // The base class hides the controls after this class's members are gone.
    for (QObject *ovladac : findChildren<QObject *>()) {
        // Removing this dialog's filter and connections from each child keeps eventFilter and the
        // slots from running while the base destructor hides the controls and focus moves.
        ovladac->removeEventFilter(this);
        ovladac->disconnect(this);
    }
}

void TFormOpravaPrisunu::nastavKlavesnicu()
{
    auto *posun = new PosunNaEnter(this);
    posun->sleduj(this);
    posun->vynechaj(DBGridPrisuny);
    auto *pozicia = new PoziciaMaskEdit(this);
    // The farm field and the four animal-number edits get a PoziciaMaskEdit filter.
    for (QLineEdit *cislo : {MaskEditFarmaPrisunu, MaskEditZvieraCislo, MaskEditOtecCislo, MaskEditMatkaCislo,
                             MaskEditDonorkaCislo})
        cislo->installEventFilter(pozicia);
    // Only these seven widgets send their focus events to eventFilter. The two date pickers report
    // leaving through their opustene signal instead (see prepojObsluhy).
    for (QWidget *pole : std::initializer_list<QWidget *>{MaskEditZvieraCislo, MaskEditOtecCislo, MaskEditMatkaCislo,
                                                          MaskEditDonorkaCislo, ComboBoxPodielKrvi, EditZvieraStat,
                                                          EditZvieraCislo})
        pole->installEventFilter(this);
}

void TFormOpravaPrisunu::prepojObsluhy()
{
    // The grid must already have its model, which vytvorRozlozenie sets, or selectionModel() would
    // still be null here.
    connect(DBGridPrisuny->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TFormOpravaPrisunu::DataSourcePrisunyDataChange);
    connect(DateTimePickerDatumPrisunu, &PoleDatumu::opustene, this, &TFormOpravaPrisunu::DateTimePickerDatumPrisunuExit);
    connect(DateTimePickerDatumNarodenia, &PoleDatumu::opustene, this, &TFormOpravaPrisunu::DateTimePickerDatumNarodeniaExit);
    connect(RadioGroupPohlavie, &SkupinaPrepinacov::kliknutie, this, &TFormOpravaPrisunu::RadioGroupPohlavieClick);
    connect(SpeedButtonNajdiFarmu, &QToolButton::clicked, this, &TFormOpravaPrisunu::SpeedButtonNajdiFarmuClick);
    connect(BitBtnVyhladaj, &QPushButton::clicked, this, &TFormOpravaPrisunu::BitBtnVyhladajClick);
    connect(BitBtnUloz, &QPushButton::clicked, this, &TFormOpravaPrisunu::BitBtnUlozClick);
    connect(BitBtnZrusPrisun, &QPushButton::clicked, this, &TFormOpravaPrisunu::BitBtnZrusPrisunClick);
}

void TFormOpravaPrisunu::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    // Only a show requested by the program reloads the data. A spontaneous show from the window
    // system, such as a restore, keeps the fields as the user left them.
    if (!udalost->spontaneous())
        FormShow();
}

void TFormOpravaPrisunu::done(int vysledok)
{
    m_obsluhaBezi = true;  // closing checks no field on the way out
    QDialog::done(vysledok);
    m_obsluhaBezi = false;
    // The register change is announced for every close, whether the dialog was accepted or
    // rejected.
    m_zmenaRegistra.oznam();
}

bool TFormOpravaPrisunu::eventFilter(QObject *objekt, QEvent *udalost)
{
    // While a handler runs, the focus changes it causes are passed on unhandled.
    if (JeZmenaFokusuPola(udalost) && !m_obsluhaBezi) {
        // A handler that puts the focus back must not start the handler of another field.
        m_obsluhaBezi = true;
        // A focus-out runs the field's exit handler. Any other focus change that JeZmenaFokusuPola
        // accepts counts as entering a field, and only ComboBoxPodielKrvi has a handler for
        // entering.
        if (udalost->type() == QEvent::FocusOut)
            obsluzOdchod(objekt);
        else if (objekt == ComboBoxPodielKrvi)
            ComboBoxPodielKrviEnter();
        m_obsluhaBezi = false;
    }
    // The event is always passed on, so the field still changes focus even when its handler
    // refuses the value. The exit handlers' bool results are not used on this path.
    return QDialog::eventFilter(objekt, udalost);
}

void TFormOpravaPrisunu::obsluzOdchod(QObject *objekt)
{
    // EditZvieraStat and EditZvieraCislo belong to the search box, not to the arrival, so their
    // handlers only normalise what the user typed.
    if (objekt == MaskEditZvieraCislo)
        MaskEditZvieraCisloExit();
    else if (objekt == MaskEditOtecCislo)
        MaskEditOtecCisloExit();
    else if (objekt == MaskEditMatkaCislo)
        MaskEditMatkaCisloExit();
    else if (objekt == MaskEditDonorkaCislo)
        MaskEditDonorkaCisloExit();
    else if (objekt == EditZvieraStat)
        EditZvieraStatExit();
    else if (objekt == EditZvieraCislo)
        EditZvieraCisloExit();
}

void TFormOpravaPrisunu::FormShow()
{
    setWindowTitle(QStringLiteral("Oprava/prezeranie prísunu na farme ") + m_aktualnaFarma.AktualnaCisFarmy() + u' '
                   + m_aktualnaFarma.AktualnaFarmaNazov());
    // Clearing m_zobrazeny forces the last call below to refill the fields, even when the same
    // movement is already current.
    m_zobrazeny.reset();
    // A database error skips the rest of this block, but the owner fields, date limits and focus
    // below are still set.
    try {
        // m_plemena is kept for the save check, which hands it to KontrolaPrisunu.
        m_plemena = m_panel->naplnZoznamy(m_dm, ComboBoxStatPrisunu);
        m_panel->otvorPodielKrvi(m_dm, CelyRozsahPodielu);
        m_udalosti = ZoznamUdalostiPrisunu::nacitaj(m_dm, KodudalSql::OpravaPrisunu);
        // Each arrival's record time is compared with m_koniecHlasenia to decide whether to show
        // the warning and to ask before a change or cancellation.
        m_koniecHlasenia = KoniecHlasenia(m_dm, AktualnaFarmaId);
        otvorZoznamPrisunov();
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
    const bool vlastnici = m_panel->vlastniciExistuju();
    LabelMajitel->setEnabled(vlastnici);
    DBLookupComboBoxMajitel->setEnabled(vlastnici);
    // Both date pickers accept dates up to one day after today.
    const QDate zajtra = QDate::currentDate().addDays(1);
    DateTimePickerDatumPrisunu->nastavMaximum(zajtra);
    DateTimePickerDatumNarodenia->nastavMaximum(zajtra);
    LabelvypocetPlemena->clear();
    DBGridPrisuny->setFocus();
    // If setting the first row already showed its arrival, the movement-id check makes this call
    // only refresh the status bar.
    DataSourcePrisunyDataChange();
}

void TFormOpravaPrisunu::otvorZoznamPrisunov()
{
    m_prisuny->otvor(m_dm, ZoznamPrisunov::prikazOpravy(AktualnaFarmaId));
    // Setting row 0 changes the current row and so fires currentRowChanged. On an empty list no
    // row becomes current.
    if (m_prisuny->pocet() > 0)
        DBGridPrisuny->setCurrentIndex(m_prisuny->index(0, 0));
}

void TFormOpravaPrisunu::obnovZoznam()
{
    // Clearing m_zobrazeny makes the saved or cancelled arrival be read back from the database,
    // even when its movement id is still on the current row.
    m_zobrazeny.reset();
    try {
        otvorZoznamPrisunov();
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
    DataSourcePrisunyDataChange();
}

int TFormOpravaPrisunu::aktualnyRiadok() const
{
    const QModelIndex index = DBGridPrisuny->currentIndex();
    // Returns -1 when the grid has no current index, for example after opening an empty list.
    return index.isValid() ? index.row() : -1;
}

void TFormOpravaPrisunu::DataSourcePrisunyDataChange()
{
    StatusBar->showMessage(QStringLiteral("Počet prísunov: ") + QString::number(m_prisuny->pocet()));
    const int riadok = aktualnyRiadok();
    // With no current row nothing is shown, so the save and cancel handlers return without doing
    // anything.
    if (riadok < 0) {
        m_zobrazeny.reset();
        return;
    }
    // When the current row still holds the arrival already shown, the fields and any unsaved edits
    // in them stay untouched.
    if (m_zobrazeny && m_zobrazeny->idPohybu == m_prisuny->hodnota(riadok, QStringLiteral("id_pohybu")).toInt())
        return;
    zobrazPrisun(riadok);
}

void TFormOpravaPrisunu::zobrazPrisun(int r)
{
    const RiadkyDotazu &p = *m_prisuny;
    // Rebuilds the shown-arrival state from row r: the movement id, the event found by Udal_ID,
    // the event date, the record time and the product kind. An unknown Udal_ID gives an empty
    // UdalostPrisunu.
    ZaznamenanyPrisun zaznam;
    zaznam.idPohybu = p.hodnota(r, QStringLiteral("id_pohybu")).toInt();
    zaznam.udalost = m_udalosti.podlaId(p.hodnota(r, QStringLiteral("Udal_ID")).toInt()).value_or(UdalostPrisunu{});
    zaznam.datUdal = datum(p, r, "DatUdal");
    zaznam.datumEvid = p.hodnota(r, QStringLiteral("DatumEvid")).toDateTime();
    LabelUzHlasene->setText(JeHlaseny(m_koniecHlasenia, zaznam.datumEvid) ? UzHlasene : QString());
    EditUdalost->setText(zaznam.udalost.popis);

    DateTimePickerDatumPrisunu->nastavDatum(zaznam.datUdal);
    DateTimePickerDatumNarodenia->nastavDatum(datum(p, r, "DatNar"));
    MaskEditFarmaPrisunu->setText(text(p, r, "POCisFarmy"));
    zobrazCislo(p, r, ComboBoxZvieraStat, "ZVStat", MaskEditZvieraCislo, "JCCEHZ");
    ComboBoxStatPrisunu->nastavHodnotu(text(p, r, "PoStat"));
    EditUsneCisloLave->setText(text(p, r, "LUC"));
    EditUsneCisloPrave->setText(text(p, r, "PUC"));
    zobrazCislo(p, r, ComboBoxPovodnyStat, "PovStat", EditPovodneCislo, "PovCEHZ");
    // Every sex value other than PohlavieSamec, including an empty one, is shown as
    // PohlavieSamica.
    m_panel->nastavPohlavie(text(p, r, "Pohlavie") == PohlavieSamec ? PohlavieSamec : PohlavieSamica);
    try {
        // A database error while showing the composition is reported, and the remaining fields are
        // still filled.
        m_panel->zobrazSkladbu(m_dm, {{text(p, r, "PL1"), text(p, r, "PL2"), text(p, r, "PL3"), text(p, r, "PL4")},
                                      text(p, r, "KodPKrvi")});
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
    zobrazCislo(p, r, ComboBoxOtecStat, "OtStat", MaskEditOtecCislo, "OtJCCEHZ");
    zobrazCislo(p, r, ComboBoxMatkaStat, "MaStat", MaskEditMatkaCislo, "MaJCCEHZ");
    zobrazCislo(p, r, ComboBoxDonorkaStat, "DonorStat", MaskEditDonorkaCislo, "DonorJCCEHZ");
    // Starting m_poslednyRodicia at the recorded mother and father means that leaving the mother
    // field unchanged does not derive the breed again.
    m_poslednyRodicia = KlucZvierata{KlucZoznamu(ComboBoxMatkaStat), MaskEditMatkaCislo->text()}.text() + u' '
        + KlucZvierata{KlucZoznamu(ComboBoxOtecStat), MaskEditOtecCislo->text()}.text();

    // The owner is set only when owners exist. Otherwise an empty QVariant is passed.
    DBLookupComboBoxMajitel->nastavHodnotu(m_panel->vlastniciExistuju() ? p.hodnota(r, QStringLiteral("Vlastnik_ID"))
                                                                        : QVariant());
    ComboBoxDruhProd->nastavHodnotu(text(p, r, "DruhProd"));
    const QString druh = KlucZoznamu(ComboBoxDruhProd);
    // An empty product-kind key is stored as ZiadnyDruhProd.
    zaznam.druhProd = druh.isEmpty() ? ZiadnyDruhProd : druh;

    // This must be set before nastavEdit, because nastavEdit reads the event category and code
    // through kategoria() and kod().
    m_zobrazeny = zaznam;
    nastavEdit();
    LabelvypocetPlemena->clear();
    // The parents' compositions and the confirmed mother belonged to the previous arrival, so they
    // are cleared.
    m_skladbaOtca = {};
    m_skladbaMatky = {};
    m_potvrdenaMatka.clear();
}

void TFormOpravaPrisunu::nastavEdit()
{
    // NastavEditOpravy picks the fields to enable from the event category, the event code and
    // whether owners exist. Fields missing from m_polia are skipped.
    const PoliaPrisunu povolene = NastavEditOpravy(kategoria(), kod(), m_panel->vlastniciExistuju());
    for (PolePrisunu pole : PrepinatelnePolia())
        if (QWidget *w = m_polia.value(pole))
            w->setEnabled(povolene.contains(pole));
    LabelMajitel->setEnabled(povolene.contains(PolePrisunu::Majitel));
}

QString TFormOpravaPrisunu::kategoria() const
{
    return m_zobrazeny ? m_zobrazeny->udalost.kategoria : QString();
}

QString TFormOpravaPrisunu::kod() const
{
    return m_zobrazeny ? m_zobrazeny->udalost.kod : QString();
}

KontextPrisunu TFormOpravaPrisunu::kontext() const
{
    return {AktualnaFarmaId, m_aktualnaFarma.AktualnaCisFarmy(), m_dm.ovce()};
}

TPrisun TFormOpravaPrisunu::NacitajPrisun() const
{
    TPrisun p;
    // With no arrival shown, Udal_ID is 0. The event itself is never taken from a field, because a
    // recorded arrival keeps its event.
    p.Udal_ID = m_zobrazeny ? m_zobrazeny->udalost.udalId : 0;
    p.DatUdal = DatumPola(DateTimePickerDatumPrisunu);
    p.POCisFarmy = MaskEditFarmaPrisunu->text();
    p.PoStat = KlucZoznamu(ComboBoxStatPrisunu);
    p.Zviera = m_panel->zviera();
    return p;
}

void TFormOpravaPrisunu::chybaPrisunu(const QString &text, QWidget *naspat)
{
    MessageService::zobraz(ChybovaSpravaPrisunu(text), this);
    // Focus goes back to the given widget only when one is passed.
    if (naspat)
        naspat->setFocus();
}

void TFormOpravaPrisunu::EditZvieraStatExit()
{
    EditZvieraStat->setText(EditZvieraStat->text().toUpper());
}

void TFormOpravaPrisunu::EditZvieraCisloExit()
{
    QString cislo = EditZvieraCislo->text();
    // DoplnCislo changes the string in place, and the result is written back to the field.
    DoplnCislo(cislo);
    EditZvieraCislo->setText(cislo);
}

void TFormOpravaPrisunu::BitBtnVyhladajClick()
{
    // The search fields are normalised first, and an empty state becomes PredvolenyStat.
    EditZvieraStatExit();
    EditZvieraCisloExit();
    if (EditZvieraStat->text().trimmed().isEmpty())
        EditZvieraStat->setText(PredvolenyStat);
    const QString stat = EditZvieraStat->text();
    const QString cislo = EditZvieraCislo->text();
    // Newest first: the first match is the animal's newest arrival.
    for (int r = 0; r < m_prisuny->pocet(); ++r) {
        // Both values are prefix matches against the padded search input, so a shorter state or
        // number can match several rows, and the first of them wins.
        if (text(*m_prisuny, r, "ZVStat").startsWith(stat) && text(*m_prisuny, r, "JCCEHZ").startsWith(cislo)) {
            DBGridPrisuny->setCurrentIndex(m_prisuny->index(r, 0));
            DBGridPrisuny->setFocus();
            return;
        }
    }
    // The grid's cursor does not move when nothing matches.
    MessageService::informacia(QStringLiteral("Nenašiel som zviera so zadaným číslom."), {}, this);
}
