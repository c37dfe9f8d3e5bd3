#include "browse/TFormHlavny.h"

#include "browse/DotazyFarmy.h"
#include "browse/Okna.h"
#include "browse/TFormNaseFarmy.h"
#include "browse/TFormSFarmy.h"
#include "browse/TFrameFarma.h"
#include "browse/TFrameZviera.h"
#include "core/CisloZvierata.h"
#include "core/Formaty.h"
#include "core/MessageService.h"
#include "core/Obrazky.h"
#include "core/PosunNaEnter.h"
#include "core/TDataModuleHlavny.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Menu items in menu order; an item with sub-items opens a sub-menu.
struct PolozkaMenu
{
    const char *popis;
    std::vector<PolozkaMenu> podpolozky = {};
};

const std::vector<std::pair<const char *, std::vector<PolozkaMenu>>> &polozkyMenu()
{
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

// Toolbar buttons by hint, with the menu item each stands for; nullptr is a separator.
const std::vector<std::pair<const char *, const char *>> &tlacidlaNastrojov()
{
    static const std::vector<std::pair<const char *, const char *>> tlacidla = {
        {"Nový prísun", "&Nové prísuny"},
        {"Oprava/prezeranie prísunu", "&Zmena už zapísaných prísunov"},
        {nullptr, nullptr},
        {"Nový odsun", "&Nové odsuny"},
        {"Oprava/prezeranie odsunu", "&Zmena už zapísaných odsunov"},
        {nullptr, nullptr},
        {"Hlásenie zmien", "&Hlásenie zmien "},
        {"Doklad k premiestneniu", "&Doklad k premiesteniu"},
        {"Hlásenie o premiestnení na dočasnú farmu", "&Premiestnenie na dočasnú farmu"},
        {nullptr, nullptr},
        {"Koniec", "&Koniec"},
    };
    return tlacidla;
}

QStyle::StandardPixmap ikonaTlacidla(const QString &popis)
{
    if (popis.startsWith(QLatin1String("Nový")))
        return QStyle::SP_FileDialogNewFolder;
    if (popis.startsWith(QLatin1String("Oprava")))
        return QStyle::SP_FileDialogDetailedView;
    if (popis == QLatin1String("Koniec"))
        return QStyle::SP_DialogCloseButton;
    return QStyle::SP_FileIcon;
}

QString zaPrvouMedzerou(const QString &text)
{
    const qsizetype medzera = text.indexOf(u' ');
    return medzera < 0 ? QString() : text.mid(medzera + 1);
}

} // namespace

