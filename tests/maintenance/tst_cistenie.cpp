/*
 * Tests the database cleanup command end to end, along with the wording of its result message.
 * Each data row seeds animals with a farm and movement dates, opens the main window on farm 7,
 * queues answers in MessageService and triggers the menu action. A zero-delay timer then drives
 * the cleanup dialog from inside the action. Afterwards the test compares every message shown, in
 * order, and counts the rows left in pohyby and RegZv. Other cases refuse the backup question or
 * press Enter in the date field, and expect nothing to be deleted.
 */
#include "app/Okna.h"
#include "browse/TFormHlavny.h"
#include "browse/TFrameFarma.h"
#include "core/MessageService.h"
#include "maintenance/CistenieDatabazy.h"
#include "maintenance/TFormCistenieDatabazy.h"
#include "support/Spravy.h"
#include "support/TestDatabaza.h"
#include "widgets/PoleDatumu.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using TestDatabaza::jednaHodnota;

namespace {

// Cutoff typed into the dialog; the expected rows treat a movement on this very day as old enough
// to remove.
const QDate kDen(2020, 6, 30);

// Compared literally with the first message shown, trailing space included.
const QString kOtazkaZalohy = QStringLiteral(
    "Pred spustením čistenia databázy sa odporúča zálohovať momentálny stav databázy. Bola vykonaná záloha databázy? ");

} // namespace

