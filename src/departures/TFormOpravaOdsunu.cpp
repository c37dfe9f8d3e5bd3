/*
 * Runs the departure correction dialog: a filtered, sortable list of the current farm's departures
 * on top and a detail form below for the selected one. Showing the window sets up the date filter,
 * fills the event and country lists and opens the list; selecting a row loads the stored record
 * into m_povodny and copies its columns into the fields. Save and delete first re-run the focused
 * field's exit check, ask before touching an already reported departure, validate through
 * KontrolaOpravy, write through UlozenieOpravy and then reopen the list. m_nacitanieZastavene
 * keeps row changes from loading while the window is being set up, and m_obsluhaBezi keeps one
 * handler from running inside another.
 */
#include "departures/TFormOpravaOdsunu.h"

#include "core/AktualnaFarma.h"
#include "core/CisloZvierata.h"
#include "core/KodyUdalosti.h"
#include "core/PrikazyPohybov.h"
#include "core/TDataModuleHlavny.h"
#include "departures/OknoOdsunu.h"
#include "departures/UlozenieOpravy.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/OdchodZPola.h"
#include "widgets/PoleDatumu.h"
#include "widgets/PosunNaEnter.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/SkupinaPrepinacov.h"
#include "widgets/ZoznamCiselnika.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSqlQuery>
#include <QToolButton>

using OknoOdsunu::datumPola;

namespace {

// Lists the farm's departures as pohyby rows joined to kodudal where the event type is 'O'. When
// :pVyberDatumu is false, NOT(false) makes the date test true for every row, so both bounds are
// ignored; when true, DatUdal must lie between them inclusive. The ORDER BY list is bound through
// nastavStlpec together with Triedenia, not as an ordinary value.
const QString ZoznamOdsunovSql = QStringLiteral(
    "SELECT * FROM  pohyby p, kodudal k WHERE p.udal_id = k.udal_id AND k.typ = 'O' AND p.farma_id = :Farma AND "
    "(NOT(:pVyberDatumu) OR ((DatUdal>=:pDatumOd) AND (DatUdal<=:pDatumDo))) ORDER BY :pTriedenie");
// By the items of "Usporiadať podľa".
const QStringList Triedenia{QStringLiteral("ZvStat,JCCEHZ,DatUdal"), QStringLiteral("DatUdal,ZvStat,JCCEHZ"),
                            QStringLiteral("DatumEvid DESC")};
// Index of "DatumEvid DESC", newest registrations first; it is both the sort chosen on each show
// and the fallback for an out-of-range radio index.
constexpr int TriedeniePodlaZapisu = 2;

const QString NadpisZmeny = QStringLiteral("Zmena už zapísaných odsunov ");
const QString PrisunNenajdeny = QStringLiteral(
    "Automatický prísun tohto odsunu na vlastnú farmu sa už nenašiel, odsun bol spracovaný ako odsun bez vlastnej farmy.");

} // namespace

// The layout is built before the keyboard setup and the connections, because both read the member
// pointers that vytvorRozlozenie fills.
TFormOpravaOdsunu::TFormOpravaOdsunu(TDataModuleHlavny &dm, const AktualnaFarma &aktualnaFarma,
                                     ZmenaRegistra &zmenaRegistra, VyberFarmy &vyberFarmy, VyberMajitela &vyberMajitela,
                                     QWidget *parent)
    : QDialog(parent), m_dm(dm), m_aktualnaFarma(aktualnaFarma), m_zmenaRegistra(zmenaRegistra),
      m_vyberFarmy(vyberFarmy), m_vyberMajitela(vyberMajitela), m_posunNaEnter(new PosunNaEnter(this))
{
    setObjectName(QStringLiteral("FormOpravaOdsunu"));
    setModal(true);
    vytvorRozlozenie();
    nastavKlavesnicu();
    prepojObsluhy();
}

TFormOpravaOdsunu::~TFormOpravaOdsunu()
{
    // The base class hides the controls when this class's members are already gone.
    for (QObject *ovladac : findChildren<QObject *>()) {
        // Without this, focus changes while children are torn down would reach eventFilter and the
        // exit handlers after the members they read are gone.
        ovladac->removeEventFilter(this);
        ovladac->disconnect(this);
    }
}

