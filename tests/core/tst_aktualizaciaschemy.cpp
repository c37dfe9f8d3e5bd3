/*
 * Tests the database schema upgrade. Each test builds a scratch database from an older schema and
 * views script with a few of the holder's rows. It then upgrades that database and compares it
 * with a newly created database through information_schema, the holder's rows and the recorded
 * versions. ChybnySkript points the program's shared directory at a temporary copy of the upgrade
 * scripts with one failing script added, and restores the environment variable when it is
 * destroyed. The scratch database is dropped when the test case ends.
 */
#include "core/AktualizaciaSchemy.h"
#include "core/DatabaseCreator.h"
#include "core/SqlText.h"
#include "core/TDataModuleHlavny.h"
#include "support/TestDatabaza.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Name of the scratch database. It is inserted unquoted into SQL and dropped in cleanupTestCase.
const QString kStara = QStringLiteral("aktualizacia_test");

// Structure of a database in information_schema, schema name left out so two databases compare.
const char *const kStruktura[][2] = {
    {"tabuľky a pohľady", "SELECT TABLE_NAME, TABLE_TYPE, ENGINE, CREATE_OPTIONS FROM information_schema.TABLES "
                          "WHERE TABLE_SCHEMA=%1 ORDER BY 1"},
    {"stĺpce", "SELECT TABLE_NAME, COLUMN_NAME, ORDINAL_POSITION, COLUMN_TYPE, IS_NULLABLE, COLUMN_DEFAULT, EXTRA "
               "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA=%1 ORDER BY 1, 3"},
    {"indexy", "SELECT TABLE_NAME, INDEX_NAME, NON_UNIQUE, SEQ_IN_INDEX, COLUMN_NAME FROM information_schema.STATISTICS "
               "WHERE TABLE_SCHEMA=%1 ORDER BY 1, 2, 4"},
};

// The holder's rows: movements and the archives of issued documents.
const char *const kUdaje =
    "SELECT 'pohyby', id_pohybu, Farma_ID, JCCEHZ, DatUdal, DatumEvid FROM %1.pohyby UNION ALL "
    "SELECT 'presun', id_pohybu, Farma_id, REG_CISLO_ZV, DATUM_UD, KOD FROM %1.presun UNION ALL "
    "SELECT 'hlaszmien', id_pohybu, Farma_id, REG_CISLO_ZV, DATUM_UD, KOD FROM %1.hlaszmien ORDER BY 1, 2";

// Each row becomes its values joined with '|', with NULL written out so that it differs from an
// empty string.
QStringList riadky(const QString &sql)
{
    QSqlQuery q = TestDatabaza::modul().dotaz(sql);
    QStringList vysledok;
    while (q.next()) {
        QStringList hodnoty;
        for (int i = 0; i < q.record().count(); ++i)
            hodnoty << (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
        vysledok << hodnoty.join(u'|');
    }
    return vysledok;
}

// All three structure queries in turn. The database name goes in as an SQL string literal for
// TABLE_SCHEMA.
QStringList struktura(const QString &databaza)
{
    QStringList vysledok;
    for (const auto &dotaz : kStruktura)
        vysledok += riadky(QString::fromLatin1(dotaz[1]).arg(SqlText::text(databaza)));
    return vysledok;
}

QStringList udaje()
{
    // The holder's rows of the scratch database, in the order kUdaje sorts them.
    return riadky(QString::fromLatin1(kUdaje).arg(kStara));
}

QString verzia(const QString &databaza)
{
    // Gives "verzia verzia_pohladov". For a current database both are aktualnaVerzia, which is
    // what m_aktualna holds.
    return TestDatabaza::jednaHodnota(TestDatabaza::modul(), QStringLiteral(
        "SELECT CONCAT_WS(' ', verzia, verzia_pohladov) FROM `%1`.verzia_schemy").arg(databaza));
}

// The program's shared files with the upgrade scripts and one more that fails, for the life of the object.
class ChybnySkript
{
public:
    // The original value of the variable is saved first so that the destructor can put it back.
    explicit ChybnySkript(const char *obsah) : m_povodne(qgetenv("ZOLVAN_SHARE_DIR"))
    {
        // Every upgrade script is copied, so the temporary directory has the full upgrade path
        // plus the new script.
        QDir().mkpath(m_zdielane.filePath(QStringLiteral("db/upgrade")));
        for (const QString &subor : AktualizaciaSchemy::skripty())
            QFile::copy(subor, m_zdielane.filePath(QStringLiteral("db/upgrade/") + QFileInfo(subor).fileName()));
        // The failing script takes the version after the current one. For example, a current
        // version of 12 gives 013.sql.
        m_verzia = AktualizaciaSchemy::aktualnaVerzia() + 1;
        QFile skript(m_zdielane.filePath(QStringLiteral("db/upgrade/") + meno()));
        skript.open(QIODevice::WriteOnly);
        skript.write(obsah);
        skript.close();
        // The variable changes only after all files are written, so an upgrade never sees a
        // half-filled directory.
        qputenv("ZOLVAN_SHARE_DIR", m_zdielane.path().toUtf8());
    }
    ~ChybnySkript() { qputenv("ZOLVAN_SHARE_DIR", m_povodne); }

    // The version is padded with zeros to three digits: 7 gives "007.sql".
    QString meno() const { return QStringLiteral("%1.sql").arg(m_verzia, 3, 10, QLatin1Char('0')); }
    QString zaciatokSpravy(const QString &databaza) const
    {
        // Only the start of the message is fixed; the server's own error text follows it, so the
        // tests use startsWith.
        return QStringLiteral("Databázu %1 sa nepodarilo aktualizovať na verziu %2 (súbor %3):")
            .arg(databaza, QString::number(m_verzia), meno());
    }

private:
    // Deleted with the object, together with the copied scripts.
    QTemporaryDir m_zdielane;
    QByteArray m_povodne;
    int m_verzia = 0;
};

} // namespace

