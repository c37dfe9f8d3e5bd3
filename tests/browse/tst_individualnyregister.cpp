// The lines of the individual register (the database view behind it) for the movement
// histories of one animal on the farm, read back as the farm view rebuilds them.
#include "reports/TDataModuleZostavy.h"
#include "support/TestDatabaza.h"

#include <QSqlQuery>
#include <QTest>

using TestDatabaza::jednaHodnota;

namespace {

// The farm the register is built for, made current in init(); movements on kInaFarma must not show
// up in its lines.
constexpr int kFarma = 3;
constexpr int kInaFarma = 7;
// Every movement and register row uses this number with state SK, so all rows belong to one
// animal.
const QString kCislo = QStringLiteral("000000000001");

// Animal data as the register row and the movements' snapshots hold them.
const QStringList kStlpceUdajov{"DatNar", "Pohlavie", "PL1", "PL2", "PL3", "PL4", "KodPKrvi", "DruhProd",
                                "MaStat", "MaJCCEHZ", "OtStat", "OtJCCEHZ", "DatOznacenia"};

// One movement of the animal, listed in the order of entry; its note is its event code,
// so a register line shows the code of the departure that ends it.
struct Pohyb
{
    int udalost;
    QString datum;
    // Left empty, every data column of the movement is stored as NULL.
    QStringList udaje = {};
    int farma = kFarma;
};

// Turns column names into named placeholders in the same order, e.g. {"DatNar", "Pohlavie"} gives
// ":DatNar, :Pohlavie", so they line up with the column list joined by ", ".
QString parametre(const QStringList &stlpce)
{
    QStringList vysledok;
    for (const QString &stlpec : stlpce)
        vysledok << u':' + stlpec;
    return vysledok.join(u", ");
}

// An empty value is stored as NULL (a date column takes no empty text).
void nastavUdaje(SqlPrikaz &prikaz, const QStringList &udaje)
{
    for (qsizetype i = 0; i < kStlpceUdajov.size(); ++i) {
        // value(i) returns an empty string past the end of the list, so a short or empty list
        // leaves the remaining columns NULL.
        const QString hodnota = udaje.value(i);
        prikaz.nastav(kStlpceUdajov[i], hodnota.isEmpty() ? QVariant() : QVariant(hodnota));
    }
}

void pridajPohyb(TDataModuleHlavny &dm, const Pohyb &p, int poradie)
{
    // The SELECT from kodudal sets the note to the event's Kod, and inserts nothing if Udal_ID is
    // not in kodudal. DatumEvid is the event date plus poradie minutes, so movements on the same
    // date keep their entry order: {20, "2024-03-01"} at index 1 and {13, "2024-03-01"} at index 2
    // get 00:01 and 00:02.
    SqlPrikaz prikaz(QStringLiteral("INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal, Poznamka, DatumEvid, %1) "
                                    "SELECT :f, Udal_ID, 'SK', :c, :d, Kod, DATE_ADD(:d, INTERVAL :n MINUTE), %2 "
                                    "FROM kodudal WHERE Udal_ID = :u")
                         .arg(kStlpceUdajov.join(u", "), parametre(kStlpceUdajov)));
    prikaz.nastav(QStringLiteral("f"), p.farma);
    prikaz.nastav(QStringLiteral("c"), kCislo);
    prikaz.nastav(QStringLiteral("d"), p.datum);
    prikaz.nastav(QStringLiteral("n"), poradie);
    prikaz.nastav(QStringLiteral("u"), p.udalost);
    nastavUdaje(prikaz, p.udaje);
    dm.vykonaj(prikaz);
}

// A removed animal has no register row; one that left the farm keeps it with farm 0.
void pridajDoRegistra(TDataModuleHlavny &dm, const QStringList &udaje)
{
    // The register row is always written with Farma_ID 0, i.e. as an animal that has left the
    // farm.
    SqlPrikaz prikaz(QStringLiteral("INSERT INTO RegZv (Farma_ID, ZVStat, JCCEHZ, %1) VALUES (0, 'SK', :c, %2)")
                         .arg(kStlpceUdajov.join(u", "), parametre(kStlpceUdajov)));
    prikaz.nastav(QStringLiteral("c"), kCislo);
    nastavUdaje(prikaz, udaje);
    dm.vykonaj(prikaz);
}

} // namespace

// Lets QList<Pohyb> be used as a QTest data column.
Q_DECLARE_METATYPE(QList<Pohyb>)

class TestIndividualnyRegister : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }

    void pridajPohyby(const QList<Pohyb> &pohyby)
    {
        // The position in the list becomes poradie, which orders the movements by DatumEvid.
        for (int i = 0; i < pohyby.size(); ++i)
            pridajPohyb(dm(), pohyby[i], i);
    }

    // "{field1}|{field2}..." of every register line, in line order.
    QStringList riadky(const QStringList &polia)
    {
        // Rebuilds the register before every read, so each call reflects the movements inserted so
        // far.
        TDataModuleZostavy::ObnovRegister(dm());
        QStringList vysledok;
        for (QSqlQuery q = dm().dotaz(QStringLiteral("SELECT * FROM pohyby18por01 ORDER BY riadok")); q.next();) {
            QStringList hodnoty;
            for (const QString &pole : polia)
                hodnoty << q.value(pole).toString();
            vysledok << hodnoty.join(u'|');
        }
        return vysledok;
    }