TFormHlavny::TFormHlavny(TDataModuleHlavny &dm, QWidget *parent) : QMainWindow(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("FormHlavny"));
    vytvorRozlozenie();
    vytvorMenuANastroje();

    const Druh &druh = m_dm.druh();
    setGeometry(15, 10, 950, 720);
    setWindowIcon(Obrazky::ikonaOkna(druh.ikonaHlavna, druh.ovce));
    nastavStav(1, QStringLiteral("Verzia programu : ") + m_dm.VerziaProgramu + QStringLiteral(",  ") + m_dm.DatumVerzie);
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
    BitBtnHladaj = new QPushButton(QStringLiteral("&Vyhľadaj"), PanelHladaj);
    BitBtnHladaj->setObjectName(QStringLiteral("BitBtnHladaj"));
    BitBtnHladaj->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    hladaj->addWidget(EditHladajStat);
    hladaj->addWidget(EditHladajJCCEHZ, 1);
    hladaj->addWidget(BitBtnHladaj);
    lavy->addWidget(PanelHladaj);

    // The right-hand area holds the farm and animal views over the species picture.
    auto *pravy = new QWidget(SplitterLavyPravy);
    auto *vrstvy = new QGridLayout(pravy);
    vrstvy->setContentsMargins(0, 0, 0, 0);
    m_pozadie = new QLabel(pravy);
    m_pozadie->setObjectName(QStringLiteral("ImagePozadie"));
    m_pozadie->setAlignment(Qt::AlignCenter);
    m_pozadie->setPixmap(Obrazky::obrazokDruhu(m_dm.ovce(), QSize(640, 480)));
    m_pozadie->setMinimumSize(200, 200);
    FrameFarma = new TFrameFarma(m_dm, *this, pravy);
    FrameZviera = new TFrameZviera(m_dm, *this, pravy);
    for (QWidget *vrstva : std::initializer_list<QWidget *>{m_pozadie, FrameFarma, FrameZviera})
        vrstvy->addWidget(vrstva, 0, 0);
    FrameFarma->hide();
    FrameZviera->hide();
    SplitterLavyPravy->setStretchFactor(1, 1);
    SplitterLavyPravy->setSizes({300, 650});
    hlavne->addWidget(SplitterLavyPravy, 1);

    Panel1 = new QWidget(stred);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *import = new QHBoxLayout(Panel1);
    ProgressBarImport = new QProgressBar(Panel1);
    ProgressBarImport->setObjectName(QStringLiteral("ProgressBarImport"));
    import->addWidget(ProgressBarImport);
    Panel1->hide();
    hlavne->addWidget(Panel1);
    setCentralWidget(stred);

    auto *stav = new QStatusBar(this);
    stav->setObjectName(QStringLiteral("StatusBarHlavny"));
    for (QLabel *&panel : m_stav) {
        panel = new QLabel(stav);
        panel->setMinimumWidth(500);
        stav->addWidget(panel);
    }
    setStatusBar(stav);

    connect(BitBtnHladaj, &QPushButton::clicked, this, &TFormHlavny::BitBtnHladajClick);
    connect(EditHladajStat, &QLineEdit::textEdited, EditHladajStat, [this](const QString &text) {
        const int kurzor = EditHladajStat->cursorPosition();
        EditHladajStat->setText(text.toUpper());
        EditHladajStat->setCursorPosition(kurzor);
    });
    EditHladajStat->installEventFilter(this);
    EditHladajJCCEHZ->installEventFilter(this);
    auto *posunNaEnter = new PosunNaEnter(this);
    EditHladajStat->installEventFilter(posunNaEnter);
    EditHladajJCCEHZ->installEventFilter(posunNaEnter);
    connect(TreeViewZvierata, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *uzol) { TreeViewZvierataChange(uzol); });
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
                akcia->setObjectName(QStringLiteral("Menu") + QString(popis).remove(u'&').remove(u' '));
                akcia->setEnabled(false);
            }
        };
    for (const auto &[popis, polozky] : polozkyMenu())
        pridaj(menuBar()->addMenu(QString::fromUtf8(popis)), polozky);

    ToolBarHlavny = addToolBar(QString());
    ToolBarHlavny->setObjectName(QStringLiteral("ToolBarHlavny"));
    ToolBarHlavny->setMovable(false);
    for (const auto &[napoveda, polozka] : tlacidlaNastrojov()) {
        if (!napoveda) {
            ToolBarHlavny->addSeparator();
            continue;
        }
        QAction *menu = akcia(QString::fromUtf8(polozka));
        QAction *tlacidlo = ToolBarHlavny->addAction(style()->standardIcon(ikonaTlacidla(QString::fromUtf8(napoveda))),
                                                     QString::fromUtf8(napoveda));
        tlacidlo->setToolTip(QString::fromUtf8(napoveda));
        tlacidlo->setEnabled(menu->isEnabled());
        connect(menu, &QAction::enabledChanged, tlacidlo, &QAction::setEnabled);
        connect(tlacidlo, &QAction::triggered, menu, &QAction::trigger);
    }

    pripojPrikaz(QStringLiteral("&Koniec"), [this] { KoniecClick(); });
    pripojPrikaz(QStringLiteral("Prehľady &zvierat"), [this] { zobrazStranuFarmy(1); });
    pripojPrikaz(QStringLiteral("&Prehľady pohybov"), [this] { zobrazStranuFarmy(2); });
    pripojPrikaz(QStringLiteral("&Individuálny register"), [this] { zobrazStranuFarmy(3); });
}

QAction *TFormHlavny::akcia(const QString &popis) const
{
    const QList<QAction *> akcie = menuBar()->findChildren<QAction *>();
    for (QAction *a : akcie)
        if (a->text() == popis && !a->menu())
            return a;
    return nullptr;
}

void TFormHlavny::pripojPrikaz(const QString &popis, const std::function<void()> &obsluha)
{
    QAction *prikaz = akcia(popis);
    prikaz->setEnabled(true);
    connect(prikaz, &QAction::triggered, this, obsluha);
}

void TFormHlavny::zobrazStranuFarmy(int strana)
{
    VyberAktualnuFarmuVStrome();
    FrameFarma->PageControlFarma->setCurrentIndex(strana);
}

void TFormHlavny::nastavStav(int panel, const QString &text)
{
    m_stav[panel]->setText(text);
}

QString TFormHlavny::textStavu(int panel) const
{
    return m_stav[panel]->text();
}

