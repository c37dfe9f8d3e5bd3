/*
 * Shows one farm on four tabs and keeps each tab's list in step with its filter controls.
 * ZobrazFarmu loads the farm's record by its number, fills the basic-data edits, resets the filter
 * structs m_filterZvierat, m_filterPohybov and m_filterRegistra, and opens the grids from them.
 * Each control handler changes one filter field and re-opens its grid through zmenFilter, which
 * closes the grid and shows the text when an SqlChyba is thrown. Leaving a field is caught by
 * eventFilter, by PoleDatumu::opustene and by the application's focusChanged signal. Output
 * buttons re-run the tab's query and pass a VystupFarmy to m_tlac.
 */
#include "browse/TFrameFarma.h"

#include "core/KodyUdalosti.h"

#include "browse/VstupyFarmy.h"
#include "core/AktualnaFarma.h"
#include "core/CisloZvierata.h"
#include "core/Formaty.h"
#include "core/MessageService.h"
#include "core/RokNarodenia.h"
#include "core/TDataModuleHlavny.h"
#include "reports/ReportEngine.h"
#include "widgets/OdchodZPola.h"
#include "widgets/PoleDatumu.h"
#include "widgets/PosunNaEnter.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/SkupinaPrepinacov.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <optional>

namespace {

// Tab indexes in the order the constructor adds the pages. The currentChanged handler compares
// against these values, so reordering the addTab calls means reordering this enum too.
enum Strana { StranaZaklUdaje = 0, StranaZvierata = 1, StranaPohyby = 2, StranaIndRegister = 3 };

const QString kFilterZapnuty = QStringLiteral("Filter zapnutý");
const QString kFilterVypnuty = QStringLiteral("Filter vypnutý");

// Signals are blocked, so listeners of toggled or stateChanged do not react to this programmatic
// reset.
void nastavFilterVypnuty(QCheckBox *box)
{
    const QSignalBlocker blokovanie(box);
    box->setChecked(false);
    box->setText(kFilterVypnuty);
}

void popisFiltra(QCheckBox *box)
{
    box->setText(box->isChecked() ? kFilterZapnuty : kFilterVypnuty);
}

// Walks the query once and adds each row's field as an item. The list is cleared first, so
// refilling it for another farm leaves no stale items.
void naplnZoznam(QComboBox *combo, QSqlQuery dotaz, const QString &pole)
{
    combo->clear();
    while (dotaz.next())
        combo->addItem(dotaz.value(pole).toString());
    // Nothing is chosen after a refill, as in a freshly filled list.
    combo->setCurrentIndex(-1);
}

// The first row of a list whose field begins with the typed text (any row for an empty text).
std::optional<QVariant> prvaZacinajuca(QSqlQuery dotaz, const QString &pole, const QString &zaciatok,
                                       const QString &vysledok)
{
    // Rows are tested in query order and startsWith is case-sensitive. If two items begin with the
    // typed text, the earlier row wins. If no row matches, nullopt is returned and each caller
    // picks its own fallback.
    while (dotaz.next())
        if (dotaz.value(pole).toString().startsWith(zaciatok))
            return dotaz.value(vysledok);
    return std::nullopt;
}

// A group with no chosen button gives an empty text instead of indexing with -1.
QString textPolozky(const SkupinaPrepinacov *skupina)
{
    const int polozka = skupina->ItemIndex();
    return polozka < 0 ? QString() : skupina->polozka(polozka)->text();
}

// Uppercases the text as it is typed. textEdited fires only on user edits, so the setText inside
// does not trigger the handler again. The cursor is restored because setText moves it to the end.
void pisVelkymi(QLineEdit *pole)
{
    QObject::connect(pole, &QLineEdit::textEdited, pole, [pole](const QString &text) {
        const int kurzor = pole->cursorPosition();
        pole->setText(text.toUpper());
        pole->setCursorPosition(kurzor);
    });
}

} // namespace

