/*
 * Runs the dialog that records a new arrival on the current farm, including the corrective event
 * codes. Each field is checked when the user leaves it: the event filter handles the lists and
 * text fields, and the date fields report through their own opustene signal. Both paths end in
 * obsluzOdchod, which picks the exit handler for that field. The save repeats every check through
 * KontrolaPrisunu, asks any Yes/No question the check raises and runs the check again after each
 * answer. It then writes the arrival through UlozeniePrisunu and prepares the next entry.
 * m_stavRegistra and m_potvrdenaMatka carry results from earlier checks into later ones.
 * m_obsluhaBezi stops one handler from starting while another is still running, for example when a
 * message box takes the focus away.
 */
#include "arrivals/TFormNovyPrisun.h"

#include "arrivals/FarmaPrisunu.h"
#include "arrivals/KontrolaMedziobdobia.h"
#include "arrivals/KontrolaPrisunu.h"
#include "arrivals/KontrolaRodicov.h"
#include "arrivals/NastavEdit.h"
#include "arrivals/PanelZvierata.h"
#include "arrivals/PoliaFormulara.h"
#include "arrivals/SpravyPrisunu.h"
#include "arrivals/UlozeniePrisunu.h"
#include "arrivals/ZoznamPrisunov.h"
#include "core/AktualnaFarma.h"
#include "core/CisloZvierata.h"
#include "core/MessageService.h"
#include "core/TDataModuleHlavny.h"
#include "widgets/Obsluha.h"
#include "widgets/OdchodZPola.h"
#include "widgets/PosunNaEnter.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/SkupinaPrepinacov.h"
#include "widgets/VyberFarmy.h"
#include "widgets/ZoznamCiselnika.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QToolButton>

namespace {

namespace K = KategoriaPrisunu;

// Shown after every successful save.
const QString SpravaUlozene = QStringLiteral("Prísun bol vložený.");

} // namespace