void TFormHlavny::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_zobrazeneRaz) {
        m_zobrazeneRaz = true;
        // Queued, so the window is on screen before the start-up message and the tree build.
        QMetaObject::invokeMethod(this, &TFormHlavny::FormShow, Qt::QueuedConnection);
    }
}

void TFormHlavny::FormShow()
{
    BezZalohyPriKonci = false;
    const Druh &druh = m_dm.druh();
    setWindowTitle(druh.hlavnyNadpis);
    PanelHorny->findChild<QLabel *>(QStringLiteral("LabelDruh"))->setText(druh.hornyPanel);
    try {
        AktualnaCisFarmy = m_dm.IrParCisFarmy();
        if (!AktualnaCisFarmy.trimmed().isEmpty()) {
            nacitajAktualnuFarmu();
            nastavLabelVyber();
        } else {
            MessageService::informacia(QStringLiteral(" Vyber aktuálnu farmu !"),
                                       QStringLiteral(" Počiatočné parametre aplikácie"), this);
        }
        LabelDatum->setText(QStringLiteral("Dátum : ") + Formaty::naObrazovku(QDate::currentDate()));
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
    NacitajStrom();
}

void TFormHlavny::nacitajAktualnuFarmu()
{
    QSqlQuery q = m_dm.dotaz(DotazyFarmy::ADOQueryFarLic(AktualnaCisFarmy));
    const bool najdena = q.next();
    AktualnaFarmaId = najdena ? q.value(QStringLiteral("Farma_ID")).toInt() : 0;
    AktualnaFarmaNazov = najdena ? q.value(QStringLiteral("Nazov")).toString() : QString();
}

void TFormHlavny::nastavLabelVyber()
{
    LabelVyber->setText(QStringLiteral("Aktuálna farma ") + AktualnaCisFarmy + u' ' + AktualnaFarmaNazov);
}

void TFormHlavny::ulozAktualnuFarmu()
{
    m_dm.UlozAktualnuFarmu(AktualnaFarmaId, AktualnaCisFarmy);
}

void TFormHlavny::NacitajStrom()
{
    nastavStav(0, QStringLiteral("Vyberám dáta pre farmy."));
    StatusBarStrom->setRange(0, 0);
    StatusBarStrom->setValue(0);
    StatusBarStrom->show();

    const bool ovce = m_dm.ovce();
    const QIcon ikony[4] = {Obrazky::ikonaStromu(ovce, 0), Obrazky::ikonaStromu(ovce, 1),
                            Obrazky::ikonaStromu(ovce, 2), Obrazky::ikonaStromu(ovce, 3)};
    const auto novyUzol = [&](const QString &text, int obrazok) {
        auto *uzol = new QTreeWidgetItem(QStringList{text});
        uzol->setIcon(0, ikony[obrazok]);
        uzol->setData(0, Qt::UserRole, obrazok);
        return uzol;
    };

    const QSignalBlocker blokovanie(TreeViewZvierata);
    TreeViewZvierata->clear();
    int pocet = 0;
    QTreeWidgetItem *koren = novyUzol(QStringLiteral("Farmy"), ObrazokKoren);
    TreeViewZvierata->addTopLevelItem(koren);
    koren->setExpanded(true);
    try {
        QSqlQuery farmy = m_dm.dotaz(QStringLiteral("SELECT Farma_Id, CisFarmy AS farma FROM farlLic "));
        while (farmy.next()) {
            QApplication::processEvents();
            QTreeWidgetItem *farma = novyUzol(QStringLiteral("Farma: ") + farmy.value(1).toString(), ObrazokFarma);
            koren->addChild(farma);
            QSqlQuery zvierata = m_dm.dotaz(QStringLiteral("SELECT * FROM RegZv WHERE  Farma_id= '%1'")
                                                .arg(SqlText::cislo(farmy.value(0).toLongLong())));
            const QSqlRecord stlpce = zvierata.record();
            const int stat = stlpce.indexOf(QStringLiteral("ZVStat"));
            const int cislo = stlpce.indexOf(QStringLiteral("JCCEHZ"));
            const int pohlavie = stlpce.indexOf(QStringLiteral("POHLAVIE"));
            QList<QTreeWidgetItem *> deti;
            while (zvierata.next()) {
                // A sex that is not a number is not male; the build goes on.
                bool cislom = false;
                const bool samec = zvierata.value(pohlavie).toString().trimmed().toInt(&cislom) == 2 && cislom;
                deti.append(novyUzol(zvierata.value(stat).toString() + u' ' + zvierata.value(cislo).toString(),
                                     samec ? ObrazokSamec : ObrazokZviera));
            }
            farma->addChildren(deti);
            pocet += static_cast<int>(deti.size());
            StatusBarStrom->setValue(StatusBarStrom->value() + 1);
        }
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(QStringLiteral("Chyba: ") + chyba.text(), {}, this);
    }
    TreeViewZvierata->setCurrentItem(nullptr);
    StatusBarStrom->hide();
    nastavStav(0, QStringLiteral("Počet zvierat: ") + QString::number(pocet));
}

int TFormHlavny::obrazokUzla(const QTreeWidgetItem *uzol)
{
    return uzol->data(0, Qt::UserRole).toInt();
}

QTreeWidgetItem *TFormHlavny::NajdiUzolVStrome(QTreeWidget *strom, const QString &text)
{
    const QString hladany = text.toUpper();
    for (QTreeWidgetItemIterator it(strom); *it; ++it)
        if ((*it)->text(0).toUpper() == hladany)
            return *it;
    return nullptr;
}

void TFormHlavny::VyberAktualnuFarmuVStrome()
{
    if (QTreeWidgetItem *uzol = NajdiUzolVStrome(TreeViewZvierata, QStringLiteral("Farma: ") + AktualnaCisFarmy)) {
        TreeViewZvierata->setFocus();
        TreeViewZvierata->setCurrentItem(uzol);
    }
}

void TFormHlavny::TreeViewZvierataChange(QTreeWidgetItem *uzol)
{
    FrameZviera->hide();
    FrameFarma->hide();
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
    AktualnaCisFarmy = zaPrvouMedzerou(uzol->text(0));
    nacitajAktualnuFarmu();
    ulozAktualnuFarmu();
    nastavLabelVyber();
    FrameFarma->ZobrazFarmu(AktualnaCisFarmy);
    FrameFarma->show();
}

void TFormHlavny::vyberZviera(const QTreeWidgetItem *uzol)
{
    VybraneZviera = uzol->text(0);
    AktualnaCisFarmy = zaPrvouMedzerou(uzol->parent()->text(0));
    // The animal view reads the farm and makes it current.
    FrameZviera->ZobrazZviera(VybraneZviera, AktualnaCisFarmy);
    ulozAktualnuFarmu();
    nastavLabelVyber();
}

void TFormHlavny::VyberFarmyClick()
{
    try {
        if (!m_okna->naseFarmy->ZobrazZoznamFariem(TFormNaseFarmy::RezimVyberu)) {
            MessageService::chyba(QStringLiteral("Nie sú evidované žiadne licenčné farmy !"),
                                  QStringLiteral("Zoznam fariem"), this);
            return;
        }
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
        return;
    }
    m_okna->naseFarmy->exec();
    // Without a selection the farm node is selected anew even when it was selected before,
    // so the farm view hidden by the own-farms window comes back.
    TreeViewZvierata->setCurrentItem(nullptr);
    VyberAktualnuFarmuVStrome();
}

void TFormHlavny::MojeFarmyClick()
{
    try {
        m_okna->naseFarmy->ZobrazZoznamFariem(TFormNaseFarmy::RezimUpravy);
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
        return;
    }
    m_okna->naseFarmy->exec();
}

void TFormHlavny::FarmySRClick()
{
    m_okna->sFarmy->Prezeraj(this);
}

void TFormHlavny::EditHladajStatExit()
{
    EditHladajStat->setText(EditHladajStat->text().toUpper());
}

void TFormHlavny::EditHladajJCCEHZExit()
{
    QString cislo = EditHladajJCCEHZ->text();
    DoplnCisloHladania(cislo);
    EditHladajJCCEHZ->setText(cislo);
}

void TFormHlavny::BitBtnHladajClick()
{
    if (EditHladajStat->text().trimmed().isEmpty())
        EditHladajStat->setText(PredvolenyStat);
    VybraneZviera = EditHladajStat->text() + u' ' + EditHladajJCCEHZ->text();
    if (QTreeWidgetItem *uzol = NajdiUzolVStrome(TreeViewZvierata, VybraneZviera)) {
        TreeViewZvierata->setFocus();
        TreeViewZvierata->setCurrentItem(uzol);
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
    return QMainWindow::eventFilter(objekt, udalost);
}

void TFormHlavny::KoniecClick()
{
    try {
        ulozAktualnuFarmu();
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(QStringLiteral("Chyba: ") + chyba.text(), {}, this);
    }
    close();
    QApplication::quit();
}

void TFormHlavny::mouseReleaseEvent(QMouseEvent *event)
{
    // A click on the window's bare surface (no control under it) ends the program.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
        KoniecClick();
    else
        QMainWindow::mouseReleaseEvent(event);
}
