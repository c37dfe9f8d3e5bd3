/*
 * Runs the numbered upgrade scripts from the shared db/upgrade folder against a species' database
 * and keeps the reached schema and view numbers in a single-row table. aktualizuj reads both
 * numbers and runs each newer script in number order, recording the number after each one. When
 * the view number lags behind, it then reloads all view files. Every statement goes through
 * DatabaseCreator's client calls, and a failure surfaces as ServerChyba.
 */
#include "core/AktualizaciaSchemy.h"

#include "core/Cesty.h"
#include "core/DatabaseCreator.h"
#include "core/SqlText.h"

#include <QDir>
#include <QFileInfo>

namespace {

struct Verzia
{
    int schemy = 1;
    int pohladov = 1;
};

QString tabulka(const QString &databaza)
{
    return QStringLiteral("`%1`.verzia_schemy").arg(databaza);
}

QString zalozenieTabulky(const QString &databaza)
{
    // CHECK (id = 1) keeps the table to one row, which the upsert in zapis relies on.
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (id tinyint NOT NULL DEFAULT 1 PRIMARY KEY CHECK (id = 1), "
                          "verzia int NOT NULL, verzia_pohladov int NOT NULL) ENGINE=InnoDB")
        .arg(tabulka(databaza));
}

// One run of the client at every start: the table is made here when missing, its empty state is version 1.
Verzia citaj(const AdresaServera &adresa, const QString &databaza)
{
    // Creation and read go in one client call. Both numbers come back joined by a blank, e.g. "3
    // 1", and an empty table reads as "1 1".
    const QStringList hodnoty = DatabaseCreator::hodnota(adresa, QStringLiteral(
        "%1; SELECT CONCAT_WS(' ', IFNULL(MAX(verzia), 1), IFNULL(MAX(verzia_pohladov), 1)) FROM %2")
        .arg(zalozenieTabulky(databaza), tabulka(databaza))).split(u' ');
    return {hodnoty.value(0).toInt(), hodnoty.value(1).toInt()};
}

void zapis(const AdresaServera &adresa, const QString &databaza, const Verzia &verzia)
{
    DatabaseCreator::prikaz(adresa, QStringLiteral(
        "INSERT INTO %1 (id, verzia, verzia_pohladov) VALUES (1, %2, %3) "
        "ON DUPLICATE KEY UPDATE verzia = VALUES(verzia), verzia_pohladov = VALUES(verzia_pohladov)")
        .arg(tabulka(databaza), SqlText::cislo(verzia.schemy), SqlText::cislo(verzia.pohladov)));
}

void spusti(const AdresaServera &adresa, const QString &databaza, const QString &subor, int verzia)
{
    try {
        DatabaseCreator::spustiSkript(adresa, databaza, subor);
    } catch (const ServerChyba &chyba) {
        throw ServerChyba(QStringLiteral("Databázu %1 sa nepodarilo aktualizovať na verziu %2 (súbor %3): %4\n"
                                         "Program sa ukončí; pri ďalšom spustení sa aktualizácia zopakuje.")
                              .arg(databaza, QString::number(verzia), QFileInfo(subor).fileName(), chyba.text()));
    }
}

} // namespace

QMap<int, QString> AktualizaciaSchemy::skripty()
{
    const QDir priecinok(Cesty::zdielaneSubory() + QStringLiteral("/db/upgrade"));
    QMap<int, QString> subory;
    for (const QString &subor : priecinok.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
        bool cislo = false;
        // Only a whole-number base name counts, keyed by that number: 002.sql becomes 2, while a
        // name like 002a.sql is skipped.
        const int verzia = QFileInfo(subor).completeBaseName().toInt(&cislo);
        if (cislo)
            subory.insert(verzia, priecinok.filePath(subor));
    }
    return subory;
}

int AktualizaciaSchemy::aktualnaVerzia()
{
    const QMap<int, QString> subory = skripty();
    return subory.isEmpty() ? 1 : subory.lastKey();
}

void AktualizaciaSchemy::zapisAktualnu(const AdresaServera &adresa, const QString &databaza)
{
    DatabaseCreator::prikaz(adresa, zalozenieTabulky(databaza));
    // Setting both numbers to the newest script means a fresh database runs neither scripts nor a
    // view reload at its next start.
    zapis(adresa, databaza, {aktualnaVerzia(), aktualnaVerzia()});
}

void AktualizaciaSchemy::aktualizuj(const AdresaServera &adresa, const QString &databaza)
{
    Verzia verzia = citaj(adresa, databaza);
    const QMap<int, QString> subory = skripty();
    // upperBound skips every script up to the recorded number: with 3 recorded and scripts 2 to 5,
    // only 4 and 5 run.
    for (auto it = subory.upperBound(verzia.schemy); it != subory.cend(); ++it) {
        spusti(adresa, databaza, it.value(), it.key());
        verzia.schemy = it.key();
        // Recording after each script lets a later failure restart from the first script not yet
        // recorded.
        zapis(adresa, databaza, verzia);
    }
    if (verzia.pohladov >= verzia.schemy)
        return;
    // Every view file replaces its view, so loading them all again is safe after a failure.
    for (const QString &subor : DatabaseCreator::pohlady())
        spusti(adresa, databaza, subor, verzia.schemy);
    verzia.pohladov = verzia.schemy;
    zapis(adresa, databaza, verzia);
}
