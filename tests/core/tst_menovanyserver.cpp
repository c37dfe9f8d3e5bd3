/*
 * Tests how the program behaves on a MariaDB server it did not start, which it finds through the
 * socket written into a generated INI file. Each such server gets its data directory from a
 * PrivateServer that is started and stopped once. The server is then run as a separate mariadbd
 * process with extra settings, and each folder is recorded so cleanupTestCase can stop it. One
 * case expects start-up to be refused when table names are case-sensitive. The others share one
 * server with backslash escapes off, ANSI quotes and latin1 defaults, and check that texts written
 * through the program and through a client script come back unchanged.
 */
#include "core/DatabaseCreator.h"
#include "core/MessageService.h"
#include "core/PrivateServer.h"
#include "core/ProcessRunner.h"
#include "core/TDataModuleHlavny.h"
#include "core/TFormUvodny.h"
#include "support/TestDatabaza.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <pwd.h>
#include <unistd.h>

using TestDatabaza::jednaHodnota;

// A server named in the INI keeps its own settings; the program's sessions must not depend on them.
class TestMenovanyServer : public QObject
{
    Q_OBJECT

    // Inside the test run's data root, so the run stops whatever server a failed test leaves behind.
    QTemporaryDir m_koren{QDir(qEnvironmentVariable("ZOLVAN_DATA_ROOT", QDir::tempPath())).filePath(QStringLiteral("menovanyserver-XXXXXX"))};
    // Folder of each server spustiServer sets up, recorded before the start is tried, so
    // cleanupTestCase stops it even when a test fails midway.
    QStringList m_servery;
    // Address of the shared server without backslash escapes. It stays empty until the first test
    // needs that server, and every later row and test then reuse it, so only one such server runs.
    std::optional<AdresaServera> m_bezEscapovania;

    // A server such as a holder might run: a data directory set up by the program's own
    // server, then started with the settings given.
    bool spustiServer(const QString &meno, const QStringList &nastavenia, AdresaServera &adresa)
    {
        // The program's own server only lays out the folder and prepares the data directory;
        // starting and stopping it once leaves that directory ready for the mariadbd started by
        // hand below.
        PrivateServer server(m_koren.filePath(meno));
        m_servery << m_koren.filePath(meno);
        server.spusti();
        server.zastav();
        const passwd *pouzivatel = getpwuid(getuid());
        // --no-defaults keeps the machine's option files from adding settings, and
        // --skip-networking leaves the socket as the only way in, which is all the INI names. The
        // pid file and socket are the PrivateServer's own paths, so a PrivateServer on the folder
        // can later find and stop this process.
        const QStringList argumenty{QStringLiteral("--no-defaults"),
                                    QStringLiteral("--datadir=%1").arg(server.datovyPriecinok()),
                                    QStringLiteral("--socket=%1").arg(server.adresa().socket),
                                    QStringLiteral("--pid-file=%1").arg(server.suborPid()),
                                    QStringLiteral("--log-error=%1").arg(server.suborLogu()),
                                    QStringLiteral("--user=%1").arg(QString::fromLocal8Bit(pouzivatel->pw_name)),
                                    QStringLiteral("--skip-networking")};
        qint64 pid = 0;
        // The address is filled in before the start is tried, so the caller gets it even when the
        // start fails.
        adresa = server.adresa();
        // spustiNaPozadi only launches the process; the wait polls bezi for up to 30000 ms, so
        // true means the server answers, not merely that mariadbd was launched. The caller's
        // settings come after the fixed ones.
        return ProcessRunner::spustiNaPozadi(QStringLiteral("mariadbd"), argumenty + nastavenia, &pid)
            && QTest::qWaitFor([&server] { return server.bezi(); }, 30000);
    }