void TFormOpravaOdsunu::nastavKlavesnicu()
{
    // Neither button becomes the dialog's default, so Enter in a field does not press Save or
    // delete, and a mouse click does not take focus: the edited field stays focusWidget(), which
    // BitBtnUlozClick checks before saving.
    for (QPushButton *tlacidlo : {BitBtnUloz, BitBtnVymazOdsun}) {
        tlacidlo->setAutoDefault(false);
        tlacidlo->setFocusPolicy(Qt::TabFocus);
    }
    const QList<QWidget *> poradie{ComboBoxOUdalost, DateTimePickerDatumOdsunu, ComboBoxZvStat, MaskEditZvieraCislo,
                                   MaskEditFarmaKam, ComboBoxStatkam, MaskEditICO, DateTimePickerDatUh, BitBtnUloz,
                                   BitBtnVymazOdsun, BitBtnKoniec};
    // Chains each widget to the next, from the event combo to the close button; starting at index
    // 1 makes every pair (i-1, i).
    for (qsizetype i = 1; i < poradie.size(); ++i)
        setTabOrder(poradie.at(i - 1), poradie.at(i));
    // Only these four fields have exit checks in obsluzOdchod; the filter routes their leave
    // events there.
    for (QWidget *pole : {static_cast<QWidget *>(ComboBoxOUdalost), static_cast<QWidget *>(MaskEditZvieraCislo),
                          static_cast<QWidget *>(MaskEditFarmaKam), static_cast<QWidget *>(MaskEditICO)})
        pole->installEventFilter(this);
    auto *pozicia = new PoziciaMaskEdit(this);
    for (QLineEdit *pole : {MaskEditZvieraCislo, MaskEditICO, MaskEditStat, MaskEditCislo})
        pole->installEventFilter(pozicia);
    m_posunNaEnter->sleduj(GroupBoxDetaily);
    m_posunNaEnter->sleduj(GroupBoxOdsuny);
    m_posunNaEnter->vynechaj(DBGridOdsuny);
}

void TFormOpravaOdsunu::prepojObsluhy()
{
    for (QLineEdit *pole : {MaskEditFarmaKam, ComboBoxZvStat->lineEdit()})
        connect(pole, &QLineEdit::textEdited, pole, [pole](const QString &text) {
            const int kurzor = pole->cursorPosition();
            pole->setText(text.toUpper());
            pole->setCursorPosition(kurzor);
        });
    // Row changes load the detail fields only after FormActivate clears m_nacitanieZastavene, so
    // FormShow can reopen the list and select row 0 without loading a record early.
    connect(DBGridOdsuny->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_nacitanieZastavene)
            NacitajOdsun();
    });
    connect(DateTimePickerOd, &PoleDatumu::datumZmeneny, this, [this](const QDate &od) {
        // An invalid date leaves the To minimum as it was; a valid one keeps To from being set
        // before From.
        if (od.isValid())
            DateTimePickerDo->nastavMinimum(od);
    });
    connect(CheckBoxZapnuty, &QCheckBox::clicked, this, &TFormOpravaOdsunu::CheckBoxZapnutyClick);
    connect(RadioGroupTriedenie, &SkupinaPrepinacov::kliknutie, this, &TFormOpravaOdsunu::RadioGroupTriedenieClick);
    connect(ButtonVyhladaj, &QPushButton::clicked, this, &TFormOpravaOdsunu::ButtonVyhladajClick);
    connect(SpeedButtonVyberFarmu, &QToolButton::clicked, this, &TFormOpravaOdsunu::SpeedButtonVyberFarmuClick);
    connect(SpeedButtonVyberMaj, &QToolButton::clicked, this, &TFormOpravaOdsunu::SpeedButtonVyberMajClick);
    connect(BitBtnUloz, &QPushButton::clicked, this, &TFormOpravaOdsunu::BitBtnUlozClick);
    connect(BitBtnVymazOdsun, &QPushButton::clicked, this, &TFormOpravaOdsunu::BitBtnVymazOdsunClick);
}