// m_datumNarodenia holds PrazdnyDatum until a farm is shown or a date is accepted.
TFrameFarma::TFrameFarma(TDataModuleHlavny &dm, AktualnaFarma &aktualnaFarma, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_aktualnaFarma(aktualnaFarma), m_datumNarodenia(PrazdnyDatum())
{
    setObjectName(QStringLiteral("FrameFarma"));
    auto *rozlozenie = new QVBoxLayout(this);
    GroupBoxFarma = new QGroupBox(this);
    GroupBoxFarma->setObjectName(QStringLiteral("GroupBoxFarma"));
    rozlozenie->addWidget(GroupBoxFarma);
    auto *vnutri = new QVBoxLayout(GroupBoxFarma);
    PageControlFarma = new QTabWidget(GroupBoxFarma);
    PageControlFarma->setObjectName(QStringLiteral("PageControlFarma"));
    vnutri->addWidget(PageControlFarma);

    // Tab index order is set by the order of these calls and must match the Strana values.
    const auto pridajStranu = [this](const QString &nazov, const QString &popis) {
        auto *strana = new QWidget(PageControlFarma);
        strana->setObjectName(nazov);
        PageControlFarma->addTab(strana, popis);
        return strana;
    };
    TabSheetZaklUdaje = pridajStranu(QStringLiteral("TabSheetZaklUdaje"), QStringLiteral("Základné údaje"));
    TabSheetZvierata = pridajStranu(QStringLiteral("TabSheetZvierata"), QStringLiteral("Zvieratá"));
    TabSheetPohyby = pridajStranu(QStringLiteral("TabSheetPohyby"), QStringLiteral("Pohyby"));
    TabSheetIndRegister = pridajStranu(QStringLiteral("TabSheetIndRegister"), QStringLiteral("Individuálny register"));

    // The pages are built before pripojUdalosti because it connects to, and installs filters on,
    // the widget pointers these calls assign; before them those pointers are null.
    vytvorZakladneUdaje();
    vytvorZvierata();
    vytvorPohyby();
    vytvorRegister();
    pripojUdalosti();

    // This is the default output path; nastavTlac replaces it. A new ReportEngine is made for each
    // output.
    m_tlac = [this](const VystupFarmy &vystup) {
        ReportEngine engine(m_dm);
        vystup.odovzdaj(engine);
        engine.spusti(vystup.report, this);
    };
}

void TFrameFarma::pripojUdalosti()
{
    // A single PosunNaEnter, owned by the frame, serves every field in the list.
    auto *posunNaEnter = new PosunNaEnter(this);
    const QList<QWidget *> poliaSPosunom{DBEditFirmaNazov, DBEditICO, EditDatNar, EditRok, DateTimePickerOd,
                                        ComboBoxKodUdal, EditCisloFarmy, ComboBoxStat, CheckBoxKodUdal,
                                        EditStatZvierata, EditCisloZvierata};
    for (QWidget *pole : poliaSPosunom)
        pole->installEventFilter(posunNaEnter);

    // For these three edits, leaving the field is reported through this->eventFilter.
    for (QLineEdit *pole : {EditRok, EditStatZvierata, EditCisloZvierata})
        pole->installEventFilter(this);
    connect(EditDatNar, &PoleDatumu::opustene, this, &TFrameFarma::EditDatNarExit);
    pisVelkymi(EditCisloFarmy);

    // Switching to the movements tab only refreshes the count label. Switching to the register tab
    // rebuilds the register and resets its filters every time. The other tabs do nothing here.
    connect(PageControlFarma, &QTabWidget::currentChanged, this, [this](int strana) {
        if (strana == StranaPohyby)
            TabSheetPohybyShow();
        else if (strana == StranaIndRegister)
            TabSheetIndRegisterShow();
    });
    connect(BitBtnUloz, &QPushButton::clicked, this, &TFrameFarma::BitBtnUlozClick);

    connect(RadioGroupVyberPohlavie, &SkupinaPrepinacov::kliknutie, this, &TFrameFarma::RadioGroupVyberPohlavieClick);
    connect(CheckBoxMajitel, &QCheckBox::clicked, this, &TFrameFarma::CheckBoxMajitelClick);
    connect(CheckBoxDruhProd, &QCheckBox::clicked, this, &TFrameFarma::CheckBoxDruhProdClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrameFarma::BitBtn1Click);

    connect(RadioGroupTyp, &SkupinaPrepinacov::kliknutie, this, &TFrameFarma::RadioGroupTypClick);
    connect(CheckBoxDatUdal, &QCheckBox::clicked, this, &TFrameFarma::CheckBoxDatUdalClick);
    connect(CheckBoxKodUdal, &QCheckBox::clicked, this, &TFrameFarma::CheckBoxKodUdalClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrameFarma::BitBtn2Click);

    connect(RadioGroupVyber, &SkupinaPrepinacov::kliknutie, this, &TFrameFarma::RadioGroupVyberClick);
    connect(CheckBoxCisloZvierata, &QCheckBox::clicked, this, &TFrameFarma::CheckBoxCisloZvierataClick);
    connect(CheckBoxVyradeneZvierata, &QCheckBox::clicked, this, &TFrameFarma::CheckBoxVyradeneZvierataClick);
    connect(BitBtnVytvorVystup, &QPushButton::clicked, this, &TFrameFarma::BitBtnVytvorVystupClick);
    // Runs PanelCisloZvierataExit only when focus moves from inside the panel to a widget outside
    // it in this window. Moving from EditStatZvierata to EditCisloZvierata stays inside the panel,
    // and switching to another window changes nothing, so neither applies the filter.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *predtym, QWidget *teraz) {
        const bool zPanela = predtym && PanelCisloZvierata->isAncestorOf(predtym);
        const bool mimoPanela = teraz && teraz->window() == window() && !PanelCisloZvierata->isAncestorOf(teraz);
        if (zPanela && mimoPanela)
            PanelCisloZvierataExit();
    });
}

