// "Nastavenie OK" of the report of changes for a farm with 50,000 movements since its last
// report (300,000 in the register), against one hand-written SELECT returning the same lines
// run by the mariadb command-line client in the same run.
#include "core/AktualnaFarma.h"
#include "reports/PrikazyHlasenia.h"
#include "reports/TFormHlasenie.h"
#include "support/SyntetickyRegister.h"
#include "support/TestDatabaza.h"

#include <QApplication>
#include <QPushButton>
#include <QSqlRecord>
#include <QTest>
#include <QThread>

#include <cstdio>

namespace {

// The farm's reportable movements in report order, each followed by the line of its former ear
// tag, with every column of the prepared report: the numbering into lines and sheets of 20
// lines (a running count of second lines in the same window as the rank) and the header values.
// The window sorts only the columns the lines need; kodudal is reached by its key for each
// movement (its statistics on a fresh register would have it scanned for every movement).
const QString kRucnySelect = QStringLiteral(
    "SELECT m.id_pohybu, m.Farma_ID, 0, m.CisFarmy, IF(d.druhy, m.PovStat, m.ZVStat), IF(d.druhy, m.PovCEHZ, m.JCCEHZ), "
    "IF(d.druhy, '  ', m.Kod), m.Typ, m.PreHlasenie, m.EU, DATE_FORMAT(m.DatUdal, '%d      %m      %y'), m.MaStat, "
    "m.MaJCCEHZ, m.OtStat, m.OtJCCEHZ, m.PL1, m.PL2, m.PL3, m.PL4, m.KodPKrvi, m.DruhProd, 2 * m.poradie + d.druhy, "
    "m.riadok + d.druhy, (m.riadok + d.druhy - 1) DIV 20 + 1, (m.riadok + d.druhy - 1) MOD 20 + 1, "
    "DATE_FORMAT(CURDATE(), '%d. %m. %Y'), (SELECT 1 + COUNT(DISTINCT h.KOD) FROM hlaszmien h WHERE h.Farma_id = 1), "
    "m.DrICO, m.DatUdal "
    "FROM (SELECT p.id_pohybu, p.Farma_ID, p.ZVStat, p.JCCEHZ, p.PovStat, p.PovCEHZ, p.DatUdal, p.MaStat, p.MaJCCEHZ, "
    "        p.OtStat, p.OtJCCEHZ, p.PL1, p.PL2, p.PL3, p.PL4, p.KodPKrvi, p.DruhProd, k.Kod, k.Typ, k.PreHlasenie, t.EU, "
    "        f.CisFarmy, f.DrICO, ROW_NUMBER() OVER w AS poradie, "
    "        ROW_NUMBER() OVER w + SUM(COALESCE(TRIM(p.PovCEHZ), '') <> '') OVER w - (COALESCE(TRIM(p.PovCEHZ), '') <> '') AS riadok "
    "      FROM FarlLic f JOIN pohyby p ON p.Farma_ID = f.Farma_ID "
    "      STRAIGHT_JOIN kodudal k FORCE INDEX (PRIMARY) ON k.Udal_ID = p.Udal_ID "
    "      LEFT JOIN tabstat t ON t.KodSt = p.PoStat "
    "      WHERE f.Farma_ID = 1 AND p.DatumEvid BETWEEN '1899-12-30 00:00:00' AND NOW() AND COALESCE(p.Hlas, 0) <> 1 "
    "        AND k.Kod NOT IN ('00', '93', '97', '88', '71', '72', '73', '74') "
    "        AND NOT EXISTS (SELECT 1 FROM hlaszmien h WHERE h.id_pohybu = p.id_pohybu) "
    "      WINDOW w AS (ORDER BY p.DatUdal, p.id_pohybu)) m "
    "JOIN (SELECT 0 AS druhy UNION ALL SELECT 1) d ON d.druhy = 0 OR TRIM(m.PovCEHZ) <> '' "
    "ORDER BY m.poradie, d.druhy");

// Both deliver the same lines with the same values in the same order, or the comparison is void.
void overRovnakeRiadky(TDataModuleHlavny &dm)
{
    QSqlQuery program = dm.dotaz(QStringLiteral("SELECT * FROM Pohyby07Por02"));
    QSqlQuery klient = dm.dotaz(kRucnySelect);
    if (program.record().count() != klient.record().count())
        qFatal("columns: program %d, client %d", int(program.record().count()), int(klient.record().count()));
    for (int riadok = 1;; ++riadok) {
        const bool dalsi = program.next();
        if (dalsi != klient.next())
            qFatal("line %d is only in one of them", riadok);
        if (!dalsi)
            return;
        for (int i = 0; i < program.record().count(); ++i)
            if (program.value(i).toString() != klient.value(i).toString())
                qFatal("line %d, column %s: program '%s', client '%s'", riadok, qPrintable(program.record().fieldName(i)),
                       qPrintable(program.value(i).toString()), qPrintable(klient.value(i).toString()));
    }
}

// The register was just generated: for a while the server purges and flushes it, which would
// slow whichever side writes more. Both sides are measured on a settled server.
void pockajNaUpokojenie(TDataModuleHlavny &dm)
{
    const auto stav = [&dm](const char *premenna) {
        return TestDatabaza::jednaHodnota(dm, QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS "
                                                             "WHERE VARIABLE_NAME = '%1'").arg(QLatin1String(premenna)))
            .toLongLong();
    };
    for (int pokus = 0; pokus < 240; ++pokus) {
        if (stav("INNODB_HISTORY_LIST_LENGTH") < 100 && stav("INNODB_BUFFER_POOL_PAGES_DIRTY") < 100)
            return;
        QThread::msleep(250);
    }
}

