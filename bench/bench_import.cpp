// The import of a breeder's file of 10,000 animals onto an own farm (reading, the questions
// answered Yes, the write in one transaction), against the same statements run by the mariadb
// command-line client in one transaction, in the same run; the peak memory of the process and
// how the progress bar moves.
#include "arrivals/ImportZvierat.h"
#include "core/MessageService.h"
#include "core/ProcessRunner.h"
#include "core/VolbyKlienta.h"
#include "support/SyntetickyRegister.h"
#include "support/TestDatabaza.h"
#include "widgets/VyberMajitela.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kZvierata = 10000;
constexpr int kOpakovania = 5;
const QString kFarma = QStringLiteral("S00001");
const QString kIco = QStringLiteral("00012345");
// The file's animals, apart from the generated register ("0000...").
const QString kCislaSuboru = QStringLiteral("9%");

class BezVyberu : public VyberMajitela
{
public:
    std::optional<QString> VyberIcoMajitela(QWidget *) override { return std::nullopt; }
};

// A breeder's file of animals with every value filled, as another installation writes it.
void zapisSubor(const QString &cesta)
{
    QFile subor(cesta);
    if (!subor.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(cesta));
    QXmlStreamWriter xml(&subor);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("cehz"));
    xml.writeTextElement(QStringLiteral("DRUHZVIERAT"), QStringLiteral("OV"));
    xml.writeTextElement(QStringLiteral("ZDROJ_REG_CISLO"), QStringLiteral("B20002"));
    xml.writeTextElement(QStringLiteral("CIEL_REG_CISLO"), kFarma);
    xml.writeTextElement(QStringLiteral("CIEL_ICO"), kIco);
    xml.writeTextElement(QStringLiteral("DATUM"), QStringLiteral("2026-04-20"));
    xml.writeStartElement(QStringLiteral("riadky"));
    for (int i = 1; i <= kZvierata; ++i) {
        const auto cislo = [](int n) { return QStringLiteral("9%1").arg(n, 11, 10, QLatin1Char('0')); };
        xml.writeStartElement(QStringLiteral("riadok"));
        for (const auto &[meno, hodnota] : std::initializer_list<std::pair<const char *, QString>>{
                 {"ZVStat", QStringLiteral("SK")}, {"JCCEHZ", cislo(i)}, {"MaStat", QStringLiteral("SK")},
                 {"MaJCCEHZ", cislo(kZvierata + i)}, {"OtStat", QStringLiteral("CZ")}, {"OtJCCEHZ", cislo(2 * kZvierata + i % 50)},
                 {"DatNar", QDate(2024, 1, 1).addDays(i % 700).toString(Qt::ISODate)}, {"Pohlavie", QString::number(1 + i % 2)},
                 {"PL1", QStringLiteral("CH")}, {"PL2", QStringLiteral("ZS")}, {"PL3", QString()}, {"PL4", QString()},
                 {"KodPKrvi", QStringLiteral("02")}, {"DruhProdukcie", i % 3 ? QStringLiteral("M") : QStringLiteral("L")},
                 {"DonorStat", QString()}, {"DonorJCCEHZ", QString()}, {"ICO", QString()}})
            xml.writeTextElement(QLatin1String(meno), hodnota);
        xml.writeEndElement();
    }
    xml.writeEndDocument();
}

int pocet(TDataModuleHlavny &dm, const QString &sql)
{
    return TestDatabaza::jednaHodnota(dm, sql).toInt();
}

// Without the animals of the file and their movements; then the server has time to purge them
// before the measured run.
double behBezImportu(TDataModuleHlavny &dm, const std::function<void()> &f)
{
    for (const char *tabulka : {"RegZv", "pohyby"})
        dm.vykonaj(QStringLiteral("DELETE FROM %1 WHERE JCCEHZ LIKE '%2'").arg(QLatin1String(tabulka), kCislaSuboru));
    return SyntetickyRegister::casPoUpratani(f);
}

// The statements the program sends while f runs, as the server's general log records them.
QStringList prikazyProgramu(TDataModuleHlavny &dm, const std::function<void()> &f)
{
    dm.vykonaj(QStringLiteral("SET GLOBAL log_output = 'TABLE'"));
    dm.vykonaj(QStringLiteral("TRUNCATE TABLE mysql.general_log"));
    dm.vykonaj(QStringLiteral("SET GLOBAL general_log = 1"));
    f();
    dm.vykonaj(QStringLiteral("SET GLOBAL general_log = 0"));
    QStringList prikazy;
    QSqlQuery log = dm.dotaz(QStringLiteral("SELECT argument FROM mysql.general_log "
                                            "WHERE thread_id = CONNECTION_ID() AND command_type = 'Query'"));
    while (log.next()) {
        const QString prikaz = QString::fromUtf8(log.value(0).toByteArray());
        if (!prikaz.startsWith(QLatin1String("SET GLOBAL general_log")))
            prikazy << prikaz;
    }
    dm.vykonaj(QStringLiteral("TRUNCATE TABLE mysql.general_log"));
    return prikazy;
}

} // namespace