private slots:
    void init()
    {
        TestDatabaza::vycistiRegister(dm());
        // Makes farm 3 current, with its number taken from FarlLic, before each test's register is
        // built.
        dm().UlozAktualnuFarmu(kFarma, jednaHodnota(dm(), QStringLiteral("SELECT CisFarmy FROM FarlLic WHERE Farma_ID=%1")
                                                              .arg(kFarma)));
    }

    void riadkyPobytov_data()
    {
        // Expected lines are "Kod|DatUdal|ODatUdal|OPoznamka": the code and date of the arrival
        // that opens a stay, then the date and note of the departure that ends it.
        QTest::addColumn<QList<Pohyb>>("pohyby");
        QTest::addColumn<QStringList>("riadky");

        // Udal_ID: 1 birth "01", 10 production type "39", 11 sex correction "31", 13 "45", 14 "55",
        // 15 "85", 16 "97", 17 "88" (cancelling arrivals), 18 arrival from a holder, 19 departure "00",
        // 20 "40", 21 "41", 22 "51", 24 "71", 26 "99", 30 export "80", 31 "93", 32 "96", 34 import "81".
        const QString narodenie = QStringLiteral("01|2024-01-10|");
        // The production type and sex corrections (10, 11) neither end nor split the stay; the
        // death (21) closes it with 41.
        QTest::newRow("pobyt s opravami až po úhyn")
            << QList<Pohyb>{{1, "2024-01-10"}, {10, "2024-01-10"}, {11, "2024-02-01"}, {21, "2024-05-01"}}
            << QStringList{narodenie + "2024-05-01|41"};
        QTest::newRow("stále na farme") << QList<Pohyb>{{1, "2024-01-10"}} << QStringList{narodenie + "|"};
        // Export (30) closes the first stay with 80, and import (34) opens a second line with 81.
        QTest::newRow("návrat po exporte: dva riadky")
            << QList<Pohyb>{{1, "2024-01-10"}, {30, "2024-02-01"}, {34, "2024-03-01"}, {21, "2024-05-01"}}
            << QStringList{narodenie + "2024-02-01|80", "81|2024-03-01|2024-05-01|41"};
        // The departure and its cancellation on farm 7 leave farm 3's stay open.
        QTest::newRow("pohyby na inej farme sa nepočítajú")
            << QList<Pohyb>{{1, "2024-01-10"}, {19, "2024-02-01", {}, kInaFarma}, {16, "2024-02-01", {}, kInaFarma}}
            << QStringList{narodenie + "|"};

        // A departure with no arrival still gives a line, with empty arrival fields.
        QTest::newRow("odsun bez prísunu (vyčistený)") << QList<Pohyb>{{21, "2024-05-01"}}
                                                       << QStringList{"||2024-05-01|41"};
        QTest::newRow("odsun bez prísunu, potom nový pobyt")
            << QList<Pohyb>{{19, "2024-02-01"}, {34, "2024-03-01"}}
            << QStringList{"||2024-02-01|00", "81|2024-03-01||"};
        // A cancellation (16) with no earlier departure to cancel is ignored, and the later death
        // ends the line.
        QTest::newRow("zrušenie odsunu bez zrušeného odsunu")
            << QList<Pohyb>{{16, "2024-02-01"}, {21, "2024-05-01"}} << QStringList{"||2024-05-01|41"};

        QTest::newRow("zrušená strata (45), pobyt pokračuje po úhyn")
            << QList<Pohyb>{{1, "2024-01-10"}, {20, "2024-03-01"}, {13, "2024-03-01"}, {21, "2024-05-01"}}
            << QStringList{narodenie + "2024-05-01|41"};
        QTest::newRow("zrušené utratenie (55)")
            << QList<Pohyb>{{1, "2024-01-10"}, {22, "2024-03-01"}, {14, "2024-03-01"}} << QStringList{narodenie + "|"};
        QTest::newRow("zrušený export (85)")
            << QList<Pohyb>{{1, "2024-01-10"}, {30, "2024-03-01"}, {15, "2024-03-01"}} << QStringList{narodenie + "|"};
        QTest::newRow("zrušený odsun držiteľovi (97), neskôr nový odsun")
            << QList<Pohyb>{{1, "2024-01-10"}, {19, "2024-03-01"}, {16, "2024-03-01"}, {19, "2024-06-01"}}
            << QStringList{narodenie + "2024-06-01|00"};
        QTest::newRow("zrušená dočasná farma (88)")
            << QList<Pohyb>{{1, "2024-01-10"}, {24, "2024-03-01"}, {17, "2024-03-01"}} << QStringList{narodenie + "|"};
        // Each cancellation removes the departure right before it, so after both the animal is
        // still on the farm.
        QTest::newRow("dva zrušené odsuny za sebou")
            << QList<Pohyb>{{1, "2024-01-10"}, {20, "2024-03-01"}, {13, "2024-03-01"}, {21, "2024-04-01"},
                            {13, "2024-04-01"}}
            << QStringList{narodenie + "|"};

        // A cancelled arrival leaves no line at all.
        QTest::newRow("zrušený prísun (93)") << QList<Pohyb>{{18, "2024-02-01"}, {31, "2024-02-01"}} << QStringList{};
        QTest::newRow("zrušený import (96)") << QList<Pohyb>{{34, "2024-02-01"}, {32, "2024-02-01"}} << QStringList{};
        QTest::newRow("zrušené narodenie (99)") << QList<Pohyb>{{1, "2024-01-10"}, {26, "2024-01-10"}} << QStringList{};
        QTest::newRow("zrušený prísun, potom platný")
            << QList<Pohyb>{{18, "2024-02-01"}, {31, "2024-02-01"}, {34, "2024-03-01"}}
            << QStringList{"81|2024-03-01||"};
        // A cancellation of an arrival entered after the death does not remove the finished stay.
        QTest::newRow("zrušenie prísunu po úhyne nič neruší")
            << QList<Pohyb>{{1, "2024-01-10"}, {21, "2024-05-01"}, {31, "2024-05-02"}}
            << QStringList{narodenie + "2024-05-01|41"};
    }

    void riadkyPobytov()
    {
        QFETCH(QList<Pohyb>, pohyby);
        pridajPohyby(pohyby);
        // QTEST compares the read lines with the "riadky" column of the current data row.
        QTEST(riadky({"Kod", "DatUdal", "ODatUdal", "OPoznamka"}), "riadky");
    }

    void udajeZvierata_data()
    {
        // An empty registrovane list means no register row is written.
        QTest::addColumn<QStringList>("registrovane");
        QTest::addColumn<QList<Pohyb>>("pohyby");
        QTest::addColumn<QStringList>("riadky");

        // This register row has Pohlavie "2", shown as samec, and DatOznacenia 1899-12-30, shown
        // as an empty field in zRegistra.
        const QStringList vRegistri{"2023-12-31", "2", "TX", "", "", "", "00", "L",
                                       "SK", "000000000201", "SK", "000000000202", "1899-12-30"};
        const QStringList priNarodeni{"2024-01-10", "1", "CI", "ZV", "", "", "01", "M",
                                      "SK", "000000000101", "SK", "000000000102", "2024-01-12"};
        // The empty DatOznacenia is stored as NULL, so zImportu ends with an empty field.
        const QStringList priImporte{"2024-01-09", "2", "MS", "", "", "", "00", "V",
                                     "AT", "000000000301", "AT", "000000000302", ""};
        const QString zRegistra = QStringLiteral("2023-12-31|samec|TX||||00|L|SK|000000000201|SK|000000000202|");
        const QString zNarodenia = QStringLiteral("2024-01-10|samica|CI|ZV|||01|M|SK|000000000101|SK|000000000102|2024-01-12");
        const QString zImportu = QStringLiteral("2024-01-09|samec|MS||||00|V|AT|000000000301|AT|000000000302|");

        // With a register row, every field comes from it, including the empty DatOznacenia, and
        // none from the birth snapshot.
        QTest::newRow("register má prednosť celým riadkom")
            << vRegistri << QList<Pohyb>{{1, "2024-01-10", priNarodeni}} << QStringList{zRegistra};
        // Without a register row, the data come from the stay's arrival (the birth), not from the
        // departure's differing snapshot.
        QTest::newRow("vyradené zviera: z prísunu, nie z odsunu")
            << QStringList{} << QList<Pohyb>{{1, "2024-01-10", priNarodeni}, {21, "2024-05-01", priImporte}}
            << QStringList{zNarodenia};
        QTest::newRow("vyradené zviera bez prísunu: z odsunu")
            << QStringList{} << QList<Pohyb>{{21, "2024-05-01", priNarodeni}} << QStringList{zNarodenia};
        // The export carries no data; the second line takes its data from the import snapshot.
        QTest::newRow("vyradené zviera po návrate: každý riadok zo svojho prísunu")
            << QStringList{}
            << QList<Pohyb>{{1, "2024-01-10", priNarodeni}, {30, "2024-02-01"}, {34, "2024-03-01", priImporte}}
            << QStringList{zNarodenia, zImportu};
    }

    void udajeZvierata()
    {
        QFETCH(QStringList, registrovane);
        QFETCH(QList<Pohyb>, pohyby);
        if (!registrovane.isEmpty())
            pridajDoRegistra(dm(), registrovane);
        pridajPohyby(pohyby);
        // PopisPohl is the sex as text; "Mastat" still reads MaStat because QSqlQuery::value
        // matches field names regardless of case.
        QTEST(riadky({"DatNar", "PopisPohl", "PL1", "PL2", "PL3", "PL4", "KodPKrvi", "DruhProd", "Mastat", "MaJCCEHZ",
                      "OtStat", "OtJCCEHZ", "DatOznacenia"}),
              "riadky");
    }
};

// No QApplication with widgets is needed; only the database module is used.
QTEST_GUILESS_MAIN(TestIndividualnyRegister)
#include "tst_individualnyregister.moc"