    bool spustiServerBezEscapovania()
    {
        // Later calls reuse the running server; after a failed start m_bezEscapovania stays empty
        // and the next call tries again.
        if (m_bezEscapovania)
            return true;
        AdresaServera adresa;
        // lower_case_table_names=1 matches what the start-up check demands, so the sql_mode and
        // the latin1 defaults are the only settings here that stray from the program's own server.
        if (!spustiServer(QStringLiteral("bezescapovania"),
                          {QStringLiteral("--lower-case-table-names=1"), QStringLiteral("--sql-mode=NO_BACKSLASH_ESCAPES,ANSI_QUOTES"),
                           QStringLiteral("--character-set-server=latin1"), QStringLiteral("--collation-server=latin1_swedish_ci")},
                          adresa))
            return false;
        m_bezEscapovania = adresa;
        return true;
    }

    QString iniSServerom(const AdresaServera &adresa)
    {
        // The same file is truncated and rewritten on each call, so it names only the last server
        // passed in.
        const QString cesta = m_koren.filePath(QStringLiteral("menovany.ini"));
        QFile ini(cesta);
        ini.open(QIODevice::WriteOnly | QIODevice::Truncate);
        ini.write(QStringLiteral("[druh zvierat]\ndruhzv=1\n[databaza]\nsocket=%1\n").arg(adresa.socket).toUtf8());
        return cesta;
    }

private slots:
    void initTestCase()
    {
        // Scripted messages are recorded instead of shown, so a refusal during start-up waits for
        // no click.
        MessageService::nastavSkriptovane(true);
    }

    void cleanupTestCase()
    {
        // A fresh PrivateServer on each recorded folder also reaches the servers started by hand,
        // because they were given that folder's pid file and socket.
        for (const QString &priecinok : std::as_const(m_servery))
            PrivateServer(priecinok).zastav();
    }

    void serverSRozlisovanimVelkostiPismenSaOdmietne()
    {
        AdresaServera adresa;
        // lower_case_table_names=0 makes table names case-sensitive, which is the setting the
        // start must reject.
        QVERIFY(spustiServer(QStringLiteral("rozlisuje"), {QStringLiteral("--lower-case-table-names=0")}, adresa));
        const QString ini = iniSServerom(adresa);
        TDataModuleHlavny dm;
        // Creating the data module opens nothing yet; the refusal is expected only at FormCreate.
        dm.DataModuleCreate(ini);
        // The splash window's first database access is where the start-up meets the server.
        TFormUvodny uvodne(dm, ini);
        try {
            uvodne.FormCreate();
            QFAIL("the server must be refused");
        } catch (const ServerChyba &chyba) {
            QCOMPARE(chyba.text(), QStringLiteral("Databázový server má nastavenie lower_case_table_names = 0; program potrebuje "
                                                  "hodnotu 1, lebo príkazy používajú názvy tabuliek v rôznej veľkosti písmen."));
        }
        // After the refusal no connection is left open.
        QVERIFY(!dm.jeOtvorene());
        // Refused before anything was created on it.
        QVERIFY(!DatabaseCreator::existuje(adresa, dm.druh().databaza));
    }

