/*
 * Runs the main data module against the test database from TestDatabaza: animal lookups, table
 * names in any letter case, the single current-farm row, round trips of awkward text through bound
 * parameters, transaction rollback, the latest-movement table, the supplied code lists and the
 * start window's labels. init empties the register and the collected messages before every test,
 * so animals added by one test do not reach the next. jednaHodnota returns a query's single value
 * as a QString, which is why counts are compared with strings.
 */
#include "core/MessageService.h"
#include "core/TFormUvodny.h"
#include "support/TestDatabaza.h"

#include <QLabel>
#include <QSqlQuery>
#include <QTest>

using TestDatabaza::jednaHodnota;

class TestDatamodul : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }

private slots:
    // Qt runs this before each data row as well, so every row of najdiZviera2 starts with an empty
    // register.
    void init()
    {
        TestDatabaza::vycistiRegister(dm());
        MessageService::vymaz();
    }

    void najdiZviera2_data()
    {
        QTest::addColumn<QVariant>("farma");
        QTest::addColumn<QString>("stav");
        QTest::addColumn<bool>("naFarme");
        // NajdiZviera2 returns "1" when the animal's farm is 0, "2" when it is the farm passed in
        // (3), "3" for any other farm and for NULL, and "0" when no animal matches; NajdiZviera is
        // true only in the "2" and "3" cases.
        QTest::newRow("na žiadnej farme") << QVariant(0) << "1" << false;
        QTest::newRow("na aktuálnej farme") << QVariant(3) << "2" << true;
        QTest::newRow("na inej vlastnej farme") << QVariant(7) << "3" << true;
        QTest::newRow("NULL ako na farme") << QVariant() << "3" << true;
    }
    void najdiZviera2()
    {
        QFETCH(QVariant, farma);
        QFETCH(QString, stav);
        QFETCH(bool, naFarme);
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000123"), farma);
        QCOMPARE(dm().NajdiZviera2(QStringLiteral("SK"), QStringLiteral("000000000123"), 3), stav);
        // A hit leaves the found row in ADOQueryZviera, and the miss on the other state below
        // empties it again.
        QCOMPARE(dm().ADOQueryZviera().value(QStringLiteral("JCCEHZ")).toString(), QStringLiteral("000000000123"));
        QCOMPARE(dm().NajdiZviera(QStringLiteral("SK"), QStringLiteral("000000000123")), naFarme);
        QCOMPARE(dm().NajdiZviera2(QStringLiteral("CZ"), QStringLiteral("000000000123"), 3), QStringLiteral("0"));
        QVERIFY(dm().ADOQueryZviera().isEmpty());
    }

    void nazvyTabuliekBezOhladuNaVelkostPismen()
    {
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000001"), 3);
        // All four spellings of the table name must reach the same table and count its one row.
        for (const char *tabulka : {"RegZv", "regzv", "REgZv", "RegZV"})
            QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabulka))), QStringLiteral("1"));
        QVERIFY(!jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM TABSTAT")).isEmpty());
    }

    void irparVlozitPotomZmenit()
    {
        // With no current-farm row yet the farm number is a null QString; UlozAktualnuFarmu
        // inserts a row the first time and updates that same row afterwards, so one row remains
        // and its id follows the latest farm.
        QCOMPARE(dm().IrParCisFarmy(), QString());
        dm().UlozAktualnuFarmu(3, QStringLiteral("A10001"));
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM irpar")), QStringLiteral("1"));
        dm().UlozAktualnuFarmu(7, QStringLiteral("B20002"));
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM irpar")), QStringLiteral("1"));
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT CONCAT(IRPar_ID, ' ', CisFarmy) FROM irpar")), QStringLiteral("7 B20002"));
        QCOMPARE(dm().IrParCisFarmy(), QStringLiteral("B20002"));
    }

    void textyPrezijuZapisACitanie_data()
    {
        QTest::addColumn<QString>("text");
        // Both values are bound as parameters, so quotes, backslashes and SQL keywords must come
        // back exactly as typed; the RegZv count at the end shows that the DELETE inside the text
        // was never run.
        QTest::newRow("apostrof a spätná lomka") << QStringLiteral("O'Brien \\' ; DELETE FROM RegZv; --");
        QTest::newRow("diakritika") << QStringLiteral("Čerešňa Ľubovňa ťažký ňufák ä ô Ž");
    }
    void textyPrezijuZapisACitanie()
    {
        QFETCH(QString, text);
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000009"), 3);
        SqlPrikaz zapis(QStringLiteral("INSERT INTO vlastnik (ICO_RC, PNazov, Obec) VALUES ('12345678', :nazov, :obec)"));
        zapis.nastav(QStringLiteral("nazov"), text);
        // Only the first 20 characters go into Obec; the round trip is checked on PNazov alone.
        zapis.nastav(QStringLiteral("obec"), text.left(20));
        dm().vykonaj(zapis);
        SqlPrikaz citanie(QStringLiteral("SELECT PNazov FROM vlastnik WHERE PNazov=:nazov"));
        citanie.nastav(QStringLiteral("nazov"), text);
        QSqlQuery q = dm().dotaz(citanie);
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), text);
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM RegZv")), QStringLiteral("1"));
    }

    void transakciaBezPotvrdeniaSaVrati()
    {
        {
            // The animal's insert succeeds, but the following insert of a row with only a state
            // throws SqlChyba; leaving the scope without potvrd then rolls back the animal too,
            // which the count of zero checks.
            Transakcia transakcia(dm());
            TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000010"), 3);
            QVERIFY_THROWS_EXCEPTION(SqlChyba, dm().vykonaj(QStringLiteral("INSERT INTO RegZv (ZVStat) VALUES ('SK')")));
        }
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM RegZv")), QStringLiteral("0"));
        {
            Transakcia transakcia(dm());
            TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000010"), 3);
            // potvrd commits, so the same insert survives the end of the scope.
            transakcia.potvrd();
        }
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM RegZv")), QStringLiteral("1"));
    }

    void pohybyMax()
    {
        // Animal 1 has two movements on farm 3 and a later one on farm 7, and animal 2 has one on
        // farm 3; VytvorPohybyMax(3) keeps the latest date per animal among farm 3's rows only, so
        // animal 1 gets the later of its farm-3 dates and not the farm-7 date.
        dm().vykonaj(QStringLiteral("INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal) VALUES "
                                    "(3, 18, 'SK', '000000000001', '2026-01-05'), (3, 18, 'SK', '000000000001', '2026-03-01'), "
                                    "(7, 18, 'SK', '000000000001', '2026-05-01'), (3, 18, 'SK', '000000000002', '2025-12-31')"));
        dm().VytvorPohybyMax(3);
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT GROUP_CONCAT(CONCAT(JCCEHZ, '=', DatUdal) ORDER BY JCCEHZ) FROM pohybymax")),
                 QStringLiteral("000000000001=2026-03-01,000000000002=2025-12-31"));
    }

    void dodanaDatabaza()
    {
        // Own farms and code lists come with a new database; the text columns keep Slovak letters.
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM FarlLic")), QStringLiteral("2"));
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT Kod FROM kodudal WHERE Udal_ID=10")), QStringLiteral("39"));
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT Popis FROM cpohl WHERE Pohl='1'")), QStringLiteral("samica"));
        // The four shares of every blood-share row must add up to 100, within 0.01.
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM podkrvi WHERE ABS(Pl1+Pl2+Pl3+Pl4-100) > 0.01")), QStringLiteral("0"));
    }

    void uvodneOkno_data()
    {
        QTest::addColumn<QString>("verzia");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("popis");
        QTest::newRow("s verziou") << "2.3" << "jún 2026" << "verzia 2.3,  jún 2026";
        // With an empty version and date the label still keeps its fixed words and both
        // separators: "verzia ", the version, a comma with two spaces, then the date.
        QTest::newRow("bez verzie") << "" << "" << "verzia ,  ";
    }
    void uvodneOkno()
    {
        QFETCH(QString, verzia);
        QFETCH(QString, datum);
        QFETCH(QString, popis);
        // The configuration built here has species "1", which gives the sheep title checked below.
        TFormUvodny okno(dm(), TestDatabaza::iniSubor(QStringLiteral("1"), verzia, datum));
        okno.FormCreate();
        QCOMPARE(okno.windowTitle(), QStringLiteral("Zolvan - ovce"));
        QCOMPARE(okno.LabelNadpis->text(), QStringLiteral("Register oviec na farme"));
        QCOMPARE(okno.LabelProdukt->text(), QStringLiteral("ZuzireZu"));
        QCOMPARE(okno.LabelVerzia->text(), popis);
    }
};

QTEST_MAIN(TestDatamodul)
#include "tst_datamodul.moc"