class TestAktualizaciaSchemy : public QObject
{
    Q_OBJECT

    AdresaServera m_adresa;
    // Name of the test module's database, created new from the shipped files and used as the model
    // of the current schema.
    QString m_nova;
    // The expected verzia() of an up-to-date database: the current version written twice.
    QString m_aktualna;

    // A database as the previous release left it, with a few of the holder's rows.
    void zalozStaru()
    {
        // Drops and recreates the scratch database so every test starts from the same old state.
        TDataModuleHlavny &dm = TestDatabaza::modul();
        dm.vykonaj(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(kStara));
        dm.vykonaj(QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci").arg(kStara));
        // Both scripts are test data from the older schema.
        for (const char *subor : {"data/schema-9803b08.sql", "data/pohlady-9803b08.sql"})
            DatabaseCreator::spustiSkript(m_adresa, kStara, QFINDTESTDATA(subor));
        // Two pohyby rows, one presun row and two hlaszmien rows: the five rows checked before the
        // upgrade.
        for (const char *prikaz : {
                 "INSERT INTO %1.pohyby (id_pohybu, Farma_ID, ZVStat, JCCEHZ, Udal_ID, DatUdal, DatumEvid) VALUES "
                 "(7, 1, 'SK', '000000000017', 1, '2024-03-01', '2024-03-02 08:00:00'), "
                 "(9, 2, 'SK', '000000000019', 2, '2024-04-01', '2024-04-03 09:30:00')",
                 "INSERT INTO %1.presun (id_pohybu, Farma_id, REG_CISLO_ZV, DATUM_UD, KOD) VALUES "
                 "(7, 1, '000000000017', '01.03.2024', 'P1')",
                 "INSERT INTO %1.hlaszmien (id_pohybu, Farma_id, REG_CISLO_ZV, DATUM_UD, KOD) VALUES "
                 "(9, 2, '000000000019', '01.04.2024', 'H1'), (7, 1, '000000000017', '01.03.2024', 'H2')"})
            dm.vykonaj(QString::fromLatin1(prikaz).arg(kStara));
    }

private slots:
    void initTestCase()
    {
        TDataModuleHlavny &dm = TestDatabaza::modul();
        m_adresa = dm.adresa();
        m_nova = dm.druh().databaza;
        m_aktualna = QStringLiteral("%1 %1").arg(AktualizaciaSchemy::aktualnaVerzia());
    }

    void novaDatabazaMaAktualnuVerziu()
    {
        QVERIFY(AktualizaciaSchemy::aktualnaVerzia() > 1);
        QCOMPARE(verzia(m_nova), m_aktualna);
    }

    void aktualizaciaDosiahneNovuSchemu_data()
    {
        // One row per structure query, named by its label.
        QTest::addColumn<int>("dotaz");
        for (int i = 0; i < int(std::size(kStruktura)); ++i)
            QTest::newRow(kStruktura[i][0]) << i;
    }

    // The upgraded database stands as a newly created one in every table, view, column and index.
    void aktualizaciaDosiahneNovuSchemu()
    {
        QFETCH(int, dotaz);
        // Each row builds the old database again, so the rows do not depend on each other.
        zalozStaru();
        const QStringList predtym = udaje();
        QCOMPARE(predtym.size(), 5);
        AktualizaciaSchemy::aktualizuj(m_adresa, kStara);
        const QString sql = QString::fromLatin1(kStruktura[dotaz][1]);
        // The same query runs against both databases. The schema name is not selected, so matching
        // rows compare equal.
        QCOMPARE(riadky(sql.arg(SqlText::text(kStara))), riadky(sql.arg(SqlText::text(m_nova))));
        // The upgrade leaves the holder's rows as they were.
        QCOMPARE(udaje(), predtym);
        QCOMPARE(verzia(kStara), m_aktualna);
    }

    void opakovanie_data()
    {
        // The version pair written into the record before the second run.
        QTest::addColumn<QString>("zapisanaVerzia");
        QTest::addColumn<bool>("skriptZnova");
        QTest::addColumn<bool>("pohladyZnova");
        const QString aktualna = QString::number(AktualizaciaSchemy::aktualnaVerzia());
        // A current record makes the second run do nothing, so the marks below survive.
        QTest::newRow("aktuálna: nič sa nespustí") << m_aktualna << false << false;
        // A record of 1 1 makes the run take the script and the views again.
        QTest::newRow("skript prerušený pred zápisom: skript aj pohľady znova") << QStringLiteral("1 1") << true << true;
        // The script version is current and the views version is 1, so only the views are loaded.
        QTest::newRow("pohľady neobnovené: len pohľady") << aktualna + QStringLiteral(" 1") << false << true;
    }

    // A run does again only what the record does not show as done, and keeps the holder's rows.
    void opakovanie()
    {
        QFETCH(QString, zapisanaVerzia);
        QFETCH(bool, skriptZnova);
        QFETCH(bool, pohladyZnova);
        zalozStaru();
        // The first run brings the database up to date, so the marks are placed on the current
        // schema.
        AktualizaciaSchemy::aktualizuj(m_adresa, kStara);
        TDataModuleHlavny &dm = TestDatabaza::modul();
        // Marks: a working row the script drops, a view that only loading the views brings back.
        dm.vykonaj(QStringLiteral("INSERT INTO %1.pohyby03por01 (id_pohybu) VALUES (7)").arg(kStara));
        dm.vykonaj(QStringLiteral("DROP VIEW %1.pohyby07por01").arg(kStara));
        // Splits the pair, such as "1 1", into the two columns of the record.
        const QStringList zapis = zapisanaVerzia.split(u' ');
        dm.vykonaj(QStringLiteral("UPDATE %1.verzia_schemy SET verzia=%2, verzia_pohladov=%3")
                       .arg(kStara, zapis.at(0), zapis.at(1)));
        const QStringList udajePredtym = udaje();

        AktualizaciaSchemy::aktualizuj(m_adresa, kStara);
        QCOMPARE(udaje(), udajePredtym);
        QCOMPARE(verzia(kStara), m_aktualna);
        // Zero rows means the script ran again, one means the working table was left alone.
        QCOMPARE(TestDatabaza::jednaHodnota(dm, QStringLiteral("SELECT COUNT(*) FROM %1.pohyby03por01").arg(kStara)),
                 skriptZnova ? QStringLiteral("0") : QStringLiteral("1"));
        // The view exists again only if the views were loaded.
        QCOMPARE(TestDatabaza::jednaHodnota(dm, QStringLiteral("SELECT COUNT(*) FROM information_schema.VIEWS WHERE "
                                                               "TABLE_SCHEMA=%1 AND TABLE_NAME='pohyby07por01'")
                                                    .arg(SqlText::text(kStara))),
                 pohladyZnova ? QStringLiteral("1") : QStringLiteral("0"));
        // After the views are loaded, the whole structure matches the new database.
        if (pohladyZnova)
            QCOMPARE(struktura(kStara), struktura(m_nova));
    }

    // A script that fails names itself in the message and is not recorded, so the next start runs it again.
    void chybaSkriptuSaNezapise()
    {
        zalozStaru();
        // Brings the database up to date first, so the failing script is the only step left.
        AktualizaciaSchemy::aktualizuj(m_adresa, kStara);
        // The first statement can succeed, the second names a missing table and fails.
        const ChybnySkript chybny("ALTER TABLE pohyby ADD COLUMN Skuska int;\nALTER TABLE neexistuje ADD COLUMN Skuska int;\n");
        QString sprava;
        try {
            AktualizaciaSchemy::aktualizuj(m_adresa, kStara);
        } catch (const ServerChyba &chyba) {
            sprava = chyba.text();
        }
        QVERIFY2(sprava.startsWith(chybny.zaciatokSpravy(kStara)), qPrintable(sprava));
        // The record still shows the current version, so the failed script is not marked done.
        QCOMPARE(verzia(kStara), m_aktualna);
    }

    // Opening the register runs the upgrade; its failure stops the opening with the message.
    void chybaZastaviOtvorenie()
    {
        // The failing script is made before the module opens, so the upgrade on opening meets it.
        const ChybnySkript chybny("ALTER TABLE neexistuje ADD COLUMN Skuska int;\n");
        TDataModuleHlavny dm;
        dm.DataModuleCreate(TestDatabaza::iniSubor(QStringLiteral("1")));
        QString sprava;
        try {
            dm.otvorSpojenie();
        } catch (const ServerChyba &chyba) {
            sprava = chyba.text();
        }
        // The message names the test module's database, the one this module opens.
        QVERIFY2(sprava.startsWith(chybny.zaciatokSpravy(m_nova)), qPrintable(sprava));
        // After the failure the connection is left closed.
        QVERIFY(!dm.jeOtvorene());
        // The database keeps its recorded version.
        QCOMPARE(verzia(m_nova), m_aktualna);
    }

    void cleanupTestCase()
    {
        // Removes the scratch database left by the last test.
        TestDatabaza::modul().vykonaj(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(kStara));
    }
};

QTEST_MAIN(TestAktualizaciaSchemy)
#include "tst_aktualizaciaschemy.moc"