    void textyPrezijuServerBezEscapovania_data()
    {
        QTest::addColumn<QString>("text");
        // Apostrophes, backslashes, a statement separator and a comment marker together: with
        // NO_BACKSLASH_ESCAPES a backslash is an ordinary character, so any mismatch between how
        // the text is escaped and how the session reads it would change or cut the stored value.
        QTest::newRow("apostrof a spätná lomka") << QStringLiteral("O'Brien \\' C:\\TULMA\\ \\\\ ; --");
        // A trailing backslash is the case that would swallow the closing quote if the session
        // read backslash escapes while the text was escaped another way.
        QTest::newRow("spätná lomka na konci") << QStringLiteral("Hont\\");
        // Letters outside latin1 show that the server's latin1 defaults do not reach the
        // connection.
        QTest::newRow("diakritika") << QStringLiteral("Čerešňa Ľubovňa ťažký ňufák ä ô Ž");
    }
    void textyPrezijuServerBezEscapovania()
    {
        QFETCH(QString, text);
        QVERIFY(spustiServerBezEscapovania());
        TDataModuleHlavny dm;
        // Every row uses the same server and database, so vlastnik is emptied first and the
        // single-row checks below see only this row's text.
        dm.DataModuleCreate(iniSServerom(*m_bezEscapovania));
        QVERIFY_THROWS_NO_EXCEPTION(dm.otvorSpojenie());
        dm.vykonaj(QStringLiteral("DELETE FROM vlastnik"));
        // The text goes in as the :nazov parameter, so its escaping is left to SqlPrikaz.
        SqlPrikaz zapis(QStringLiteral("INSERT INTO vlastnik (ICO_RC, PNazov) VALUES ('12345678', :nazov)"));
        zapis.nastav(QStringLiteral("nazov"), text);
        dm.vykonaj(zapis);
        QCOMPARE(jednaHodnota(dm, QStringLiteral("SELECT PNazov FROM vlastnik")), text);
        // The text, escaped again in the WHERE clause, must match the stored value exactly once.
        SqlPrikaz hladanie(QStringLiteral("SELECT COUNT(*) FROM vlastnik WHERE PNazov=:nazov"));
        hladanie.nastav(QStringLiteral("nazov"), text);
        QCOMPARE(jednaHodnota(dm, hladanie.vysledok()), QStringLiteral("1"));

        // The server keeps its own mode; the session has strict mode without it.
        QVERIFY(jednaHodnota(dm, QStringLiteral("SELECT @@GLOBAL.sql_mode")).contains(QStringLiteral("NO_BACKSLASH_ESCAPES")));
        // ANSI_QUOTES would turn double-quoted strings into identifiers, so the session must drop
        // it as well as NO_BACKSLASH_ESCAPES.
        const QString rezim = jednaHodnota(dm, QStringLiteral("SELECT @@SESSION.sql_mode"));
        QVERIFY2(rezim.contains(QStringLiteral("STRICT_TRANS_TABLES")) && !rezim.contains(QStringLiteral("NO_BACKSLASH_ESCAPES"))
                     && !rezim.contains(QStringLiteral("ANSI_QUOTES")),
                 qPrintable(rezim));
        // The connection's character sets are utf8mb4 even though the server defaults to latin1.
        QCOMPARE(jednaHodnota(dm, QStringLiteral("SELECT CONCAT_WS(' ', @@character_set_client, @@character_set_connection, "
                                                 "@@character_set_results)")),
                 QStringLiteral("utf8mb4 utf8mb4 utf8mb4"));
        dm.zatvor();
    }

    // The shipped code lists and the restored dumps are run by the command-line client,
    // whose session must read backslash escapes and Slovak letters the same way.
    void skriptKlientaNaServeriBezEscapovania()
    {
        QVERIFY(spustiServerBezEscapovania());
        TDataModuleHlavny dm;
        dm.DataModuleCreate(iniSServerom(*m_bezEscapovania));
        QVERIFY_THROWS_NO_EXCEPTION(dm.otvorSpojenie());
        // A code-list row read back with its Slovak letters intact shows the lists loaded into
        // this database were read with the right character set.
        QCOMPARE(jednaHodnota(dm, QStringLiteral("SELECT Popis FROM kodudal WHERE Udal_ID=10")),
                 QStringLiteral("39 Oprava evidovaných údajov"));

        QFile skript(m_koren.filePath(QStringLiteral("vlastnik.sql")));
        QVERIFY(skript.open(QIODevice::WriteOnly));
        skript.write("DELETE FROM vlastnik;\nINSERT INTO vlastnik (ICO_RC, PNazov) VALUES ('12345678', 'O\\'Brien C:\\\\TULMA \"Hont\" Šahy');\n");
        skript.close();
        // The script runs through the command-line client on the named database, so the client's
        // own session mode decides how the escapes are read.
        QVERIFY_THROWS_NO_EXCEPTION(DatabaseCreator::spustiSkript(*m_bezEscapovania, dm.druh().databaza, skript.fileName()));
        QCOMPARE(jednaHodnota(dm, QStringLiteral("SELECT PNazov FROM vlastnik")), QStringLiteral("O'Brien C:\\TULMA \"Hont\" Šahy"));
        dm.zatvor();
    }
};

QTEST_MAIN(TestMenovanyServer)
#include "tst_menovanyserver.moc"