bool TFrameFarma::eventFilter(QObject *objekt, QEvent *udalost)
{
    // Leaving one of the three watched edits runs its exit handler. The event is always passed on
    // to the base class and never consumed.
    if (JeOdchodZPola(udalost)) {
        if (objekt == EditRok)
            EditRokExit();
        else if (objekt == EditStatZvierata)
            EditStatZvierataExit();
        else if (objekt == EditCisloZvierata)
            EditCisloZvierataExit();
    }
    return QWidget::eventFilter(objekt, udalost);
}

// ---------------------------------------------------------------------------
// Showing a farm
// ---------------------------------------------------------------------------

void TFrameFarma::ZobrazFarmu(const QString &cisFarmy)
{
    // Every farm starts on the basic-data tab. Index 0 matches no branch in the currentChanged
    // handler.
    PageControlFarma->setCurrentIndex(StranaZaklUdaje);
    // If no row is found, m_farLic is an empty record, so Farma_ID reads as 0 and the name is
    // empty.
    otvorFarLic(cisFarmy);
    const int farmaId = m_farLic.value(QStringLiteral("Farma_ID")).toInt();
    const QString nazov = m_farLic.value(QStringLiteral("Nazov")).toString();
    m_aktualnaFarma.nastav(farmaId, cisFarmy, nazov);

    const QDate datNar = m_farLic.value(QStringLiteral("DDatNar")).toDate();
    // An empty stored date is held as PrazdnyDatum. Any other date is held as it came from the
    // record.
    m_datumNarodenia = JePrazdnyDatum(datNar) ? PrazdnyDatum() : datNar;
    EditDatNar->nastavDatum(datNar);
    GroupBoxFarma->setTitle(QStringLiteral("Farma ") + cisFarmy + u' ' + nazov);

    // The filter is reset to its defaults with only the farm set. m_pocetZvierat is taken right
    // after opening, so it is the unfiltered count that the status bar shows as the farm total.
    m_filterZvierat = DotazyFarmy::FilterZvierat{};
    m_filterZvierat.farmaId = farmaId;
    otvorZvierata();
    m_pocetZvierat = ADOQueryZvierata->pocet();

    // The controls go back to their first choice and an empty year, in line with the freshly
    // defaulted filter.
    RadioGroupVyberPohlavie->setItemIndex(0);
    EditRok->clear();
    RozsahDatumovDnes(*DateTimePickerOd, *DateTimePickerDo);

    m_filterPohybov = DotazyFarmy::FilterPohybov{};
    m_filterPohybov.farmaId = farmaId;
    otvorPohyby();

    RadioGroupTyp->setItemIndex(0);
    RadioGroupVyber->setItemIndex(0);
    // Unchecked silently. The register tab's check boxes are reset by TabSheetIndRegisterShow
    // instead.
    for (QCheckBox *box : {CheckBoxDatUdal, CheckBoxKodUdal, CheckBoxMajitel, CheckBoxDruhProd})
        nastavFilterVypnuty(box);

    // The lists are refilled for each farm before the status is sent.
    naplnZoznamy();
    zapisStavZvierat();
    show();
}

