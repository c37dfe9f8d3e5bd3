// The farm/animal tree on a large register (100,000 animals on 20 own farms, 300,000
// movements) and the start-up to the shown main window, each against fetching the same
// rows with the mariadb command-line client in the same run.
#include "browse/TFormHlavny.h"
#include "core/AktualnaFarma.h"
#include "core/TFormUvodny.h"
#include "support/SyntetickyRegister.h"
#include "support/TestDatabaza.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTreeWidget>

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

// Builds a synthetic register, then times three things against one mariadb client fetch of the
// same tree rows: rebuilding the farm/animal tree in the main window, the whole start-up from a
// fresh data module to a shown main window, and the process's peak resident memory after the tree.
// Each time is the median of five runs, and the printed ratios divide by the client's time.
int main(int argc, char **argv)
{
    SyntetickyRegister::pripravProstredie();
    QApplication aplikacia(argc, argv);
    constexpr int kFarmy = 20, kZvierata = 100000, kPohyby = 300000, kOpakovania = 5;

    TDataModuleHlavny &dm = TestDatabaza::modul();
    SyntetickyRegister::vytvor(dm, kFarmy, kZvierata, kPohyby);
    // Farm 1, which the generator numbers "S00001", becomes the current farm before any window
    // reads it.
    dm.UlozAktualnuFarmu(1, QStringLiteral("S00001"));

    // The client gets the farm-list query plus one RegZv query per farm id it returns, so with 20
    // farms it runs 21 statements in one process.
    QStringList prikazyStromu{QStringLiteral("SELECT Farma_Id, CisFarmy AS farma FROM farlLic ")};
    for (QSqlQuery farmy = dm.dotaz(prikazyStromu.first()); farmy.next();)
        prikazyStromu << QStringLiteral("SELECT * FROM RegZv WHERE  Farma_id= '%1'").arg(farmy.value(0).toInt());
    const double klient = SyntetickyRegister::median(kOpakovania, [&] {
        SyntetickyRegister::casKlienta(dm.adresa(), dm.druh().databaza, prikazyStromu);
    });

    AktualnaFarma aktualnaFarma;
    ZmenaRegistra zmenaRegistra;
    TFormHlavny hlavny(dm, aktualnaFarma, zmenaRegistra);
    const double strom = SyntetickyRegister::median(kOpakovania, [&] { hlavny.NacitajStrom(); });
    // The children of the first top-level item are counted and printed as the "farms" figure.
    const int uzly = hlavny.TreeViewZvierata->topLevelItem(0)->childCount();
    // Read after the tree has been built five times, so the peak includes the tree.
    const double pamat = SyntetickyRegister::spickovaPamatMB();

    const QString ini = TestDatabaza::iniSubor(QStringLiteral("1"));
    // Only the way to the shown window counts; closing the extra connection afterwards does not.
    std::vector<double> casyStartu;
    for (int i = 0; i < kOpakovania; ++i) {
        QElapsedTimer cas;
        cas.start();
        auto modul = std::make_unique<TDataModuleHlavny>();
        modul->DataModuleCreate(ini);
        // The splash form is a temporary: its FormCreate runs as part of the timed start-up and
        // the object is gone at the end of the statement.
        TFormUvodny(*modul, ini).FormCreate();
        auto okno = std::make_unique<TFormHlavny>(*modul, aktualnaFarma, zmenaRegistra);
        okno->show();
        // One pass of the event loop lets the show be processed before the clock is read.
        QApplication::processEvents();
        casyStartu.push_back(cas.nsecsElapsed() / 1e6);
    }
    std::sort(casyStartu.begin(), casyStartu.end());
    // With five sorted times, index 2 is the middle one.
    const double start = casyStartu[casyStartu.size() / 2];

    std::printf("farms %d, animals %d, movements %d\n", uzly, kZvierata, kPohyby);
    std::printf("client fetch of the tree rows:    %8.1f ms\n", klient);
    std::printf("NacitajStrom:                     %8.1f ms   ratio %.2f (target <= 2.0)\n", strom, strom / klient);
    std::printf("start-up to shown main window:    %8.1f ms   ratio %.2f\n", start, start / klient);
    std::printf("peak memory after the tree:       %8.1f MB   (target < 300)\n", pamat);
    return 0;
}
