// A departure of all 5,000 animals of a farm with code "00" to another own farm in one save of
// the new-departure window (per animal the departure, the arrival onto the own farm and the
// register change), against the same statements run by the mariadb command-line client in one
// transaction, in the same run; and the peak memory of the process.
#include "core/AktualnaFarma.h"
#include "core/ProcessRunner.h"
#include "core/VolbyKlienta.h"
#include "departures/TFormOdsun.h"
#include "departures/UlozenieOdsunu.h"
#include "support/SyntetickyRegister.h"
#include "support/TestDatabaza.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/VyberFarmy.h"
#include "widgets/VyberMajitela.h"
#include "widgets/VyberZvierat.h"
#include "widgets/ZoznamCiselnika.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kFarmy = 2;
constexpr int kZvierata = 10000;  // half of them on each farm
constexpr int kOpakovania = 5;
constexpr int kFarma = 1;
const QString kFarmaKam = QStringLiteral("S00002");

class BezVyberu : public VyberFarmy, public VyberMajitela
{
public:
    std::optional<VybranaFarma> VyberFarmu(QWidget *) override { return std::nullopt; }
    std::optional<QString> VyberIcoMajitela(QWidget *) override { return std::nullopt; }
};

int pocet(TDataModuleHlavny &dm, const QString &sql)
{
    return TestDatabaza::jednaHodnota(dm, sql).toInt();
}

// Every animal back on the farm it was generated on, without the rows of a previous save;
// then the server has time to purge them before the measured run.
double behNaPovodnomRegistri(TDataModuleHlavny &dm, int poslednyPohyb, const std::function<void()> &priprava,
                             const std::function<void()> &f)
{
    dm.vykonaj(QStringLiteral("DELETE FROM pohyby WHERE id_pohybu > %1").arg(poslednyPohyb));
    dm.vykonaj(QStringLiteral("UPDATE RegZv SET Farma_ID = 1 + CAST(JCCEHZ AS UNSIGNED) MOD %1").arg(kFarmy));
    priprava();
    return SyntetickyRegister::casPoUpratani(f);
}

} // namespace

int main(int argc, char **argv)
{
    SyntetickyRegister::pripravProstredie();
    QApplication aplikacia(argc, argv);
    TDataModuleHlavny &dm = TestDatabaza::modul();
    SyntetickyRegister::vytvor(dm, kFarmy, kZvierata, kZvierata);
    const int poslednyPohyb = pocet(dm, QStringLiteral("SELECT MAX(id_pohybu) FROM pohyby"));

    AktualnaFarma farma;
    farma.nastav(kFarma, QStringLiteral("S00001"), QStringLiteral("Farma 1"));
    ZmenaRegistra zmena;
    BezVyberu vyber;
    TFormOdsun okno(dm, farma, zmena, vyber, vyber);
    okno.AktualnaFarmaId = kFarma;
    okno.OtvorDokladPremiestnenia = [](const DokladPremiestnenia &) {};
    const int udalost00 = pocet(dm, QStringLiteral("SELECT Udal_ID FROM kodudal WHERE Kod='00' AND Typ='O'"));
    // Shown again, the window offers the whole farm; the holder chooses it, the event and the farm.
    const auto zadajOdsun = [&] {
        okno.hide();
        okno.show();
        okno.VyberZvierat->ButtonVyberCelaFarma->click();
        okno.DBLookupComboBoxUdalost->nastavHodnotu(udalost00);
        okno.EditFarmaKam->setText(kFarmaKam);
    };
    zadajOdsun();
    const QStringList vybrane = okno.VyberZvierat->ZoznamVybranych();

    // The client's script: exactly the statements of the save, in one transaction.
    QTemporaryDir priecinok;
    const QString skript = priecinok.filePath(QStringLiteral("odsun.sql"));
    {
        UdajeOdsunu udaje;
        udaje.farmaId = kFarma;
        udaje.aktualnaCisFarmy = farma.AktualnaCisFarmy();
        udaje.udalost = *ZoznamUdalostiOdsunu::nacitaj(dm).podlaId(udalost00);
        udaje.odsun.Udal_ID = udalost00;
        udaje.odsun.DatUdal = QDate::currentDate();
        udaje.odsun.POCisFarmy = kFarmaKam;
        udaje.prijimajucaFarma = 2;
        UlozenieOdsunu ulozenie(dm, udaje, ZoznamUdalostiOdsunu::nacitaj(dm));
        QFile subor(skript);
        if (!subor.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(skript));
        subor.write("START TRANSACTION;\n");
        for (const QString &polozka : vybrane)
            for (const SqlPrikaz &prikaz : ulozenie.prikazy(polozka))
                subor.write((prikaz.vysledok() + QStringLiteral(";\n")).toUtf8());
        subor.write("COMMIT;\n");
    }
    const VolbyKlienta volby(dm.adresa());
    const QStringList argumenty = volby.argumenty() << dm.druh().databaza;

    // The two take turns, so that a load on the machine falls on both alike.
    const QString presunute = QStringLiteral("SELECT COUNT(*) FROM RegZv WHERE Farma_ID=2");
    const QString noveRiadky = QStringLiteral("SELECT COUNT(*) FROM pohyby WHERE id_pohybu > %1").arg(poslednyPohyb);
    std::vector<double> casyKlienta;
    std::vector<double> casyProgramu;
    int riadkyKlienta = 0;
    int riadkyProgramu = 0;
    int presunuteProgramom = 0;
    for (int i = 0; i < kOpakovania; ++i) {
        casyKlienta.push_back(behNaPovodnomRegistri(dm, poslednyPohyb, [] {}, [&] {
            const Vysledok v = ProcessRunner::spusti(QStringLiteral("mariadb"), argumenty, skript);
            if (!v.uspech())
                qFatal("mariadb: %s", qPrintable(v.chyba()));
        }));
        riadkyKlienta = pocet(dm, noveRiadky);
        casyProgramu.push_back(behNaPovodnomRegistri(dm, poslednyPohyb, zadajOdsun, [&] { okno.BitBtnUloz->click(); }));
        riadkyProgramu = pocet(dm, noveRiadky);
        presunuteProgramom = pocet(dm, presunute);
    }
    const double klient = SyntetickyRegister::median(casyKlienta);
    const double program = SyntetickyRegister::median(casyProgramu);

    std::printf("departure of %lld animals, code \"00\" to an own farm; new movement rows: client %d, program %d; "
                "animals on the own farm after the save (%d before it): %d; median of %d runs\n",
                static_cast<long long>(vybrane.size()), riadkyKlienta, riadkyProgramu, kZvierata / kFarmy, presunuteProgramom, kOpakovania);
    std::printf("mariadb client, one transaction: %8.1f ms\n", klient);
    std::printf("save of the departure window:    %8.1f ms   ratio %.2f (target <= 1.5)\n", program, program / klient);
    std::printf("peak memory:                     %8.1f MB   (target < 300 MB)\n", SyntetickyRegister::spickovaPamatMB());
    return 0;
}