TFormNovyPrisun::TFormNovyPrisun(TDataModuleHlavny &dm, const AktualnaFarma &aktualnaFarma, ZmenaRegistra &zmenaRegistra,
                                 VyberFarmy &vyberFarmy, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_aktualnaFarma(aktualnaFarma), m_zmenaRegistra(zmenaRegistra), m_vyberFarmy(vyberFarmy), m_vypocetPlemena(dm),
      m_prisuny(new RiadkyDotazu(this)), m_posunNaEnter(new PosunNaEnter(this))
{
    // nastavKlavesnicu and prepojObsluhy use the controls directly, so they run after
    // vytvorRozlozenie.
    setObjectName(QStringLiteral("FormNovyPrisun"));
    nastavNadpis();
    vytvorRozlozenie();
    nastavKlavesnicu();
    prepojObsluhy();
}

TFormNovyPrisun::~TFormNovyPrisun()
{
    // The base class hides the controls when this class's members are already gone: their
    // events and signals must no longer reach the handlers.
    for (QObject *ovladac : findChildren<QObject *>()) {
        ovladac->removeEventFilter(this);
        ovladac->disconnect(this);
    }
}

void TFormNovyPrisun::nastavKlavesnicu()
{
    // Enter walks through the form and presses a focused button. A click on a button leaves
    // the focus where it is: the save checks the focused field itself, and closing checks nothing.
    BitBtnUloz->setAutoDefault(false);
    // With TabFocus only, a mouse click on Save keeps the focus on the field being edited.
    // BitBtnUlozClick relies on this to run that field's exit check.
    BitBtnUloz->setFocusPolicy(Qt::TabFocus);
    for (QPushButton *tlacidlo : {BitBtnUloz, BitBtnKoniec})
        tlacidlo->installEventFilter(m_posunNaEnter);
    const QList<QWidget *> poradie{
        DBLookupComboBoxUdalost,      DateTimePickerDatumPrisunu, DBEditFarmaPrisunu,       DBLookupComboBoxStatPrisunu,
        DBLookupComboBoxZvieraStat,   DBEditZvieraCislo,          DBEditUsneCisloLave,      DBEditUsneCisloPrave,
        DBLookupComboBoxPovodnyStat,  DBEditPovodneCislo,         DateTimePickerDatumNarodenia,
        DateTimePickerDatumOznacenia, DBRadioGroupPohlavie,       DBLookupComboBoxOtecStat, DBEditOtecCislo,
        DBLookupComboBoxMatkaStat,    DBEditMatkaCislo,           DBLookupComboBoxDonorkaStat, DBEditDonorkaCislo,
        DBLookupComboBoxPlemeno1,     DBLookupComboBoxPlemeno2,   DBLookupComboBoxPlemeno3, DBLookupComboBoxPlemeno4,
        DBLookupComboBoxPodielKrvi,   DBLookupComboBoxMajitel,    DBLookupComboBoxDruhProd};
    // Line edits that have an input mask also get PoziciaMaskEdit as an event filter; fields
    // without a mask do not.
    auto *pozicia = new PoziciaMaskEdit(this);
    for (qsizetype i = 0; i < poradie.size(); ++i) {
        QWidget *pole = poradie.at(i);
        // Each field is chained after the previous one, so Tab follows the list exactly, from the
        // event to the production type.
        if (i > 0)
            setTabOrder(poradie.at(i - 1), pole);
        // Every field in the list reports to eventFilter, which handles Delete and the focus
        // changes.
        pole->installEventFilter(this);
        pole->installEventFilter(m_posunNaEnter);
        if (auto *text = qobject_cast<QLineEdit *>(pole); text && !text->inputMask().isEmpty())
            text->installEventFilter(pozicia);
    }
    // After the last field, Tab goes on to Save and then to Close.
    setTabOrder(DBLookupComboBoxDruhProd, BitBtnUloz);
    setTabOrder(BitBtnUloz, BitBtnKoniec);
    m_posunNaEnter->vynechaj(DBLookupComboBoxDruhProd);
    m_posunNaEnter->vynechaj(DBRadioGroupPohlavie);
}

void TFormNovyPrisun::prepojObsluhy()
{
    // textEdited fires only on the user's typing, not on setText, so upper-casing the text does
    // not trigger this handler again. The cursor is put back because setText moves it to the end.
    connect(DBEditFarmaPrisunu, &QLineEdit::textEdited, DBEditFarmaPrisunu, [this](const QString &text) {
        const int kurzor = DBEditFarmaPrisunu->cursorPosition();
        DBEditFarmaPrisunu->setText(text.toUpper());
        DBEditFarmaPrisunu->setCursorPosition(kurzor);
    });
    connect(SpeedButtonNajdiFarmu, &QToolButton::clicked, this, &TFormNovyPrisun::SpeedButtonNajdiFarmuClick);
    connect(DBRadioGroupPohlavie, &SkupinaPrepinacov::kliknutie, this, &TFormNovyPrisun::DBRadioGroupPohlavieClick);
    // Closing these lists, or a date field's calendar, runs KontrolaMedziobdobia.
    for (ZoznamCiselnika *zoznam : {DBLookupComboBoxUdalost, DBLookupComboBoxMatkaStat})
        connect(zoznam, &ZoznamCiselnika::zoznamZatvoreny, this, &TFormNovyPrisun::KontrolaMedziobdobia);
    // A date field checks its own text; its exit handler runs once the field accepted it.
    for (PoleDatumu *datum : {DateTimePickerDatumPrisunu, DateTimePickerDatumNarodenia, DateTimePickerDatumOznacenia}) {
        connect(datum, &PoleDatumu::kalendarZatvoreny, this, &TFormNovyPrisun::KontrolaMedziobdobia);
        // The guard makes a date leave that happens while another handler runs, such as the focus
        // going to a message box, skip its check.
        connect(datum, &PoleDatumu::opustene, this, [this, datum] {
            const Obsluha obsluha(m_obsluhaBezi);
            if (obsluha.volna())
                obsluzOdchod(datum);
        });
    }
    connect(BitBtnUloz, &QPushButton::clicked, this, &TFormNovyPrisun::BitBtnUlozClick);
}

void TFormNovyPrisun::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    // A spontaneous show comes from the window system, for example a restore from minimized. Only
    // a show started by the program resets the form through FormShow.
    if (!udalost->spontaneous())
        FormShow();
}