int main(int argc, char **argv)
{
    SyntetickyRegister::pripravProstredie();
    QApplication aplikacia(argc, argv);
    TDataModuleHlavny &dm = TestDatabaza::modul();
    // A register of 10,000 animals on two own farms beside the arriving ones.
    SyntetickyRegister::vytvor(dm, 2, kZvierata, 2 * kZvierata);
    dm.vykonaj(QStringLiteral("DELETE FROM vlastnik"));
    dm.vykonaj(QStringLiteral("INSERT INTO vlastnik (ICO_RC, PNazov, Obec) VALUES ('%1', 'Agro Detva', 'Detva')").arg(kIco));

    QTemporaryDir priecinok;
    const QString subor = priecinok.filePath(QStringLiteral("prisun.xml"));
    zapisSubor(subor);

    QWidget okno;
    auto *panel = new QWidget(&okno);
    auto *bar = new QProgressBar(panel);
    okno.resize(600, 400);
    panel->hide();
    bar->hide();
    okno.show();
    BezVyberu vyber;
    ImportZvierat import(dm, vyber, &okno, panel, bar);
    // When the bar moves, counted from the start of a run.
    QElapsedTimer casBehu;
    std::vector<double> zmenyBaru;
    QObject::connect(bar, &QProgressBar::valueChanged, [&] { zmenyBaru.push_back(casBehu.nsecsElapsed() / 1e6); });
    const QString uspech = QStringLiteral("prebehol v poriadku");
    const auto importuj = [&] {
        MessageService::vymaz();
        zmenyBaru.clear();
        casBehu.start();
        import.importuj(subor);
        const QList<Sprava> &spravy = MessageService::zobrazene();
        if (std::none_of(spravy.cbegin(), spravy.cend(), [&](const Sprava &s) { return s.text.contains(uspech); }))
            qFatal("import failed: %s", qPrintable(spravy.isEmpty() ? QString() : spravy.constLast().text));
    };

    // The client's script: exactly what the program sent, captured in a run of its own.
    QStringList prikazy;
    behBezImportu(dm, [&] { prikazy = prikazyProgramu(dm, importuj); });
    const QString skript = priecinok.filePath(QStringLiteral("import.sql"));
    {
        QFile sql(skript);
        if (!sql.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(skript));
        for (const QString &prikaz : prikazy)
            sql.write((prikaz + QStringLiteral(";\n")).toUtf8());
    }
    const VolbyKlienta volby(dm.adresa());
    const QStringList argumenty = volby.argumenty() << QStringLiteral("--batch") << dm.druh().databaza;

    // The two take turns, so that a load on the machine falls on both alike.
    const QString pocetPrisunov = QStringLiteral("SELECT COUNT(*) FROM pohyby WHERE Udal_ID=18 AND JCCEHZ LIKE '%1'").arg(kCislaSuboru);
    std::vector<double> casyKlienta;
    std::vector<double> casyProgramu;
    std::vector<double> najdlhsieStatie;
    int prisunyKlienta = 0;
    int prisunyProgramu = 0;
    qsizetype zmenyVBehu = 0;
    for (int i = 0; i < kOpakovania; ++i) {
        casyKlienta.push_back(behBezImportu(dm, [&] {
            const Vysledok v = ProcessRunner::spusti(QStringLiteral("mariadb"), argumenty, skript);
            if (!v.uspech())
                qFatal("mariadb: %s", qPrintable(v.chyba()));
        }));
        prisunyKlienta = pocet(dm, pocetPrisunov);
        casyProgramu.push_back(behBezImportu(dm, importuj));
        prisunyProgramu = pocet(dm, pocetPrisunov);
        // The longest stretch of the run without the bar moving, its ends included.
        double staty = 0;
        double predosla = 0;
        for (const double t : zmenyBaru) {
            staty = std::max(staty, t - predosla);
            predosla = t;
        }
        najdlhsieStatie.push_back(std::max(staty, casyProgramu.back() - predosla));
        zmenyVBehu = static_cast<qsizetype>(zmenyBaru.size());
    }
    const double klient = SyntetickyRegister::median(casyKlienta);
    const double program = SyntetickyRegister::median(casyProgramu);

    std::printf("import of %d animals (%lld statements; arrivals: client %d, program %d), median of %d runs\n", kZvierata,
                static_cast<long long>(prikazy.size()), prisunyKlienta, prisunyProgramu, kOpakovania);
    std::printf("mariadb client, one transaction: %8.1f ms\n", klient);
    std::printf("import of the file:              %8.1f ms   ratio %.2f (target <= 1.5)\n", program, program / klient);
    std::printf("progress bar: %lld value changes per run, longest stretch without one %.1f ms\n",
                static_cast<long long>(zmenyVBehu), SyntetickyRegister::median(najdlhsieStatie));
    std::printf("peak memory:                     %8.1f MB   (target < 300 MB)\n", SyntetickyRegister::spickovaPamatMB());
    return 0;
}
