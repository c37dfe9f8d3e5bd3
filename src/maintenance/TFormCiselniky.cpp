/*
 * Shows four read-only reference tables and the editable carrier table as tabs. Each tab is a grid
 * over a model, with a navigator bar below it. The reference pages are RiadkyDotazu filled by SQL
 * when the program shows the window. The carrier page is TabulkaPrepravcov, edited in the grid.
 * Navigator clicks, current-row changes and model resets all lead to aktualizujNavigator, which
 * keeps each bar in step with its grid. A carrier row in editing is posted before a navigator
 * action on it, before leaving it in the grid, and before the window closes.
 */
#include "maintenance/TFormCiselniky.h"

#include "core/MessageService.h"
#include "core/SqlText.h"
#include "maintenance/TabulkaPrepravcov.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/RiadkyDotazu.h"

#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

// In the kod2 column, codes '00', '93' and '97' show as blank and '88' shows as '97'. Other codes
// show as they are. Only this display column changes.
const QString TFormCiselniky::ADOQueryKodUdalSql = QStringLiteral(
    "SELECT *, CASE WHEN (k.kod = '00' OR k.kod='93' OR k.kod='97') \n"
    "             THEN '  '  WHEN (k.kod='88') THEN '97' ELSE k.kod END as kod2  \n"
    "FROM KodUdal k ORDER BY UDAL_ID");

namespace {

// These pages only browse, so they get the four moving buttons and no editing buttons.
const QList<NavigatorDat::Tlacidlo> kPohyb{NavigatorDat::Prvy, NavigatorDat::Predosly, NavigatorDat::Dalsi,
                                            NavigatorDat::Posledny};

// One reference page: the UTF-8 tab title, its query, and the columns with their headers.
struct Ciselnik
{
    const char *nadpis;
    const char *sql;
    QList<RiadkyDotazu::Stlpec> stlpce;
};

// Indexed by Strana and sized StranaPrepravcovia, so only the four reference pages have entries.
// The first entry has no sql because its page is opened with ADOQueryKodUdalSql.
const std::array<Ciselnik, TFormCiselniky::StranaPrepravcovia> &ciselniky()
{
    static const std::array<Ciselnik, TFormCiselniky::StranaPrepravcovia> c{{
        {"Kódy udalosti", nullptr,
         {{"kod2", "Kód"}, {"Popis", {}}, {"Typ", {}}, {"Poznamka", "Poznámka"}, {"platny", "platný"}}},
        {"Štáty", "select * from tabstat", {{"KodSt", "Kód štátu"}, {"NazSt", "Názov štátu"}, {"EU", {}}}},
        {"Plemená", "select * from plemena", {}},
        {"Kódy podielov krvi", "select * from podkrvi",
         {{"Pl1", "1.plemeno - podiel krvi v %"}, {"Pl2", "2.plemeno - podiel krvi v %"},
          {"Pl3", "3.plemeno - podiel krvi v %"}, {"Pl4", "4.plemeno - podiel krvi v %"}, {"CisKod", "Kód podielu krvi"}}},
    }};
    return c;
}

} // namespace