void TFormNovyPrisun::done(int vysledok)
{
    // Closing discards the entry: the focused field is not checked on the way out.
    const Obsluha zatvaranie(m_obsluhaBezi);
    // The guard is held through QDialog::done, so the focus changes during closing find it busy
    // and run no exit check.
    QDialog::done(vysledok);
    // The register change is announced on every close, whether or not anything was saved.
    m_zmenaRegistra.oznam();
}

bool TFormNovyPrisun::eventFilter(QObject *objekt, QEvent *udalost)
{
    switch (udalost->type()) {
    case QEvent::KeyPress:
        // Delete empties the fields listed in vymazPole and consumes the key press. In any other
        // field it is passed on and edits the text as usual.
        if (static_cast<QKeyEvent *>(udalost)->key() == Qt::Key_Delete && vymazPole(objekt))
            return true;
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Date fields are left out here; their exit arrives through PoleDatumu::opustene.
        if (JeZmenaFokusuPola(udalost) && !qobject_cast<PoleDatumu *>(objekt)) {
            const Obsluha obsluha(m_obsluhaBezi);
            if (obsluha.volna() && udalost->type() == QEvent::FocusOut)
                obsluzOdchod(objekt);
            else if (obsluha.volna())
                obsluzVstup(objekt);
        }
        break;
    default:
        break;
    }
    // The event is passed on in every case, so the field still gets its own focus and key
    // handling.
    return QDialog::eventFilter(objekt, udalost);
}

bool TFormNovyPrisun::vymazPole(QObject *objekt)
{
    // Only optional lists can be emptied with Delete. Mandatory fields such as the event or the
    // animal's own country are not on the list.
    static const QList<PolePrisunu> mazatelne{PolePrisunu::PovodnyStat, PolePrisunu::OtecStat,    PolePrisunu::MatkaStat,
                                              PolePrisunu::DonorkaStat, PolePrisunu::Plemeno1,    PolePrisunu::Plemeno2,
                                              PolePrisunu::Plemeno3,    PolePrisunu::Plemeno4,    PolePrisunu::Majitel,
                                              PolePrisunu::DruhProd};
    for (PolePrisunu p : mazatelne) {
        if (m_polia.value(p) == objekt) {
            vyprazdni(p);
            return true;
        }
    }
    return false;
}

bool TFormNovyPrisun::obsluzOdchod(QObject *objekt)
{
    // Fields missing from this table need no exit check. The marking date shares the birth date
    // handler, which compares the arrival and birth dates.
    const QHash<QObject *, bool (TFormNovyPrisun::*)()> obsluhy{
        {DBLookupComboBoxUdalost, &TFormNovyPrisun::DBLookupComboBoxUdalostExit},
        {DBEditZvieraCislo, &TFormNovyPrisun::DBEditZvieraCisloExit},
        {DBEditFarmaPrisunu, &TFormNovyPrisun::DBEditFarmaPrisunuExit},
        {DBLookupComboBoxStatPrisunu, &TFormNovyPrisun::NastavZvStat},
        {DateTimePickerDatumPrisunu, &TFormNovyPrisun::DateTimePickerDatumPrisunuExit},
        {DateTimePickerDatumNarodenia, &TFormNovyPrisun::DateTimePickerDatumNarodeniaExit},
        {DateTimePickerDatumOznacenia, &TFormNovyPrisun::DateTimePickerDatumNarodeniaExit},
        {DBEditOtecCislo, &TFormNovyPrisun::DBEditOtecCisloExit},
        {DBEditMatkaCislo, &TFormNovyPrisun::DBEditMatkaCisloExit},
        {DBEditDonorkaCislo, &TFormNovyPrisun::DBEditDonorkaCisloExit},
    };
    // A date field holding text it could not accept reports its own message and takes the focus
    // back before any handler runs.
    if (auto *datum = qobject_cast<PoleDatumu *>(objekt); datum && !datum->chyba().isEmpty()) {
        chybaPrisunu(datum->chyba(), datum);
        return false;
    }
    const auto obsluha = obsluhy.value(objekt);
    // A field with no handler always passes; otherwise the handler's own verdict is returned.
    return !obsluha || (this->*obsluha)();
}

