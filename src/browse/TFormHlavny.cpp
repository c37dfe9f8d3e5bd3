/*
 * Builds the main window: on the left a tree of own farms and their animals with a search row, on
 * the right the farm and animal views stacked over a species picture, and a status bar below.
 * Menus come from a static table and stay disabled until pripojPrikaz gives an item a handler.
 * Toolbar buttons mirror and trigger the menu leaves they name. On the first show, a queued
 * FormShow loads the stored current farm and builds the tree. Choosing a node hides both views,
 * then shows the farm or animal view and saves the current farm. NacitajStrom folds rebuild
 * requests that arrive during a build into one more pass.
 */
#include "browse/TFormHlavny.h"

#include "app/Okna.h"
#include "browse/DotazyFarmy.h"
#include "browse/TFormNaseFarmy.h"
#include "browse/TFormSFarmy.h"
#include "browse/TFrameFarma.h"
#include "browse/TFrameZviera.h"
#include "core/AktualnaFarma.h"
#include "core/CisloZvierata.h"
#include "core/Formaty.h"
#include "core/MessageService.h"
#include "core/Obrazky.h"
#include "core/TDataModuleHlavny.h"
#include "widgets/PosunNaEnter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScrollArea>
#include <QSet>
#include <QPushButton>
#include <QSplitter>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Menu items in menu order; an item with sub-items opens a sub-menu.
struct PolozkaMenu
{
    const char *popis;
    // Empty for a leaf, which becomes a disabled action. Its text, read as UTF-8, is also the key
    // that akcia and pripojPrikaz look it up by.
    std::vector<PolozkaMenu> podpolozky = {};
};

const std::vector<std::pair<const char *, std::vector<PolozkaMenu>>> &polozkyMenu()
{
    // Texts must match their lookups exactly, ampersand and trailing space included, as in
    // "&Hlásenie zmien ".
    static const std::vector<std::pair<const char *, std::vector<PolozkaMenu>>> menu = {
        {"&Súbor", {{"&Záloha databázy"}, {"&Obnova databázy"},
                    {"&Aktualizácia ", {{"&Fariem Slovenska"}, {"Čí&selníkov"}}},
                    {"&Import zvierat z inej farmy"}, {"&Určenie druhu produkcie"},
                    {"&Priradenie majiteľa zvieratám"}, {"Čistenie databázy"}, {"&Koniec"}}},
        {"&Farmy a majitelia", {{"&Výber farmy"}, {"&Moje farmy"}, {"&Farmy SR"}, {"M&ajitelia"}}},
        {"&Pohyby", {{"&Prísun", {{"&Nové prísuny"}, {"&Zmena už zapísaných prísunov"}}},
                     {"&Odsun", {{"&Nové odsuny"}, {"&Zmena už zapísaných odsunov"}}}}},
        {"&Hlásenia do CEHZ", {{"&Hlásenie zmien "}, {"&Doklad k premiesteniu"}, {"&Premiestnenie na dočasnú farmu"}}},
        {"Z&obraziť", {{"&Individuálny register"}, {"&Prehľady pohybov"}, {"Prehľady &zvierat"}, {"Číselníky"}}},
        {"&Pomoc", {{"Príručka"}, {"O programe"}}},
    };
    return menu;
}

// Toolbar buttons by hint, with the menu item each stands for and the icon theme's name of
// its picture; nullptr is a separator.
struct TlacidloNastrojov
{
    const char *napoveda;
    // Must equal a menu leaf's text exactly. The button's state and action come from that leaf.
    const char *polozka;
    const char *ikona;
};

const std::vector<TlacidloNastrojov> &tlacidlaNastrojov()
{
    // A row of three nullptr is a separator.
    static const std::vector<TlacidloNastrojov> tlacidla = {
        {"Nový prísun", "&Nové prísuny", "list-add"},
        {"Oprava/prezeranie prísunu", "&Zmena už zapísaných prísunov", "document-edit"},
        {nullptr, nullptr, nullptr},
        {"Nový odsun", "&Nové odsuny", "list-remove"},
        {"Oprava/prezeranie odsunu", "&Zmena už zapísaných odsunov", "edit-entry"},
        {nullptr, nullptr, nullptr},
        {"Hlásenie zmien", "&Hlásenie zmien ", "document-send"},
        {"Doklad k premiestneniu", "&Doklad k premiesteniu", "document-export"},
        {"Hlásenie o premiestnení na dočasnú farmu", "&Premiestnenie na dočasnú farmu", "go-next-view"},
        {nullptr, nullptr, nullptr},
        {"Koniec", "&Koniec", "application-exit"},
    };
    return tlacidla;
}