TFormCiselniky::TFormCiselniky(TDataModuleHlavny &dm, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_prepravcovia(new TabulkaPrepravcov(dm, this))
{
    setObjectName(QStringLiteral("FormCiselniky"));
    setWindowTitle(QStringLiteral("Číselníky"));
    resize(900, 520);
    auto *rozlozenie = new QVBoxLayout(this);
    PageControlCiselniky = new QTabWidget(this);
    PageControlCiselniky->setObjectName(QStringLiteral("PageControlCiselniky"));
    rozlozenie->addWidget(PageControlCiselniky);

    // Pages are added in Strana order, so a tab's index equals its Strana value. The
    // setCurrentIndex at the end relies on this.
    for (int strana = 0; strana < StranaPrepravcovia; ++strana) {
        auto *riadky = new RiadkyDotazu(this);
        riadky->nastavStlpce(ciselniky().at(strana).stlpce);
        m_riadky[strana] = riadky;
        pridajStranu(static_cast<Strana>(strana), QString::fromUtf8(ciselniky().at(strana).nadpis), riadky, kPohyb);
    }
    pridajStranu(StranaPrepravcovia, QStringLiteral("Prepavcovia"), m_prepravcovia,
                 {NavigatorDat::Prvy, NavigatorDat::Predosly, NavigatorDat::Dalsi, NavigatorDat::Posledny,
                  NavigatorDat::Vloz, NavigatorDat::Vymaz, NavigatorDat::Oprav, NavigatorDat::Uloz, NavigatorDat::Zrus,
                  NavigatorDat::Obnov});
    // m_navigatory and m_mriezky are filled in pridajStranu, so they can only be read after the
    // page was added.
    NavigatorDat *prepravcovia = m_navigatory[StranaPrepravcovia];
    prepravcovia->nastavNapovedu(NavigatorDat::Dalsi, QStringLiteral("Následujúci záznam"));
    prepravcovia->nastavNapovedu(NavigatorDat::Uloz, QStringLiteral("Potvrdenie opravy"));
    MriezkaDotazu *mriezka = m_mriezky[StranaPrepravcovia];
    // Typing in a cell opens its editor. The resulting setData puts the carrier row into editing.
    mriezka->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::DoubleClicked);
    mriezka->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The editing state can change without a row change, so the bar is refreshed on that signal
    // too.
    connect(m_prepravcovia, &TabulkaPrepravcov::stavZmeneny, this, [this] { aktualizujNavigator(StranaPrepravcovia); });
    // Leaving a carrier in editing posts it; when that fails the grid goes back to it.
    connect(mriezka->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &novy) {
        // Example: row 2 is in editing and the user clicks row 5. If posting row 2 fails, the grid
        // is set back to row 2.
        const int upravovany = m_prepravcovia->upravovanyRiadok();
        if (upravovany >= 0 && novy.row() != upravovany && !ulozPrepravcu())
            prejdiNa(StranaPrepravcovia, upravovany);
    });
    // The first opening shows the carriers; later ones the page last shown.
    PageControlCiselniky->setCurrentIndex(StranaPrepravcovia);
}

void TFormCiselniky::pridajStranu(Strana strana, const QString &nadpis, QAbstractItemModel *model,
                                  const QList<NavigatorDat::Tlacidlo> &tlacidla)
{
    auto *stranka = new QWidget(PageControlCiselniky);
    auto *rozlozenie = new QVBoxLayout(stranka);
    auto *mriezka = new MriezkaDotazu(stranka);
    // Object names count pages from 1, so they run from DBGrid1 to DBGrid5.
    mriezka->setObjectName(QStringLiteral("DBGrid%1").arg(strana + 1));
    mriezka->setModel(model);
    auto *navigator = new NavigatorDat(tlacidla, stranka);
    navigator->setObjectName(QStringLiteral("DBNavigator%1").arg(strana + 1));
    rozlozenie->addWidget(mriezka, 1);
    rozlozenie->addWidget(navigator);
    PageControlCiselniky->addTab(stranka, nadpis);
    m_mriezky[strana] = mriezka;
    m_navigatory[strana] = navigator;
    // strana is captured by value, so each page's handlers act on their own page.
    connect(navigator, &NavigatorDat::stlacene, this, [this, strana](NavigatorDat::Tlacidlo t) { navigatorClick(strana, t); });
    connect(mriezka->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, strana] { aktualizujNavigator(strana); });
    const auto obnovNavigator = [this, strana] { aktualizujNavigator(strana); };
    // Loading, inserting and removing rows change the row count, which decides the buttons that
    // apply.
    connect(model, &QAbstractItemModel::modelReset, this, obnovNavigator);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model, signal, this, obnovNavigator);
}

void TFormCiselniky::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    // Show events from the window system, such as restoring a minimized window, are spontaneous.
    // Only a show by the program reloads the tables and resets the positions.
    if (!udalost->spontaneous())
        FormActivate();
}