bool TFormNovyPrisun::datumyPrijate()
{
    for (PoleDatumu *datum : {DateTimePickerDatumPrisunu, DateTimePickerDatumNarodenia, DateTimePickerDatumOznacenia}) {
        // Only date fields the user can reach count: while the marking date is hidden, an error in
        // it does not stop the save.
        if (datum->isVisibleTo(this) && datum->isEnabled() && !datum->chyba().isEmpty()) {
            chybaPrisunu(datum->chyba(), datum);
            return false;
        }
    }
    return true;
}

void TFormNovyPrisun::obsluzVstup(QObject *objekt)
{
    // Entering the animal's country copies the import country into it; entering the blood share
    // narrows its list to the chosen breeds.
    if (objekt == DBLookupComboBoxZvieraStat)
        NastavZvStat();
    else if (objekt == DBLookupComboBoxPodielKrvi)
        DBLookupComboBoxPodielKrviEnter();
}

void TFormNovyPrisun::nastavNadpis()
{
    setWindowTitle(QStringLiteral("Nový prísun (vrátane opravných kódov) na farmu ") + m_aktualnaFarma.AktualnaCisFarmy()
                   + u' ' + m_aktualnaFarma.AktualnaFarmaNazov());
}

void TFormNovyPrisun::FormShow()
{
    // The title is set again here so that it names the farm that is current when the dialog opens.
    nastavNadpis();
    // A database error is reported, but the fields are still reset below, so the form opens empty
    // rather than half filled.
    try {
        otvorZoznamy();
        m_panel->otvorPodielKrvi(m_dm, CelyRozsahPodielu);
        otvorZoznamPrisunov();
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
    // The owner list and its label are enabled only when there are owners to choose from.
    const bool vlastnici = m_panel->vlastniciExistuju();
    LabelMajitel->setEnabled(vlastnici);
    DBLookupComboBoxMajitel->setEnabled(vlastnici);

    DBLookupComboBoxUdalost->setCurrentIndex(-1);
    const QDate dnes = QDate::currentDate();
    // The latest accepted date is tomorrow, for both the arrival date and the birth date.
    DateTimePickerDatumPrisunu->nastavMaximum(dnes.addDays(1));
    DateTimePickerDatumNarodenia->nastavMaximum(dnes.addDays(1));
    DateTimePickerDatumPrisunu->nastavDatum(dnes);
    DateTimePickerDatumNarodenia->nastavDatum(dnes);  // today is the likeliest birth date
    DBEditFarmaPrisunu->clear();
    DBLookupComboBoxStatPrisunu->setCurrentIndex(-1);
    // The state left over from the previous animal is cleared as well, so no earlier register
    // check carries over into a new entry.
    m_panel->vyprazdniZviera();
    m_stavRegistra.clear();
    m_registrovanyDatumNarodenia.reset();

    DBLookupComboBoxUdalost->setFocus();
    // The marking date starts hidden with today's date; an event that uses it shows it on exit
    // from the event list.
    DateTimePickerDatumOznacenia->nastavDatum(dnes);
    DateTimePickerDatumOznacenia->hide();
    LabelDatumOznacenia->hide();
}

void TFormNovyPrisun::otvorZoznamy()
{
    // The loaded events are kept in m_udalosti: the event list shows them, and zvolenaUdalost and
    // KontrolaPrisunu look events up in them.
    m_udalosti = ZoznamUdalostiPrisunu::nacitaj(m_dm);
    QList<ZoznamCiselnika::Polozka> udalosti;
    for (const UdalostPrisunu &u : m_udalosti.udalosti())
        udalosti.append({u.udalId, u.popis});
    DBLookupComboBoxUdalost->napln(udalosti);

    // The breed codes are kept for KontrolaPrisunu.
    m_plemena = m_panel->naplnZoznamy(m_dm, DBLookupComboBoxStatPrisunu);
}

void TFormNovyPrisun::otvorZoznamPrisunov()
{
    m_prisuny->otvor(m_dm, ZoznamPrisunov::prikaz(AktualnaFarmaId));
    // The status bar shows the number of rows the arrival query returned for the current farm.
    StatusBar->showMessage(QStringLiteral("Počet prísunov: ") + QString::number(m_prisuny->pocet()));
}

std::optional<UdalostPrisunu> TFormNovyPrisun::zvolenaUdalost() const
{
    // With no event chosen the list value converts to 0, which is the ID passed to podlaId.
    return m_udalosti.podlaId(DBLookupComboBoxUdalost->hodnota().toInt());
}

QString TFormNovyPrisun::kategoria() const
{
    const std::optional<UdalostPrisunu> udalost = zvolenaUdalost();
    // An empty category matches none of the KategoriaPrisunu values that the handlers compare
    // against.
    return udalost ? udalost->kategoria : QString();
}

KontextPrisunu TFormNovyPrisun::kontext() const
{
    return {AktualnaFarmaId, m_aktualnaFarma.AktualnaCisFarmy(), m_dm.ovce()};
}

void TFormNovyPrisun::chybaPrisunu(const QString &text, QWidget *naspat)
{
    MessageService::zobraz(ChybovaSpravaPrisunu(text), this);
    // A null target shows the message and leaves the focus where it is.
    if (naspat)
        naspat->setFocus();
}

bool TFormNovyPrisun::opytaj(const QString &otazka)
{
    // True only when the user answers Yes.
    return MessageService::otazka(otazka, SpravyPrisunu::NadpisNovyPrisun, QMessageBox::Question, QMessageBox::Yes, this);
}

bool TFormNovyPrisun::DBLookupComboBoxUdalostExit()
{
    const std::optional<UdalostPrisunu> udalost = zvolenaUdalost();
    if (!udalost) {
        chybaPrisunu(SpravyPrisunu::NekorektnyKodUdalosti, DBLookupComboBoxUdalost);
        return false;
    }
    bool prijate = true;
    // Slaughter codes need a farm whose number starts with 'B'. Even when refused, the code below
    // still enables the fields for the chosen event.
    if (JeBitunkovyKod(udalost->kod) && !m_aktualnaFarma.AktualnaCisFarmy().startsWith(u'B')) {
        chybaPrisunu(SpravyPrisunu::KodLenPreBitunok(m_dm.ovce()), DBLookupComboBoxUdalost);
        prijate = false;
    }

    // The event decides which of the switchable fields can be used; the owner field also needs
    // owners to exist.
    const PoliaPrisunu povolene = NastavEdit(udalost->kategoria, udalost->kod, m_panel->vlastniciExistuju());
    for (PolePrisunu pole : PrepinatelnePolia())
        m_polia.value(pole)->setEnabled(povolene.contains(pole));
    LabelMajitel->setEnabled(povolene.contains(PolePrisunu::Majitel));
    const bool sDatumomOznacenia = povolene.contains(PolePrisunu::DatumOznacenia);
    // The marking date and its label appear only for events that enable it; uloz reads this
    // visibility when it decides whether to write the date.
    DateTimePickerDatumOznacenia->setVisible(sDatumomOznacenia);
    LabelDatumOznacenia->setVisible(sDatumomOznacenia);

    // The fields this event does not use are emptied, so no value entered for another event is
    // saved with it.
    for (PolePrisunu pole : VyprazdnenePolia(udalost->kategoria, udalost->kod))
        vyprazdni(pole);
    if (NastavujeDomaciStat(udalost->kategoria))
        DBLookupComboBoxZvieraStat->nastavHodnotu(PredvolenyStat);
    return prijate;
}

bool TFormNovyPrisun::DBEditZvieraCisloExit()
{
    // A number that fails JeCisloCEHZ keeps the focus and is not completed.
    if (!JeCisloCEHZ(DBEditZvieraCislo->text())) {
        chybaPrisunu(SpravyPrisunu::NekorektneCisloCEHZ);
        return false;
    }
    QString text = DBEditZvieraCislo->text();
    // The completed number is written back to the field, and the register check runs on that form
    // of it.
    DoplnCislo(text);
    DBEditZvieraCislo->setText(text);
    // An animal number without a country gets the home country.
    if (KlucZoznamu(DBLookupComboBoxZvieraStat).isEmpty())
        DBLookupComboBoxZvieraStat->nastavHodnotu(PredvolenyStat);

    VysledokKontrolyZvierata vysledok;
    try {
        // Only the event's own category and code are checked here; with no event chosen an empty
        // UdalostPrisunu is passed.
        vysledok = KontrolaZvierata(m_dm, NacitajPrisun(), zvolenaUdalost().value_or(UdalostPrisunu{}), kontext(),
                                    RezimKontroly::Odchod);
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, this);
        return false;
    }
    // The register state is kept for the save, where it decides between inserting and updating the
    // register row.
    m_stavRegistra = vysledok.stav;
    if (vysledok.registrovanyDatumNarodenia) {
        m_registrovanyDatumNarodenia = vysledok.registrovanyDatumNarodenia;
        // A registered animal's birth date replaces the one entered.
        DateTimePickerDatumNarodenia->nastavDatum(*vysledok.registrovanyDatumNarodenia);
    }
    if (vysledok.zRegistra) {
        m_panel->zobrazZRegistra(m_dm, *vysledok.zRegistra);
        // The owner comes from the register row; zobrazZRegistra does not fill it in.
        DBLookupComboBoxMajitel->nastavHodnotu(vysledok.zRegistra->Vlastnik_ID);
    }
    if (vysledok.pohlavie)
        m_panel->nastavPohlavie(*vysledok.pohlavie);
    // The sex question is asked even when the check failed. A No makes the exit fail even if the
    // check passed.
    bool prijate = vysledok.vyhovuje();
    if (!vysledok.otazkaPohlavia.isEmpty()) {
        if (opytaj(vysledok.otazkaPohlavia)) {
            m_panel->nastavPohlavie(vysledok.pohlavieNaAno);
        } else {
            chybaPrisunu(SpravyPrisunu::NespravnePohlavie);
            prijate = false;
        }
    }
    if (!vysledok.vyhovuje())
        MessageService::zobraz({{}, vysledok.chyba, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok}, this);
    return prijate;
}