QString zaPrvouMedzerou(const QString &text)
{
    const qsizetype medzera = text.indexOf(u' ');
    // For "Farma: 123" this gives "123". Text without a space gives an empty string.
    return medzera < 0 ? QString() : text.mid(medzera + 1);
}

} // namespace

TFormHlavny::TFormHlavny(TDataModuleHlavny &dm, AktualnaFarma &aktualnaFarma, ZmenaRegistra &zmenaRegistra,
                         QWidget *parent)
    : QMainWindow(parent), m_dm(dm), m_aktualnaFarma(aktualnaFarma)
{
    setObjectName(QStringLiteral("FormHlavny"));
    // The layout must come first, because the connects below use FrameFarma, FrameZviera and the
    // tree it creates.
    vytvorRozlozenie();
    vytvorMenuANastroje();

    const Druh &druh = m_dm.druh();
    // One icon for each kind of node, indexed by the kind that novyUzol stores in the node.
    for (int obrazok = ObrazokKoren; obrazok <= ObrazokZviera; ++obrazok)
        m_ikonyStromu[obrazok] = Obrazky::ikonaStromu(m_dm.ovce(), obrazok);
    setGeometry(15, 10, 950, 720);
    setWindowIcon(Obrazky::ikonaOkna(druh.ikonaHlavna, druh.ovce));
    // Panel 1 keeps the version. Panel 0 is shared by the tree build and the farm view's state
    // texts.
    nastavStav(1, QStringLiteral("Verzia programu : ") + m_dm.VerziaProgramu + QStringLiteral(",  ") + m_dm.DatumVerzie);

    // Any change of the current farm rewrites the label at the top.
    connect(&m_aktualnaFarma, &AktualnaFarma::zmenena, this, &TFormHlavny::nastavLabelVyber);
    // A register change rebuilds the tree, even while a build is running.
    connect(&zmenaRegistra, &ZmenaRegistra::registerZmeneny, this, &TFormHlavny::NacitajStrom);
    connect(FrameFarma, &TFrameFarma::stavZmeneny, this, [this](const QString &text) { nastavStav(0, text); });
    // Once the animal view has saved an owner, the focus returns to the tree.
    connect(FrameZviera, &TFrameZviera::majitelUlozeny, TreeViewZvierata, qOverload<>(&QWidget::setFocus));
}

