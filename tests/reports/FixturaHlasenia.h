/*
 * Shared data for the report tests: farm and event ids, a movement record with defaults, and
 * helpers that empty the tables and insert movements. A test calls vycisti first, then pridaj once
 * per movement, changing only the Pohyb fields that matter to it. cislo formats animal numbers the
 * same way as the owner tests.
 */
#pragma once

#include "support/TestDatabaza.h"

#include <QSqlQuery>
#include <QString>

// Movements of the sheep farms 3 (S45218) and 7 as the report of changes reads them.
namespace FixturaHlasenia {

constexpr int kFarma = 3;
constexpr int kInaFarma = 7;
inline const QString kCisFarmy = QStringLiteral("S45218");

// Udal_ID of the sheep codes the fixtures use.
constexpr int kNarodenie = 2;        // "02"
constexpr int kUhyn = 21;            // "41"
constexpr int kImportSamca = 34;     // "81"
constexpr int kOdsun00 = 19;         // "00" departure
constexpr int kDocasnaFarma = 24;    // "71"
constexpr int kZrusenie97 = 16;      // "97" arrival

// Every field has a default, so a test sets only the fields it varies.
struct Pohyb
{
    int udalost = kNarodenie;
    QString cislo;
    QString datUdal = QStringLiteral("2026-03-05");
    QString datumEvid = QStringLiteral("2026-03-10 10:00:00");
    int farma = kFarma;
    int hlas = 0;
    // When non-empty, pridaj stores it with PovStat and PoStat set to "AT"; when empty, all three
    // become NULL.
    QString povCehz = {};       // a former ear tag from Austria
    QString druhProd = QStringLiteral("M");
    // Bound as given, so an empty string is stored as an empty string and not as NULL.
    QString poCisFarmy = {};
    QString oVlastnik = {};
};

// The farms' registers and reports emptied, irpar naming farm 3.
inline void vycisti(TDataModuleHlavny &dm)
{
    TestDatabaza::vycistiRegister(dm);
    for (const char *tabulka : {"hlaszmien", "presun", "pohybypom", "pohyby03por01", "pohyby06por01", "pohyby09por01"})
        dm.vykonaj(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabulka)));
    // Dropped rather than emptied, so a test that needs this table has to create it.
    dm.vykonaj(QStringLiteral("DROP TABLE IF EXISTS Pohyby07Por02"));
    // Removes a trigger a test may have left behind.
    dm.vykonaj(QStringLiteral("DROP TRIGGER IF EXISTS farllic_zlyha"));
    // Clears HlasOd and HlasDo on every FarlLic row.
    dm.vykonaj(QStringLiteral("UPDATE FarlLic SET HlasOd = NULL, HlasDo = NULL"));
    dm.vykonaj(QStringLiteral("INSERT INTO irpar (IRPar_ID, CisFarmy) VALUES (3, 'S45218')"));
}

inline int pridaj(TDataModuleHlavny &dm, const Pohyb &p)
{
    SqlPrikaz prikaz(QStringLiteral(
        "INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal, DatumEvid, Hlas, PovStat, PovCEHZ, DruhProd, "
        "MaStat, MaJCCEHZ, PL1, KodPKrvi, POCisFarmy, OVlastnik, PoStat) "
        "VALUES (:f, :u, 'SK', :c, :d, :e, :h, :ps, :pc, :dp, 'SK', '000000000050', 'CI', '00', :po, :ov, :pst)"));
    prikaz.nastav(QStringLiteral("f"), p.farma);
    prikaz.nastav(QStringLiteral("u"), p.udalost);
    prikaz.nastav(QStringLiteral("c"), p.cislo);
    prikaz.nastav(QStringLiteral("d"), p.datUdal);
    prikaz.nastav(QStringLiteral("e"), p.datumEvid);
    prikaz.nastav(QStringLiteral("h"), p.hlas);
    prikaz.nastav(QStringLiteral("ps"), p.povCehz.isEmpty() ? QVariant() : QVariant(QStringLiteral("AT")));
    prikaz.nastav(QStringLiteral("pc"), p.povCehz.isEmpty() ? QVariant() : QVariant(p.povCehz));
    prikaz.nastav(QStringLiteral("dp"), p.druhProd);
    prikaz.nastav(QStringLiteral("po"), p.poCisFarmy);
    prikaz.nastav(QStringLiteral("ov"), p.oVlastnik);
    prikaz.nastav(QStringLiteral("pst"), p.povCehz.isEmpty() ? QVariant() : QVariant(QStringLiteral("AT")));
    dm.vykonaj(prikaz);
    // Returns the new row's id, read by LAST_INSERT_ID on the same module right after the insert.
    return TestDatabaza::jednaHodnota(dm, QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
}

inline QString cislo(int n)
{
    return QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0'));
}

} // namespace FixturaHlasenia