void TFrameFarma::otvorFarLic(const QString &cisFarmy)
{
    m_cisFarmy = cisFarmy;
    // Only the first row of the result is kept.
    QSqlQuery dotaz = m_dm.dotaz(DotazyFarmy::ADOQueryFarLic(cisFarmy));
    m_farLic = dotaz.next() ? dotaz.record() : QSqlRecord();
    zobrazUdajeFarmy();
}

void TFrameFarma::zobrazUdajeFarmy()
{
    // Each edit shows its column from m_farLic. A column the record lacks shows as an empty text.
    for (const auto &[pole, stlpec] : std::as_const(m_dbEdity))
        pole->setText(m_farLic.value(stlpec).toString());
}

void TFrameFarma::naplnZoznamy()
{
    // EditCisloFarmy is cleared along with the lists, so an old movement farm number does not
    // carry over to the next farm.
    naplnZoznam(ComboBoxKodUdal, m_dm.dotaz(KodudalSql::FilterFarmy), QStringLiteral("Popis"));
    EditCisloFarmy->clear();
    naplnZoznam(ComboBoxStat, m_dm.dotaz(DotazyFarmy::ADOQueryTabStatSql), QStringLiteral("KodNazov"));
    naplnZoznam(ComboBoxDruhProd, m_dm.dotaz(DotazyFarmy::ADOQueryDruhProdFSql), QStringLiteral("kodpopis"));
    naplnZoznam(ComboBoxMajitel, m_dm.dotaz(DotazyFarmy::ADOQueryMajitelSql), QStringLiteral("menovlastnika"));
    // With no owners returned, the whole owner group, list and check box are disabled, so the
    // owner filter cannot be turned on with nothing to match.
    const bool suMajitelia = ComboBoxMajitel->count() > 0;
    for (QWidget *w : std::initializer_list<QWidget *>{GroupBoxMajitel, ComboBoxMajitel, CheckBoxMajitel})
        w->setEnabled(suMajitelia);
}

// ---------------------------------------------------------------------------
// Basic data
// ---------------------------------------------------------------------------

bool TFrameFarma::EditDatNarExit()
{
    // On a refused date, m_datumNarodenia keeps its previous value and the caller stops.
    if (!VstupyFarmy::DatumPrijaty(*EditDatNar))
        return false;
    m_datumNarodenia = VstupyFarmy::DatumNarodenia(*EditDatNar);
    return true;
}

DetailyFarmy TFrameFarma::udajeZEditov() const
{
    // The farm ID comes from the loaded record, not from any edit. The texts are keyed by the same
    // column names that zobrazUdajeFarmy reads.
    DetailyFarmy udaje;
    udaje.Farma_ID = m_farLic.value(QStringLiteral("Farma_ID")).toInt();
    for (const auto &[pole, stlpec] : m_dbEdity)
        udaje.texty.insert(stlpec, pole->text());
    udaje.DDatNar = m_datumNarodenia;
    return udaje;
}