void TFormHlavny::vytvorRozlozenie()
{
    auto *stred = new QWidget(this);
    auto *hlavne = new QVBoxLayout(stred);
    hlavne->setContentsMargins(0, 0, 0, 0);

    PanelHorny = new QWidget(stred);
    PanelHorny->setObjectName(QStringLiteral("PanelHorny"));
    auto *horny = new QHBoxLayout(PanelHorny);
    LabelVyber = new QLabel(PanelHorny);
    LabelVyber->setObjectName(QStringLiteral("LabelVyber"));
    auto *druhText = new QLabel(PanelHorny);
    // FormShow finds this label by this object name to set the species text.
    druhText->setObjectName(QStringLiteral("LabelDruh"));
    LabelDatum = new QLabel(PanelHorny);
    LabelDatum->setObjectName(QStringLiteral("LabelDatum"));
    horny->addWidget(LabelVyber, 1);
    horny->addWidget(druhText, 1, Qt::AlignCenter);
    horny->addWidget(LabelDatum, 1, Qt::AlignRight);
    hlavne->addWidget(PanelHorny);

    SplitterLavyPravy = new QSplitter(Qt::Horizontal, stred);
    SplitterLavyPravy->setObjectName(QStringLiteral("SplitterLavyPravy"));
    PanelLavy = new QWidget(SplitterLavyPravy);
    PanelLavy->setObjectName(QStringLiteral("PanelLavy"));
    auto *lavy = new QVBoxLayout(PanelLavy);
    lavy->setContentsMargins(0, 0, 0, 0);
    TreeViewZvierata = new QTreeWidget(PanelLavy);
    TreeViewZvierata->setObjectName(QStringLiteral("TreeViewZvierata"));
    TreeViewZvierata->setHeaderHidden(true);
    TreeViewZvierata->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeViewZvierata->setUniformRowHeights(true);
    lavy->addWidget(TreeViewZvierata, 1);
    StatusBarStrom = new QProgressBar(PanelLavy);
    StatusBarStrom->setObjectName(QStringLiteral("StatusBarStrom"));
    // A thin busy bar, shown only while the tree is built.
    StatusBarStrom->setMaximumHeight(8);
    StatusBarStrom->setTextVisible(false);
    StatusBarStrom->hide();
    lavy->addWidget(StatusBarStrom);

    PanelHladaj = new QWidget(PanelLavy);
    PanelHladaj->setObjectName(QStringLiteral("PanelHladaj"));
    auto *hladaj = new QHBoxLayout(PanelHladaj);
    hladaj->addWidget(new QLabel(QStringLiteral("Zviera:"), PanelHladaj));
    EditHladajStat = new QLineEdit(PanelHladaj);
    EditHladajStat->setObjectName(QStringLiteral("EditHladajStat"));
    EditHladajStat->setMaxLength(2);
    EditHladajStat->setMaximumWidth(40);
    EditHladajJCCEHZ = new QLineEdit(PanelHladaj);
    EditHladajJCCEHZ->setObjectName(QStringLiteral("EditHladajJCCEHZ"));
    EditHladajJCCEHZ->setMaxLength(DlzkaJCCEHZ);
    // Twelve digits stay visible whole.
    EditHladajJCCEHZ->setMinimumWidth(EditHladajJCCEHZ->fontMetrics().horizontalAdvance(QString(DlzkaJCCEHZ + 2, u'0')));
    BitBtnHladaj = new QPushButton(QStringLiteral("&Vyhľadaj"), PanelHladaj);
    BitBtnHladaj->setObjectName(QStringLiteral("BitBtnHladaj"));
    BitBtnHladaj->setIcon(Obrazky::ikonaPrikazu(QStringLiteral("edit-find"), BitBtnHladaj->text().remove(u'&')));
    hladaj->addWidget(EditHladajStat);
    hladaj->addWidget(EditHladajJCCEHZ, 1);
    hladaj->addWidget(BitBtnHladaj);
    lavy->addWidget(PanelHladaj);

    // The right-hand area holds the farm and animal views over the species picture.
    // A view larger than the window scrolls inside it instead of resizing the window.
    auto *posuvnik = new QScrollArea(SplitterLavyPravy);
    posuvnik->setFrameShape(QFrame::NoFrame);
    // A click on a view's label or button that takes no focus leaves the focus where it was.
    posuvnik->setFocusPolicy(Qt::NoFocus);
    // The inner widget follows the area's size and only scrolls when its contents need more.
    posuvnik->setWidgetResizable(true);
    auto *pravy = new QWidget(posuvnik);
    posuvnik->setWidget(pravy);
    auto *vrstvy = new QGridLayout(pravy);
    vrstvy->setContentsMargins(0, 0, 0, 0);
    m_pozadie = new QLabel(pravy);
    m_pozadie->setObjectName(QStringLiteral("ImagePozadie"));
    m_pozadie->setAlignment(Qt::AlignCenter);
    // The picture shows whenever neither view is shown.
    m_pozadie->setPixmap(Obrazky::obrazokDruhu(m_dm.ovce(), QSize(640, 480)));
    m_pozadie->setMinimumSize(200, 200);
    FrameFarma = new TFrameFarma(m_dm, m_aktualnaFarma, pravy);
    FrameZviera = new TFrameZviera(m_dm, m_aktualnaFarma, pravy);
    // All three share grid cell 0,0 and overlap. Which one is seen depends only on which frames
    // are shown.
    for (QWidget *vrstva : std::initializer_list<QWidget *>{m_pozadie, FrameFarma, FrameZviera})
        vrstvy->addWidget(vrstva, 0, 0);
    FrameFarma->hide();
    FrameZviera->hide();
    // The tree keeps its width when the window or a view changes size.
    SplitterLavyPravy->setStretchFactor(0, 0);
    SplitterLavyPravy->setStretchFactor(1, 1);
    SplitterLavyPravy->setCollapsible(0, false);
    // Together the two sizes match the window width of 950 set in the constructor.
    SplitterLavyPravy->setSizes({300, 650});
    hlavne->addWidget(SplitterLavyPravy, 1);

    Panel1 = new QWidget(stred);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *import = new QHBoxLayout(Panel1);
    ProgressBarImport = new QProgressBar(Panel1);
    ProgressBarImport->setObjectName(QStringLiteral("ProgressBarImport"));
    import->addWidget(ProgressBarImport);
    // The import progress row stays hidden at start.
    Panel1->hide();
    hlavne->addWidget(Panel1);
    setCentralWidget(stred);

    auto *stav = new QStatusBar(this);
    stav->setObjectName(QStringLiteral("StatusBarHlavny"));
    // Each status panel is created through the reference, so m_stav holds the labels.
    for (QLabel *&panel : m_stav) {
        panel = new QLabel(stav);
        panel->setMinimumWidth(500);
        stav->addWidget(panel);
    }
    setStatusBar(stav);

    connect(BitBtnHladaj, &QPushButton::clicked, this, &TFormHlavny::BitBtnHladajClick);
    connect(EditHladajStat, &QLineEdit::textEdited, EditHladajStat, [this](const QString &text) {
        // setText moves the cursor to the end, so the position is saved and put back. textEdited
        // is not emitted for setText, so this does not call itself again.
        const int kurzor = EditHladajStat->cursorPosition();
        EditHladajStat->setText(text.toUpper());
        EditHladajStat->setCursorPosition(kurzor);
    });
    // Losing focus normalises both search fields, in eventFilter.
    EditHladajStat->installEventFilter(this);
    EditHladajJCCEHZ->installEventFilter(this);
    auto *posunNaEnter = new PosunNaEnter(this);
    for (QWidget *pole : std::initializer_list<QWidget *>{EditHladajStat, EditHladajJCCEHZ, BitBtnHladaj})
        pole->installEventFilter(posunNaEnter);
    // The current node alone decides which view is shown.
    connect(TreeViewZvierata, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *uzol) { TreeViewZvierataChange(uzol); });
    // A node the user selects while the build lets events run stays selected after it. Focus
    // alone makes a node current without selecting it, which is no choice of the user's.
    connect(TreeViewZvierata, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (m_stromSaBuduje && !TreeViewZvierata->selectedItems().isEmpty())
            m_vyberPocasBudovania = true;
    });
}