bool TFormNovyPrisun::DBEditFarmaPrisunuExit()
{
    const std::optional<UdalostPrisunu> udalost = zvolenaUdalost();
    // The farm of origin is checked only for arrivals from a registered farm; for any other event
    // it passes unchecked.
    if (!udalost || udalost->kategoria != K::ZRegistrovanehoChovu)
        return true;
    const VysledokFarmyPrisunu farma = KontrolaFarmyPrisunu(udalost->kod, DBEditFarmaPrisunu->text());
    // The text from KontrolaFarmyPrisunu is written back even when it reports an error, so the
    // user sees the farm number as the check read it.
    DBEditFarmaPrisunu->setText(farma.text);
    if (farma.chyba.isEmpty())
        return true;
    chybaPrisunu(farma.chyba, DBEditFarmaPrisunu);
    return false;
}

bool TFormNovyPrisun::NastavZvStat()
{
    // This runs both on leaving the arrival state and on entering the animal's country, but only
    // an import changes anything.
    if (kategoria() != K::Import)
        return true;
    const QString stat = KlucZoznamu(DBLookupComboBoxStatPrisunu);
    if (!JeStatImportu(stat)) {
        chybaPrisunu(SpravyPrisunu::NespravnyStatImportu, DBLookupComboBoxStatPrisunu);
        return false;
    }
    // For an import, the animal's country is set to the country it comes from.
    DBLookupComboBoxZvieraStat->nastavHodnotu(stat);
    return true;
}

