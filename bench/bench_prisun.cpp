// Saving 1,000 arrivals one after another, each in its own transaction, through the save of
// the new-arrival window, against the same statements run by the mariadb command-line client
// with a commit after each arrival, in one process.
#include "arrivals/KontrolaZvierata.h"
#include "arrivals/UlozeniePrisunu.h"
#include "core/ProcessRunner.h"
#include "core/VolbyKlienta.h"
#include "support/SyntetickyRegister.h"
#include "support/TestDatabaza.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kPrisuny = 1000;
constexpr int kOpakovania = 5;
constexpr int kFarma = 3;

// Lambs of one birth: each a new animal with parents, breeds and a production type.
QList<TPrisun> jahnata(const UdalostPrisunu &narodenie)
{
    QList<TPrisun> prisuny;
    for (int i = 1; i <= kPrisuny; ++i) {
        TPrisun p;
        p.Udal_ID = narodenie.udalId;
        p.DatUdal = QDate(2026, 3, 10);
        TZviera &z = p.Zviera;
        z.ZVStat = QStringLiteral("SK");
        z.JCCEHZ = QStringLiteral("%1").arg(100000 + i, 12, 10, QLatin1Char('0'));
        z.LUC = QString::number(i % 1000);
        z.Pohlavie = QStringLiteral("2");
        z.DatNar = p.DatUdal;
        z.PL1 = QStringLiteral("CI");
        z.PL2 = QStringLiteral("ZV");
        z.KodPKrvi = QStringLiteral("02");
        z.DruhProd = QStringLiteral("M");
        z.OtStat = QStringLiteral("SK");
        z.OtJCCEHZ = QStringLiteral("000000000800");
        z.MaStat = QStringLiteral("SK");
        z.MaJCCEHZ = QStringLiteral("000000000900");
        z.DatOznacenia = p.DatUdal;
        prisuny.append(p);
    }
    return prisuny;
}

// One run on an emptied register, in milliseconds. The server first finishes purging the
// deleted rows, which would otherwise run against the measured statements.
double behNaPrazdnomRegistri(TDataModuleHlavny &dm, const std::function<void()> &f)
{
    TestDatabaza::vycistiRegister(dm);
    return SyntetickyRegister::casPoUpratani(f);
}

} // namespace

int main(int argc, char **argv)
{
    SyntetickyRegister::pripravProstredie();
    QCoreApplication aplikacia(argc, argv);
    TDataModuleHlavny &dm = TestDatabaza::modul();
    const UdalostPrisunu narodenie = *ZoznamUdalostiPrisunu::nacitaj(dm).podlaKodu(QStringLiteral("01"));
    const UdajeUlozenia udaje{kFarma, narodenie, StavRegistra::NieJeVRegistri, true};
    const QList<TPrisun> prisuny = jahnata(narodenie);
    UlozeniePrisunu ulozenie(dm);

    // The client's script: exactly the statements of the save, one transaction per arrival.
    QTemporaryDir priecinok;
    const QString skript = priecinok.filePath(QStringLiteral("prisuny.sql"));
    {
        QFile subor(skript);
        if (!subor.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(skript));
        for (const TPrisun &p : prisuny) {
            subor.write("START TRANSACTION;\n");
            for (const SqlPrikaz &prikaz : ulozenie.prikazy(p, udaje))
                subor.write((prikaz.vysledok() + QStringLiteral(";\n")).toUtf8());
            subor.write("COMMIT;\n");
        }
    }
    const VolbyKlienta volby(dm.adresa());
    const QStringList argumenty = volby.argumenty() << dm.druh().databaza;

    // The two take turns, so that a load on the machine falls on both alike.
    std::vector<double> casyKlienta;
    std::vector<double> casyProgramu;
    int riadkyKlienta = 0;
    int riadkyProgramu = 0;
    const auto pocetRiadkov = [&dm] {
        return TestDatabaza::jednaHodnota(dm, QStringLiteral("SELECT COUNT(*) FROM RegZv")).toInt();
    };
    for (int i = 0; i < kOpakovania; ++i) {
        casyKlienta.push_back(behNaPrazdnomRegistri(dm, [&] {
            const Vysledok v = ProcessRunner::spusti(QStringLiteral("mariadb"), argumenty, skript);
            if (!v.uspech())
                qFatal("mariadb: %s", qPrintable(v.chyba()));
        }));
        riadkyKlienta = pocetRiadkov();
        casyProgramu.push_back(behNaPrazdnomRegistri(dm, [&] {
            for (const TPrisun &p : prisuny)
                ulozenie.uloz(p, udaje);
        }));
        riadkyProgramu = pocetRiadkov();
    }
    const double klient = SyntetickyRegister::median(casyKlienta);
    const double program = SyntetickyRegister::median(casyProgramu);

    std::printf("arrivals %d (register rows: client %d, program %d), median of %d runs\n", kPrisuny, riadkyKlienta,
                riadkyProgramu, kOpakovania);
    std::printf("mariadb client, one process:   %8.1f ms\n", klient);
    std::printf("save of the arrival window:    %8.1f ms   ratio %.2f (target <= 1.5)\n", program, program / klient);
    return 0;
}