void TFormHlavny::vytvorMenuANastroje()
{
    // A command whose window is not part of the program yet stays disabled.
    const std::function<void(QMenu *, const std::vector<PolozkaMenu> &)> pridaj =
        [&](QMenu *menu, const std::vector<PolozkaMenu> &polozky) {
            for (const PolozkaMenu &polozka : polozky) {
                const QString popis = QString::fromUtf8(polozka.popis);
                if (!polozka.podpolozky.empty()) {
                    pridaj(menu->addMenu(popis), polozka.podpolozky);
                    continue;
                }
                QAction *akcia = menu->addAction(popis);
                // For example, "&Nové prísuny" is named "MenuNovéprísuny".
                akcia->setObjectName(QStringLiteral("Menu") + QString(popis).remove(u'&').remove(u' '));
                akcia->setEnabled(false);
            }
        };
    for (const auto &[popis, polozky] : polozkyMenu())
        pridaj(menuBar()->addMenu(QString::fromUtf8(popis)), polozky);

    ToolBarHlavny = addToolBar(QString());
    ToolBarHlavny->setObjectName(QStringLiteral("ToolBarHlavny"));
    ToolBarHlavny->setMovable(false);
    for (const auto &[napoveda, polozka, ikona] : tlacidlaNastrojov()) {
        // A null hint marks a separator row.
        if (!napoveda) {
            ToolBarHlavny->addSeparator();
            continue;
        }
        QAction *menu = akcia(QString::fromUtf8(polozka));
        const QString text = QString::fromUtf8(napoveda);
        QAction *tlacidlo = ToolBarHlavny->addAction(Obrazky::ikonaPrikazu(QString::fromUtf8(ikona), text), text);
        tlacidlo->setToolTip(text);
        // The button copies the leaf's state now and follows every later change. That way the
        // enabling in pripojPrikaz, which runs after this, also reaches the button.
        tlacidlo->setEnabled(menu->isEnabled());
        connect(menu, &QAction::enabledChanged, tlacidlo, &QAction::setEnabled);
        // The button only triggers the leaf, so a handler connected to the leaf serves both.
        connect(tlacidlo, &QAction::triggered, menu, &QAction::trigger);
    }

    pripojPrikaz(QStringLiteral("&Koniec"), [this] { KoniecClick(); });
    // These open pages 1, 2 and 3 of the farm view, on the current farm.
    pripojPrikaz(QStringLiteral("Prehľady &zvierat"), [this] { zobrazStranuFarmy(1); });
    pripojPrikaz(QStringLiteral("&Prehľady pohybov"), [this] { zobrazStranuFarmy(2); });
    pripojPrikaz(QStringLiteral("&Individuálny register"), [this] { zobrazStranuFarmy(3); });
}