void TFrameFarma::BitBtnUlozClick()
{
    // A date typed just before the click is taken here; a refused one is never saved.
    if (!EditDatNarExit())
        return;
    // potvrd is reached only when the command did not throw. A database error shows the error and
    // stops, with no success message and no reload.
    try {
        Transakcia transakcia(m_dm);
        m_dm.vykonaj(PrikazUlozDetailyFarmy(udajeZEditov()));
        transakcia.potvrd();
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, this);
        return;
    }
    MessageService::informacia(QStringLiteral("Zmeny boli uložené."), {}, this);
    // Reloading after a successful save shows the stored values in the edits. A failure here
    // follows the success message with a plain error text.
    try {
        otvorFarLic(m_cisFarmy);
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}

// ---------------------------------------------------------------------------
// Animals
// ---------------------------------------------------------------------------

void TFrameFarma::otvorZvierata()
{
    ADOQueryZvierata->otvor(m_dm, DotazyFarmy::ADOQueryZvierata(m_filterZvierat));
}

void TFrameFarma::zapisStavZvierat()
{
    // The first number is the total taken in ZobrazFarmu and the second is the current grid. For
    // example, 120 animals with 35 females shown gives "120 / 35".
    emit stavZmeneny(QStringLiteral("Počet zvierat na farme: %1 / Počet vybraných zvierat : %2")
                         .arg(m_pocetZvierat)
                         .arg(ADOQueryZvierata->pocet()));
}

// zmena may throw after it has already changed filter fields, so a failed change can leave the
// filter updated while the grid is closed.
void TFrameFarma::zmenFilter(RiadkyDotazu *mriezka, const std::function<void()> &zmena)
{
    try {
        zmena();
    } catch (const SqlChyba &chyba) {
        mriezka->zatvor();
        MessageService::chyba(chyba.text(), {}, this);
    }
}

void TFrameFarma::RadioGroupVyberPohlavieClick()
{
    // Index 0 stores "0" with vyberPohlavia false, so sex is not filtered. Indexes 1 and 2 select
    // females or males. qBound maps -1 to 0 and anything above 2 to 2.
    static const QString pohlavia[] = {QStringLiteral("0"), PohlavieSamica, PohlavieSamec};
    const int polozka = qBound(0, RadioGroupVyberPohlavie->ItemIndex(), 2);
    m_filterZvierat.pohlavie = pohlavia[polozka];
    m_filterZvierat.vyberPohlavia = polozka > 0;
    zmenFilter(ADOQueryZvierata, [this] { otvorZvierata(); });
    zapisStavZvierat();
}

void TFrameFarma::EditRokExit()
{
    // The typed year is judged against today and its normalized text is written back into the
    // edit.
    const RokNarodenia rok = VyhodnotRokNarodenia(EditRok->text(), QDate::currentDate());
    EditRok->setText(rok.text);
    // On an invalid year, the warning is shown and focus returns to the edit with the filter
    // untouched. Any other state stores rok.rok, but only Platny turns the year selection on.
    if (rok.stav == RokNarodenia::Nespravny) {
        MessageService::varovanie(SpravaZlyRokNarodenia, {}, this);
        EditRok->setFocus();
    } else {
        m_filterZvierat.rokNar = rok.rok;
        m_filterZvierat.vyberRokNar = rok.stav == RokNarodenia::Platny;
        zmenFilter(ADOQueryZvierata, [this] { otvorZvierata(); });
        DBGridZoznam->setFocus();
    }
    zapisStavZvierat();
}

