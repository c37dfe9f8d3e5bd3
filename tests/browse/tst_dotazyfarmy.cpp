// The farm view's statements and input rules, and the individual register, against real rows.
#include "browse/DetailyFarmy.h"
#include "browse/DotazyFarmy.h"
#include "core/RokNarodenia.h"
#include "reports/TDataModuleZostavy.h"
#include "support/TestDatabaza.h"

#include <QSqlQuery>
#include <QTest>

using TestDatabaza::jednaHodnota;

namespace {

// One movement row; DatumEvid decides the order of rows of the same date.
struct Pohyb
{
    int farma;
    int udalost;
    QString stat;
    QString cislo;
    QString datum;
    // These fields default to empty and a fixed registration time, so a brace list may stop after
    // datum.
    QString farmaOdkial = {};
    QString statOdkial = {};
    QString poznamka = {};
    // Rows that keep this default share one DatumEvid, so their order among rows of the same date
    // is not fixed.
    QString evidencia = QStringLiteral("2020-01-01 00:00:00");
};

void pridajPohyb(TDataModuleHlavny &dm, const Pohyb &p)
{
    // Each value is bound to a named placeholder, so texts go to the server as they are.
    SqlPrikaz prikaz(QStringLiteral("INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal, POCisFarmy, PoStat, "
                                    "Poznamka, DatumEvid) VALUES (:f, :u, :s, :c, :d, :pf, :ps, :pz, :e)"));
    prikaz.nastav(QStringLiteral("f"), p.farma);
    prikaz.nastav(QStringLiteral("u"), p.udalost);
    prikaz.nastav(QStringLiteral("s"), p.stat);
    prikaz.nastav(QStringLiteral("c"), p.cislo);
    prikaz.nastav(QStringLiteral("d"), p.datum);
    prikaz.nastav(QStringLiteral("pf"), p.farmaOdkial);
    prikaz.nastav(QStringLiteral("ps"), p.statOdkial);
    prikaz.nastav(QStringLiteral("pz"), p.poznamka);
    prikaz.nastav(QStringLiteral("e"), p.evidencia);
    dm.vykonaj(prikaz);
}

// "{field1}|{field2}..." of every row, in the order the query delivers them.
QStringList riadky(TDataModuleHlavny &dm, const SqlPrikaz &prikaz, const QStringList &polia)
{
    QStringList vysledok;
    // Reads each field by name from every row, in the order the query returns the rows.
    for (QSqlQuery q = dm.dotaz(prikaz); q.next();) {
        QStringList hodnoty;
        for (const QString &pole : polia)
            hodnoty << q.value(pole).toString();
        // A NULL field reads as empty text, so "a||b" shows an empty middle field.
        vysledok << hodnoty.join(u'|');
    }
    return vysledok;
}

} // namespace

// The filter structs need to be registered this way to serve as columns in the data tables.
Q_DECLARE_METATYPE(DotazyFarmy::FilterZvierat)
Q_DECLARE_METATYPE(DotazyFarmy::FilterPohybov)
Q_DECLARE_METATYPE(TDataModuleZostavy::FilterRegistra)

