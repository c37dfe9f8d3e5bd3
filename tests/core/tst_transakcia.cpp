/*
 * Tests Transakcia on the shared test database. A transaction left without potvrd rolls back all
 * its statements. A commit on a connection killed from a second session raises
 * NeistyVysledokChyba, not a plain SqlChyba.
 */
#include "core/MessageService.h"
#include "core/TDataModuleHlavny.h"
#include "support/TestDatabaza.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

class TestTransakcia : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }

private slots:
    void initTestCase()
    {
        MessageService::nastavSkriptovane(true);
        // The register starts empty, so the count of 0 below can come only from the rollback.
        TestDatabaza::vycistiRegister(dm());
    }

    void nepotvrdenaSaVratiCela()
    {
        {
            Transakcia transakcia(dm());
            dm().vykonaj(QStringLiteral("INSERT INTO RegZv (Farma_ID, ZVStat, JCCEHZ) VALUES (3, 'SK', '000000000001')"));
            dm().vykonaj(QStringLiteral("INSERT INTO RegZv (Farma_ID, ZVStat, JCCEHZ) VALUES (3, 'SK', '000000000002')"));
        }
        // Leaving the scope without potvrd undid both inserts.
        QCOMPARE(TestDatabaza::jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM RegZv")), QStringLiteral("0"));
    }

    // The connection lost at the commit: the holder must not be told the save failed, as the
    // server may have written it.
    void strataSpojeniaPriPotvrdeniJeNeistyVysledok()
    {
        const QString id = TestDatabaza::jednaHodnota(dm(), QStringLiteral("SELECT CONNECTION_ID()"));
        // The clone opens a second connection with the same settings, from which the first
        // connection can be killed by its id.
        QSqlDatabase ine = QSqlDatabase::cloneDatabase(dm().db(), QStringLiteral("ine"));
        QVERIFY(ine.open());
        Transakcia transakcia(dm());
        dm().vykonaj(QStringLiteral("INSERT INTO RegZv (Farma_ID, ZVStat, JCCEHZ) VALUES (3, 'SK', '000000000003')"));
        // Killed after the insert but before the commit, so only potvrd meets the lost connection.
        QVERIFY(QSqlQuery(ine).exec(QStringLiteral("KILL CONNECTION ") + id));
        try {
            transakcia.potvrd();
            QFAIL("the commit cannot succeed on a killed connection");
        } catch (const NeistyVysledokChyba &) {
        } catch (const SqlChyba &chyba) {
            QFAIL(qPrintable(QStringLiteral("a lost connection reported as a plain failure: ") + chyba.text()));
        }
    }
};

QTEST_MAIN(TestTransakcia)
#include "tst_transakcia.moc"
