/*
 * Tests the server the program starts for itself in a data folder under ZOLVAN_DATA_ROOT.
 * initTestCase points that root at a temporary directory, so every folder belongs to this run. The
 * cases follow the server's lifetime: the first copy of the program creates the folder and
 * database, later copies join it, and the last copy to close stops it. A server named in the INI
 * is used but not stopped, a failed start names the folder, and files and socket are the owner's
 * alone. A missing schema file fails the start, and no spawned command line carries the password.
 * Environment variables a case changes are put back after the step that needs them.
 */
#include "core/Cesty.h"
#include "core/DatabaseCreator.h"
#include "core/MessageService.h"
#include "core/PrivateServer.h"
#include "core/ProcesyServera.h"
#include "core/ProcessRunner.h"
#include "core/TDataModuleHlavny.h"
#include "core/UcetDatabazy.h"
#include "support/TestDatabaza.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// Modes of everything under the folder that anyone but the owner may use.
QStringList pristupneInym(const QString &priecinok)
{
    // Gathers the folder and everything beneath it, hidden and system entries included, and keeps
    // each path whose mode grants any group or other bit; an empty list means only the owner has
    // access.
    QStringList najdene;
    QDirIterator it(priecinok, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    // The folder itself is added first because the iterator yields only its contents.
    QStringList cesty{priecinok};
    while (it.hasNext())
        cesty << it.next();
    const auto ine = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                     | QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const QString &cesta : std::as_const(cesty)) {
        const QFileInfo info(cesta);
        // A socket's own mode means nothing behind a folder nobody else may enter.
        if ((info.isFile() || info.isDir()) && (info.permissions() & ine))
            najdene << cesta;
    }
    return najdene;
}

} // namespace

// The program's own server, in data folders of this test only.
class TestPrivateServer : public QObject
{
    Q_OBJECT

    // Inside the test run's data root, so the run stops whatever server a failed test leaves behind.
    QTemporaryDir m_koren{QDir(qEnvironmentVariable("ZOLVAN_DATA_ROOT", QDir::tempPath())).filePath(QStringLiteral("privateserver-XXXXXX"))};

