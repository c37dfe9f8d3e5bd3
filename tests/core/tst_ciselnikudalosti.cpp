/*
 * Checks the event code list kodudal and the blood share list podkrvi in both the sheep and the
 * goat test database. Fixed event ids must have the expected type, code and category (PreEdit).
 * SQL rules must find no row that breaks them. Named arrival codes must have the categories their
 * checks read, and the shared KodudalSql statements must return what the windows expect. Each data
 * function adds its rows for both species through preObaDruhy.
 */
#include "core/KodyUdalosti.h"
#include "support/TestDatabaza.h"

#include <QHash>
#include <QSqlQuery>
#include <QTest>

using TestDatabaza::jednaHodnota;

namespace {

// Arrival categories that bring a new animal into the register. They are the same four values the
// slaughterhouse rule in pravidlaCiselnikov allows.
const QStringList VstupNovehoZvierata{"1", "2", "3", "4"};

// Each row of a _data function is added for the sheep and the goat database.
template <class Riadok>
void preObaDruhy(Riadok riadok)
{
    // Sheep first, then goats. The name becomes the prefix of the row tag.
    for (const bool ovce : {true, false})
        riadok(ovce, ovce ? "ovce" : "kozy");
}

// Data for tests that need nothing but the species.
void lenDruhy()
{
    QTest::addColumn<bool>("ovce");
    preObaDruhy([](bool ovce, const char *druh) { QTest::newRow(druh) << ovce; });
}

} // namespace

// The event codes and blood shares shipped with each species' database, read from a database
// created from the shipped files, have the properties the windows rely on.
class TestCiselnikUdalosti : public QObject
{
    Q_OBJECT

private slots:
    void pevneCisla_data()
    {
        QTest::addColumn<bool>("ovce");
        QTest::addColumn<int>("udalId");
        QTest::addColumn<QString>("typ");         // empty: either
        QTest::addColumn<QStringList>("kody");    // empty: any code
        QTest::addColumn<QStringList>("kategorie");  // empty: any category
        // PreEdit is checked as the category of the event.
        preObaDruhy([](bool ovce, const char *druh) {
            for (const int id : UdalId::Okotenia)
                QTest::addRow("%s: %d je okotenie", druh, id) << ovce << id << "P" << QStringList{} << QStringList{"1"};
            QTest::addRow("%s: 10 je oprava údajov 39", druh)
                << ovce << UdalId::DruhProdukcie << "P" << QStringList{"39"} << QStringList{"7"};
            QTest::addRow("%s: 18 je prísun 00 od reg. držiteľa", druh)
                << ovce << UdalId::PrisunZInejFarmy << "P" << QStringList{"00"} << QStringList{"0"};
            // Only the existence of 26 is checked; type, code and category may be anything.
            QTest::addRow("%s: 26 existuje", druh) << ovce << UdalId::VylucujeOkotenie << "" << QStringList{} << QStringList{};
            // A departure "99" cancels a birth or the inclusion of an animal, never an import.
            for (const int id : UdalId::RuseneOdsunom99)
                QTest::addRow("%s: %d rušený odsunom 99", druh, id)
                    << ovce << id << "P" << QStringList{} << QStringList{"1", "2", "4"};
            for (const int id : UdalId::RuseneOdsunom96)
                QTest::addRow("%s: %d je import rušený odsunom 96", druh, id)
                    << ovce << id << "P" << QStringList{} << QStringList{"3"};
        });
    }
    void pevneCisla()
    {
        QFETCH(bool, ovce);
        QFETCH(int, udalId);
        QFETCH(QString, typ);
        QFETCH(QStringList, kody);
        QFETCH(QStringList, kategorie);
        // Only the first row with the id is checked.
        QSqlQuery q = TestDatabaza::modul(ovce).dotaz(
            QStringLiteral("SELECT Typ, Kod, PreEdit FROM kodudal WHERE Udal_ID=%1").arg(udalId));
        QVERIFY2(q.next(), "no such Udal_ID");
        if (!typ.isEmpty())
            QCOMPARE(q.value(0).toString(), typ);
        if (!kody.isEmpty())
            QVERIFY2(kody.contains(q.value(1).toString()), qPrintable(q.value(1).toString()));
        if (!kategorie.isEmpty())
            QVERIFY2(kategorie.contains(q.value(2).toString()), qPrintable(q.value(2).toString()));
    }