class TestDotazyFarmy : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }

    // Animals on farm 3 (one on farm 7) with owners 5 and 6.
    void pridajZvierataFarmy()
    {
        dm().vykonaj(QStringLiteral("INSERT INTO vlastnik (Vlastnik_ID, Priezvisko, Meno) VALUES (5, 'Adamec', 'Ján'), "
                                    "(6, 'Bartoš', 'Eva')"));
        // Sex "1" is shown as samica and "2" as samec (see stlpceZvierat). Animal 2 has no owner,
        // animal 3 has a blank production type, and animal 4 is on farm 7, so no farm-3 result may
        // include it.
        dm().vykonaj(QStringLiteral(
            "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCCEHZ, Pohlavie, DatNar, DruhProd) VALUES "
            "(3, 5, 'SK', '000000000001', '1', '2020-03-01', 'M'), (3, 0, 'SK', '000000000002', '2', '2021-05-05', 'L'), "
            "(3, 6, 'SK', '000000000003', '1', '2021-07-07', ' '), (7, 5, 'SK', '000000000004', '1', '2020-03-01', 'M')"));
    }

    void pridajPohybyFarmy()
    {
        const QString sk = QStringLiteral("SK");
        // Six movements on farm 3: events 1, 18, 18 and 34 first, then 19 and 21. The one on farm
        // 7 checks that the farm limits the list.
        for (const Pohyb &p : {Pohyb{3, 1, sk, "000000000001", "2024-01-10"},
                               Pohyb{3, 18, sk, "000000000002", "2024-02-01", "A10001", "SK"},
                               Pohyb{3, 18, sk, "000000000003", "2024-02-02", "B20002", "SK"},
                               Pohyb{3, 34, sk, "000000000004", "2024-03-15", "", "AT"},
                               Pohyb{3, 19, sk, "000000000001", "2024-04-30", "A10001", "SK"},
                               Pohyb{3, 21, sk, "000000000002", "2024-05-01"},
                               Pohyb{7, 1, sk, "000000000009", "2024-01-10"}})
            pridajPohyb(dm(), p);
    }

    void pripravRegister()
    {
        // Makes farm 3 the current farm, with its number read from FarlLic.
        dm().UlozAktualnuFarmu(3, jednaHodnota(dm(), QStringLiteral("SELECT CisFarmy FROM FarlLic WHERE Farma_ID=3")));
        // A is on farm 0 with the zero marking date and B is on farm 3 with a real one; C, D and E
        // have no register row.
        dm().vykonaj(QStringLiteral(
            "INSERT INTO RegZv (Farma_ID, ZVStat, JCCEHZ, Pohlavie, DatNar, DruhProd, DatOznacenia) VALUES "
            "(0, 'SK', '000000000001', '2', '2023-01-01', 'M', '1899-12-30'), "
            "(3, 'SK', '000000000002', '1', '2022-06-01', 'L', '2023-01-05')"));
        const QString sk = QStringLiteral("SK");
        const QString a = QStringLiteral("000000000001");
        for (const Pohyb &p : {
                 // A: born, a production-type row, moved away, a departure on another farm, back,
                 // a sex correction, died, and a cancellation of an arrival with no arrival right before it.
                 Pohyb{3, 1, sk, a, "2023-01-01", "", "", "narodenie", "2023-01-01 10:00:00"},
                 Pohyb{3, 10, sk, a, "2023-01-01", "", "", "oprava evid. údajov", "2023-01-01 10:05:00"},
                 Pohyb{3, 19, sk, a, "2023-06-01", "X00001", "SK", "premiestnenie", "2023-06-01 09:00:00"},
                 Pohyb{7, 21, sk, a, "2023-09-01", "", "", "úhyn", "2023-09-01 09:00:00"},
                 Pohyb{3, 18, sk, a, "2024-01-01", "X00001", "SK", "prísun z inej farmy", "2024-01-01 08:00:00"},
                 Pohyb{3, 11, sk, a, "2024-02-01", "", "", "oprava pohlavia", "2024-02-01 08:00:00"},
                 Pohyb{3, 21, sk, a, "2024-05-01", "", "", "úhyn", "2024-05-01 08:00:00"},
                 Pohyb{3, 31, sk, a, "2024-05-02", "Y00002", "", "zrušenie prísunu", "2024-05-02 08:00:00"},
                 // B: arrived the same day as A was born, registered later; still on the farm.
                 Pohyb{3, 18, sk, "000000000002", "2023-01-01", "A10001", "SK", "prísun z inej farmy", "2023-01-02 07:00:00"},
                 // C: imported and exported again; no register row any more; registered late.
                 Pohyb{3, 34, "CZ", "000000000003", "2023-03-01", "", "AT", "import", "2025-01-01 07:00:00"},
                 Pohyb{3, 30, "CZ", "000000000003", "2023-04-01", "", "DE", "export", "2025-01-01 07:01:00"},
                 // D on another farm, E with a departure and no arrival.
                 Pohyb{7, 1, sk, "000000000004", "2023-01-01", "", "", "narodenie", "2023-01-01 11:00:00"},
                 Pohyb{3, 21, sk, "000000000005", "2023-02-01", "", "", "úhyn", "2023-02-01 11:00:00"},
             })
            pridajPohyb(dm(), p);
    }

    QStringList registerRiadky(const TDataModuleZostavy::FilterRegistra &filter, const QStringList &polia)
    {
        // Runs the register query with the given filter and reads the listed fields of each line.
        return riadky(dm(), TDataModuleZostavy::ADOQueryRegister(filter), polia);
    }