void TFormCiselniky::FormActivate()
{
    // A query error stops loading the later pages, but positioning below still runs.
    try {
        m_riadky[StranaKodyUdalosti]->otvor(m_dm, SqlPrikaz(ADOQueryKodUdalSql));
        for (int strana = StranaStaty; strana < StranaPrepravcovia; ++strana)
            m_riadky[strana]->otvor(m_dm, SqlPrikaz(QString::fromUtf8(ciselniky().at(strana).sql)));
        m_prepravcovia->otvor();
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
    // Each page goes to its first row. An empty page is left as it is because prejdiNa ignores row
    // 0 there.
    for (int strana = 0; strana < PocetStran; ++strana)
        prejdiNa(static_cast<Strana>(strana), 0);
}

int TFormCiselniky::aktualnyRiadok(Strana strana) const
{
    return m_mriezky[strana]->currentIndex().row();
}

void TFormCiselniky::prejdiNa(Strana strana, int riadok)
{
    QAbstractItemModel *model = m_mriezky[strana]->model();
    // Out-of-range rows are ignored. So Predosly on row 0 (giving -1) and Dalsi on the last row do
    // nothing.
    if (riadok < 0 || riadok >= model->rowCount())
        return;
    // Keeps the current column. With no current index the column is -1, so qMax falls back to
    // column 0.
    const QModelIndex index = model->index(riadok, qMax(m_mriezky[strana]->currentIndex().column(), 0));
    m_mriezky[strana]->setCurrentIndex(index);
    m_mriezky[strana]->scrollTo(index);
}

void TFormCiselniky::aktualizujNavigator(Strana strana)
{
    // The last argument tells the bar whether a carrier row is in editing. It can be true only on
    // the carriers' page.
    m_navigatory[strana]->nastavStav(aktualnyRiadok(strana), m_mriezky[strana]->model()->rowCount(),
                                     strana == StranaPrepravcovia && m_prepravcovia->upravovanyRiadok() >= 0);
}

void TFormCiselniky::navigatorClick(Strana strana, NavigatorDat::Tlacidlo tlacidlo)
{
    // An open cell editor is committed first, so its text is in the model before the action reads
    // or saves the row.
    if (strana == StranaPrepravcovia)
        potvrdBunku();
    const int riadok = aktualnyRiadok(strana);
    switch (tlacidlo) {
    case NavigatorDat::Prvy: prejdiNa(strana, 0); break;
    case NavigatorDat::Predosly: prejdiNa(strana, riadok - 1); break;
    case NavigatorDat::Dalsi: prejdiNa(strana, riadok + 1); break;
    case NavigatorDat::Posledny: prejdiNa(strana, m_mriezky[strana]->model()->rowCount() - 1); break;
    // Only the carriers' navigator has buttons other than the four moves, so all others go there.
    default: prepravcaClick(tlacidlo, riadok); break;
    }
    aktualizujNavigator(strana);
    m_mriezky[strana]->setFocus();
}

void TFormCiselniky::prepravcaClick(NavigatorDat::Tlacidlo tlacidlo, int riadok)
{
    try {
        switch (tlacidlo) {
        case NavigatorDat::Vloz:
            // A new row is inserted only after a row in editing was saved. It goes at the current
            // row, or at 0 when there is none.
            if (ulozPrepravcu()) {
                m_prepravcovia->vloz(qMax(riadok, 0));
                prejdiNa(StranaPrepravcovia, qMax(riadok, 0));
            }
            break;
        case NavigatorDat::Vymaz:
            // Nothing is deleted without a current row and a Yes to the question.
            if (riadok >= 0 && MessageService::otazka(QStringLiteral("Vymazať záznam?"), {}, QMessageBox::Question,
                                                      QMessageBox::No, this))
                m_prepravcovia->vymaz(riadok);
            break;
        case NavigatorDat::Oprav: m_prepravcovia->uprav(riadok); break;
        case NavigatorDat::Uloz: ulozPrepravcu(); break;
        case NavigatorDat::Zrus: m_prepravcovia->zrus(); break;
        case NavigatorDat::Obnov:
            if (ulozPrepravcu()) {
                m_prepravcovia->otvor();
                // The old row number is clamped to the reloaded count. Row 7 with 5 rows left goes
                // to row 4. An empty table gives -1, which prejdiNa ignores.
                prejdiNa(StranaPrepravcovia, qMin(riadok, m_prepravcovia->pocet() - 1));
            }
            break;
        default: break;
        }
    } catch (const SqlChyba &chyba) {
        // Errors of insert, delete, cancel and reload are shown here. Save errors are already
        // shown inside ulozPrepravcu.
        MessageService::chybaDatabazy(chyba, this);
    }
}

// Returns false only when the save throws. With nothing in editing, uloz returns at once and this
// returns true.
bool TFormCiselniky::ulozPrepravcu()
{
    potvrdBunku();
    try {
        m_prepravcovia->uloz();
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, this);
        return false;
    }
    return true;
}

void TFormCiselniky::potvrdBunku()
{
    MriezkaDotazu *mriezka = m_mriezky[StranaPrepravcovia];
    // A cell still open when a button is pressed belongs to the row the button acts on.
    if (QWidget *editor = mriezka->indexWidget(mriezka->currentIndex())) {
        // commitData and closeEditor are protected slots of QAbstractItemView, so they are reached
        // through the meta-object system.
        QMetaObject::invokeMethod(mriezka, "commitData", Q_ARG(QWidget *, editor));
        QMetaObject::invokeMethod(mriezka, "closeEditor", Q_ARG(QWidget *, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
}

// QDialog::reject also ends in done, so a failed save keeps the window open for Cancel and Escape
// too.
void TFormCiselniky::done(int vysledok)
{
    if (ulozPrepravcu())
        QDialog::done(vysledok);
}