void TFrameFarma::CheckBoxMajitelClick()
{
    zmenFilter(ADOQueryZvierata, [this] {
        // The owner's ID is found by matching the combo's text, which may be a typed beginning,
        // against a fresh owner query. If nothing matches, the ID stored is 0.
        const auto vlastnik = prvaZacinajuca(m_dm.dotaz(DotazyFarmy::ADOQueryMajitelSql), QStringLiteral("menovlastnika"),
                                             ComboBoxMajitel->currentText(), QStringLiteral("Vlastnik_ID"));
        m_filterZvierat.vlastnik = vlastnik ? vlastnik->toInt() : 0;
        // The ID is stored even when the box is off; only vyberVlastnika decides whether it
        // filters.
        m_filterZvierat.vyberVlastnika = CheckBoxMajitel->isChecked();
        popisFiltra(CheckBoxMajitel);
        otvorZvierata();
    });
    zapisStavZvierat();
}

void TFrameFarma::CheckBoxDruhProdClick()
{
    zmenFilter(ADOQueryZvierata, [this] {
        const auto druh = prvaZacinajuca(m_dm.dotaz(DotazyFarmy::ADOQueryDruhProdFSql), QStringLiteral("kodpopis"),
                                         ComboBoxDruhProd->currentText(), QStringLiteral("kod"));
        // When nothing matches, the production type falls back to the default of a fresh
        // FilterZvierat.
        m_filterZvierat.druhProd = druh ? druh->toString() : DotazyFarmy::FilterZvierat{}.druhProd;
        m_filterZvierat.vyberDruhProd = CheckBoxDruhProd->isChecked();
        popisFiltra(CheckBoxDruhProd);
        otvorZvierata();
    });
    zapisStavZvierat();
}

VystupFarmy TFrameFarma::VystupZvierata()
{
    // The query is re-run first, so the report and the grid use the same current filter.
    otvorZvierata();
    VystupFarmy vystup = VystupFarmy::pre(m_dm, QStringLiteral("ReportZvierata"), QStringLiteral("RvDataSetConnectionZvierata"),
                                          DotazyFarmy::ADOQueryZvierata(m_filterZvierat).vysledok());
    vystup.parametre.insert(QStringLiteral("pPohlavie"), textPolozky(RadioGroupVyberPohlavie));
    // A year of 0 or less prints "všetky ročníky" in place of a number.
    vystup.parametre.insert(QStringLiteral("pRokNar"), m_filterZvierat.rokNar > 0 ? QString::number(m_filterZvierat.rokNar)
                                                                                 : QStringLiteral("všetky ročníky"));
    // The owner is printed only when an ID was found and the filter box is on. Otherwise the
    // report says "bez výberu".
    const bool majitel = m_filterZvierat.vlastnik > 0 && CheckBoxMajitel->isChecked();
    vystup.parametre.insert(QStringLiteral("pMajitel"), majitel ? ComboBoxMajitel->currentText() : QStringLiteral("bez výberu"));
    return vystup;
}

void TFrameFarma::BitBtn1Click()
{
    vytlac([this] { return VystupZvierata(); });
}