void TFormOpravaOdsunu::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    // Shows coming from the window system, such as restoring a minimized window, keep the current
    // state; only a show by the program resets the form.
    if (udalost->spontaneous())
        return;
    FormShow();
    FormActivate();
}

void TFormOpravaOdsunu::done(int vysledok)
{
    // Closing discards the entry: the focused field is not checked on the way out.
    const Obsluha zatvaranie(m_obsluhaBezi);
    // The base class runs first, so the window is already hidden when the record is released and
    // m_zmenaRegistra is told.
    QDialog::done(vysledok);
    m_povodny = {};
    m_zmenaRegistra.oznam();
}

void TFormOpravaOdsunu::FormShow()
{
    setWindowTitle(QStringLiteral("Oprava/prezeranie odsunu z farmy ") + m_aktualnaFarma.AktualnaCisFarmy() + u' '
                   + m_aktualnaFarma.AktualnaFarmaNazov());
    const QDate dnes = QDate::currentDate();
    // For today D: From may range up to D and starts at D-365, To ranges from D-365 to D+1 and
    // starts at D; the departure date may be at most D+1 and the death date at most D.
    DateTimePickerDo->nastavMaximum(dnes.addDays(1));
    DateTimePickerDo->nastavDatum(dnes);
    DateTimePickerOd->nastavMaximum(dnes);
    DateTimePickerOd->nastavDatum(dnes.addDays(-365));
    DateTimePickerDo->nastavMinimum(dnes.addDays(-365));
    DateTimePickerDatumOdsunu->nastavMaximum(dnes.addDays(1));
    DateTimePickerDatUh->nastavMaximum(dnes);

    m_povodny = {};
    // Stays true until FormActivate, so reopening the list below does not load a row yet.
    m_nacitanieZastavene = true;
    RadioGroupTriedenie->setItemIndex(TriedeniePodlaZapisu);
    m_triedenie = Triedenia.at(TriedeniePodlaZapisu);
    for (QLineEdit *pole : {MaskEditStat, MaskEditCislo, MaskEditICO})
        pole->clear();
    CheckBoxZapnuty->setChecked(false);
    CheckBoxZapnuty->setText(QStringLiteral("Vypnutý filter"));
    GroupBoxOdsuny->setEnabled(true);
    // m_hlasDo stays invalid when the lists or the reporting date fail to load; the error is shown
    // and the window stays open.
    m_hlasDo = {};
    try {
        otvorCiselniky();
        otvorZoznam();
        m_hlasDo = KoniecHlasenia(m_dm, AktualnaFarmaId);
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
    DBGridOdsuny->setFocus();
}

void TFormOpravaOdsunu::FormActivate()
{
    m_nacitanieZastavene = false;
    // m_povodny was cleared in FormShow, so the id check in NacitajOdsun cannot skip this first
    // load.
    NacitajOdsun();
}

void TFormOpravaOdsunu::otvorCiselniky()
{
    m_udalosti = ZoznamUdalostiOdsunu::nacitaj(m_dm, KodudalSql::OpravaOdsunu);
    ComboBoxOUdalost->clear();
    // Items follow the order of m_udalosti; later the combo's text, not its index, is matched back
    // by podlaPopisu.
    for (const UdalostOdsunu &u : m_udalosti.udalosti())
        ComboBoxOUdalost->addItem(u.popis);
    QSqlQuery staty = m_dm.dotaz(CiselnikySql::Staty);
    // The destination list shows the kodnazov column with KodSt as the value read by hodnota(),
    // while the animal's country combo takes KodSt for both, so it offers the bare codes.
    ComboBoxStatkam->napln(ZoznamCiselnika::polozky(staty, QStringLiteral("KodSt"), QStringLiteral("kodnazov")));
    ComboBoxZvStat->clear();
    for (const ZoznamCiselnika::Polozka &stat : ZoznamCiselnika::polozky(staty, QStringLiteral("KodSt"), QStringLiteral("KodSt")))
        ComboBoxZvStat->addItem(stat.second);
}

void TFormOpravaOdsunu::otvorZoznam()
{
    SqlPrikaz prikaz(ZoznamOdsunovSql);
    prikaz.nastavStlpec(QStringLiteral("pTriedenie"), m_triedenie, Triedenia);
    const bool filter = CheckBoxZapnuty->isChecked();
    prikaz.nastav(QStringLiteral("Farma"), AktualnaFarmaId);
    prikaz.nastav(QStringLiteral("pVyberDatumu"), filter);
    // Without the filter, empty dates are bound; the SQL ignores them because :pVyberDatumu is
    // false.
    prikaz.nastav(QStringLiteral("pDatumOd"), filter ? datumPola(DateTimePickerOd) : PrazdnyDatum());
    prikaz.nastav(QStringLiteral("pDatumDo"), filter ? datumPola(DateTimePickerDo) : PrazdnyDatum());
    m_odsuny->otvor(m_dm, prikaz);
    // With an empty result nothing is selected, and aktualnyRiadok then returns -1 so loading,
    // searching and the reported check all see no row.
    if (m_odsuny->pocet() > 0)
        DBGridOdsuny->selectRow(0);
    // selectRow does not emit currentRowChanged when row 0 is already current, so the load is
    // called directly; NacitajOdsun's id check makes a second call harmless.
    if (!m_nacitanieZastavene)
        NacitajOdsun();
}

int TFormOpravaOdsunu::aktualnyRiadok() const
{
    const int riadok = DBGridOdsuny->currentIndex().row();
    // Both no current index (row -1) and a row past the end of m_odsuny give -1; for example row 4
    // of a 4-row list gives -1.
    return riadok < m_odsuny->pocet() ? riadok : -1;
}

void TFormOpravaOdsunu::NacitajOdsun()
{
    const int riadok = aktualnyRiadok();
    if (riadok < 0)
        return;
    const auto hodnota = [this, riadok](const char *pole) { return m_odsuny->hodnota(riadok, QLatin1String(pole)); };
    const int id = hodnota("id_pohybu").toInt();
    // The departure already in the fields is not reloaded, so unsaved edits survive reselecting
    // its row; setting m_povodny.id to 0 forces a reload.
    if (id == m_povodny.id)
        return;
    // The warning is set or cleared before the record loads, from this row's DatumEvid compared by
    // JeHlaseny with m_hlasDo.
    LabelUzHlasene->setText(JeHlaseny(m_hlasDo, hodnota("DatumEvid").toDateTime())
                                ? QStringLiteral("Odsun už bol hlásený do CEHZ, nemali by ste robiť zmeny !")
                                : QString());
    // An Udal_ID missing from the loaded list gives a default UdalostOdsunu, which nastavPolia
    // then works with.
    m_udalost = m_udalosti.podlaId(hodnota("Udal_ID").toInt()).value_or(UdalostOdsunu{});
    try {
        m_povodny = UlozenieOpravy(m_dm, AktualnaFarmaId, m_aktualnaFarma.AktualnaCisFarmy()).nacitaj(id);
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
        // The exception comes before the assignment, so m_povodny keeps the previous record and
        // the fields are not touched.
        return;
    }
    // The guard is held while the fields are filled, so no exit check runs on half-loaded values.
    const Obsluha plnenie(m_obsluhaBezi);
    DateTimePickerDatumOdsunu->nastavDatum(hodnota("DatUdal").toDate());
    DateTimePickerDatUh->nastavDatum(hodnota("DatUh").toDate());
    ComboBoxOUdalost->setEditText(hodnota("Popis").toString());
    ComboBoxZvStat->setEditText(hodnota("ZvStat").toString());
    MaskEditZvieraCislo->setText(hodnota("JCCEHZ").toString());
    MaskEditFarmaKam->setText(hodnota("POCisFarmy").toString());
    MaskEditICO->setText(hodnota("OVlastnik").toString());
    const QString stat = hodnota("POStat").toString();
    // The destination is matched by prefix against the code-and-name texts; an empty POStat clears
    // the selection, and a code that is not found yields findText's -1, which also clears it.
    ComboBoxStatkam->setCurrentIndex(stat.isEmpty() ? -1 : ComboBoxStatkam->findText(stat, Qt::MatchStartsWith));
    nastavPolia();
}

void TFormOpravaOdsunu::CheckBoxZapnutyClick()
{
    CheckBoxZapnuty->setText(CheckBoxZapnuty->isChecked() ? QStringLiteral("Zapnutý filter")
                                                          : QStringLiteral("Vypnutý filter"));
    try {
        otvorZoznam();
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}

void TFormOpravaOdsunu::RadioGroupTriedenieClick(int polozka)
{
    // Triedenia.value falls back to the registration order for any index outside 0 to 2, such as
    // -1 or 3.
    m_triedenie = Triedenia.value(polozka, Triedenia.at(TriedeniePodlaZapisu));
    try {
        otvorZoznam();
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}

void TFormOpravaOdsunu::ButtonVyhladajClick()
{
    QString cislo = MaskEditCislo->text();
    // The completed number is written back so the search field shows exactly what was searched
    // for.
    DoplnCislo(cislo);
    MaskEditCislo->setText(cislo);
    if (MaskEditStat->text().trimmed().isEmpty())
        MaskEditStat->setText(PredvolenyStat);
    const QString stat = MaskEditStat->text().trimmed();
    cislo = cislo.trimmed();
    // A linear scan in the current sort order: the first row whose country and number start with
    // the entered country and the number as completed by DoplnCislo is selected, and later matches
    // are ignored.
    for (int riadok = 0; riadok < m_odsuny->pocet(); ++riadok) {
        if (m_odsuny->hodnota(riadok, QStringLiteral("ZVStat")).toString().startsWith(stat)
            && m_odsuny->hodnota(riadok, QStringLiteral("JCCEHZ")).toString().startsWith(cislo)) {
            DBGridOdsuny->selectRow(riadok);
            return;
        }
    }
    MessageService::informacia(QStringLiteral("Nenašiel som zviera so zadaným číslom."), {}, this);
}

bool TFormOpravaOdsunu::mozeMenitHlaseny()
{
    const int riadok = aktualnyRiadok();
    // With no selected row, or a DatumEvid for which ZmenaVyzadujeOtazku asks no question, the
    // change goes ahead without asking.
    if (riadok < 0 || !ZmenaVyzadujeOtazku(m_hlasDo, m_odsuny->hodnota(riadok, QStringLiteral("DatumEvid")).toDateTime()))
        return true;
    return MessageService::otazka(
        QStringLiteral("Odsun už bol hlásený do CEHZ. Opravu hláseného odsunu by si mal robiť pohybom rušenie.... Ak "
                       "potvrdíš zápis tejto zmeny, musíš si sám ošetriť hlásenie tejto opravy do CEHZ. Chceš zmenu "
                       "skutočne vykonať ?"),
        NadpisZmeny, QMessageBox::Warning, QMessageBox::No, this);
}

void TFormOpravaOdsunu::zobrazZlyhanie(const ZlyhanieOdsunu &zlyhanie)
{
    // Every message is shown, in order, before focus moves, so the field named by the failure ends
    // up focused.
    for (const Sprava &sprava : zlyhanie.spravy)
        MessageService::zobraz(sprava, this);
    if (zlyhanie.pole)
        pole(*zlyhanie.pole)->setFocus();
}

QWidget *TFormOpravaOdsunu::pole(PoleOdsunu pole) const
{
    switch (pole) {
    case PoleOdsunu::Udalost: return ComboBoxOUdalost;
    case PoleOdsunu::DatumOdsunu: return DateTimePickerDatumOdsunu;
    case PoleOdsunu::FarmaKam: return MaskEditFarmaKam;
    case PoleOdsunu::StatKam: return ComboBoxStatkam;
    case PoleOdsunu::DatumUhynu: return DateTimePickerDatUh;
    case PoleOdsunu::CisloZvierata: return MaskEditZvieraCislo;
    }
    // Reached only for a value outside the enumerators listed above.
    return nullptr;
}

void TFormOpravaOdsunu::oznamVysledok(const QString &sprava, const QString &spravaPrisunu, bool vlastnaFarma,
                                      bool prisunNenajdeny)
{
    // Up to three notices in a row: the main one, then the own-farm arrival one when vlastnaFarma
    // is set, then the not-found one when prisunNenajdeny is set.
    MessageService::informacia(sprava, {}, this);
    if (vlastnaFarma)
        MessageService::informacia(spravaPrisunu, {}, this);
    if (prisunNenajdeny)
        MessageService::informacia(PrisunNenajdeny, {}, this);
}

void TFormOpravaOdsunu::BitBtnUlozClick()
{
    // The field being left is checked first, as leaving it would; when it showed a message the
    // save stops there, so no message comes twice.
    const Obsluha obsluha(m_obsluhaBezi);
    // A click while another handler holds the guard, or with no departure loaded (id 0), does
    // nothing.
    if (!obsluha.volna() || m_povodny.id == 0)
        return;
    // The exit check runs here explicitly because clicking the button does not move focus off the
    // field.
    if (QWidget *pole = focusWidget(); pole && !obsluzOdchod(pole))
        return;
    if (!mozeMenitHlaseny())
        return;
    UlozenieOpravy::Vysledok vysledok;
    try {
        const KontrolaOpravy kontrola(m_dm, {AktualnaFarmaId, m_aktualnaFarma.AktualnaCisFarmy(), QDate::currentDate()},
                                      m_udalosti);
        const KontrolaOpravy::Vysledok oprava = kontrola.skontroluj(NacitajZadanie(), m_povodny);
        // The country and number as normalized by the check are written back even when it fails,
        // so the user sees the values that were tested.
        ComboBoxZvStat->setEditText(oprava.stat);
        MaskEditZvieraCislo->setText(oprava.cislo);
        if (oprava.zlyhanie) {
            zobrazZlyhanie(*oprava.zlyhanie);
            return;
        }
        vysledok = UlozenieOpravy(m_dm, AktualnaFarmaId, m_aktualnaFarma.AktualnaCisFarmy()).uloz(m_povodny, oprava);
    } catch (const SqlChyba &chyba) {
        // The detail fields keep the entry.
        MessageService::chybaDatabazy(chyba, this, QStringLiteral("prehľad pohybov farmy"));
        return;
    }
    oznamVysledok(QStringLiteral("Oprava odsunu bola vložená."),
                  QStringLiteral("Automatický prísun na vlastnú farmu bol vložený/opravený."), vysledok.vlastnaFarma,
                  vysledok.prisunNenajdeny);
    // The row was rewritten: it is loaded anew.
    m_povodny.id = 0;
    // otvorZoznam selects row 0 and, with the id at 0, NacitajOdsun loads it even when it is the
    // same departure.
    try {
        otvorZoznam();
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}

void TFormOpravaOdsunu::BitBtnVymazOdsunClick()
{
    const Obsluha obsluha(m_obsluhaBezi);
    if (!obsluha.volna() || m_povodny.id == 0)
        return;
    // The || short-circuits: the reported-period question comes only after the user confirms the
    // cancellation.
    if (!MessageService::otazka(QStringLiteral("Skutočne chcete zrušiť odsun ?"), NadpisZmeny, QMessageBox::Information,
                                QMessageBox::No, this)
        || !mozeMenitHlaseny())
        return;
    UlozenieOpravy::Vysledok vysledok;
    try {
        const KontrolaOpravy kontrola(m_dm, {AktualnaFarmaId, m_aktualnaFarma.AktualnaCisFarmy(), QDate::currentDate()},
                                      m_udalosti);
        // Before deleting, only the original animal is checked; its messages are shown without
        // moving focus to any field.
        if (const std::optional<ZlyhanieOdsunu> zlyhanie = kontrola.kontrolaPovodnehoZvierata(m_povodny, true)) {
            for (const Sprava &sprava : zlyhanie->spravy)
                MessageService::zobraz(sprava, this);
            return;
        }
        vysledok = UlozenieOpravy(m_dm, AktualnaFarmaId, m_aktualnaFarma.AktualnaCisFarmy()).vymaz(m_povodny);
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, this, QStringLiteral("prehľad pohybov farmy"));
        return;
    }
    oznamVysledok(QStringLiteral("Odsun bol vymazaný."), QStringLiteral("Automatický prísun na vlastnú farmu bol vymazaný."),
                  vysledok.vlastnaFarma, vysledok.prisunNenajdeny);
    // Forces NacitajOdsun to load whatever row otvorZoznam selects next.
    m_povodny.id = 0;
    try {
        otvorZoznam();
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}