QAction *TFormHlavny::akcia(const QString &popis) const
{
    // findChildren searches the sub-menus as well. Toolbar actions are not children of the menu
    // bar, so they are never found here.
    const QList<QAction *> akcie = menuBar()->findChildren<QAction *>();
    for (QAction *a : akcie)
        if (a->text() == popis && !a->menu())
            return a;
    return nullptr;
}

void TFormHlavny::pripojPrikaz(const QString &popis, const std::function<void()> &obsluha)
{
    QAction *prikaz = akcia(popis);
    // The text must name an existing leaf. Connecting the same text twice runs both handlers.
    prikaz->setEnabled(true);
    connect(prikaz, &QAction::triggered, this, obsluha);
}

void TFormHlavny::zobrazStranuFarmy(int strana)
{
    // Selecting the farm node shows the farm view through currentItemChanged. If the farm is not
    // in the tree, only the page changes.
    VyberAktualnuFarmuVStrome();
    FrameFarma->PageControlFarma->setCurrentIndex(strana);
}

void TFormHlavny::nastavStav(int panel, const QString &text)
{
    // The panel index is not checked against m_stav.
    m_stav[panel]->setText(text);
}

QString TFormHlavny::textStavu(int panel) const
{
    return m_stav[panel]->text();
}

void TFormHlavny::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first show starts the start-up work. Later shows only pass through.
    if (!m_zobrazeneRaz) {
        m_zobrazeneRaz = true;
        // Queued, so the window is on screen before the start-up message and the tree build.
        QMetaObject::invokeMethod(this, &TFormHlavny::FormShow, Qt::QueuedConnection);
    }
}

void TFormHlavny::FormShow()
{
    // From here on, closing asks FormClose unless something sets this flag again.
    BezZalohyPriKonci = false;
    const Druh &druh = m_dm.druh();
    setWindowTitle(druh.hlavnyNadpis);
    PanelHorny->findChild<QLabel *>(QStringLiteral("LabelDruh"))->setText(druh.hornyPanel);
    try {
        const QString cisFarmy = m_dm.IrParCisFarmy();
        // A blank stored number leaves the current farm as it is and asks the user to choose one.
        if (!cisFarmy.trimmed().isEmpty()) {
            nacitajAktualnuFarmu(cisFarmy);
            nastavLabelVyber();
        } else {
            MessageService::informacia(QStringLiteral(" Vyber aktuálnu farmu !"),
                                       QStringLiteral(" Počiatočné parametre aplikácie"), this);
        }
        LabelDatum->setText(QStringLiteral("Dátum : ") + Formaty::naObrazovku(QDate::currentDate()));
        // Signals whether the owner query returns at least one row.
        emit majiteliaNacitani(m_dm.dotaz(TDataModuleHlavny::ADOQueryMajitelSql).next());
    } catch (const SqlChyba &chyba) {
        // A database error is reported, and the tree is still built after it.
        MessageService::chyba(chyba.text(), {}, this);
    }
    NacitajStrom();
}

