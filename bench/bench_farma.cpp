// The farm view on a farm with 10,000 animals and 50,000 movements: showing the farm
// (animal and movement lists) and rebuilding its individual register, each against the
// same statements run by the mariadb command-line client in the same run.
#include "browse/DotazyFarmy.h"
#include "browse/TFormHlavny.h"
#include "core/AktualnaFarma.h"
#include "browse/TFrameFarma.h"
#include "reports/TDataModuleZostavy.h"
#include "support/SyntetickyRegister.h"
#include "support/TestDatabaza.h"

#include <QApplication>
#include <QTabWidget>

#include <cstdio>

int main(int argc, char **argv)
{
    // Called before the QApplication object is constructed.
    SyntetickyRegister::pripravProstredie();
    QApplication aplikacia(argc, argv);
    // Each timing printed below is the median of kOpakovania = 5 runs.
    constexpr int kFarmy = 2, kZvierata = 20000, kPohyby = 100000, kOpakovania = 5;

    TDataModuleHlavny &dm = TestDatabaza::modul();
    SyntetickyRegister::vytvor(dm, kFarmy, kZvierata, kPohyby);
    const QString farma = QStringLiteral("S00001");
    // Farm 1 with number S00001 becomes the current farm, and every count and filter below is
    // restricted to Farma_ID=1. The printed figures therefore describe the same farm the view
    // shows.
    dm.UlozAktualnuFarmu(1, farma);
    // The counts are read back from the generated register rather than taken from the constants.
    // The header line reports what farm 1 actually holds.
    const QString pocetZvierat = TestDatabaza::jednaHodnota(dm, QStringLiteral("SELECT COUNT(*) FROM RegZv WHERE Farma_ID=1"));
    const QString pocetPohybov = TestDatabaza::jednaHodnota(dm, QStringLiteral("SELECT COUNT(*) FROM pohyby WHERE Farma_ID=1"));

    DotazyFarmy::FilterZvierat zvierata;
    zvierata.farmaId = 1;
    DotazyFarmy::FilterPohybov pohyby;
    pohyby.farmaId = 1;
    // The client gets the exact SQL of the view's two lists, built by the same query builders with
    // only the farm filter set.
    const QStringList prikazyFarmy{DotazyFarmy::ADOQueryZvierata(zvierata).vysledok(),
                                   DotazyFarmy::ADOQueryPohyby(pohyby).vysledok()};
    // The register rebuild for the client empties pohyby18por01, copies the rows from
    // pohyby17por01 and then runs the register query with an empty filter. Each repetition starts
    // from an empty table, so runs stay comparable.
    const QStringList prikazyRegistra{
        QStringLiteral("TRUNCATE pohyby18por01"),
        QStringLiteral("INSERT INTO pohyby18por01 (CisFarmy, ZVStat, JCCEHZ, DatNar, PopisPohl, PL1, PL2, PL3, PL4, KodPKrvi, "
                       "DruhProd, DatUdal, POCisFarmy, POStat, ODatUdal, OFarma, OStat, OPoznamka, Mastat, MaJCCEHZ, OtStat, "
                       "OtJCCEHZ, Poznamka, DatumEvid, Kod,DatOznacenia) SELECT CisFarmy, ZVStat, JCCEHZ, DatNar, PopisPohl, "
                       "PL1, PL2, PL3, PL4, KodPKrvi, DruhProd, DatUdal, POCisFarmy, POStat, ODatUdal, OFarma, OStat, OPoznamka, "
                       "Mastat, MaJCCEHZ, OtStat, OtJCCEHZ, Poznamka, DatumEvid, Kod,DatOznacenia FROM pohyby17por01 p"),
        TDataModuleZostavy::ADOQueryRegister({}).vysledok()};

    // Both client timings are taken before the window exists, each as the median of five separate
    // client runs.
    const double klientFarmy = SyntetickyRegister::median(kOpakovania, [&] {
        SyntetickyRegister::casKlienta(dm.adresa(), dm.druh().databaza, prikazyFarmy);
    });
    const double klientRegistra = SyntetickyRegister::median(kOpakovania, [&] {
        SyntetickyRegister::casKlienta(dm.adresa(), dm.druh().databaza, prikazyRegistra);
    });

    AktualnaFarma aktualnaFarma;
    ZmenaRegistra zmenaRegistra;
    TFormHlavny hlavny(dm, aktualnaFarma, zmenaRegistra);
    // The frame is owned by hlavny, so this reference is valid only while hlavny lives.
    TFrameFarma &frame = *hlavny.FrameFarma;
    const double zobrazenie = SyntetickyRegister::median(kOpakovania, [&] { frame.ZobrazFarmu(farma); });
    const double register_ = SyntetickyRegister::median(kOpakovania, [&] { frame.TabSheetIndRegisterShow(); });
    // Counted after the last register run, this gives the number of register lines printed in the
    // header.
    const QString riadky = TestDatabaza::jednaHodnota(dm, QStringLiteral("SELECT COUNT(*) FROM pohyby18por01"));

    std::printf("farm: %s animals, %s movements, %s register lines\n", qPrintable(pocetZvierat),
                qPrintable(pocetPohybov), qPrintable(riadky));
    std::printf("client, animal + movement queries:  %8.1f ms\n", klientFarmy);
    // The ratio is program median over client median. The 1.5 target is only printed, and main
    // returns 0 whatever the ratios are.
    std::printf("farm view shown (both lists):       %8.1f ms   ratio %.2f (target <= 1.5)\n", zobrazenie, zobrazenie / klientFarmy);
    std::printf("client, register rebuild + query:   %8.1f ms\n", klientRegistra);
    std::printf("register tab shown (rebuild):       %8.1f ms   ratio %.2f (target <= 1.5, under 2000 ms)\n", register_,
                register_ / klientRegistra);
    return 0;
}
