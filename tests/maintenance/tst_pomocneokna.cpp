/*
 * Tests the code tables dialog, the about window and the handbook window. A single code tables
 * dialog is built after MessageService is put in scripted mode, and every test shares it. init
 * empties the messages and the prepravca table, cleanup rejects the dialog, and each test shows it
 * again. The helpers click navigator buttons and type into grid cells of the carriers page the way
 * a user would, and read back a stored carrier as one '|'-joined line. The about and handbook
 * tests build their own windows from ini files or handbook paths.
 */
#include "core/MessageService.h"
#include "maintenance/TFormCiselniky.h"
#include "maintenance/TFormOPrograme.h"
#include "maintenance/TFormPrirucka.h"
#include "maintenance/TabulkaPrepravcov.h"
#include "reports/PremiestnenieZvierat.h"
#include "support/Spravy.h"
#include "support/TestDatabaza.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/RiadkyDotazu.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

using TestDatabaza::jednaHodnota;

class TestPomocneOkna : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }
    // Lives for the whole run, so a page picked during one show is still current at the next.
    std::unique_ptr<TFormCiselniky> m_ciselniky;

    // Clicks the given navigator button on the carriers page.
    void stlac(NavigatorDat::Tlacidlo tlacidlo)
    {
        QTest::mouseClick(m_ciselniky->navigator(TFormCiselniky::StranaPrepravcovia)->tlacidlo(tlacidlo), Qt::LeftButton);
    }

    // The user types over a cell of the current carrier and leaves it with Enter.
    void napis(int stlpec, const QString &text)
    {
        MriezkaDotazu *mriezka = m_ciselniky->mriezka(TFormCiselniky::StranaPrepravcovia);
        // Keeps the current row and moves to the requested column.
        mriezka->setCurrentIndex(mriezka->model()->index(mriezka->currentIndex().row(), stlpec));
        // F2 opens the cell editor, which the next line fetches as a QLineEdit.
        QTest::keyClick(mriezka, Qt::Key_F2);
        auto *pole = qobject_cast<QLineEdit *>(mriezka->indexWidget(mriezka->currentIndex()));
        QVERIFY(pole);
        // Selecting all makes the typed text replace the old value.
        pole->selectAll();
        for (const QChar znak : text)  // Slovak letters have no key of their own
            QTest::sendKeyEvent(QTest::Click, pole, Qt::Key_unknown, QString(znak), Qt::NoModifier);
        QTest::keyClick(pole, Qt::Key_Return);
        // Lets the committed value reach the grid's model before the next step.
        QCoreApplication::processEvents();
    }

    QString prepravca(const QString &regCislo)
    {
        // Returns one line with the three columns joined by '|', e.g. "SK-P-7|Ján
        // O'Hara|ZV-123AB"; the number is passed through SqlText::text.
        return jednaHodnota(dm(), QStringLiteral("SELECT CONCAT_WS('|', RegCislo, Nazov, RegZnacVozidla) FROM prepravca "
                                                 "WHERE RegCislo=%1").arg(SqlText::text(regCislo)));
    }