private slots:
    void init()
    {
        // Empties the register before each test.
        TestDatabaza::vycistiRegister(dm());
    }

    void rokNarodenia_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("dnes");
        QTest::addColumn<int>("stav");
        QTest::addColumn<QString>("vEdite");
        QTest::addColumn<int>("rok");

        // Each row gives the typed text, today's date, and the expected state, edit text and year.
        // A year of 0 means no year was accepted.
        const QDate r2026(2026, 6, 15);
        QTest::newRow("prázdny") << "" << r2026 << int(RokNarodenia::Prazdny) << "" << 0;
        QTest::newRow("písmená") << "abc" << r2026 << int(RokNarodenia::Nespravny) << "abc" << 0;
        QTest::newRow("tento rok dvojciferne") << "26" << r2026 << int(RokNarodenia::Platny) << "2026" << 2026;
        QTest::newRow("spodná hranica dvojciferne") << "06" << r2026 << int(RokNarodenia::Platny) << "2006" << 2006;
        // In 2026, "06" becomes 2006 and is valid, while "05" becomes 2005 and is not, so the
        // accepted window reaches 20 years back.
        QTest::newRow("21 rokov dozadu") << "05" << r2026 << int(RokNarodenia::Nespravny) << "2005" << 0;
        QTest::newRow("05 v roku 2005") << "05" << QDate(2005, 1, 1) << int(RokNarodenia::Platny) << "2005" << 2005;
        QTest::newRow("05 v roku 2025") << "05" << QDate(2025, 12, 31) << int(RokNarodenia::Platny) << "2005" << 2005;
        QTest::newRow("nad koncovkou, minulé storočie v okne") << "98" << QDate(2010, 3, 1) << int(RokNarodenia::Platny)
                                                               << "1998" << 1998;
        QTest::newRow("nad koncovkou, minulé storočie mimo okna") << "98" << r2026 << int(RokNarodenia::Nespravny)
                                                                  << "1998" << 0;
        // A two-digit year above this year's last two digits goes to the previous century: "27" in
        // 2026 becomes 1927 and falls outside the window.
        QTest::newRow("budúci rok dvojciferne") << "27" << r2026 << int(RokNarodenia::Nespravny) << "1927" << 0;
        QTest::newRow("99 na prelome storočí") << "99" << QDate(2000, 1, 1) << int(RokNarodenia::Platny) << "1999" << 1999;
        QTest::newRow("štvorciferne") << "2015" << r2026 << int(RokNarodenia::Platny) << "2015" << 2015;
        QTest::newRow("štvorciferne budúci") << "2027" << r2026 << int(RokNarodenia::Nespravny) << "2027" << 0;
        QTest::newRow("štvorciferne pred oknom") << "2005" << r2026 << int(RokNarodenia::Nespravny) << "2005" << 0;
        QTest::newRow("jednociferne") << "7" << r2026 << int(RokNarodenia::Nespravny) << "7" << 0;
        // A sign is not checked before prefixing, so "-5" shows as "20-5" and is rejected.
        QTest::newRow("záporné") << "-5" << r2026 << int(RokNarodenia::Nespravny) << "20-5" << 0;
    }

    void rokNarodenia()
    {
        QFETCH(QString, text);
        QFETCH(QDate, dnes);
        const RokNarodenia rok = VyhodnotRokNarodenia(text, dnes);
        QTEST(int(rok.stav), "stav");
        QTEST(rok.text, "vEdite");
        QTEST(rok.rok, "rok");
    }

    void filtreZvierat_data()
    {
        QTest::addColumn<DotazyFarmy::FilterZvierat>("filter");
        QTest::addColumn<QStringList>("cisla");

        // Builds a farm-3 filter and applies one change. A field takes effect only together with
        // its vyber flag, as "vypnutý filter pohlavia" shows.
        const auto filter = [](auto zmena) {
            DotazyFarmy::FilterZvierat f;
            f.farmaId = 3;
            zmena(f);
            return f;
        };
        const QStringList vsetky{"000000000001", "000000000002", "000000000003"};
        QTest::newRow("bez filtra") << filter([](auto &) {}) << vsetky;
        QTest::newRow("samice") << filter([](auto &f) { f.pohlavie = "1"; f.vyberPohlavia = true; })
                                << QStringList{"000000000001", "000000000003"};
        QTest::newRow("samce") << filter([](auto &f) { f.pohlavie = "2"; f.vyberPohlavia = true; })
                               << QStringList{"000000000002"};
        QTest::newRow("vypnutý filter pohlavia") << filter([](auto &f) { f.pohlavie = "2"; }) << vsetky;
        QTest::newRow("ročník") << filter([](auto &f) { f.rokNar = 2021; f.vyberRokNar = true; })
                                << QStringList{"000000000002", "000000000003"};
        QTest::newRow("samice ročníka") << filter([](auto &f) {
            f.rokNar = 2021; f.vyberRokNar = true; f.pohlavie = "1"; f.vyberPohlavia = true;
        }) << QStringList{"000000000003"};
        QTest::newRow("majiteľ") << filter([](auto &f) { f.vlastnik = 5; f.vyberVlastnika = true; })
                                 << QStringList{"000000000001"};
        // Owner 0 with the flag on picks the animal with no owner.
        QTest::newRow("bez majiteľa") << filter([](auto &f) { f.vlastnik = 0; f.vyberVlastnika = true; })
                                      << QStringList{"000000000002"};
        QTest::newRow("druh produkcie") << filter([](auto &f) { f.druhProd = "M"; f.vyberDruhProd = true; })
                                        << QStringList{"000000000001"};
        // The flag with the default production type matches no animal, not even animal 3 with its
        // blank type.
        QTest::newRow("druh produkcie bez zhody") << filter([](auto &f) { f.vyberDruhProd = true; }) << QStringList{};
    }

    void filtreZvierat()
    {
        QFETCH(DotazyFarmy::FilterZvierat, filter);
        pridajZvierataFarmy();
        // Here the rows are compared in the order the query returns them.
        QTEST(riadky(dm(), DotazyFarmy::ADOQueryZvierata(filter), {"JCCEHZ"}), "cisla");
    }

    void stlpceZvierat()
    {
        pridajZvierataFarmy();
        DotazyFarmy::FilterZvierat filter;
        filter.farmaId = 3;
        // Popis read by name is the sex from cpohl, not the production type.
        QCOMPARE(riadky(dm(), DotazyFarmy::ADOQueryZvierata(filter), {"JCCEHZ", "Popis", "kodpopis"}),
                 (QStringList{"000000000001|samica|M - mäso", "000000000002|samec|L - mlieko", "000000000003|samica|"}));
    }

    void filtrePohybov_data()
    {
        QTest::addColumn<DotazyFarmy::FilterPohybov>("filter");
        QTest::addColumn<QStringList>("pohyby");

        const auto filter = [](auto zmena) {
            DotazyFarmy::FilterPohybov f;
            f.farmaId = 3;
            zmena(f);
            return f;
        };
        // Listed in insertion order: the first four are arrivals (P) and the last two departures
        // (O), so mid picks the matching slices.
        const QStringList vsetky{"01 2024-01-10", "02 2024-02-01", "03 2024-02-02", "04 2024-03-15",
                                 "01 2024-04-30", "02 2024-05-01"};
        QTest::newRow("bez filtra") << filter([](auto &) {}) << vsetky;
        QTest::newRow("prísuny") << filter([](auto &f) { f.typ = "P"; f.vyberTyp = true; }) << vsetky.mid(0, 4);
        QTest::newRow("odsuny") << filter([](auto &f) { f.typ = "O"; f.vyberTyp = true; }) << vsetky.mid(4);
        // Both bounds are included: 2024-02-01 to 2024-04-30 keeps four of the six rows.
        QTest::newRow("dátumy vrátane hraníc") << filter([](auto &f) {
            f.datumOd = QDate(2024, 2, 1); f.datumDo = QDate(2024, 4, 30); f.vyberDatumu = true;
        }) << vsetky.mid(1, 4);
        QTest::newRow("jeden deň") << filter([](auto &f) {
            f.datumOd = f.datumDo = QDate(2024, 2, 2); f.vyberDatumu = true;
        }) << QStringList{"03 2024-02-02"};
        QTest::newRow("vypnutý filter dátumu") << filter([](auto &f) { f.datumOd = f.datumDo = QDate(2024, 2, 2); })
                                               << vsetky;
        QTest::newRow("udalosť") << filter([](auto &f) { f.kod = "18"; f.vyberKod = true; }) << vsetky.mid(1, 2);
        QTest::newRow("udalosť a farma") << filter([](auto &f) {
            f.kod = "18"; f.vyberKod = true; f.poCisFarmy = "A10001"; f.vyberFarmy = true;
        }) << QStringList{"02 2024-02-01"};
        // The farm and state conditions take effect only together with an event code, so this row
        // still returns everything.
        QTest::newRow("farma bez udalosti nepôsobí") << filter([](auto &f) {
            f.poCisFarmy = "A10001"; f.vyberFarmy = true; f.stat = "AT"; f.vyberStat = true;
        }) << vsetky;
        QTest::newRow("udalosť a štát") << filter([](auto &f) {
            f.kod = "34"; f.vyberKod = true; f.stat = "AT"; f.vyberStat = true;
        }) << QStringList{"04 2024-03-15"};
        QTest::newRow("udalosť a iný štát") << filter([](auto &f) {
            f.kod = "34"; f.vyberKod = true; f.stat = "DE"; f.vyberStat = true;
        }) << QStringList{};
        // The flag with no code matches nothing.
        QTest::newRow("udalosť bez zhody") << filter([](auto &f) { f.vyberKod = true; }) << QStringList{};
    }

    void filtrePohybov()
    {
        QFETCH(DotazyFarmy::FilterPohybov, filter);
        QFETCH(QStringList, pohyby);
        pridajPohybyFarmy();
        // The movement list has no order of its own.
        QStringList najdene;
        for (const QString &riadok : riadky(dm(), DotazyFarmy::ADOQueryPohyby(filter), {"JCCEHZ", "DatUdal"}))
            najdene << riadok.right(13).replace(u'|', u' ');
        najdene.sort();
        pohyby.sort();
        QCOMPARE(najdene, pohyby);
    }

    void kodPohybuSkryvaInterneKody()
    {
        pridajPohybyFarmy();
        DotazyFarmy::FilterPohybov filter;
        filter.farmaId = 3;
        filter.datumOd = filter.datumDo = QDate(2024, 4, 30);
        filter.vyberDatumu = true;
        // The event 19 movement shows two spaces as its code, type O and the text with code 00.
        QCOMPARE(riadky(dm(), DotazyFarmy::ADOQueryPohyby(filter), {"kod", "Typ", "kpopis"}),
                 QStringList{"  |O|00 Odsun registrovanému držiteľovi (premiestnenie)"});
        filter.datumOd = filter.datumDo = QDate(2024, 3, 15);
        // The event 34 movement shows code 81 and the current farm's number.
        QCOMPARE(riadky(dm(), DotazyFarmy::ADOQueryPohyby(filter), {"kod", "CisFarmy"}),
                 QStringList{"81|" + jednaHodnota(dm(), "SELECT CisFarmy FROM FarlLic WHERE Farma_ID=3")});
    }

    void ulozenieUdajovFarmy()
    {
        DetailyFarmy udaje;
        udaje.Farma_ID = 7;
        // Each field gets its own column name in lower case as text, so each stored column can be
        // checked.
        for (const PoleDetailuFarmy &pole : PoliaDetailovFarmy())
            udaje.texty.insert(pole.stlpec, pole.stlpec.toLower());
        udaje.texty.insert(QStringLiteral("Nazov"), QStringLiteral("Salaš U Jano'vcov \\ Detva"));
        // The empty date is stored as 1899-12-30.
        udaje.DDatNar = PrazdnyDatum();
        dm().vykonaj(PrikazUlozDetailyFarmy(udaje));
        QCOMPARE(jednaHodnota(dm(), "SELECT CONCAT(Nazov, '/', Obec, '/', DEmail, '/', DDatNar) FROM FarlLic WHERE Farma_ID=7"),
                 QStringLiteral("Salaš U Jano'vcov \\ Detva/obec/demail/1899-12-30"));
        // Farm 3's name is unchanged, so the statement changes only farm 7's row.
        QVERIFY(jednaHodnota(dm(), "SELECT Nazov FROM FarlLic WHERE Farma_ID=3") != QStringLiteral("Salaš U Jano'vcov \\ Detva"));

    }

    void registerPobytov()
    {
        pripravRegister();
        // Builds the register table pohyby18por01 that the later queries read.
        TDataModuleZostavy::ObnovRegister(dm());
        const QString farma = jednaHodnota(dm(), QStringLiteral("SELECT CisFarmy FROM FarlLic WHERE Farma_ID=3"));
        // The arrival code is read from kodudal rather than written into the expected rows.
        const QString prisun = jednaHodnota(dm(), QStringLiteral("SELECT Kod FROM kodudal WHERE Udal_ID=18"));
        TDataModuleZostavy::FilterRegistra filter;
        filter.triedenie = TDataModuleZostavy::TriedeniePodlaDatumuZapisu;
        // E's departure keeps its line, placed by its own date, with empty arrival columns.
        QCOMPARE(registerRiadky(filter, {"riadok", "CisFarmy", "ZVStat", "JCCEHZ", "Kod", "DatUdal", "POCisFarmy", "POStat",
                                         "Poznamka", "ODatUdal", "OFarma", "OStat", "OPoznamka", "DatumEvid"}),
                 (QStringList{
                     "1|" + farma + "|SK|000000000001|01|2023-01-01|||narodenie|2023-06-01|X00001|SK|premiestnenie|2023-01-01T10:00:00.000",
                     "2|" + farma + "|SK|000000000002|" + prisun + "|2023-01-01|A10001|SK|prísun z inej farmy|||||2023-01-02T07:00:00.000",
                     "3|" + farma + "|SK|000000000005||||||2023-02-01|||úhyn|2023-02-01T11:00:00.000",
                     "5|" + farma + "|SK|000000000001|" + prisun + "|2024-01-01|X00001|SK|prísun z inej farmy|2024-05-01|||úhyn|2024-01-01T08:00:00.000",
                     "4|" + farma + "|CZ|000000000003|81|2023-03-01||AT|import|2023-04-01||DE|export|2025-01-01T07:00:00.000",
                 }));
        // Animal data come from the register row, else from the movement that opens the line;
        // the zero marking date prints no marking text.
        dm().vykonaj(QStringLiteral("UPDATE pohyby SET Pohlavie='1', DatNar='2023-02-28' WHERE Udal_ID=34"));
        TDataModuleZostavy::ObnovRegister(dm());
        // Same order as above. A reads as samec with a blank marking text because of the zero
        // date, and B shows its marking date. E has no data, and C shows the values from the
        // import movement.
        QCOMPARE(registerRiadky(filter, {"PopisPohl", "DatNar", "DruhProd", "kodpopis", "DatOznaceniaSPopisom"}),
                 (QStringList{"samec|2023-01-01|M|M - mäso| ", "samica|2022-06-01|L|L - mlieko|Dátum označenia zvieraťa: 05.01.2023",
                              "|||| ", "samec|2023-01-01|M|M - mäso| ", "samica|2023-02-28||| "}));

        // Shown again: numbered from 1 again.
        TDataModuleZostavy::ObnovRegister(dm());
        // A third rebuild numbers the lines from 1 to 5 again instead of continuing.
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT CONCAT(MIN(riadok), '-', MAX(riadok)) FROM pohyby18por01")),
                 QStringLiteral("1-5"));
    }

    void registerFiltreATriedenie_data()
    {
        QTest::addColumn<TDataModuleZostavy::FilterRegistra>("filter");
        QTest::addColumn<QStringList>("riadky");

        using F = TDataModuleZostavy::FilterRegistra;
        const auto filter = [](auto zmena) {
            F f;
            zmena(f);
            return f;
        };
        QTest::newRow("podľa ušného čísla") << F{} << QStringList{"4", "1", "5", "2", "3"};
        // The line without an arrival has no arrival date.
        QTest::newRow("podľa dátumu udalosti")
            << filter([](F &f) { f.triedenie = TDataModuleZostavy::TriedeniePodlaDatumuUdalosti; })
            << QStringList{"3", "1", "2", "4", "5"};
        QTest::newRow("podľa dátumu zápisu")
            << filter([](F &f) { f.triedenie = TDataModuleZostavy::TriedeniePodlaDatumuZapisu; })
            << QStringList{"1", "2", "3", "5", "4"};
        QTest::newRow("číslo zvieraťa") << filter([](F &f) {
            f.vyberCisla = true; f.cisloZvierata = "000000000001"; f.statZvierata = "SK";
        }) << QStringList{"1", "5"};
        // The number alone is not enough; C is registered under CZ.
        QTest::newRow("číslo s iným štátom") << filter([](F &f) {
            f.vyberCisla = true; f.cisloZvierata = "000000000003"; f.statZvierata = "SK";
        }) << QStringList{};
        QTest::newRow("len vyradené") << filter([](F &f) { f.lenVyradene = true; }) << QStringList{"4", "1", "5", "3"};
        QTest::newRow("vyradené s číslom") << filter([](F &f) {
            f.lenVyradene = true; f.vyberCisla = true; f.cisloZvierata = "000000000002"; f.statZvierata = "SK";
        }) << QStringList{};
    }

    void registerFiltreATriedenie()
    {
        QFETCH(TDataModuleZostavy::FilterRegistra, filter);
        pripravRegister();
        TDataModuleZostavy::ObnovRegister(dm());
        // Each case rebuilds the register from the same data and compares the line numbers in the
        // order returned.
        QTEST(registerRiadky(filter, {"riadok"}), "riadky");
    }

    void registerOdmietaIneTriedenie()
    {
        TDataModuleZostavy::FilterRegistra filter;
        // Any sort text other than the offered orders must make ADOQueryRegister throw SqlChyba;
        // this one carries a second statement.
        filter.triedenie = QStringLiteral("p.DatUdal; DROP TABLE RegZv");
        QVERIFY_THROWS_EXCEPTION(SqlChyba, TDataModuleZostavy::ADOQueryRegister(filter));
    }

    void registerVelkejFarmy()
    {
        // 10,000 animals with 50,000 movements on the farm, and as many again on another farm.
        dm().UlozAktualnuFarmu(3, QStringLiteral("S45218"));
        // Even numbers go on farm 3 and odd ones on farm 0, with birth dates spread over 3000
        // days.
        dm().vykonaj(QStringLiteral(
            "INSERT INTO RegZv (Farma_ID, ZVStat, JCCEHZ, Pohlavie, DatNar, PL1, KodPKrvi, DruhProd) "
            "SELECT IF(seq MOD 2 = 0, 3, 0), 'SK', LPAD(seq, 12, '0'), IF(seq MOD 3 = 0, '2', '1'), "
            "DATE_SUB('2026-01-01', INTERVAL seq MOD 3000 DAY), 'CI', '00', 'M' FROM seq_1_to_10000"));
        // Each animal gets five movements, one for each of events 1, 10, 19, 18 and 21, at 30-day
        // steps after its base date. All of them are written for farm 3 and again for farm 7,
        // 100,000 rows in all.
        dm().vykonaj(QStringLiteral(
            "INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal, POCisFarmy, Poznamka, DatumEvid) "
            "SELECT f.seq, ELT(m.seq, 1, 10, 19, 18, 21), 'SK', LPAD(s.seq, 12, '0'), "
            "DATE_ADD(DATE_SUB('2026-01-01', INTERVAL s.seq MOD 3000 DAY), INTERVAL m.seq * 30 DAY), 'A10001', 'x', NOW() "
            "FROM seq_1_to_10000 s, seq_1_to_5 m, (SELECT 3 AS seq UNION ALL SELECT 7) f"));
        // Refreshes the server's table statistics after the bulk inserts.
        dm().vykonaj(QStringLiteral("ANALYZE TABLE pohyby, RegZv"));
        TDataModuleZostavy::ObnovRegister(dm());
        // Per animal, event 1 opens a line that 19 closes and 18 opens a second line that 21
        // closes, giving 2 × 10,000 lines on farm 3, each with a departure date.
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM pohyby18por01")), QStringLiteral("20000"));
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM pohyby18por01 WHERE ODatUdal IS NOT NULL")),
                 QStringLiteral("20000"));
    }
};

QTEST_GUILESS_MAIN(TestDotazyFarmy)
#include "tst_dotazyfarmy.moc"
