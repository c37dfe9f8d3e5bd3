/*
 * Drives the mariadb command-line client as a child process to run single statements, read single
 * values and load whole SQL files. It uses these calls to build a species' database from the
 * shared db folder. Every call passes the connection options from VolbyKlienta, utf8mb4, and
 * RelaciaServera's session setting as the init command. zalozZnova runs the files under a marker
 * table and drops the whole database on any ServerChyba. zalozAkChyba inspects information_schema
 * in one query and recreates the database only when that check fails.
 */
#include "core/DatabaseCreator.h"

#include "core/AktualizaciaSchemy.h"
#include "core/Cesty.h"
#include "core/ProcessRunner.h"
#include "core/RelaciaServera.h"
#include "core/SqlText.h"
#include "core/VolbyKlienta.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kZnackaZakladania = QStringLiteral("zolvan_zakladanie");

Vysledok klient(const AdresaServera &adresa, const QStringList &dalsie, const QString &stdinSubor = {})
{
    const VolbyKlienta volby(adresa);
    const QStringList argumenty = volby.argumenty()
        << QStringLiteral("--default-character-set=utf8mb4")
        << QStringLiteral("--init-command=%1").arg(RelaciaServera::nastavenie()) << dalsie;
    return ProcessRunner::spusti(QStringLiteral("mariadb"), argumenty, stdinSubor);
}

void overSubory(const QStringList &subory)
{
    for (const QString &subor : subory)
        if (!QFileInfo(subor).isReadable())
            throw ServerChyba(QStringLiteral("Súbor programu %1 %2; bez neho sa databáza nedá založiť.")
                                  .arg(subor, QFileInfo::exists(subor) ? QStringLiteral("sa nedá čítať")
                                                                        : QStringLiteral("chýba")));
}

} // namespace

QString DatabaseCreator::hodnota(const AdresaServera &adresa, const QString &sql)
{
    // --batch with --skip-column-names leaves only the data, and trimmed() strips the trailing
    // newline, so a COUNT comes back as e.g. "0".
    const Vysledok v = klient(adresa, {QStringLiteral("--batch"), QStringLiteral("--skip-column-names"),
                                       QStringLiteral("--execute=%1").arg(sql)});
    if (!v.uspech())
        throw ServerChyba(v.chyba());
    return v.vystup.trimmed();
}

void DatabaseCreator::prikaz(const AdresaServera &adresa, const QString &sql)
{
    const Vysledok v = klient(adresa, {QStringLiteral("--execute=%1").arg(sql)});
    if (!v.uspech())
        throw ServerChyba(v.chyba());
}

QStringList DatabaseCreator::pohlady()
{
    const QDir priecinok(Cesty::zdielaneSubory() + QStringLiteral("/db/views"));
    QStringList subory;
    for (const QString &pohlad : priecinok.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        subory << priecinok.filePath(pohlad);
    return subory;
}

QStringList DatabaseCreator::skripty(bool ovce)
{
    const QString db = Cesty::zdielaneSubory() + QStringLiteral("/db/");
    const QString druh = db + (ovce ? QStringLiteral("ovce/") : QStringLiteral("kozy/"));
    // The order matters: schema first, then the views, the common code lists, the species code
    // lists, farmy.sql and the species' farllic.sql.
    return QStringList{db + QStringLiteral("schema.sql")} + pohlady()
           + QStringList{db + QStringLiteral("ciselniky.sql"), druh + QStringLiteral("ciselniky.sql"),
                         db + QStringLiteral("farmy.sql"), druh + QStringLiteral("farllic.sql")};
}

bool DatabaseCreator::existuje(const AdresaServera &adresa, const QString &databaza)
{
    return hodnota(adresa, QStringLiteral("SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME=%1")
                               .arg(SqlText::text(databaza))) != QLatin1String("0");
}

void DatabaseCreator::spustiSkript(const AdresaServera &adresa, const QString &databaza, const QString &subor)
{
    // The database name is the client's positional argument, so the file's statements run inside
    // that database.
    const Vysledok v = klient(adresa, {databaza}, subor);
    if (!v.uspech())
        throw ServerChyba(QStringLiteral("%1: %2").arg(subor, v.chyba()));
}

void DatabaseCreator::zalozZnova(const AdresaServera &adresa, const QString &databaza, bool ovce)
{
    const QStringList subory = skripty(ovce);
    // Every file is checked before anything is dropped, so a missing file leaves an existing
    // database untouched.
    overSubory(subory);
    // Drop, create and the marker table go in one call, so the marker exists before any file runs.
    prikaz(adresa, QStringLiteral("DROP DATABASE IF EXISTS `%1`; CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci; "
                                  "CREATE TABLE `%1`.`%2` (zaciatok DATETIME) ENGINE=InnoDB")
                       .arg(databaza, kZnackaZakladania));
    try {
        for (const QString &subor : subory)
            spustiSkript(adresa, databaza, subor);
        // The version row is written before the marker goes, so a finished database also carries
        // its version numbers.
        AktualizaciaSchemy::zapisAktualnu(adresa, databaza);
        prikaz(adresa, QStringLiteral("DROP TABLE `%1`.`%2`").arg(databaza, kZnackaZakladania));
    } catch (const ServerChyba &) {
        // A failure in any file, in the version write or in the marker drop removes the half-built
        // database before the error is rethrown.
        prikaz(adresa, QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(databaza));
        throw;
    }
}

void DatabaseCreator::zalozAkChyba(const AdresaServera &adresa, const QString &databaza, bool ovce)
{
    // One row: whether the database exists, its tables, and whether the marker is among them.
    const QString stav = hodnota(adresa, QStringLiteral(
        "SELECT CONCAT_WS(' ', (SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME=%1), "
        "(SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA=%1), "
        "(SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA=%1 AND TABLE_NAME=%2))")
        .arg(SqlText::text(databaza), SqlText::text(kZnackaZakladania)));
    const QStringList pocty = stav.split(u' ');
    // Finished means three counts with the database present, at least one table and no marker.
    // Example: "1 25 0" keeps the database, while "1 25 1" or "0 0 0" recreates it.
    const bool hotova = pocty.size() == 3 && pocty.at(0) != QLatin1String("0") && pocty.at(1) != QLatin1String("0")
                        && pocty.at(2) == QLatin1String("0");
    if (!hotova)
        zalozZnova(adresa, databaza, ovce);
}