private slots:
    void initTestCase()
    {
        // Scripted mode is set once, before the dialog is created.
        MessageService::nastavSkriptovane(true);
        m_ciselniky = std::make_unique<TFormCiselniky>(dm());
    }

    void init()
    {
        MessageService::vymaz();
        // Each test starts with no carriers.
        dm().vykonaj(QStringLiteral("DELETE FROM prepravca"));
    }

    // Hides the dialog after each test; its page choice survives.
    void cleanup() { m_ciselniky->reject(); }

    void zobrazenyKod_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("zobrazeny");
        // Codes 00, 93 and 97 are shown as two spaces, 88 is shown as 97, and other codes such as
        // 01 as themselves.
        QTest::newRow("00 prázdny") << "00" << "  ";
        QTest::newRow("93 prázdny") << "93" << "  ";
        QTest::newRow("97 prázdny") << "97" << "  ";
        QTest::newRow("88 ako 97") << "88" << "97";
        QTest::newRow("01 sám sebou") << "01" << "01";
    }

    void zobrazenyKod()
    {
        QFETCH(QString, kod);
        QFETCH(QString, zobrazeny);
        m_ciselniky->show();
        RiadkyDotazu *kody = m_ciselniky->riadky(TFormCiselniky::StranaKodyUdalosti);
        // Row of the first code equal to kod; a negative result fails the next check.
        const int riadok = kody->prvyRiadok(QStringLiteral("Kod"), [&](const QVariant &h) { return h.toString() == kod; });
        QVERIFY(riadok >= 0);
        QCOMPARE(kody->hodnota(riadok, QStringLiteral("kod2")).toString(), zobrazeny);
        // The first column's header must read "Kód".
        QCOMPARE(kody->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Kód"));
    }

    void stranaSaPamata()
    {
        QTabWidget *strany = m_ciselniky->PageControlCiselniky;
        // Before the first show the carriers tab is current; its label is compared exactly as
        // spelled.
        QCOMPARE(strany->tabText(strany->currentIndex()), QStringLiteral("Prepavcovia"));
        m_ciselniky->show();
        strany->setCurrentIndex(TFormCiselniky::StranaStaty);
        // After rejecting and showing again, the states page must still be current and filled.
        m_ciselniky->reject();
        m_ciselniky->show();
        QCOMPARE(strany->currentIndex(), int(TFormCiselniky::StranaStaty));
        QVERIFY(m_ciselniky->riadky(TFormCiselniky::StranaStaty)->pocet() > 0);
        // Switches back to carriers, because later tests use that page of the shared dialog.
        strany->setCurrentIndex(TFormCiselniky::StranaPrepravcovia);
    }

    // Insert, change and delete through the navigator; the relocation document offers what is stored.
    void prepravcovia()
    {
        m_ciselniky->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_ciselniky.get()));
        // Insert, type three cells and save; the row must then be stored and offered as a carrier
        // by the relocation report.
        stlac(NavigatorDat::Vloz);
        napis(0, QStringLiteral("SK-P-7"));
        // The apostrophe must come back unchanged from the database.
        napis(1, QStringLiteral("Ján O'Hara"));
        napis(2, QStringLiteral("ZV-123AB"));
        stlac(NavigatorDat::Uloz);
        QCOMPARE(prepravca(QStringLiteral("SK-P-7")), QStringLiteral("SK-P-7|Ján O'Hara|ZV-123AB"));
        const QList<Prepravca> ponuka = PremiestnenieZvierat(dm()).prepravcovia();
        QVERIFY(std::any_of(ponuka.begin(), ponuka.end(), [](const Prepravca &p) { return p.Nazov == QStringLiteral("Ján O'Hara"); }));

        napis(2, QStringLiteral("BB-999XY"));
        // Cancelling a change restores the stored value; the same change, saved, then replaces it.
        stlac(NavigatorDat::Zrus);
        QCOMPARE(prepravca(QStringLiteral("SK-P-7")), QStringLiteral("SK-P-7|Ján O'Hara|ZV-123AB"));
        napis(2, QStringLiteral("BB-999XY"));
        stlac(NavigatorDat::Uloz);
        QCOMPARE(prepravca(QStringLiteral("SK-P-7")), QStringLiteral("SK-P-7|Ján O'Hara|BB-999XY"));

        // This Yes answers the "Vymazať záznam?" question that delete asks.
        MessageService::pridajOdpoved(QMessageBox::Yes);
        stlac(NavigatorDat::Vymaz);
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM prepravca")), QStringLiteral("0"));
        QCOMPARE(texty(), QStringList{"Vymazať záznam?"});
    }

    void chybaDatabazyCezSpravy()
    {
        m_ciselniky->show();
        stlac(NavigatorDat::Vloz);
        napis(0, QStringLiteral("SK-P-8"));
        // A CHECK constraint requiring a non-empty name makes saving a row with no name fail; it
        // is dropped right after the save so later tests see the normal table.
        dm().vykonaj(QStringLiteral("ALTER TABLE prepravca ADD CONSTRAINT skuska_nazvu CHECK (Nazov <> '')"));
        stlac(NavigatorDat::Uloz);
        dm().vykonaj(QStringLiteral("ALTER TABLE prepravca DROP CONSTRAINT skuska_nazvu"));
        // The failure must arrive as a single message beginning "Chyba: ", the table must stay in
        // insert state, and cancelling must leave no row.
        QCOMPARE(MessageService::zobrazene().size(), 1);
        QVERIFY2(texty().first().startsWith(QStringLiteral("Chyba: ")), qPrintable(texty().first()));
        QCOMPARE(m_ciselniky->ADOTablePrepravca()->stav(), TabulkaPrepravcov::Vkladanie);
        stlac(NavigatorDat::Zrus);
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM prepravca")), QStringLiteral("0"));
    }

    void oPrograme_data()
    {
        QTest::addColumn<QString>("druhzv");
        QTest::addColumn<QString>("produkt");
        QTest::addColumn<QString>("podnadpis");
        // Animal kind "1" must give the sheep product and subtitle, and "2" the goat ones.
        QTest::newRow("ovce") << "1" << "ZuzIreZu" << "register oviec na farme";
        QTest::newRow("kozy") << "2" << "DavIroRo" << "register kôz na farme";
    }

    void oPrograme()
    {
        QFETCH(QString, druhzv);
        QFETCH(QString, produkt);
        QFETCH(QString, podnadpis);
        const QString ini = TestDatabaza::iniSubor(druhzv, QStringLiteral("2.5"), QStringLiteral("máj 2026"));
        // A separate module built from that ini, so the kind comes from it and not from the shared
        // test module.
        TDataModuleHlavny druh;
        druh.DataModuleCreate(ini);
        TFormOPrograme okno(druh, ini);
        QCOMPARE(okno.windowTitle(), QStringLiteral("FormOPrograme"));
        QCOMPARE(okno.LabelProdukt->text(), produkt);
        QCOMPARE(okno.LabelRegister->text(), podnadpis);
        // Version and date are joined by a comma and two spaces.
        QCOMPARE(okno.LabelVerzia->text(), QStringLiteral("verzia 2.5,  máj 2026"));
    }

    void oProgrameZatvoriKlaves_data()
    {
        QTest::addColumn<int>("klaves");
        // Both Enter and Escape must close the window with the result Rejected.
        QTest::newRow("Enter stlačí Koniec") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void oProgrameZatvoriKlaves()
    {
        QFETCH(int, klaves);
        TFormOPrograme okno(dm(), TestDatabaza::iniSubor(QStringLiteral("1")));
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QTest::keyClick(&okno, Qt::Key(klaves));
        QVERIFY(!okno.isVisible());
        QCOMPARE(okno.result(), int(QDialog::Rejected));
    }

    void chybajucaPrirucka()
    {
        // A path that does not exist: opening it shows one message naming the path, and the window
        // stays hidden.
        const QString cesta = QStringLiteral("/nikde/ZolvanOK_prirucka.htm");
        TFormPrirucka okno(cesta);
        okno.Prruka1Click();
        QVERIFY(!okno.isVisible());
        QCOMPARE(texty().size(), 1);
        QVERIFY2(texty().first().contains(cesta), qPrintable(texty().first()));
    }

    // The shipped handbook opens beside the main window, with every picture it shows.
    void prirucka()
    {
        // The real handbook must open as a visible, non-modal window whose text contains the
        // backup chapter.
        TFormPrirucka okno(TFormPrirucka::cestaPrirucky());
        okno.Prruka1Click();
        QVERIFY(okno.isVisible());
        QVERIFY(!okno.isModal());
        QCOMPARE(okno.windowTitle(), QStringLiteral("Popis programu ZuzireZu"));
        QVERIFY(okno.WebBrowserPrirucka->toPlainText().contains(QStringLiteral("Záloha databázy")));
        QFile subor(TFormPrirucka::cestaPrirucky());
        QVERIFY(subor.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(subor.readAll());
        int obrazky = 0;
        // Each img src is resolved against the handbook's folder and must load as an image; at
        // least 8 are expected.
        for (const QRegularExpressionMatch &m : QRegularExpression(QStringLiteral("<img src=\"([^\"]+)\"")).globalMatch(html)) {
            ++obrazky;
            QVERIFY2(!QImage(QFileInfo(subor).dir().filePath(m.captured(1))).isNull(), qPrintable(m.captured(1)));
        }
        QVERIFY(obrazky >= 8);
    }
};

QTEST_MAIN(TestPomocneOkna)
#include "tst_pomocneokna.moc"