void TFormNovyPrisun::DBLookupComboBoxPodielKrviEnter()
{
    const std::optional<RozsahKodov> rozsah = RozsahPodielu(KlucZoznamu(DBLookupComboBoxPlemeno1), KlucZoznamu(DBLookupComboBoxPlemeno2),
                                                            KlucZoznamu(DBLookupComboBoxPlemeno3), KlucZoznamu(DBLookupComboBoxPlemeno4));
    try {
        if (!rozsah) {
            // With no range for the chosen breeds, the blood share is cleared.
            DBLookupComboBoxPodielKrvi->setCurrentIndex(-1);
            return;
        }
        m_panel->otvorPodielKrvi(m_dm, *rozsah);
        // Example: when min and max are the same code, that single share is chosen for the user.
        if (rozsah->max == rozsah->min)
            DBLookupComboBoxPodielKrvi->nastavHodnotu(rozsah->min);
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}

bool TFormNovyPrisun::DateTimePickerDatumPrisunuExit()
{
    // Leaving the arrival date copies it into the birth date; an unaccepted arrival date becomes
    // the zero date there.
    DateTimePickerDatumNarodenia->nastavDatum(DatumPola(DateTimePickerDatumPrisunu));
    return true;
}

bool TFormNovyPrisun::DateTimePickerDatumNarodeniaExit()
{
    const QString kat = kategoria();
    // For births the arrival date follows the birth date, so the comparison below only fails for
    // other categories.
    if (kat == K::Narodenie || kat == K::NarodeniePoET)
        DateTimePickerDatumPrisunu->nastavDatum(DatumPola(DateTimePickerDatumNarodenia));
    // Example: birth on the 10th and arrival on the 9th fails; equal dates pass.
    if (DatumPola(DateTimePickerDatumPrisunu) >= DatumPola(DateTimePickerDatumNarodenia))
        return true;
    // For a sex correction the error is shown without moving the focus.
    chybaPrisunu(SpravyPrisunu::DatumNarodeniaVacsi, kat == K::OpravaPohlavia ? nullptr : DateTimePickerDatumNarodenia);
    return false;
}

void TFormNovyPrisun::DBRadioGroupPohlavieClick()
{
    // Choosing a sex moves straight on to the first breed, because Enter does not move on from the
    // sex group.
    DBLookupComboBoxPlemeno1->setFocus();
}

void TFormNovyPrisun::SpeedButtonNajdiFarmuClick()
{
    // When the picker is cancelled, the typed farm is kept; either way the focus returns to the
    // field.
    if (const std::optional<VybranaFarma> farma = m_vyberFarmy.VyberFarmu(this))
        DBEditFarmaPrisunu->setText(farma->CisFarmy);
    DBEditFarmaPrisunu->setFocus();
}

void TFormNovyPrisun::zobrazZlyhanie(const ZlyhaniePrisunu &zlyhanie)
{
    // A failure with an empty text only moves the focus.
    if (!zlyhanie.sprava.text.isEmpty())
        MessageService::zobraz(zlyhanie.sprava, this);
    if (zlyhanie.pole)
        m_polia.value(*zlyhanie.pole)->setFocus();
}

void TFormNovyPrisun::doplnCisla()
{
    PanelZvierata::doplnCislo(DBLookupComboBoxOtecStat, DBEditOtecCislo);
    PanelZvierata::doplnCislo(DBLookupComboBoxMatkaStat, DBEditMatkaCislo);
    PanelZvierata::doplnCislo(DBLookupComboBoxDonorkaStat, DBEditDonorkaCislo);
    // The animal number is completed only when it is valid. An invalid number is left as typed,
    // for the check to report.
    if (JeCisloCEHZ(DBEditZvieraCislo->text()))
        PanelZvierata::doplnCislo(DBLookupComboBoxZvieraStat, DBEditZvieraCislo);
    const std::optional<UdalostPrisunu> udalost = zvolenaUdalost();
    if (udalost && udalost->kategoria == K::ZRegistrovanehoChovu && !DBEditFarmaPrisunu->text().trimmed().isEmpty())
        DBEditFarmaPrisunu->setText(KontrolaFarmyPrisunu(udalost->kod, DBEditFarmaPrisunu->text()).text);
}

void TFormNovyPrisun::BitBtnUlozClick()
{
    // The field being left is checked first, as leaving it would; when it refuses, its message
    // has been shown and the save stops there, so no message comes twice. The save then checks
    // everything again itself: a field whose exit check never ran is not trusted.
    if (QWidget *pole = focusWidget(); pole && pole != BitBtnUloz) {
        const Obsluha obsluha(m_obsluhaBezi);
        if (obsluha.volna() && !obsluzOdchod(pole))
            return;
    }
    // A rejected date in a reachable field stops the save before the record is read.
    if (!datumyPrijate())
        return;
    doplnCisla();
    TPrisun prisun = NacitajPrisun();
    const KontrolaPrisunu kontrola(m_dm, kontext(), m_udalosti, m_plemena);
    try {
        // Each round checks the whole entry again. The loop ends with a save, with a refusal, or
        // with a database error.
        for (;;) {
            const KontrolaPrisunu::Vysledok vysledok = kontrola.skontroluj(prisun, m_potvrdenaMatka);
            // The register state is replaced only when the check reports one, so the state set by
            // the animal-number exit stays otherwise.
            if (!vysledok.stavRegistra.isEmpty())
                m_stavRegistra = vysledok.stavRegistra;
            if (!vysledok.zlyhanie) {
                uloz(prisun, vysledok.udalost);
                return;
            }
            const ZlyhaniePrisunu &zlyhanie = *vysledok.zlyhanie;
            // A failure without a question, or a question answered No, shows its message and ends
            // the save.
            if (zlyhanie.otazka.isEmpty() || !opytaj(zlyhanie.otazka)) {
                zobrazZlyhanie(zlyhanie);
                return;
            }
            if (zlyhanie.potvrdenieMatky) {
                // The confirmed mother is kept in m_potvrdenaMatka, so the next round does not ask
                // about her again.
                m_potvrdenaMatka = klucMatky();
            } else {
                // The answer changes both the record being checked and the sex shown, so what is
                // saved matches the form.
                prisun.Zviera.Pohlavie = zlyhanie.pohlavieNaAno;
                m_panel->nastavPohlavie(zlyhanie.pohlavieNaAno);
            }
        }
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, this);
    }
}