    // Each call builds a separate data module from the test INI for the given druhzv, one copy of
    // the program; it connects only at otvorSpojenie.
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
        // Set once the QTemporaryDir exists, so every folder the program derives from the root
        // lands inside it and is removed with it.
        qputenv("ZOLVAN_DATA_ROOT", QFile::encodeName(m_koren.path()));
    }

    void prvyStartZalozDatabazuDruhyProgramSaPripoji()
    {
        // For druhzv 2 the checks below expect the folder DaviroRo and the database daviroro
        // inside it.
        auto prvy = modul(QStringLiteral("2"));
        prvy->otvorSpojenie();
        const QString priecinok = m_koren.filePath(QStringLiteral("DaviroRo"));
        QVERIFY(QFile::exists(priecinok + QStringLiteral("/databaza/daviroro")));
        // Two FarlLic rows show the new database was filled at creation, not just created empty.
        QCOMPARE(TestDatabaza::jednaHodnota(*prvy, QStringLiteral("SELECT COUNT(*) FROM FarlLic")), QStringLiteral("2"));
        QCOMPARE(TestDatabaza::jednaHodnota(*prvy, QStringLiteral("SELECT @@lower_case_table_names")), QStringLiteral("1"));
        // skip_networking is 1, so the server answers on its socket only.
        QCOMPARE(TestDatabaza::jednaHodnota(*prvy, QStringLiteral("SELECT @@skip_networking")), QStringLiteral("1"));
        QVERIFY(TestDatabaza::jednaHodnota(*prvy, QStringLiteral("SELECT @@sql_mode")).contains(QStringLiteral("STRICT_TRANS_TABLES")));
        QVERIFY(QFile::exists(priecinok + QStringLiteral("/mysql.pid")));

        // A second copy joins the running server instead of starting another one on the folder.
        auto druhy = modul(QStringLiteral("2"));
        druhy->otvorSpojenie();
        // A row written through the first copy is read through the second, so both are on the same
        // server.
        prvy->vykonaj(QStringLiteral("INSERT INTO irpar (irpar_id, cisfarmy) VALUES (3, 'L21537')"));
        QCOMPARE(druhy->IrParCisFarmy(), QStringLiteral("L21537"));

        // The first copy ends while the second works: the server stays.
        prvy->zatvor();
        QCOMPARE(druhy->IrParCisFarmy(), QStringLiteral("L21537"));
        // A fresh PrivateServer on the folder checks the process independently of either module.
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
        // The program's own server is now named by its socket in an INI, as if it belonged to
        // someone else.
        const QString socket = vlastny->adresa().socket;

        // The INI names an existing server: the program uses it and never stops it.
        QFile ini(m_koren.filePath(QStringLiteral("existujuci.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[druh zvierat]\ndruhzv=2\n[databaza]\nsocket=%1\n").arg(socket).toUtf8());
        ini.close();
        TDataModuleHlavny menovany;
        menovany.DataModuleCreate(ini.fileName());
        // With a socket in the INI the module takes that address as written.
        QCOMPARE(menovany.adresa().socket, socket);
        menovany.otvorSpojenie();
        // vlastny closes while the named connection is open. The query still works, and after
        // menovany closes the server is still up, because a module on a named server does not stop
        // it.
        vlastny->zatvor();
        QCOMPARE(TestDatabaza::jednaHodnota(menovany, QStringLiteral("SELECT COUNT(*) FROM FarlLic")), QStringLiteral("2"));
        menovany.zatvor();
        PrivateServer server(m_koren.filePath(QStringLiteral("DaviroRo")));
        QVERIFY(server.bezi());
        // Stopped by hand, so the second half starts with no server running.
        server.zastav();
        QVERIFY(!server.bezi());

        // A named server that does not answer: the client's error, nothing started.
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A socket in a folder that does not exist: opening must throw ServerChyba and must not
        // start the DaviroRo server either.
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
        // Each row breaks a different step of the start: a folder that cannot be made, a data
        // folder with unusable content, and a server program that cannot be found.
        QTest::newRow("priečinok nemožno založiť") << "priecinok";
        QTest::newRow("poškodený dátový priečinok") << "poskodeny";
        QTest::newRow("chýba program servera") << "program";
    }
    void serverSaNespusti()
    {
        QFETCH(QString, pripad);
        // A local temporary directory keeps these broken folders out of m_koren.
        QTemporaryDir koren;
        QString priecinok = koren.filePath(QStringLiteral("druh"));
        const QByteArray cesta = qgetenv("PATH");
        if (pripad == QLatin1String("priecinok")) {
            // A plain file stands where the parent folder should be, so the path beneath it cannot
            // be created.
            QFile subor(koren.filePath(QStringLiteral("subor")));
            subor.open(QIODevice::WriteOnly);
            priecinok = subor.fileName() + QStringLiteral("/druh");
        } else if (pripad == QLatin1String("poskodeny")) {
            // The data folder exists with a mysql folder and an ibdata1 of 4096 'x' bytes, which
            // the server cannot start from.
            QDir().mkpath(priecinok + QStringLiteral("/databaza/mysql"));
            QFile poskodeny(priecinok + QStringLiteral("/databaza/ibdata1"));
            poskodeny.open(QIODevice::WriteOnly);
            poskodeny.write(QByteArray(4096, 'x'));
        } else {
            // With PATH pointing nowhere, programs looked up by name are not found.
            qputenv("PATH", "/nonexistent");
        }
        PrivateServer server(priecinok);
        try {
            server.spusti();
            QFAIL("the server must not start");
        } catch (const ServerChyba &chyba) {
            // Whatever the cause, the error text must contain the folder.
            QVERIFY2(chyba.text().contains(priecinok), qPrintable(chyba.text()));
        }
        qputenv("PATH", cesta);
        QVERIFY(!server.bezi());
    }

    // Only the owner reaches the server and its files: folders and files are the owner's alone
    // (the socket too, also when a long path moves it to the temporary folder), and no
    // statement reads or writes a file of the server's choosing.
    void lenVlastnikMaPristup_data()
    {
        QTest::addColumn<QString>("priecinok");
        QTest::addColumn<bool>("socketVPriecinku");
        QTest::newRow("socket v priečinku druhu") << QStringLiteral("kratky") << true;
        // 120 characters make the socket path too long to sit in the folder, so the server's
        // socket moves to the temporary folder; the short name keeps it inside the folder.
        QTest::newRow("socket v dočasnom priečinku") << QString(120, u'd') << false;
    }
    void lenVlastnikMaPristup()
    {
        QFETCH(QString, priecinok);
        QFETCH(bool, socketVPriecinku);
        PrivateServer server(m_koren.filePath(priecinok));
        const QString socket = server.adresa().socket;
        const QFileInfo priecinokSocketu(QFileInfo(socket).absolutePath());
        // A Unix socket address holds at most 108 bytes including the terminating zero, so the
        // path must stay below that.
        QVERIFY(QFile::encodeName(socket).size() < 108);
        // The socket must sit in the server folder exactly when the row says so.
        QCOMPARE(priecinokSocketu.filePath() == server.priecinok(), socketVPriecinku);
        QVERIFY(server.spusti());
        QVERIFY(server.bezi());

        QCOMPARE(pristupneInym(server.priecinok()), QStringList());
        // Wherever the socket lies, its folder must be the current user's and grant nothing to
        // anyone else.
        QCOMPARE(priecinokSocketu.ownerId(), ::getuid());
        QCOMPARE(pristupneInym(priecinokSocketu.filePath()), QStringList());

        // A plain Qt connection under the program's account, not a data module, so the server's
        // file settings and the account's privileges are checked directly.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("pristup"));
        {
            db.setHostName(QStringLiteral("localhost"));
            db.setConnectOptions(QStringLiteral("UNIX_SOCKET=%1").arg(socket));
            db.setUserName(UcetDatabazy::meno());
            db.setPassword(UcetDatabazy::heslo());
            QVERIFY2(db.open(), qPrintable(db.lastError().text()));
            QSqlQuery q(db);
            // secure_file_priv must be the server's files folder, LOAD_FILE outside it must give
            // NULL, and no account may hold the FILE privilege.
            QVERIFY(q.exec(QStringLiteral("SELECT @@secure_file_priv, LOAD_FILE('/etc/passwd') IS NULL, "
                                          "(SELECT COUNT(*) FROM information_schema.USER_PRIVILEGES WHERE PRIVILEGE_TYPE='FILE')")));
            QVERIFY(q.next());
            QCOMPARE(QDir::cleanPath(q.value(0).toString()), server.priecinokSuborov());
            QCOMPARE(q.value(1).toInt(), 1);
            QCOMPARE(q.value(2).toInt(), 0);
            const QString vystup = server.priecinokSuborov() + QStringLiteral("/vystup.txt");
            // Even inside the allowed folder the write must fail, because without FILE privilege
            // the account cannot use INTO OUTFILE.
            QVERIFY(!q.exec(QStringLiteral("SELECT 'x' INTO OUTFILE '%1'").arg(vystup)));
            QVERIFY(!QFile::exists(vystup));
            db.close();
        }
        // The handle is dropped before removeDatabase so Qt has no connection still in use under
        // that name.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("pristup"));
        server.zastav();
        QVERIFY(!server.bezi());
        // After the stop no server process remains on the data folder.
        QVERIFY(ProcesyServera::naPriecinku(server.datovyPriecinok()).isEmpty());
    }

    void chybajuciSuborProgramu()
    {
        QTemporaryDir zdielane;
        // A copy of the shared db folder without schema.sql, pointed to by ZOLVAN_SHARE_DIR, gives
        // an installation missing just that file.
        QVERIFY(QDir().mkpath(zdielane.filePath(QStringLiteral("db"))));
        for (const QString &subor : QDir(Cesty::zdielaneSubory() + QStringLiteral("/db")).entryList(QDir::Files))
            if (subor != QLatin1String("schema.sql"))
                QVERIFY(QFile::copy(Cesty::zdielaneSubory() + QStringLiteral("/db/") + subor, zdielane.filePath(QStringLiteral("db/")) + subor));
        const QByteArray povodne = qgetenv("ZOLVAN_SHARE_DIR");
        qputenv("ZOLVAN_SHARE_DIR", QFile::encodeName(zdielane.path()));
        const QByteArray koren = qgetenv("ZOLVAN_DATA_ROOT");
        // A separate data root makes this start create a new DaviroRo folder instead of reusing
        // one whose database already exists.
        qputenv("ZOLVAN_DATA_ROOT", QFile::encodeName(m_koren.filePath(QStringLiteral("bezschemy"))));
        auto dm = modul(QStringLiteral("2"));
        // The root is restored as soon as the module is built; the later check on
        // bezschemy/DaviroRo expects the module to keep the folder it derived at creation.
        qputenv("ZOLVAN_DATA_ROOT", koren);
        try {
            dm->otvorSpojenie();
            QFAIL("the start must fail");
        } catch (const ServerChyba &chyba) {
            // The error names the missing file by its full path, followed by " chýba".
            QVERIFY2(chyba.text().contains(zdielane.filePath(QStringLiteral("db/schema.sql")) + QStringLiteral(" chýba")),
                     qPrintable(chyba.text()));
        }
        qputenv("ZOLVAN_SHARE_DIR", povodne);
        // The server this start started is stopped again.
        PrivateServer server(m_koren.filePath(QStringLiteral("bezschemy/DaviroRo")));
        QVERIFY(!server.bezi());
        QVERIFY(ProcesyServera::naPriecinku(server.datovyPriecinok()).isEmpty());
    }

    // Neither the program's tools nor its server carry the password on their command lines:
    // the client reads it from an option file only the owner can read.
    void hesloNieJeNaPrikazovomRiadku()
    {
        // permissions() sets the User bits when the current user owns the file, so read and write
        // for the owner appear in both forms, and nothing else is allowed.
        const auto lenVlastnik = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
        QList<SpustenyProces> spustene;
        QStringList naProcesoch;
        QList<QFileDevice::Permissions> volbyKlienta;
        // The observer sees each process ProcessRunner starts. Its /proc cmdline is read at once,
        // while the process may still be running, and each --defaults-file option file is checked
        // for its mode.
        ProcessRunner::nastavPozorovatela([&](const SpustenyProces &p) {
            spustene << p;
            QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(p.pid));
            if (cmdline.open(QIODevice::ReadOnly))
                naProcesoch << QString::fromLocal8Bit(cmdline.readAll());
            for (const QString &a : p.argumenty)
                if (a.startsWith(QLatin1String("--defaults-file=")))
                    volbyKlienta << QFileInfo(a.section(u'=', 1)).permissions();
        });
        const QByteArray koren = qgetenv("ZOLVAN_DATA_ROOT");
        // A separate data root makes the module install a new data folder, so the install tool is
        // among the programs seen.
        qputenv("ZOLVAN_DATA_ROOT", QFile::encodeName(m_koren.filePath(QStringLiteral("heslo"))));
        auto dm = modul(QStringLiteral("2"));
        qputenv("ZOLVAN_DATA_ROOT", koren);
        dm->otvorSpojenie();
        // The same server named in the configuration: the creation of a database goes through the client.
        DatabaseCreator::zalozZnova(dm->adresa(), QStringLiteral("heslo_test"), false);
        dm->vykonaj(QStringLiteral("DROP DATABASE heslo_test"));
        // The observer is cleared before any check, so a failed check leaves no callback holding
        // references to these locals.
        ProcessRunner::nastavPozorovatela({});

        QStringList programy;
        for (const SpustenyProces &p : std::as_const(spustene)) {
            programy << p.program;
            // The arguments as ProcessRunner passed them are searched too, which covers processes
            // whose /proc entry was gone before it could be read.
            naProcesoch << p.argumenty.join(u' ');
        }
        for (const QString &text : std::as_const(naProcesoch)) {
            QVERIFY2(!text.contains(UcetDatabazy::heslo()), qPrintable(text));
            // The word password in any letter case is refused too, so no --password option appears
            // even with a different value.
            QVERIFY2(!text.contains(QLatin1String("password"), Qt::CaseInsensitive), qPrintable(text));
        }
        // removeDuplicates keeps first occurrences, so the comparison also fixes the order:
        // install tool, server, then client.
        programy.removeDuplicates();
        QCOMPARE(programy, (QStringList{"mariadb-install-db", "mariadbd", "mariadb"}));
        QVERIFY(!volbyKlienta.isEmpty());
        for (const QFileDevice::Permissions prava : std::as_const(volbyKlienta))
            QCOMPARE(prava, lenVlastnik);
        PrivateServer server(m_koren.filePath(QStringLiteral("heslo/DaviroRo")));
        QCOMPARE(QFileInfo(server.suborVolieb()).permissions(), lenVlastnik);
        // Closing the only module stops the server it started.
        dm->zatvor();
        QVERIFY(!server.bezi());
    }
};

QTEST_GUILESS_MAIN(TestPrivateServer)
#include "tst_privateserver.moc"