void TFormHlavny::nacitajAktualnuFarmu(const QString &cisFarmy)
{
    QSqlQuery q = m_dm.dotaz(DotazyFarmy::ADOQueryFarLic(cisFarmy));
    const bool najdena = q.next();
    // A number missing from the licence table still becomes current, with id 0 and an empty name.
    m_aktualnaFarma.nastav(najdena ? q.value(QStringLiteral("Farma_ID")).toInt() : 0, cisFarmy,
                           najdena ? q.value(QStringLiteral("Nazov")).toString() : QString());
}

void TFormHlavny::nastavLabelVyber()
{
    LabelVyber->setText(QStringLiteral("Aktuálna farma ") + m_aktualnaFarma.AktualnaCisFarmy() + u' '
                        + m_aktualnaFarma.AktualnaFarmaNazov());
}

void TFormHlavny::ulozAktualnuFarmu()
{
    m_dm.UlozAktualnuFarmu(m_aktualnaFarma.AktualnaFarmaId(), m_aktualnaFarma.AktualnaCisFarmy());
}

void TFormHlavny::NacitajStrom()
{
    // postavStrom lets events run, so a request may arrive in the middle of a build. It only marks
    // that one more pass is needed.
    if (m_stromSaBuduje) {
        m_stromZnova = true;
        return;
    }
    m_stromSaBuduje = true;
    // For example, if two register changes arrive during the first pass, the tree is built twice
    // in all.
    do {
        m_stromZnova = false;
        postavStrom();
    } while (m_stromZnova);
    m_stromSaBuduje = false;
}

QTreeWidgetItem *TFormHlavny::novyUzol(const QString &text, int obrazok) const
{
    auto *uzol = new QTreeWidgetItem(QStringList{text});
    uzol->setIcon(0, m_ikonyStromu[obrazok]);
    // The kind is kept in the item for obrazokUzla. The item is not yet in any tree.
    uzol->setData(0, Qt::UserRole, obrazok);
    return uzol;
}

namespace {

// A node by its texts from the farm down, so it can be found again after a rebuild.
QStringList cestaUzla(const QTreeWidgetItem *uzol)
{
    QStringList cesta;
    for (; uzol; uzol = uzol->parent())
        cesta.prepend(uzol->text(0));
    return cesta;
}

} // namespace