// One more preparation statement by statement, to show where the time goes.
void vypisPrikazy(TDataModuleHlavny &dm)
{
    const auto obdobie = UrciObdobie(VolbaHlasenia{}, StavHlasenia{}, QDateTime::currentDateTime());
    for (const SqlPrikaz &prikaz : PrikazyHlasenia::priprava(*obdobie)) {
        const double ms = SyntetickyRegister::median(1, [&] { dm.vykonaj(prikaz); });
        std::printf("  %8.1f ms  %s\n", ms, qPrintable(prikaz.vysledok().simplified().left(60)));
    }
}

} // namespace

int main(int argc, char **argv)
{
    SyntetickyRegister::pripravProstredie();
    QApplication aplikacia(argc, argv);
    constexpr int kFarmy = 6, kZvierata = 100000, kPohyby = 300000, kOpakovania = 5;

    TDataModuleHlavny &dm = TestDatabaza::modul();
    SyntetickyRegister::vytvor(dm, kFarmy, kZvierata, kPohyby);
    // Every movement reportable (births, inclusions and deaths instead of moves between holders),
    // every 50th with a former ear tag; no report sent yet.
    dm.vykonaj(QStringLiteral("UPDATE pohyby SET Udal_ID = IF(Udal_ID = 18, 5, IF(Udal_ID = 19, 21, Udal_ID)), "
                              "PovStat = IF(id_pohybu MOD 50 = 0, 'AT', NULL), "
                              "PovCEHZ = IF(id_pohybu MOD 50 = 0, LPAD(id_pohybu, 12, '0'), NULL), DruhProd = 'M'"));
    dm.vykonaj(QStringLiteral("DELETE FROM hlaszmien"));
    dm.vykonaj(QStringLiteral("ANALYZE TABLE pohyby"));
    dm.UlozAktualnuFarmu(1, QStringLiteral("S00001"));
    const QString pocetPohybov = TestDatabaza::jednaHodnota(dm, QStringLiteral("SELECT COUNT(*) FROM pohyby WHERE Farma_ID=1"));

    AktualnaFarma farma;
    farma.nastav(1, QStringLiteral("S00001"), QStringLiteral("Farma 1"));
    TFormHlasenie okno(dm, farma);
    okno.show();

    pockajNaUpokojenie(dm);
    // One untimed run each warms the caches; then the two take turns, so that a load on the
    // machine falls on both alike.
    SyntetickyRegister::casKlienta(dm.adresa(), dm.druh().databaza, {kRucnySelect});
    QTest::mouseClick(okno.BitBtnOK, Qt::LeftButton);
    std::vector<double> casyKlienta;
    std::vector<double> casyProgramu;
    for (int i = 0; i < kOpakovania; ++i) {
        casyKlienta.push_back(SyntetickyRegister::casKlienta(dm.adresa(), dm.druh().databaza, {kRucnySelect}));
        casyProgramu.push_back(SyntetickyRegister::median(1, [&] { QTest::mouseClick(okno.BitBtnOK, Qt::LeftButton); }));
    }
    const double klient = SyntetickyRegister::median(casyKlienta);
    const double program = SyntetickyRegister::median(casyProgramu);
    overRovnakeRiadky(dm);
    const QString riadky = TestDatabaza::jednaHodnota(dm, QStringLiteral("SELECT COUNT(*) FROM Pohyby07Por02"));

    std::printf("farm: %s movements since its last report; %s report lines, the same lines and values from both; "
                "median of %d runs\n",
                qPrintable(pocetPohybov), qPrintable(riadky), kOpakovania);
    std::printf("client, one hand-written SELECT:    %8.1f ms\n", klient);
    std::printf("\"Nastavenie OK\" (prepare + grid):   %8.1f ms   ratio %.2f (target <= 1.5, under 2000 ms)\n", program,
                program / klient);
    vypisPrikazy(dm);
    return 0;
}
