/*
 * Sets up the real database that tests run against and gives them small helpers to work on it.
 * modul keeps one open data module per species for the whole test process. The first time a
 * species is asked for, modul makes sure a data root is set in ZOLVAN_DATA_ROOT and switches
 * message boxes to scripted mode. It then writes an INI file, rebuilds the database and
 * reconnects. vycistiRegister, pridajZviera and jednaHodnota then work on such a module through
 * plain SQL. The INI files live in one temporary directory that lasts as long as the process.
 */
#include "support/TestDatabaza.h"

#include "core/DatabaseCreator.h"
#include "core/MessageService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

// An unset or empty ZOLVAN_DATA_ROOT is set here, in the process environment, to a folder under
// the system temp path, so every later reader in this process sees the same folder.
QString pripravKorenDat()
{
    QByteArray koren = qgetenv("ZOLVAN_DATA_ROOT");
    if (koren.isEmpty()) {
        koren = QFile::encodeName(QDir::tempPath() + QStringLiteral("/zolvan-test-data"));
        qputenv("ZOLVAN_DATA_ROOT", koren);
    }
    return QFile::decodeName(koren);
}

QTemporaryDir &docasnyPriecinok()
{
    // Function-local static, made on first use; QTemporaryDir removes the directory and the INI
    // files in it when the program ends.
    static QTemporaryDir priecinok;
    return priecinok;
}

} // namespace

QString TestDatabaza::iniSubor(const QString &druhzv, const QString &verzia, const QString &datum)
{
    // Numbers the files test1.ini, test2.ini and so on, so each call writes its own file and paths
    // handed out earlier still point at their own contents.
    static int poradie = 0;
    const QString cesta = docasnyPriecinok().filePath(QStringLiteral("test%1.ini").arg(++poradie));
    QFile subor(cesta);
    subor.open(QIODevice::WriteOnly);
    subor.write(QStringLiteral("[druh zvierat]\ndruhzv=%1\n[verzia programu]\nverzia=%2\n[datum verzie]\ndatumverzie=%3\n")
                    .arg(druhzv, verzia, datum).toUtf8());
    return cesta;
}

TDataModuleHlavny &TestDatabaza::modul(bool ovce)
{
    // Keyed by the ovce flag, so there are at most two modules; each lives until the post routine
    // clears the map.
    static std::map<bool, std::unique_ptr<TDataModuleHlavny>> moduly;
    auto &dm = moduly[ovce];
    if (!dm) {
        // operator[] has just inserted the key, so the size is 1 only when the first species is
        // being created, and the routine is registered once.
        if (moduly.size() == 1)  // close while the application and its SQL drivers still exist
            qAddPostRoutine([] { moduly.clear(); });
        pripravKorenDat();
        // Switched on before the module exists, so messages raised while it is created and the
        // database rebuilt are handled the scripted way too.
        MessageService::nastavSkriptovane(true);
        dm = std::make_unique<TDataModuleHlavny>();
        // The INI's druhzv is "1" for sheep and "2" otherwise.
        dm->DataModuleCreate(iniSubor(ovce ? QStringLiteral("1") : QStringLiteral("2")));
        dm->otvorSpojenie();
        // The rebuild goes through the connection opened just before; the module then closes it
        // and connects again, in that order.
        DatabaseCreator::zalozZnova(dm->adresa(), dm->druh().databaza, ovce);
        dm->zatvor();
        dm->otvorSpojenie();
    }
    return *dm;
}

void TestDatabaza::vycistiRegister(TDataModuleHlavny &dm)
{
    for (const char *tabulka : {"RegZv", "pohyby", "vlastnik", "irpar"})
        dm.vykonaj(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabulka)));
}

void TestDatabaza::pridajZviera(TDataModuleHlavny &dm, const QString &stat, const QString &cislo,
                                const QVariant &farmaId, const QString &pohlavie)
{
    // Named bindings; a null QVariant for farmaId stores NULL in Farma_ID, which the tests use for
    // an animal with no farm.
    SqlPrikaz prikaz(QStringLiteral("INSERT INTO RegZv (Farma_ID, ZVStat, JCCEHZ, Pohlavie) VALUES (:f, :s, :c, :p)"));
    prikaz.nastav(QStringLiteral("f"), farmaId);
    prikaz.nastav(QStringLiteral("s"), stat);
    prikaz.nastav(QStringLiteral("c"), cislo);
    prikaz.nastav(QStringLiteral("p"), pohlavie);
    dm.vykonaj(prikaz);
}

QString TestDatabaza::jednaHodnota(TDataModuleHlavny &dm, const QString &sql)
{
    QSqlQuery q = dm.dotaz(sql);
    // Only the first column of the first row counts; no row gives an empty QString, and so does a
    // NULL value through toString.
    return q.next() ? q.value(0).toString() : QString();
}