void TFrameFarma::vytlac(const std::function<VystupFarmy()> &vystup)
{
    try {
        // vystup() is called inside the try, so an SqlChyba from re-running the tab's query is
        // shown the same way as one from printing.
        m_tlac(vystup());
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}

// ---------------------------------------------------------------------------
// Movements
// ---------------------------------------------------------------------------

void TFrameFarma::otvorPohyby()
{
    ADOQueryPohyby->otvor(m_dm, DotazyFarmy::ADOQueryPohyby(m_filterPohybov));
}

void TFrameFarma::zapisPocetPohybov()
{
    LabelPocPoh->setText(QStringLiteral("Počet pohybov: ") + QString::number(ADOQueryPohyby->pocet()));
}

// Only the count label is refreshed; the movement query is not re-run on showing the tab.
void TFrameFarma::TabSheetPohybyShow()
{
    zapisPocetPohybov();
}

void TFrameFarma::RadioGroupTypClick()
{
    // The raw button index goes to the filter, including -1 when no button is chosen.
    m_filterPohybov.nastavTyp(RadioGroupTyp->ItemIndex());
    zmenFilter(ADOQueryPohyby, [this] { otvorPohyby(); });
    zapisPocetPohybov();
}

void TFrameFarma::CheckBoxDatUdalClick()
{
    // zapniDatumy decides whether the range is taken. The box is then set to the filter's
    // resulting vyberDatumu, so a refused range leaves the box showing the filter's real state,
    // and the grid is re-opened only when the range was accepted.
    const bool prijate =
        m_filterPohybov.zapniDatumy(CheckBoxDatUdal->isChecked(), *DateTimePickerOd, *DateTimePickerDo);
    CheckBoxDatUdal->setChecked(m_filterPohybov.vyberDatumu);
    popisFiltra(CheckBoxDatUdal);
    if (prijate)
        zmenFilter(ADOQueryPohyby, [this] { otvorPohyby(); });
    zapisPocetPohybov();
}

void TFrameFarma::CheckBoxKodUdalClick()
{
    zmenFilter(ADOQueryPohyby, [this] {
        // The event code is matched by prefix, like the owner. The farm and state fields are read
        // only at this click, so changing them later takes effect only after the box is clicked
        // again.
        const auto kod = prvaZacinajuca(m_dm.dotaz(KodudalSql::FilterFarmy), QStringLiteral("Popis"),
                                        ComboBoxKodUdal->currentText(), QStringLiteral("udal_ID"));
        m_filterPohybov.kod = kod ? kod->toString() : QString();
        m_filterPohybov.poCisFarmy = EditCisloFarmy->text();
        m_filterPohybov.vyberFarmy = !EditCisloFarmy->text().trimmed().isEmpty();
        // Only the first two characters of the chosen item are used as the state code; an item
        // beginning "SK" gives "SK".
        m_filterPohybov.stat = ComboBoxStat->currentText().left(2);
        // A blank farm number or state turns that part of the selection off.
        m_filterPohybov.vyberStat = !m_filterPohybov.stat.trimmed().isEmpty();
        m_filterPohybov.vyberKod = CheckBoxKodUdal->isChecked();
        popisFiltra(CheckBoxKodUdal);
        otvorPohyby();
    });
    zapisPocetPohybov();
}

VystupFarmy TFrameFarma::VystupPohyby()
{
    otvorPohyby();
    VystupFarmy vystup = VystupFarmy::pre(m_dm, QStringLiteral("ReportPohyby"), QStringLiteral("RvDataSetConnectionPohyby"),
                                          DotazyFarmy::ADOQueryPohyby(m_filterPohybov).vysledok());
    vystup.parametre.insert(QStringLiteral("pTyp"), textPolozky(RadioGroupTyp));
    // The date range is printed only when the date box is on, with both dates in screen format.
    vystup.parametre.insert(QStringLiteral("pDatPohybu"),
                            CheckBoxDatUdal->isChecked()
                                ? QStringLiteral(" od %1 do %2").arg(Formaty::naObrazovku(DateTimePickerOd->datum()),
                                                                     Formaty::naObrazovku(DateTimePickerDo->datum()))
                                : QStringLiteral("bez výberu dátumu"));
    QString kod = QStringLiteral("bez výberu");
    // The event text grows with the farm and the state only when each is filled in, matching what
    // CheckBoxKodUdalClick put into the filter.
    if (CheckBoxKodUdal->isChecked()) {
        kod = ComboBoxKodUdal->currentText();
        if (const QString farma = EditCisloFarmy->text().trimmed(); !farma.isEmpty())
            kod += QStringLiteral(", farma od/kam: ") + farma;
        if (!ComboBoxStat->currentText().trimmed().isEmpty())
            kod += QStringLiteral(", štát od/kam: ") + ComboBoxStat->currentText();
    }
    vystup.parametre.insert(QStringLiteral("pKod"), kod);
    return vystup;
}

void TFrameFarma::BitBtn2Click()
{
    vytlac([this] { return VystupPohyby(); });
}

// ---------------------------------------------------------------------------
// Individual register
// ---------------------------------------------------------------------------

void TFrameFarma::otvorRegister()
{
    ADOQueryRegister->otvor(m_dm, TDataModuleZostavy::ADOQueryRegister(m_filterRegistra));
}

void TFrameFarma::TabSheetIndRegisterShow()
{
    // The register is rebuilt and its filter reset to defaults on every visit. If this throws, the
    // grid is closed, and the controls below are still reset.
    zmenFilter(ADOQueryRegister, [this] {
        TDataModuleZostavy::ObnovRegister(m_dm);
        m_filterRegistra = TDataModuleZostavy::FilterRegistra{};
        otvorRegister();
    });
    EditCisloZvierata->clear();
    EditStatZvierata->clear();
    // Blocked so that unchecking does not run CheckBoxVyradeneZvierataClick through any listener
    // of toggled or stateChanged.
    const QSignalBlocker blokovanie(CheckBoxVyradeneZvierata);
    CheckBoxVyradeneZvierata->setChecked(false);
    RadioGroupVyber->setItemIndex(0);
    nastavFilterVypnuty(CheckBoxCisloZvierata);
}

void TFrameFarma::RadioGroupVyberClick()
{
    // The index is bounded to the size of TriedeniaRegistra, so no button (-1) sorts by the first
    // ordering.
    const int polozka = qBound(0, RadioGroupVyber->ItemIndex(), int(TDataModuleZostavy::TriedeniaRegistra.size()) - 1);
    m_filterRegistra.triedenie = TDataModuleZostavy::TriedeniaRegistra.at(polozka);
    zmenFilter(ADOQueryRegister, [this] { otvorRegister(); });
}

void TFrameFarma::EditStatZvierataExit()
{
    // Only uppercases the state on leave; the filter is applied through the panel's exit or the
    // check box.
    EditStatZvierata->setText(EditStatZvierata->text().toUpper());
}

void TFrameFarma::EditCisloZvierataExit()
{
    // An empty field is left as it is. A whitespace-only text is trimmed to empty and still passed
    // to DoplnCislo.
    if (EditCisloZvierata->text().isEmpty())
        return;
    QString cislo = EditCisloZvierata->text().trimmed();
    DoplnCislo(cislo);
    EditCisloZvierata->setText(cislo);
}

void TFrameFarma::CheckBoxCisloZvierataClick()
{
    popisFiltra(CheckBoxCisloZvierata);
    pouziFilterCisla();
}

void TFrameFarma::PanelCisloZvierataExit()
{
    // With the filter off, leaving the panel changes nothing, so typing a number does not start
    // filtering by itself.
    if (CheckBoxCisloZvierata->isChecked())
        pouziFilterCisla();
}

void TFrameFarma::pouziFilterCisla()
{
    // Turning the filter off keeps the last number and state in m_filterRegistra, but vyberCisla
    // false makes them unused.
    m_filterRegistra.vyberCisla = CheckBoxCisloZvierata->isChecked();
    if (m_filterRegistra.vyberCisla) {
        m_filterRegistra.cisloZvierata = EditCisloZvierata->text();
        const QString stat = EditStatZvierata->text();
        // A blank state field filters by PredvolenyStat.
        m_filterRegistra.statZvierata = stat.trimmed().isEmpty() ? PredvolenyStat : stat;
    }
    zmenFilter(ADOQueryRegister, [this] { otvorRegister(); });
}

void TFrameFarma::CheckBoxVyradeneZvierataClick()
{
    // The register is re-opened with the current sort and number filter plus this flag.
    m_filterRegistra.lenVyradene = CheckBoxVyradeneZvierata->isChecked();
    zmenFilter(ADOQueryRegister, [this] { otvorRegister(); });
}

VystupFarmy TFrameFarma::VystupRegister()
{
    // As with the other outputs, the query is re-run so the report matches the grid's filter.
    otvorRegister();
    return VystupFarmy::pre(m_dm, QStringLiteral("ReportRegister"), QStringLiteral("RvDataSetRegister"),
                            TDataModuleZostavy::ADOQueryRegister(m_filterRegistra).vysledok());
}

void TFrameFarma::BitBtnVytvorVystupClick()
{
    vytlac([this] { return VystupRegister(); });
}
