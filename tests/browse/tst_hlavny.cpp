/*
 * Qt Test cases drive the main browse window, through the HlavneOkno test window, over the shared
 * sheep test database. They cover the first-run prompt, the farm and animal tree with its images
 * and counts, and how a chosen farm or animal is written to irpar and read back by a later window.
 * They also cover rebuilds requested during a rebuild, clicks during a build, ear-number search,
 * menus and toolbar, the goat database, the version status text and the exit action. init()
 * empties the register and the recorded messages before every test, so each test counts only its
 * own rows and messages. The farm numbers that name tree nodes ("Farma: " + CisFarmy) are read
 * once in initTestCase.
 */
#include "browse/TFormHlavny.h"
#include "browse/TFrameFarma.h"
#include "browse/TFrameZviera.h"
#include "core/MessageService.h"
#include "support/HlavneOkno.h"
#include "support/TestDatabaza.h"

#include <QAction>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

using TestDatabaza::jednaHodnota;

// Each private slot is one test case; QTEST_MAIN runs them in declaration order with init() before
// each.
class TestHlavny : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }
    // Read from FarlLic in initTestCase rather than written into the tests, so the tests follow
    // whatever numbers the test database holds.
    QString m_farmaA;  // own farm with Farma_ID 3
    QString m_farmaB;  // own farm with Farma_ID 7

    // Sends a FocusOut event straight to the field, so its leave handling runs (padding or
    // upper-casing the text) without moving the real keyboard focus.
    static void opustPole(QWidget *pole)
    {
        QFocusEvent odchod(QEvent::FocusOut);
        QApplication::sendEvent(pole, &odchod);
    }

    // Processing events after show() lets work queued while showing, such as the start-up message,
    // finish before the caller checks the window; the window is destroyed when the returned
    // pointer goes out of scope.
    std::unique_ptr<HlavneOkno> otvorOkno()
    {
        auto okno = std::make_unique<HlavneOkno>(dm());
        okno->show();
        QCoreApplication::processEvents();
        return okno;
    }

    // Returns null when no node has that label; only stromSoZvieratamiAObrazkami checks for null,
    // the other callers dereference the result directly.
    QTreeWidgetItem *uzolFarmy(TFormHlavny &okno, const QString &cisFarmy)
    {
        return TFormHlavny::NajdiUzolVStrome(okno.TreeViewZvierata, QStringLiteral("Farma: ") + cisFarmy);
    }

