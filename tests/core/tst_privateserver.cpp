#include "core/DatabaseCreator.h"
#include "core/MessageService.h"
#include "core/PrivateServer.h"
#include "core/TDataModuleHlavny.h"
#include "support/TestDatabaza.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// The program's own server, in data folders of this test only.
class TestPrivateServer : public QObject
{
    Q_OBJECT

    // Inside the test run's data root, so the run stops whatever server a failed test leaves behind.
    QTemporaryDir m_koren{QDir(qEnvironmentVariable("ZOLVAN_DATA_ROOT", QDir::tempPath())).filePath(QStringLiteral("privateserver-XXXXXX"))};

    std::unique_ptr<TDataModuleHlavny> modul(const QString &druhzv)
    {
        auto dm = std::make_unique<TDataModuleHlavny>();
        dm->DataModuleCreate(TestDatabaza::iniSubor(druhzv));
        return dm;
    }

private slots:
    void initTestCase()
    {
        MessageService::nastavSkriptovane(true);
        qputenv("ZOLVAN_DATA_ROOT", QFile::encodeName(m_koren.path()));
    }

    void prvyStartZalozDatabazuDruhyProgramSaPripoji()
    {
        auto prvy = modul(QStringLiteral("2"));
        prvy->otvorSpojenie();
        const QString priecinok = m_koren.filePath(QStringLiteral("DaviroRo"));
        QVERIFY(QFile::exists(priecinok + QStringLiteral("/databaza/daviroro")));
        QCOMPARE(TestDatabaza::jednaHodnota(*prvy, QStringLiteral("SELECT COUNT(*) FROM FarlLic")), QStringLiteral("2"));
        QCOMPARE(TestDatabaza::jednaHodnota(*prvy, QStringLiteral("SELECT @@lower_case_table_names")), QStringLiteral("1"));
        QCOMPARE(TestDatabaza::jednaHodnota(*prvy, QStringLiteral("SELECT @@skip_networking")), QStringLiteral("1"));
        QVERIFY(TestDatabaza::jednaHodnota(*prvy, QStringLiteral("SELECT @@sql_mode")).contains(QStringLiteral("STRICT_TRANS_TABLES")));
        QVERIFY(QFile::exists(priecinok + QStringLiteral("/mysql.pid")));

        // A second copy joins the running server instead of starting another one on the folder.
        auto druhy = modul(QStringLiteral("2"));
        druhy->otvorSpojenie();
        prvy->vykonaj(QStringLiteral("INSERT INTO irpar (irpar_id, cisfarmy) VALUES (3, 'L21537')"));
        QCOMPARE(druhy->IrParCisFarmy(), QStringLiteral("L21537"));

        // The first copy ends while the second works: the server stays.
        prvy->zatvor();
        QCOMPARE(druhy->IrParCisFarmy(), QStringLiteral("L21537"));
        PrivateServer server(priecinok);
        QVERIFY(server.bezi());
        // The last copy shuts it down.
        druhy->zatvor();
        QVERIFY(!server.bezi());

        // The data outlive the server.
        auto dalsi = modul(QStringLiteral("2"));
        dalsi->otvorSpojenie();
        QCOMPARE(dalsi->IrParCisFarmy(), QStringLiteral("L21537"));
        dalsi->zatvor();
    }

    void serverMenovanyVKonfiguracii()
    {
        auto vlastny = modul(QStringLiteral("2"));
        vlastny->otvorSpojenie();
        const QString socket = vlastny->adresa().socket;

        // The INI names an existing server: the program uses it and never stops it.
        QFile ini(m_koren.filePath(QStringLiteral("existujuci.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[druh zvierat]\ndruhzv=2\n[databaza]\nsocket=%1\n").arg(socket).toUtf8());
        ini.close();
        TDataModuleHlavny menovany;
        menovany.DataModuleCreate(ini.fileName());
        QCOMPARE(menovany.adresa().socket, socket);
        menovany.otvorSpojenie();
        vlastny->zatvor();
        QCOMPARE(TestDatabaza::jednaHodnota(menovany, QStringLiteral("SELECT COUNT(*) FROM FarlLic")), QStringLiteral("2"));
        menovany.zatvor();
        PrivateServer server(m_koren.filePath(QStringLiteral("DaviroRo")));
        QVERIFY(server.bezi());
        server.zastav();
        QVERIFY(!server.bezi());

        // A named server that does not answer: the client's error, nothing started.
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QByteArrayLiteral("[druh zvierat]\ndruhzv=2\n[databaza]\nsocket=/nonexistent/mysql.sock\n"));
        ini.close();
        TDataModuleHlavny nedostupny;
        nedostupny.DataModuleCreate(ini.fileName());
        QVERIFY_THROWS_EXCEPTION(ServerChyba, nedostupny.otvorSpojenie());
        QVERIFY(!server.bezi());
    }

    void serverSaNespusti_data()
    {
        QTest::addColumn<QString>("pripad");
        QTest::newRow("priečinok nemožno založiť") << "priecinok";
        QTest::newRow("poškodený dátový priečinok") << "poskodeny";
        QTest::newRow("chýba program servera") << "program";
    }
    void serverSaNespusti()
    {
        QFETCH(QString, pripad);
        QTemporaryDir koren;
        QString priecinok = koren.filePath(QStringLiteral("druh"));
        const QByteArray cesta = qgetenv("PATH");
        if (pripad == QLatin1String("priecinok")) {
            QFile subor(koren.filePath(QStringLiteral("subor")));
            subor.open(QIODevice::WriteOnly);
            priecinok = subor.fileName() + QStringLiteral("/druh");
        } else if (pripad == QLatin1String("poskodeny")) {
            QDir().mkpath(priecinok + QStringLiteral("/databaza/mysql"));
            QFile poskodeny(priecinok + QStringLiteral("/databaza/ibdata1"));
            poskodeny.open(QIODevice::WriteOnly);
            poskodeny.write(QByteArray(4096, 'x'));
        } else {
            qputenv("PATH", "/nonexistent");
        }
        PrivateServer server(priecinok);
        try {
            server.spusti();
            QFAIL("the server must not start");
        } catch (const ServerChyba &chyba) {
            QVERIFY2(chyba.text().contains(priecinok), qPrintable(chyba.text()));
        }
        qputenv("PATH", cesta);
        QVERIFY(!server.bezi());
    }

    void dlhaCestaSocketu()
    {
        const QString dlhy = m_koren.filePath(QString(120, u'd'));
        PrivateServer server(dlhy);
        QVERIFY(server.adresa().socket.size() < 107);
        QVERIFY(server.adresa().socket.startsWith(QDir::tempPath()));
    }
};

QTEST_GUILESS_MAIN(TestPrivateServer)
#include "tst_privateserver.moc"