class TestCistenie : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }

    // An animal: its farm ("0", "NULL" or an own farm's id) and the dates of its movements.
    void pridaj(int poradie, const QString &zviera)
    {
        // Registration number built from the position, zero-padded to 12 digits: position 2 gives
        // 502 and so "000000000502".
        const QString cislo = QStringLiteral("%1").arg(500 + poradie, 12, 10, QLatin1Char('0'));
        // Text before the first '|' is the farm; "NULL" stores no farm, and any other text goes
        // through toInt, so "0" stores farm 0.
        const QString farma = zviera.section(u'|', 0, 0);
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), cislo, farma == QLatin1String("NULL") ? QVariant() : QVariant(farma.toInt()));
        // Everything after the first '|' is a ';'-separated list of ISO dates with empty parts
        // skipped, so "0|2020-06-29;2020-07-01" adds two movements.
        for (const QString &datum : zviera.section(u'|', 1).split(u';', Qt::SkipEmptyParts)) {
            // Every movement is recorded on farm 7, whatever farm the animal itself has.
            SqlPrikaz pohyb(QStringLiteral("INSERT INTO pohyby (ZVStat, JCCEHZ, DatUdal, Farma_ID) VALUES ('SK', :c, :d, 7)"));
            pohyb.nastav(QStringLiteral("c"), cislo);
            pohyb.nastav(QStringLiteral("d"), QDate::fromString(datum, Qt::ISODate));
            dm().vykonaj(pohyb);
        }
    }

    // The table name is appended to the query unquoted; callers pass only fixed names.
    int pocet(const QString &tabulka) { return jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM ") + tabulka).toInt(); }

private slots:
    void init()
    {
        TestDatabaza::vycistiRegister(dm());
        // Farm 7 becomes the current farm, with its number read from FarlLic, so the main window
        // can select it in the tree.
        dm().UlozAktualnuFarmu(7, jednaHodnota(dm(), QStringLiteral("SELECT CisFarmy FROM FarlLic WHERE Farma_ID=7")));
    }

    void cistenie_data()
    {
        QTest::addColumn<QStringList>("zvierata");
        QTest::addColumn<QString>("sprava");
        QTest::addColumn<int>("pohybyZostanu");
        QTest::addColumn<int>("zvierataZostanu");
        // The farm 7 animal stays, and the farm 0 animal's only movement is after kDen, so nothing
        // is removed.
        QTest::newRow("nič: zviera na farme a pohyby po dni zostanú")
            << QStringList{"7|2019-01-01", "0|2020-07-01"} << "Čistením databázy nebola odstránená žiadna položka." << 2 << 2;
        // The 2020-06-30 movement and its farm 0 animal go, as do the farmless animal and its
        // movement: 2 + 2 = 4; the farm 7 animal and its movement stay.
        QTest::newRow("4 položky: farma 0 a prázdna, deň vrátane")
            << QStringList{"0|2020-06-30", "NULL|2018-02-03", "7|2010-01-01"}
            << "Čistenie databázy prebehlo úspešne. Spolu boli vymazané 4 položky." << 1 << 1;
        // Three farm 0 animals with four movements: all animals and three movements go (3 + 3 =
        // 6), and only the 2020-07-01 movement stays.
        QTest::newRow("6 položiek, neskorší pohyb zostane")
            << QStringList{"0|2020-01-01", "0|2019-05-05", "0|2020-06-29;2020-07-01"}
            << "Čistenie databázy prebehlo úspešne. Spolu bolo vymazaných 6 položiek." << 1 << 0;
    }

    void cistenie()
    {
        QFETCH(QStringList, zvierata);
        QFETCH(QString, sprava);
        QFETCH(int, pohybyZostanu);
        QFETCH(int, zvierataZostanu);
        for (int i = 0; i < zvierata.size(); ++i)
            pridaj(i, zvierata.at(i));
        Okna okna(dm());
        okna.hlavny->show();
        QCoreApplication::processEvents();
        okna.hlavny->VyberAktualnuFarmuVStrome();
        // Checked before the command so that the visibility comparison at the end shows a change.
        QVERIFY(okna.hlavny->FrameFarma->isVisible());
        MessageService::vymaz();
        // The two Yes answers cover the backup question and the deletion confirmation; the result
        // notice needs none.
        MessageService::pridajOdpoved(QMessageBox::Yes);
        MessageService::pridajOdpoved(QMessageBox::Yes);
        QDate predvoleny;
        // The zero timer fires from the event loop that runs while the action has the dialog open,
        // so the lambda can read, fill and confirm it; with the dialog as context, the lambda is
        // dropped if the dialog is destroyed first.
        QTimer::singleShot(0, okna.cistenie.get(), [&] {
            // The default date is saved before being overwritten; it must equal today minus 1095
            // days, which is 3 × 365.
            predvoleny = okna.cistenie->DateTimePickerCistenieDB->datum();
            okna.cistenie->DateTimePickerCistenieDB->nastavDatum(kDen);
            QTest::mouseClick(okna.cistenie->ButtonOKCistenieDB, Qt::LeftButton);
        });
        okna.hlavny->akcia(QStringLiteral("Čistenie databázy"))->trigger();
        QCOMPARE(predvoleny, QDate::currentDate().addDays(-1095));
        QCOMPARE(texty(), (QStringList{kOtazkaZalohy,
                                       QStringLiteral("Chceš skutočne vymazať položky zvierat, ktoré nie sú na farme pred "
                                                      "dátumom 30. 6. 2020 (vrátane) ?"),
                                       sprava}));
        // Only the first row keeps everything, since its 2 + 2 equals twice its 2 animals.
        QCOMPARE(pocet(QStringLiteral("pohyby")), pohybyZostanu);
        QCOMPARE(pocet(QStringLiteral("RegZv")), zvierataZostanu);
        // The views are hidden only when rows were removed.
        QCOMPARE(okna.hlavny->FrameFarma->isVisible(), pohybyZostanu + zvierataZostanu == zvierata.size() * 2);
    }

    // Answering No to the backup question ends the command with a reminder and deletes nothing.
    void bezZalohySaOknoNeotvori()
    {
        pridaj(0, QStringLiteral("0|2001-01-01"));
        Okna okna(dm());
        MessageService::vymaz();
        MessageService::pridajOdpoved(QMessageBox::No);
        // Rejects the dialog if it opens anyway, so the test cannot block on it.
        QTimer::singleShot(0, okna.cistenie.get(), [&] { okna.cistenie->reject(); });
        okna.hlavny->akcia(QStringLiteral("Čistenie databázy"))->trigger();
        QCOMPARE(texty(), (QStringList{kOtazkaZalohy, QStringLiteral("Vykonajte najprv zálohu databázy. ")}));
        // The backup question must have No as its default button.
        QCOMPARE(MessageService::zobrazene().first().predvolene, QMessageBox::No);
        QCOMPARE(pocet(QStringLiteral("pohyby")), 1);
    }

    // Enter in the date picker moves focus to the OK button instead of running cleanup; Escape
    // then closes the dialog before any confirmation question.
    void enterVDatumeNespustiCistenie()
    {
        pridaj(0, QStringLiteral("0|2001-01-01"));
        Okna okna(dm());
        MessageService::vymaz();
        MessageService::pridajOdpoved(QMessageBox::Yes);
        QWidget *poEntri = nullptr;
        QTimer::singleShot(0, okna.cistenie.get(), [&] {
            TFormCistenieDatabazy *okno = okna.cistenie.get();
            okno->DateTimePickerCistenieDB->setFocus();
            QTest::keyClick(okno->focusWidget(), Qt::Key_Return);
            poEntri = okno->focusWidget();
            QTest::keyClick(okno->focusWidget(), Qt::Key_Escape);
        });
        okna.hlavny->akcia(QStringLiteral("Čistenie databázy"))->trigger();
        QCOMPARE(poEntri, okna.cistenie->ButtonOKCistenieDB);
        QVERIFY(!okna.cistenie->isVisible());
        QCOMPARE(texty(), QStringList{kOtazkaZalohy});
        QCOMPARE(pocet(QStringLiteral("pohyby")), 1);
    }

    // Number agreement in the result text: 1 takes the singular, 2 takes "položky", and both 5 and
    // 22 take "položiek".
    void mnozneCisla_data()
    {
        QTest::addColumn<int>("pocet");
        QTest::addColumn<QString>("sprava");
        QTest::newRow("1: jednotné číslo") << 1 << "Čistenie databázy prebehlo úspešne. Bola vymazaná 1 položka.";
        QTest::newRow("2: položky") << 2 << "Čistenie databázy prebehlo úspešne. Spolu boli vymazané 2 položky.";
        QTest::newRow("5: položiek") << 5 << "Čistenie databázy prebehlo úspešne. Spolu bolo vymazaných 5 položiek.";
        QTest::newRow("22: položiek, nie položky") << 22 << "Čistenie databázy prebehlo úspešne. Spolu bolo vymazaných 22 položiek.";
    }

    void mnozneCisla()
    {
        QFETCH(int, pocet);
        QFETCH(QString, sprava);
        QCOMPARE(CistenieDatabazy::SpravaCistenia(pocet), sprava);
    }
};

int main(int argc, char **argv)
{
    // Widgets need a QApplication rather than a core application.
    QApplication aplikacia(argc, argv);
    // The Slovak locale is set before qExec, so it holds for every test and every date and text
    // compared.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    TestCistenie test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cistenie.moc"