void TFormNovyPrisun::uloz(const TPrisun &prisun, const UdalostPrisunu &udalost)
{
    // This is not a correction: oprava and zmeneneCislo keep their false defaults. The marking
    // date is written only while its picker is shown.
    const UdajeUlozenia udaje{AktualnaFarmaId, udalost, m_stavRegistra, DateTimePickerDatumOznacenia->isVisibleTo(this)};
    try {
        UlozeniePrisunu(m_dm).uloz(prisun, udaje);
    } catch (const SqlChyba &chyba) {
        // After a connection lost at the commit the entry stays; the holder checks the list.
        MessageService::chybaDatabazy(chyba, this, QStringLiteral("zoznam prísunov (Pohyby – Prísun – Nové prísuny)"));
        // When the save fails, the form keeps the entry so it can be checked against the list and
        // saved again.
        return;
    }
    MessageService::informacia(SpravaUlozene, {}, this);
    try {
        // A failure to reload the list is only reported; the saved entry still leads to the next
        // one.
        otvorZoznamPrisunov();
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
    // DalsiPrisun derives the next entry from the saved arrival, and the focus goes to the
    // animal's country to start it.
    zobrazDalsiPrisun(DalsiPrisun(prisun, udalost));
    DBLookupComboBoxZvieraStat->setFocus();
}
