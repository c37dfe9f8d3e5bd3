/*
 * Checks VypocetPlemena, which derives a breed composition of up to four breeds and a code from
 * the two compositions passed as matka and otec. The data rows give each parent as comma-separated
 * breeds plus a code, turned into a PlemennaSkladba by skladba, and the expected breeds and code;
 * an empty expected code means no result at all. initTestCase adds share rows to podkrvi whose
 * values sit at the thresholds, and cleanupTestCase deletes them afterwards. The last test checks
 * the work table VPlemPot after the same calculation has been run twice.
 */
#include "arrivals/VypocetPlemena.h"
#include "support/TestDatabaza.h"

#include <QTest>

#include <algorithm>

using TestDatabaza::jednaHodnota;

namespace {

// "CI,ZV" -> breeds 1 and 2, the rest empty.
PlemennaSkladba skladba(const QString &plemena, const QString &kod)
{
    PlemennaSkladba vysledok;
    // Splitting an empty string yields one empty entry, so "" leaves every breed empty.
    const QStringList zoznam = plemena.split(u',');
    // At most four breeds are copied and any further entries are ignored; slots with no entry keep
    // their default.
    for (int i = 0; i < 4 && i < zoznam.size(); ++i)
        vysledok.plemena[i] = zoznam[i];
    vysledok.kodPKrvi = kod;
    return vysledok;
}

QStringList plemena(const PlemennaSkladba &skladba)
{
    // Keeps every slot in order, empty ones included, which is why expected strings such as
    // "CI,,," spell out all four.
    return QStringList(skladba.plemena.begin(), skladba.plemena.end());
}

} // namespace

class TestVypocetPlemena : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }

private slots:
    void initTestCase()
    {
        // Shares exactly at the thresholds; each parent pair below has the same breeds and code,
        // so the derived shares equal these.
        dm().vykonaj(QStringLiteral("INSERT INTO podkrvi (CisKod, Pl1, Pl2, Pl3, Pl4) VALUES "
                                    "('TA', 81, 19, 0, 0), ('TB', 69, 31, 0, 0), ('TC', 56, 44, 0, 0), ('TD', 89, 11, 0, 0), "
                                    "('TE', 69, 20, 11, 0), ('TF', 56, 31, 13, 0), ('TG', 44, 40, 16, 0), "
                                    "('TH', 56, 20, 12, 12), ('TI', 44, 31, 13, 12), ('TJ', 31, 25, 22, 22)"));
    }
    void cleanupTestCase()
    {
        dm().vykonaj(QStringLiteral("DELETE FROM podkrvi WHERE CisKod LIKE 'T%'"));
    }

    void vypocet_data()
    {
        QTest::addColumn<QString>("matkaPlemena");
        QTest::addColumn<QString>("matkaKod");
        QTest::addColumn<QString>("otecPlemena");
        QTest::addColumn<QString>("otecKod");
        QTest::addColumn<QString>("plemena");   // expected breeds 1 to 4
        QTest::addColumn<QString>("kod");       // expected code; empty: no result
        QTest::addColumn<bool>("poradieLubovolne");  // equal shares come in the database's order

        // The breed names here are ordinary codes; only the T codes come from initTestCase.
        QTest::newRow("otec A 00, matka A/B 01: A sám") << "CI,ZV" << "01" << "CI" << "00" << "CI,,," << "00" << false;
        QTest::newRow("dve čisté plemená") << "ZV" << "00" << "CI" << "00" << "CI,ZV,," << "04" << true;
        QTest::newRow("šesť plemien: štyri najväčšie, doplnenie do 100")
            << "CI,ZV,VA,SD" << "13" << "CI,ZV,MS,ML" << "11" << "CI,ZV,VA," << "07" << false;
        QTest::newRow("podiel 11 sa nezlučuje") << "CI,ZV" << "TD" << "CI,ZV" << "TD" << "CI,ZV,," << "01" << false;
        QTest::newRow("dve plemená, 81") << "CI,ZV" << "TA" << "CI,ZV" << "TA" << "CI,ZV,," << "02" << false;
        QTest::newRow("dve plemená, 69") << "CI,ZV" << "TB" << "CI,ZV" << "TB" << "CI,ZV,," << "03" << false;
        QTest::newRow("dve plemená, 56") << "CI,ZV" << "TC" << "CI,ZV" << "TC" << "CI,ZV,," << "04" << false;
        QTest::newRow("tri plemená, 69") << "CI,ZV,VA" << "TE" << "CI,ZV,VA" << "TE" << "CI,ZV,VA," << "06" << false;
        QTest::newRow("tri plemená, 56 a 31") << "CI,ZV,VA" << "TF" << "CI,ZV,VA" << "TF" << "CI,ZV,VA," << "08" << false;
        QTest::newRow("tri plemená, 44") << "CI,ZV,VA" << "TG" << "CI,ZV,VA" << "TG" << "CI,ZV,VA," << "09" << false;
        QTest::newRow("štyri plemená, 56") << "CI,ZV,VA,SD" << "TH" << "CI,ZV,VA,SD" << "TH" << "CI,ZV,VA,SD" << "11" << true;
        QTest::newRow("štyri plemená, 44 a 31") << "CI,ZV,VA,SD" << "TI" << "CI,ZV,VA,SD" << "TI" << "CI,ZV,VA,SD" << "13" << false;
        QTest::newRow("štyri plemená, 31") << "CI,ZV,VA,SD" << "TJ" << "CI,ZV,VA,SD" << "TJ" << "CI,ZV,VA,SD" << "14" << true;
        QTest::newRow("otec bez kódu") << "CI" << "00" << "ZV" << "" << "" << "" << false;
        QTest::newRow("matka s neznámym kódom") << "CI" << "99" << "ZV" << "00" << "" << "" << false;
        // Codes with an apostrophe or a backslash are unknown codes like 99 and must give no
        // result, not a broken lookup.
        QTest::newRow("kód s apostrofom") << "CI" << "0'" << "ZV" << "00" << "" << "" << false;
        QTest::newRow("kód so spätnou lomkou") << "CI" << "00" << "ZV" << "\\" << "" << "" << false;
    }
    void vypocet()
    {
        QFETCH(QString, matkaPlemena);
        QFETCH(QString, matkaKod);
        QFETCH(QString, otecPlemena);
        QFETCH(QString, otecKod);
        QFETCH(QString, plemena);
        QFETCH(QString, kod);
        QFETCH(bool, poradieLubovolne);

        VypocetPlemena vypocet(dm());
        const std::optional<PlemennaSkladba> vysledok =
            vypocet.vypocitaj(skladba(matkaPlemena, matkaKod), skladba(otecPlemena, otecKod));
        // When no result is expected, only the absence of a result is checked.
        if (kod.isEmpty()) {
            QVERIFY(!vysledok);
            return;
        }
        QVERIFY(vysledok);
        QCOMPARE(vysledok->kodPKrvi, kod);
        // The global qualifier reaches the helper, because the fetched QString plemena hides it
        // here.
        QStringList ziskane = ::plemena(*vysledok);
        QStringList ocakavane = plemena.split(u',');
        if (poradieLubovolne) {
            // Both lists are sorted, so breeds with equal shares match in any order.
            std::sort(ziskane.begin(), ziskane.end());
            std::sort(ocakavane.begin(), ocakavane.end());
        }
        QCOMPARE(ziskane, ocakavane);
    }

    void pracovnaTabulkaSaVytvaraZnova()
    {
        VypocetPlemena vypocet(dm());
        for (int i = 0; i < 2; ++i)
            QVERIFY(vypocet.vypocitaj(skladba(QStringLiteral("CI,ZV"), QStringLiteral("01")),
                                      skladba(QStringLiteral("CI"), QStringLiteral("00"))));
        // After two runs the work table holds 8 rows, and CI's Pkrvi value is 187.5.
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM VPlemPot")), QStringLiteral("8"));
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT Pkrvi FROM VPlemPot WHERE Plem='CI'")), QStringLiteral("187.5"));
    }
};

QTEST_GUILESS_MAIN(TestVypocetPlemena)
#include "tst_vypocetplemena.moc"
