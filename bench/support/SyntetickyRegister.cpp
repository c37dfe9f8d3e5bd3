/*
 * Helpers for the benchmarks: an offscreen environment, a synthetic register filled by set-based
 * INSERT ... SELECT statements over a number-sequence table, timing of one mariadb client process,
 * medians of repeated runs, and the process's peak memory from /proc. Every time is in
 * milliseconds, taken from QElapsedTimer nanoseconds.
 */
#include "support/SyntetickyRegister.h"

#include "core/ProcessRunner.h"
#include "core/VolbyKlienta.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <vector>

void SyntetickyRegister::pripravProstredie()
{
    // Windows never reach a display, so the benchmarks run without one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A data root that is already set is kept; the temporary one is used only when it is empty.
    if (qEnvironmentVariableIsEmpty("ZOLVAN_DATA_ROOT"))
        qputenv("ZOLVAN_DATA_ROOT", "/tmp/zolvan-bench");
}

void SyntetickyRegister::vytvor(TDataModuleHlavny &dm, int pocetFariem, int pocetZvierat, int pocetPohybov)
{
    // Emptying the four tables first lets every run start from the same state and reuse farm ids 1
    // to pocetFariem.
    for (const char *tabulka : {"FarlLic", "RegZv", "pohyby", "irpar"})
        dm.vykonaj(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabulka)));
    dm.vykonaj(QStringLiteral("INSERT INTO FarlLic (Farma_ID, CisFarmy, Nazov, Obec) "
                              "SELECT seq, CONCAT('S', LPAD(seq, 5, '0')), CONCAT('Farma ', seq), 'Detva' FROM seq_1_to_%1")
                   .arg(pocetFariem));
    // Animals go round-robin over farms: with 20 farms, seq 7 lands on farm 8. Every third animal
    // is '2', the rest '1'; birth dates step back one day per seq, wrapping after 3000 days.
    // JCCEHZ is seq padded to 12 digits, which the movements below reproduce.
    dm.vykonaj(QStringLiteral("INSERT INTO RegZv (Farma_ID, ZVStat, JCCEHZ, Pohlavie, DatNar, PL1, KodPKrvi, DruhProd) "
                              "SELECT 1 + seq MOD %1, 'SK', LPAD(seq, 12, '0'), IF(seq MOD 3 = 0, '2', '1'), "
                              "DATE_SUB('2026-12-01', INTERVAL seq MOD 3000 DAY), 'CI', '00', 'M' FROM seq_1_to_%2")
                   .arg(pocetFariem).arg(pocetZvierat));
    // The first pocetZvierat movements are event 1, one per animal; later blocks alternate 19 and
    // 18. With 100,000 animals, seq 150,000 gives DIV 1, odd, so 19, and seq 250,000 gives 18. The
    // animal wraps by (seq-1) MOD pocetZvierat + 1, and the farm formula matches RegZv: seq
    // 100,001 is animal 1 on farm 2, as in RegZv.
    dm.vykonaj(QStringLiteral("INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal, POCisFarmy, Pohlavie, DatumEvid) "
                              "SELECT 1 + (seq MOD %2) MOD %1, IF(seq <= %2, 1, IF((seq DIV %2) MOD 2 = 0, 18, 19)), 'SK', LPAD(1 + (seq - 1) MOD %2, 12, '0'), "
                              "DATE_SUB('2026-12-01', INTERVAL seq MOD 3000 DAY), 'A10001', '1', NOW() FROM seq_1_to_%3")
                   .arg(pocetFariem).arg(pocetZvierat).arg(pocetPohybov));
}

double SyntetickyRegister::casKlienta(const AdresaServera &adresa, const QString &databaza, const QStringList &prikazy)
{
    const VolbyKlienta volby(adresa);
    QStringList argumenty = volby.argumenty();
    // All statements go in one --execute joined by ';', so a single process start is timed with
    // them; batch mode without column names keeps the output to plain rows.
    argumenty << QStringLiteral("--batch")
              << QStringLiteral("--skip-column-names") << QStringLiteral("--execute=%1").arg(prikazy.join(u';')) << databaza;
    QElapsedTimer cas;
    cas.start();
    const Vysledok v = ProcessRunner::spusti(QStringLiteral("mariadb"), argumenty);
    // The time is taken before the success check, and a failed run ends the program instead of
    // returning a time.
    const double ms = cas.nsecsElapsed() / 1e6;
    if (!v.uspech())
        qFatal("mariadb: %s", qPrintable(v.chyba()));
    return ms;
}

// Each call of f is timed on its own, and the median is returned, so one slow run does not move
// the result.
double SyntetickyRegister::median(int pocet, const std::function<void()> &f)
{
    std::vector<double> casy;
    for (int i = 0; i < pocet; ++i) {
        QElapsedTimer cas;
        cas.start();
        f();
        casy.push_back(cas.nsecsElapsed() / 1e6);
    }
    return median(std::move(casy));
}

double SyntetickyRegister::median(std::vector<double> casy)
{
    std::sort(casy.begin(), casy.end());
    return casy[casy.size() / 2];
}

double SyntetickyRegister::casPoUpratani(const std::function<void()> &f)
{
    // The half-second pause lies outside the timed span.
    QThread::msleep(500);
    QElapsedTimer cas;
    cas.start();
    f();
    return cas.nsecsElapsed() / 1e6;
}

double SyntetickyRegister::spickovaPamatMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // VmHWM is the peak resident set in kB; dividing by 1024 gives MB. A missing file or no match
    // gives 0.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("VmHWM:\\s+(\\d+) kB")).match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toDouble() / 1024.0 : 0;
}