void TFormHlavny::postavStrom()
{
    nastavStav(0, QStringLiteral("Vyberám dáta pre farmy."));
    // A range of 0 to 0 makes the bar a busy indicator.
    StatusBarStrom->setRange(0, 0);
    StatusBarStrom->setValue(0);
    StatusBarStrom->show();

    QSet<QString> rozbalene;
    // Expanded farms are remembered by their texts, so they can be opened again on the new nodes.
    for (QTreeWidgetItemIterator it(TreeViewZvierata); *it; ++it)
        if (obrazokUzla(*it) == ObrazokFarma && (*it)->isExpanded())
            rozbalene.insert((*it)->text(0));
    const QStringList vybrany = cestaUzla(TreeViewZvierata->currentItem());
    {
        // Blocked, so clearing does not report a null current node, which would hide the views.
        const QSignalBlocker blokovanie(TreeViewZvierata);
        TreeViewZvierata->clear();
    }
    m_vyberPocasBudovania = false;

    int pocet = 0;
    QTreeWidgetItem *koren = novyUzol(QStringLiteral("Farmy"), ObrazokKoren);
    TreeViewZvierata->addTopLevelItem(koren);
    koren->setExpanded(true);
    try {
        QSqlQuery farmy = m_dm.dotaz(QStringLiteral("SELECT Farma_Id, CisFarmy AS farma FROM farlLic "));
        while (farmy.next()) {
            // Runs once per farm: the window stays responsive, and new rebuild requests and user
            // selections can arrive.
            QApplication::processEvents();
            if (m_stromZnova)
                break;  // the tree is built anew anyway
            QTreeWidgetItem *farma = novyUzol(QStringLiteral("Farma: ") + farmy.value(1).toString(), ObrazokFarma);
            koren->addChild(farma);
            // The farm id is formatted by SqlText::cislo and quoted into the statement text.
            QSqlQuery zvierata = m_dm.dotaz(QStringLiteral("SELECT * FROM RegZv WHERE  Farma_id= '%1'")
                                                .arg(SqlText::cislo(farmy.value(0).toLongLong())));
            // The column positions are looked up once per farm from the result's record.
            const QSqlRecord stlpce = zvierata.record();
            const int stat = stlpce.indexOf(QStringLiteral("ZVStat"));
            const int cislo = stlpce.indexOf(QStringLiteral("JCCEHZ"));
            const int pohlavie = stlpce.indexOf(QStringLiteral("POHLAVIE"));
            QList<QTreeWidgetItem *> deti;
            while (zvierata.next()) {
                // A sex that is not a number is not male; the build goes on.
                bool cislom = false;
                // For example, " 2 " is male, while "1", "" and "2a" are not.
                const bool samec = zvierata.value(pohlavie).toString().trimmed().toInt(&cislom) == 2 && cislom;
                // The text is the state and the number with one space between them. The search
                // button builds the same form.
                deti.append(novyUzol(zvierata.value(stat).toString() + u' ' + zvierata.value(cislo).toString(),
                                     samec ? ObrazokSamec : ObrazokZviera));
            }
            // All of a farm's animals are added at once.
            farma->addChildren(deti);
            farma->setExpanded(rozbalene.contains(farma->text(0)));
            pocet += static_cast<int>(deti.size());
            StatusBarStrom->setValue(StatusBarStrom->value() + 1);
        }
    } catch (const SqlChyba &chyba) {
        // After an error, the tree keeps the farms built so far, and the selection is still
        // restored.
        MessageService::chybaDatabazy(chyba, this);
    }
    // A node the user chose during the build wins over the old selection.
    if (!m_vyberPocasBudovania)
        obnovVyber(vybrany);
    StatusBarStrom->hide();
    nastavStav(0, QStringLiteral("Počet zvierat: ") + QString::number(pocet));
}

void TFormHlavny::obnovVyber(const QStringList &cesta)
{
    QTreeWidgetItem *uzol = nullptr;
    // The path is walked from the top down, matching the exact text among the children of each
    // level.
    for (const QString &text : cesta) {
        QTreeWidgetItem *rodic = uzol;
        uzol = nullptr;
        const int pocet = rodic ? rodic->childCount() : TreeViewZvierata->topLevelItemCount();
        for (int i = 0; i < pocet && !uzol; ++i) {
            QTreeWidgetItem *dieta = rodic ? rodic->child(i) : TreeViewZvierata->topLevelItem(i);
            if (dieta->text(0) == text)
                uzol = dieta;
        }
        // The first missing level ends the walk with no node. An empty path also gives no node.
        if (!uzol)
            break;
    }
    // The views keep showing what they showed; a node that is gone (an animal that left)
    // leaves nothing selected and nothing shown.
    const QSignalBlocker blokovanie(TreeViewZvierata);
    TreeViewZvierata->setCurrentItem(uzol);
    if (!uzol)
        skryPohlady();
}

void TFormHlavny::skryPohlady()
{
    FrameZviera->hide();
    FrameFarma->hide();
}

int TFormHlavny::obrazokUzla(const QTreeWidgetItem *uzol)
{
    return uzol->data(0, Qt::UserRole).toInt();
}

QTreeWidgetItem *TFormHlavny::NajdiUzolVStrome(QTreeWidget *strom, const QString &text)
{
    // Both sides are upper-cased, so the match ignores case. The first match in the tree's
    // preorder is returned, at any depth.
    const QString hladany = text.toUpper();
    for (QTreeWidgetItemIterator it(strom); *it; ++it)
        if ((*it)->text(0).toUpper() == hladany)
            return *it;
    return nullptr;
}