private slots:
    // A QVERIFY failure here skips every test, since all of them rely on farms 3 and 7 existing.
    void initTestCase()
    {
        m_farmaA = jednaHodnota(dm(), QStringLiteral("SELECT CisFarmy FROM FarlLic WHERE Farma_ID=3"));
        m_farmaB = jednaHodnota(dm(), QStringLiteral("SELECT CisFarmy FROM FarlLic WHERE Farma_ID=7"));
        QVERIFY(!m_farmaA.isEmpty() && !m_farmaB.isEmpty());
    }

    void init()
    {
        // Clears recorded messages as well, so message counts such as the single start-up prompt
        // are not inflated by earlier tests.
        TestDatabaza::vycistiRegister(dm());
        MessageService::vymaz();
    }

    void bezAktualnejFarmyVyzvaNaVyber()
    {
        auto okno = otvorOkno();
        // Exactly one message is allowed; any further message on start fails the test. The leading
        // spaces in the expected texts are part of the compared strings.
        QCOMPARE(MessageService::zobrazene().size(), 1);
        const Sprava &sprava = MessageService::zobrazene().first();
        QCOMPARE(sprava.text, QStringLiteral(" Vyber aktuálnu farmu !"));
        QCOMPARE(sprava.nadpis, QStringLiteral(" Počiatočné parametre aplikácie"));
        QCOMPARE(sprava.ikona, QMessageBox::Information);
        QCOMPARE(okno->windowTitle(), QStringLiteral("Individuálny register oviec"));
        QVERIFY(okno->LabelDatum->text().startsWith(QStringLiteral("Dátum : ")));
    }

    void stromSoZvieratamiAObrazkami()
    {
        // Six animals: four on farm 3 with sexes '1', '2', 'X' and NULL, one on farm 7 and one on
        // Farma_ID 0, which belongs to no farm node.
        dm().vykonaj(QStringLiteral("INSERT INTO RegZv (Farma_ID, ZVStat, JCCEHZ, Pohlavie) VALUES "
                                    "(3, 'SK', '000000000001', '1'), (3, 'SK', '000000000002', '2'), "
                                    "(3, 'SK', '000000000003', 'X'), (3, 'SK', '000000000004', NULL), "
                                    "(7, 'CZ', '000000000005', '2'), (0, 'SK', '000000000006', '2')"));
        auto okno = otvorOkno();
        QTreeWidgetItem *koren = okno->TreeViewZvierata->topLevelItem(0);
        QCOMPARE(koren->text(0), QStringLiteral("Farmy"));
        QCOMPARE(TFormHlavny::obrazokUzla(koren), 0);
        // Only farms 3 and 7 get nodes under the root; the Farma_ID 0 animal appears nowhere.
        QCOMPARE(koren->childCount(), 2);

        QTreeWidgetItem *farmaA = uzolFarmy(*okno, m_farmaA);
        QVERIFY(farmaA);
        QCOMPARE(TFormHlavny::obrazokUzla(farmaA), 1);
        // Maps each child label ("ZVStat JCCEHZ") to its image index; only sex '2' gives image 2,
        // while '1', 'X' and NULL all give 3.
        QMap<QString, int> obrazky;
        for (int i = 0; i < farmaA->childCount(); ++i)
            obrazky.insert(farmaA->child(i)->text(0), TFormHlavny::obrazokUzla(farmaA->child(i)));
        // A sex that is not a number neither stops the build nor makes the animal male.
        QCOMPARE(obrazky, (QMap<QString, int>{{"SK 000000000001", 3}, {"SK 000000000002", 2},
                                               {"SK 000000000003", 3}, {"SK 000000000004", 3}}));
        QCOMPARE(uzolFarmy(*okno, m_farmaB)->child(0)->text(0), QStringLiteral("CZ 000000000005"));
        // Five, not six: the Farma_ID 0 animal is left out of the count.
        QCOMPARE(okno->textStavu(0), QStringLiteral("Počet zvierat: 5"));
        // After a build nothing is selected and the tree's status bar stays hidden.
        QVERIFY(!okno->TreeViewZvierata->currentItem());
        QVERIFY(okno->StatusBarStrom->isHidden());
    }

    void vyberFarmyAZvieratuSaUkladaDoIrpar()
    {
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000001"), 3);
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000002"), 7);
        {
            // The inner block destroys the first window before the second one opens, so the second
            // can only learn the farm from irpar.
            auto okno = otvorOkno();
            okno->TreeViewZvierata->setCurrentItem(uzolFarmy(*okno, m_farmaA));
            QCOMPARE(okno->AktualnaFarmaId(), 3);
            QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT CONCAT(IRPar_ID, ' ', CisFarmy) FROM irpar")),
                     QStringLiteral("3 ") + m_farmaA);
            QVERIFY(okno->LabelVyber->text().startsWith(QStringLiteral("Aktuálna farma ") + m_farmaA + u' '));
            // Farm 3 holds one animal, and it counts as selected.
            QCOMPARE(okno->textStavu(0), QStringLiteral("Počet zvierat na farme: 1 / Počet vybraných zvierat : 1"));

            // An animal under another farm makes that farm current.
            okno->TreeViewZvierata->setCurrentItem(uzolFarmy(*okno, m_farmaB)->child(0));
            QCOMPARE(okno->VybraneZviera, QStringLiteral("SK 000000000002"));
            QCOMPARE(okno->AktualnaFarmaId(), 7);
            // Still one row: choosing another farm rewrites the irpar row instead of adding a
            // second.
            QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM irpar")), QStringLiteral("1"));
            QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT CONCAT(IRPar_ID, ' ', CisFarmy) FROM irpar")),
                     QStringLiteral("7 ") + m_farmaB);
        }
        // Drops the first window's messages, so the empty-list check sees only what the second
        // window shows.
        MessageService::vymaz();
        auto dalsiBeh = otvorOkno();
        // No prompt appears because a current farm is read back from irpar.
        QVERIFY(MessageService::zobrazene().isEmpty());
        QCOMPARE(dalsiBeh->AktualnaFarmaId(), 7);
        QVERIFY(dalsiBeh->LabelVyber->text().startsWith(QStringLiteral("Aktuálna farma ") + m_farmaB + u' '));
        // The restored farm is not selected in the tree until VyberAktualnuFarmuVStrome is called.
        QVERIFY(!dalsiBeh->TreeViewZvierata->currentItem());
        dalsiBeh->VyberAktualnuFarmuVStrome();
        QCOMPARE(dalsiBeh->TreeViewZvierata->currentItem()->text(0), QStringLiteral("Farma: ") + m_farmaB);
    }

    void prestavbaPocasPrestavbyBeziRazPoNej()
    {
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000001"), 3);
        auto okno = otvorOkno();
        int prestavby = 0;
        // Counts builds by the model's reset signal; connecting after otvorOkno keeps the initial
        // build out of the count.
        connect(okno->TreeViewZvierata->model(), &QAbstractItemModel::modelReset, okno.get(), [&] { ++prestavby; });
        // A window closing while the tree is being built asks for another build.
        QTimer::singleShot(0, okno.get(), [&] {
            TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000002"), 3);
            okno->NacitajStrom();
            okno->NacitajStrom();
        });
        okno->NacitajStrom();
        // Two resets: the outer build plus exactly one more for the two calls made during it. The
        // two children under farm A show that the extra build saw the animal added in the timer.
        QCOMPARE(prestavby, 2);
        // The root still has both farms although farm 7 has no animals in this test.
        QCOMPARE(okno->TreeViewZvierata->topLevelItem(0)->childCount(), 2);
        QCOMPARE(uzolFarmy(*okno, m_farmaA)->childCount(), 2);
        QCOMPARE(okno->textStavu(0), QStringLiteral("Počet zvierat: 2"));
    }

    void prestavbaZachovaRozbaleneFarmyAVyber()
    {
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000001"), 3);
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000002"), 7);
        auto okno = otvorOkno();
        okno->TreeViewZvierata->setCurrentItem(uzolFarmy(*okno, m_farmaA)->child(0));
        // Collapsing farm B by hand shows that the rebuild restores each farm's own expanded state
        // rather than expanding all of them.
        uzolFarmy(*okno, m_farmaB)->setExpanded(false);
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000003"), 3);
        okno->NacitajStrom();
        QVERIFY(uzolFarmy(*okno, m_farmaA)->isExpanded());
        QVERIFY(!uzolFarmy(*okno, m_farmaB)->isExpanded());
        QCOMPARE(uzolFarmy(*okno, m_farmaA)->childCount(), 2);
        QCOMPARE(okno->TreeViewZvierata->currentItem()->text(0), QStringLiteral("SK 000000000001"));
        // isVisibleTo(window) checks that the frame is shown inside the window, independent of the
        // window's own state on screen.
        QVERIFY(okno->FrameZviera->isVisibleTo(okno.get()));

        // An animal that left is no longer there to select: nothing is selected or shown.
        dm().vykonaj(QStringLiteral("UPDATE RegZv SET Farma_ID=0 WHERE JCCEHZ='000000000001'"));
        okno->NacitajStrom();
        QVERIFY(!okno->TreeViewZvierata->currentItem());
        QVERIFY(okno->FrameZviera->isHidden());
    }

    // Checks that a mouse click arriving while NacitajStrom is still building selects the clicked
    // farm and is not lost when the build finishes.
    void klikPocasPrestavbySaNestrati()
    {
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000001"), 3);
        auto okno = otvorOkno();
        // Clicks the first farm as soon as the build has added its node.
        QTimer klik;
        // With interval 0 the timer fires on every pass of event processing during the build,
        // until a farm node exists and the click is made.
        klik.setInterval(0);
        QString kliknuta;
        connect(&klik, &QTimer::timeout, okno.get(), [&] {
            QTreeWidgetItem *koren = okno->TreeViewZvierata->topLevelItem(0);
            QTreeWidgetItem *farma = koren && koren->childCount() ? koren->child(0) : nullptr;
            if (!farma)
                return;
            kliknuta = farma->text(0);
            // Lays out the items first, so visualItemRect of the node just added is computed
            // before the click aims at its centre.
            okno->TreeViewZvierata->doItemsLayout();
            QTest::mouseClick(okno->TreeViewZvierata->viewport(), Qt::LeftButton, {},
                              okno->TreeViewZvierata->visualItemRect(farma).center());
            klik.stop();
        });
        klik.start();
        okno->NacitajStrom();
        // The timer stops only after clicking, so an inactive timer proves the click happened
        // during the build.
        QVERIFY(!klik.isActive());
        QCOMPARE(okno->TreeViewZvierata->currentItem()->text(0), kliknuta);
        QVERIFY(okno->FrameFarma->isVisibleTo(okno.get()));
        // The clicked farm became the current farm, not only the selected item.
        QCOMPARE(QStringLiteral("Farma: ") + okno->AktualnaCisFarmy(), kliknuta);
    }

    // Searches by ear number. Leaving the number field pads it to twelve digits ("123" becomes
    // nine zeros plus "123"), and an empty state searches as SK.
    void hladanieUsnehoCisla()
    {
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000123"), 3);
        TestDatabaza::pridajZviera(dm(), QStringLiteral("AT"), QStringLiteral("000000000777"), 7);
        auto okno = otvorOkno();
        // Drops the start-up prompt, so the empty-list check further down sees only search
        // messages.
        MessageService::vymaz();

        QTest::keyClicks(okno->EditHladajJCCEHZ, QStringLiteral("123"));
        opustPole(okno->EditHladajJCCEHZ);
        QCOMPARE(okno->EditHladajJCCEHZ->text(), QStringLiteral("000000000123"));
        QTest::mouseClick(okno->BitBtnHladaj, Qt::LeftButton);
        QCOMPARE(okno->TreeViewZvierata->currentItem()->text(0), QStringLiteral("SK 000000000123"));
        QCOMPARE(okno->VybraneZviera, QStringLiteral("SK 000000000123"));
        // A successful search clears both search fields.
        QVERIFY(okno->EditHladajStat->text().isEmpty() && okno->EditHladajJCCEHZ->text().isEmpty());

        // By keyboard: Enter leaves the number for the button, Enter on the button searches.
        okno->EditHladajJCCEHZ->setFocus();
        QTest::keyClicks(okno->EditHladajJCCEHZ, QStringLiteral("123"));
        QTest::keyClick(okno->EditHladajJCCEHZ, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), okno->BitBtnHladaj);
        // Clears the selection, so the next check proves that the keyboard search selected the
        // animal again.
        okno->TreeViewZvierata->setCurrentItem(nullptr);
        QTest::keyClick(okno->BitBtnHladaj, Qt::Key_Return);
        QCOMPARE(okno->TreeViewZvierata->currentItem()->text(0), QStringLiteral("SK 000000000123"));

        // Letter case does not matter; the found animal's farm becomes current.
        QTest::keyClicks(okno->EditHladajStat, QStringLiteral("at"));
        opustPole(okno->EditHladajStat);
        QCOMPARE(okno->EditHladajStat->text(), QStringLiteral("AT"));
        okno->EditHladajJCCEHZ->setText(QStringLiteral("000000000777"));
        QTest::mouseClick(okno->BitBtnHladaj, Qt::LeftButton);
        QCOMPARE(okno->AktualnaFarmaId(), 7);

        QVERIFY(MessageService::zobrazene().isEmpty());
        // Set without leaving the field, so "999" stays unpadded; the failed search fills in SK
        // and keeps both fields as entered.
        okno->EditHladajJCCEHZ->setText(QStringLiteral("999"));
        QTest::mouseClick(okno->BitBtnHladaj, Qt::LeftButton);
        QCOMPARE(MessageService::zobrazene().size(), 1);
        QCOMPARE(MessageService::zobrazene().first().text, QStringLiteral("Nenašiel som zviera s ušným číslom SK 999"));
        QCOMPARE(okno->EditHladajStat->text(), QStringLiteral("SK"));
        QCOMPARE(okno->EditHladajJCCEHZ->text(), QStringLiteral("999"));
    }

    void menuANastroje()
    {
        auto okno = otvorOkno();
        QStringList hlavneMenu;
        for (QAction *a : okno->menuBar()->actions())
            hlavneMenu << a->text();
        // The exact order of the top-level menus is checked; '&' marks each shortcut letter.
        QCOMPARE(hlavneMenu, (QStringList{"&Súbor", "&Farmy a majitelia", "&Pohyby", "&Hlásenia do CEHZ", "Z&obraziť", "&Pomoc"}));
        // fromUtf8 because these const char* literals hold non-ASCII letters; the trailing space
        // in "&Hlásenie zmien " is part of the looked-up text, and QVERIFY2 reports which action
        // is missing.
        for (const char *popis : {"&Záloha databázy", "&Fariem Slovenska", "Čí&selníkov", "&Nové prísuny",
                                  "&Zmena už zapísaných odsunov", "&Hlásenie zmien ", "Prehľady &zvierat", "O programe"})
            QVERIFY2(okno->akcia(QString::fromUtf8(popis)), popis);
        QVERIFY(okno->akcia(QStringLiteral("&Koniec"))->isEnabled());
        QStringList napovedy;
        for (QAction *a : okno->ToolBarHlavny->actions())
            napovedy << (a->isSeparator() ? QStringLiteral("|") : a->toolTip());
        // "|" stands for each toolbar separator, so the grouping of the buttons is checked along
        // with their order.
        QCOMPARE(napovedy, (QStringList{"Nový prísun", "Oprava/prezeranie prísunu", "|", "Nový odsun", "Oprava/prezeranie odsunu",
                                        "|", "Hlásenie zmien", "Doklad k premiestneniu",
                                        "Hlásenie o premiestnení na dočasnú farmu", "|", "Koniec"}));
    }

    void kozyMajuSvojeTextyADatabazu()
    {
        // modul(false) gives the goat database module; it is cleared and its messages dropped here
        // because init() resets only the sheep module.
        TDataModuleHlavny &kozy = TestDatabaza::modul(false);
        TestDatabaza::vycistiRegister(kozy);
        MessageService::vymaz();
        HlavneOkno okno(kozy);
        okno.show();
        QCoreApplication::processEvents();
        QCOMPARE(okno.windowTitle(), QStringLiteral("Individuálny register kôz"));
        QCOMPARE(okno.PanelHorny->findChild<QLabel *>(QStringLiteral("LabelDruh"))->text(), QStringLiteral("ZOLVAN kozy"));
        const QString farma = jednaHodnota(kozy, QStringLiteral("SELECT CisFarmy FROM FarlLic WHERE Farma_ID=3"));
        // Farm 3 has a different number in the goat database, so finding its node proves that the
        // tree was built from that database.
        QVERIFY(farma != m_farmaA);
        QVERIFY(TFormHlavny::NajdiUzolVStrome(okno.TreeViewZvierata, QStringLiteral("Farma: ") + farma));
    }

    void verziaVStavovomRiadku()
    {
        // std::exchange blanks both fields and keeps the old values; they are restored straight
        // after construction, so other tests keep them and the checked text must already be set by
        // the constructor.
        const QString verzia = std::exchange(dm().VerziaProgramu, QString());
        const QString datum = std::exchange(dm().DatumVerzie, QString());
        HlavneOkno okno(dm());
        dm().VerziaProgramu = verzia;
        dm().DatumVerzie = datum;
        // Both empty values leave only the fixed parts: "Verzia programu : " then ", " then a
        // trailing space.
        QCOMPARE(okno.textStavu(1), QStringLiteral("Verzia programu : ,  "));
    }

    void koniecUlozAktualnuFarmu()
    {
        auto okno = otvorOkno();
        okno->TreeViewZvierata->setCurrentItem(uzolFarmy(*okno, m_farmaB));
        // Emptying irpar after the selection proves that the row checked below is written by
        // KoniecClick itself.
        dm().vykonaj(QStringLiteral("DELETE FROM irpar"));
        okno->KoniecClick();
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT CisFarmy FROM irpar")), m_farmaB);
        QVERIFY(!okno->isVisible());
    }
};

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(TestHlavny)
#include "tst_hlavny.moc"
