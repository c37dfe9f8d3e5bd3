// The owner assignment on a farm of 10,000 animals without an owner: "Všetky zvieratá  > > >"
// and then "&Zapíš majiteľa vybraným zvieratám" for all of them, against the same statements
// run by the mariadb command-line client in one transaction, in the same run.
#include "core/ProcessRunner.h"
#include "core/VolbyKlienta.h"
#include "owners/PriradenieMajitela.h"
#include "owners/TFormZvieraMajitel.h"
#include "support/SyntetickyRegister.h"
#include "support/TestDatabaza.h"
#include "widgets/PoleDatumu.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/VyberZvierat.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kZvierata = 10000;
constexpr int kPohyby = 20000;
constexpr int kOpakovania = 5;
constexpr int kFarma = 1;

// One run on a farm whose animals have no owner yet, prepared, in milliseconds. The server
// first finishes purging the rows of the previous run, which would otherwise run against the
// measured statements.
double behBezMajitelov(TDataModuleHlavny &dm, const std::function<void()> &priprava, const std::function<void()> &f)
{
    dm.vykonaj(QStringLiteral("UPDATE RegZv SET Vlastnik_ID=0"));
    dm.vykonaj(QStringLiteral("DELETE FROM pohyby WHERE Udal_ID=10"));
    priprava();
    return SyntetickyRegister::casPoUpratani(f);
}

int pocet(TDataModuleHlavny &dm, const QString &sql)
{
    return TestDatabaza::jednaHodnota(dm, sql).toInt();
}

} // namespace

int main(int argc, char **argv)
{
    SyntetickyRegister::pripravProstredie();
    QApplication aplikacia(argc, argv);
    TDataModuleHlavny &dm = TestDatabaza::modul();
    SyntetickyRegister::vytvor(dm, 1, kZvierata, kPohyby);
    dm.vykonaj(QStringLiteral("DELETE FROM vlastnik"));
    dm.vykonaj(QStringLiteral("INSERT INTO vlastnik (ICO_RC, PNazov, Obec) VALUES ('00012345', 'Agro Detva', 'Detva')"));

    TFormZvieraMajitel okno(dm);
    okno.AktualnaFarmaId = kFarma;
    okno.show();
    TVyberZvierat &vyber = *okno.VyberZvierat;
    const int ponuka = vyber.PonukaZvierat()->pocet();

    // Choosing the whole farm, from an empty list each time.
    std::vector<double> casyVyberu;
    for (int i = 0; i < kOpakovania; ++i) {
        vyber.ButtonOdoberVsetky->click();
        QElapsedTimer cas;
        cas.start();
        vyber.ButtonVyberVsetky->click();
        casyVyberu.push_back(cas.nsecsElapsed() / 1e6);
    }
    const QStringList vybrane = vyber.ZoznamVybranych();

    // The client's script: exactly the statements of the assignment, in one transaction.
    const UdajePriradenia udaje{kFarma, TestDatabaza::jednaHodnota(dm, QStringLiteral("SELECT Vlastnik_ID FROM vlastnik")).toLongLong(),
                                okno.DateTimePicker2->datum()};
    QTemporaryDir priecinok;
    const QString skript = priecinok.filePath(QStringLiteral("priradenie.sql"));
    {
        QFile subor(skript);
        if (!subor.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(skript));
        const QString poznamka = PriradenieMajitela(dm).poznamka();
        subor.write("START TRANSACTION;\n");
        for (const QString &polozka : vybrane)
            for (const SqlPrikaz &prikaz : PriradenieMajitela::prikazy(udaje, poznamka, polozka))
                subor.write((prikaz.vysledok() + QStringLiteral(";\n")).toUtf8());
        subor.write("COMMIT;\n");
    }
    const VolbyKlienta volby(dm.adresa());
    const QStringList argumenty = volby.argumenty() << dm.druh().databaza;

    // The two take turns, so that a load on the machine falls on both alike.
    const QString pocetPriradenych = QStringLiteral("SELECT COUNT(*) FROM RegZv WHERE Vlastnik_ID<>0");
    std::vector<double> casyKlienta;
    std::vector<double> casyProgramu;
    int priradeneKlientom = 0;
    int priradeneProgramom = 0;
    for (int i = 0; i < kOpakovania; ++i) {
        casyKlienta.push_back(behBezMajitelov(dm, [] {}, [&] {
            const Vysledok v = ProcessRunner::spusti(QStringLiteral("mariadb"), argumenty, skript);
            if (!v.uspech())
                qFatal("mariadb: %s", qPrintable(v.chyba()));
        }));
        priradeneKlientom = pocet(dm, pocetPriradenych);
        // Shown again, the window offers the whole farm, and the whole farm is chosen.
        const auto vyberCeluFarmu = [&] {
            okno.hide();
            okno.show();
            vyber.ButtonVyberVsetky->click();
        };
        casyProgramu.push_back(behBezMajitelov(dm, vyberCeluFarmu, [&] { okno.BitBtnUloz->click(); }));
        priradeneProgramom = pocet(dm, pocetPriradenych);
    }
    const double vyberVsetkych = SyntetickyRegister::median(casyVyberu);
    const double klient = SyntetickyRegister::median(casyKlienta);
    const double program = SyntetickyRegister::median(casyProgramu);

    std::printf("farm: %d animals without an owner on offer, %lld chosen; owners set: client %d, program %d; "
                "median of %d runs\n",
                ponuka, static_cast<long long>(vybrane.size()), priradeneKlientom, priradeneProgramom, kOpakovania);
    std::printf("all animals chosen:              %8.1f ms   (target < 500 ms)\n", vyberVsetkych);
    std::printf("mariadb client, one transaction: %8.1f ms\n", klient);
    std::printf("assignment of the window:        %8.1f ms   ratio %.2f (target <= 1.5)\n", program, program / klient);
    return 0;
}