    // Each statement lists the rows that break the rule; none may.
    void pravidlaCiselnikov_data()
    {
        QTest::addColumn<bool>("ovce");
        QTest::addColumn<QString>("porusenia");
        preObaDruhy([](bool ovce, const char *druh) {
            QTest::addRow("%s: Typ je P alebo O", druh)
                << ovce << "SELECT GROUP_CONCAT(Udal_ID) FROM kodudal WHERE Typ IS NULL OR BINARY Typ NOT IN ('P', 'O')";
            QTest::addRow("%s: kategórie prísunov 0 až 9", druh)
                << ovce << "SELECT GROUP_CONCAT(Udal_ID) FROM kodudal WHERE Typ='P' AND (PreEdit IS NULL OR PreEdit NOT REGEXP '^[0-9]$')";
            QTest::addRow("%s: kód sú dve číslice", druh)
                << ovce << "SELECT GROUP_CONCAT(Udal_ID) FROM kodudal WHERE Kod IS NULL OR Kod NOT REGEXP '^[0-9]{2}$'";
            QTest::addRow("%s: Popis začína kódom", druh)
                << ovce << "SELECT GROUP_CONCAT(Udal_ID) FROM kodudal WHERE Popis IS NULL OR BINARY LEFT(Popis, 2) <> Kod";
            // The arrival windows find an event by its code within its type.
            QTest::addRow("%s: kód raz v type", druh)
                << ovce << "SELECT GROUP_CONCAT(CONCAT(Typ, Kod)) FROM (SELECT Typ, Kod FROM kodudal GROUP BY Typ, Kod HAVING COUNT(*) > 1) d";
            // Codes are two digits, so comparing the strings '65' to '68' takes exactly those four
            // codes.
            QTest::addRow("%s: bitúnkové kódy zaraďujú nové zviera", druh)
                << ovce << "SELECT GROUP_CONCAT(Udal_ID) FROM kodudal WHERE Typ='P' AND Kod BETWEEN '65' AND '68' "
                           "AND PreEdit NOT IN ('1', '2', '3', '4')";
            // Gives an empty string only for exactly the fifteen codes 00 to 14. Otherwise the
            // actual list shows in the failure.
            QTest::addRow("%s: podiel krvi 00 až 14", druh)
                << ovce << "SELECT IF(GROUP_CONCAT(CisKod ORDER BY CisKod) = '00,01,02,03,04,05,06,07,08,09,10,11,12,13,14', '', "
                           "GROUP_CONCAT(CisKod ORDER BY CisKod)) FROM podkrvi";
            // Number of breeds with a share: 00 has one, 01 to 04 two, 05 to 09 three, the rest
            // four. For example, '07' must have exactly three of Pl1 to Pl4 above zero.
            QTest::addRow("%s: podiel krvi podľa počtu plemien", druh)
                << ovce << "SELECT GROUP_CONCAT(CisKod) FROM podkrvi WHERE (Pl1 > 0) + (Pl2 > 0) + (Pl3 > 0) + (Pl4 > 0) <> "
                           "CASE WHEN CisKod = '00' THEN 1 WHEN CisKod <= '04' THEN 2 WHEN CisKod <= '09' THEN 3 ELSE 4 END";
        });
    }
    void pravidlaCiselnikov()
    {
        QFETCH(bool, ovce);
        QFETCH(QString, porusenia);
        // An empty string means no row breaks the rule. Otherwise the ids of the offending rows
        // appear in the failure.
        QCOMPARE(jednaHodnota(TestDatabaza::modul(ovce), porusenia), QString());
    }

    // The checks of these arrivals read the fields their category enables.
    void kategorieKodov_data()
    {
        QTest::addColumn<bool>("ovce");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("kategorie");
        preObaDruhy([](bool ovce, const char *druh) {
            QTest::addRow("%s: 97 číta farmu", druh) << ovce << "97" << QStringList{"0"};
            QTest::addRow("%s: 88 číta farmu", druh) << ovce << "88" << QStringList{"0"};
            QTest::addRow("%s: 31 oprava pohlavia", druh) << ovce << "31" << QStringList{"6"};
            QTest::addRow("%s: 32 oprava pohlavia", druh) << ovce << "32" << QStringList{"6"};
        });
        // Slaughterhouse codes 65 and 66 are checked only for sheep, 67 and 68 only for goats.
        for (const char *kod : {"65", "66"})
            QTest::addRow("ovce: %s bitúnok", kod) << true << kod << VstupNovehoZvierata;
        for (const char *kod : {"67", "68"})
            QTest::addRow("kozy: %s bitúnok", kod) << false << kod << VstupNovehoZvierata;
    }
    void kategorieKodov()
    {
        QFETCH(bool, ovce);
        QFETCH(QString, kod);
        QFETCH(QStringList, kategorie);
        QSqlQuery q = TestDatabaza::modul(ovce).dotaz(
            QStringLiteral("SELECT PreEdit FROM kodudal WHERE Typ='P' AND Kod='%1'").arg(kod));
        QVERIFY2(q.next(), "no such arrival code");
        QVERIFY2(kategorie.contains(q.value(0).toString()), qPrintable(q.value(0).toString()));
    }

    // The owner and production-type windows take the note of their rows from code "39".
    void kod39MaCisloDruhuProdukcie_data() { lenDruhy(); }
    void kod39MaCisloDruhuProdukcie()
    {
        QFETCH(bool, ovce);
        // Exactly one row, and it is the production-type event.
        QSqlQuery q = TestDatabaza::modul(ovce).dotaz(KodudalSql::Kod39);
        QVERIFY(q.next());
        QCOMPARE(q.value(QStringLiteral("Udal_ID")).toInt(), UdalId::DruhProdukcie);
        QVERIFY(!q.next());
    }

    // The new-arrival pick list offers "00" with the number the import and the departure "93" use.
    void zoznamNovehoPrisunu_data() { lenDruhy(); }
    void zoznamNovehoPrisunu()
    {
        QFETCH(bool, ovce);
        QSqlQuery q = TestDatabaza::modul(ovce).dotaz(KodudalSql::NovyPrisun);
        QHash<QString, int> udalosti;
        // Every offered row must be an arrival. Each code is mapped to its event id, and a
        // repeated code keeps its last id.
        while (q.next()) {
            QCOMPARE(q.value(QStringLiteral("Typ")).toString(), QStringLiteral("P"));
            udalosti.insert(q.value(QStringLiteral("Kod")).toString(), q.value(QStringLiteral("Udal_ID")).toInt());
        }
        // value gives 0 for a missing code, so a missing "00" fails here.
        QCOMPARE(udalosti.value(QStringLiteral("00")), UdalId::PrisunZInejFarmy);
        // Code 30 is not offered for a new arrival.
        QVERIFY(!udalosti.contains(QStringLiteral("30")));
    }
};

QTEST_GUILESS_MAIN(TestCiselnikUdalosti)
#include "tst_ciselnikudalosti.moc"