void TFormHlavny::VyberAktualnuFarmuVStrome()
{
    if (QTreeWidgetItem *uzol = NajdiUzolVStrome(TreeViewZvierata, QStringLiteral("Farma: ") + m_aktualnaFarma.AktualnaCisFarmy())) {
        // The focus goes to the tree first, so the selection is made in a focused tree. A farm
        // that is not found changes nothing.
        TreeViewZvierata->setFocus();
        TreeViewZvierata->setCurrentItem(uzol);
    }
}

void TFormHlavny::TreeViewZvierataChange(QTreeWidgetItem *uzol)
{
    // Every change starts with both views hidden. The root node and a null node leave only the
    // picture.
    skryPohlady();
    if (!uzol)
        return;
    uzol->setExpanded(true);
    try {
        switch (obrazokUzla(uzol)) {
        case ObrazokFarma: vyberFarmu(uzol); break;
        case ObrazokSamec:
        case ObrazokZviera: vyberZviera(uzol); break;
        default: break;
        }
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}

void TFormHlavny::vyberFarmu(const QTreeWidgetItem *uzol)
{
    const QString cisFarmy = zaPrvouMedzerou(uzol->text(0));
    // The farm becomes current before it is saved and shown.
    nacitajAktualnuFarmu(cisFarmy);
    ulozAktualnuFarmu();
    FrameFarma->ZobrazFarmu(cisFarmy);
    FrameFarma->show();
}

void TFormHlavny::vyberZviera(const QTreeWidgetItem *uzol)
{
    VybraneZviera = uzol->text(0);
    // The animal view reads the farm and makes it current.
    FrameZviera->ZobrazZviera(VybraneZviera, zaPrvouMedzerou(uzol->parent()->text(0)));
    ulozAktualnuFarmu();
}

void TFormHlavny::EditHladajStatExit()
{
    EditHladajStat->setText(EditHladajStat->text().toUpper());
}

void TFormHlavny::EditHladajJCCEHZExit()
{
    QString cislo = EditHladajJCCEHZ->text();
    // The number is completed by DoplnCisloHladania and written back into the field.
    DoplnCisloHladania(cislo);
    EditHladajJCCEHZ->setText(cislo);
}

void TFormHlavny::BitBtnHladajClick()
{
    // An empty state falls back to PredvolenyStat, which is also written into the field.
    if (EditHladajStat->text().trimmed().isEmpty())
        EditHladajStat->setText(PredvolenyStat);
    VybraneZviera = EditHladajStat->text() + u' ' + EditHladajJCCEHZ->text();
    // The name matches a node's "state number" text, ignoring case.
    if (QTreeWidgetItem *uzol = NajdiUzolVStrome(TreeViewZvierata, VybraneZviera)) {
        TreeViewZvierata->setFocus();
        TreeViewZvierata->setCurrentItem(uzol);
        // The fields are cleared only after a find. After a miss they keep the text, for
        // correction.
        EditHladajStat->clear();
        EditHladajJCCEHZ->clear();
    } else {
        MessageService::informacia(QStringLiteral("Nenašiel som zviera s ušným číslom ") + VybraneZviera, {}, this);
    }
}

bool TFormHlavny::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (udalost->type() == QEvent::FocusOut) {
        if (objekt == EditHladajStat)
            EditHladajStatExit();
        else if (objekt == EditHladajJCCEHZ)
            EditHladajJCCEHZExit();
    }
    // The event is never consumed. The focus change goes ahead as usual.
    return QMainWindow::eventFilter(objekt, udalost);
}

void TFormHlavny::KoniecClick()
{
    try {
        // A failed save is reported but does not stop the closing.
        ulozAktualnuFarmu();
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, this);
    }
    // The program quits only when the close was accepted.
    if (close())
        QApplication::quit();
}

void TFormHlavny::closeEvent(QCloseEvent *event)
{
    // An unset FormClose lets the window close. A false answer from it cancels the close.
    if (!BezZalohyPriKonci && FormClose && !FormClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TFormHlavny::mouseReleaseEvent(QMouseEvent *event)
{
    // A click on the window's bare surface (no control under it) ends the program.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
        KoniecClick();
    else
        QMainWindow::mouseReleaseEvent(event);
}
