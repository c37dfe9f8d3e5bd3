/*
 * Tests the event-code rules and the code-list queries built on them. Most of the functions take a
 * two-digit event code, a category or the four breeds as text and answer from fixed ranges: the
 * sex an event implies, whether a code is a slaughter code, whether it keeps the animal number,
 * whether a category brings in a new animal, and which blood-share codes fit the breeds. The later
 * tests run the SQL texts from CiselnikySql and KodudalSql on the test database, so a range
 * function and the query that uses its bounds are checked together. The table rows sit on and just
 * outside the edges of each range.
 */
#include "core/KodyUdalosti.h"
#include "core/SqlText.h"
#include "support/TestDatabaza.h"

#include <QSqlQuery>
#include <QTest>

class TestKodyUdalosti : public QObject
{
    Q_OBJECT

private slots:
    void pohlavie_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("implikovane");
        QTest::addColumn<QString>("bitunkove");
        // ImplikovanePohlavie gives "2" for 31, 01 and 03, "1" for 32, 02, 04 and 64, and nothing
        // for 30, 39, 65 to 69 and an empty code; the slaughter codes 65 to 68 carry their sex
        // only through PohlavieBitunkovehoKodu, "2" for the odd ones and "1" for the even ones.
        QTest::newRow("31 samec") << "31" << "2" << "";
        QTest::newRow("32 samica") << "32" << "1" << "";
        QTest::newRow("30 nič") << "30" << "" << "";
        QTest::newRow("39 nič") << "39" << "" << "";
        QTest::newRow("01") << "01" << "2" << "";
        QTest::newRow("02") << "02" << "1" << "";
        QTest::newRow("03") << "03" << "2" << "";
        QTest::newRow("04") << "04" << "1" << "";
        QTest::newRow("65 ovca na bitúnok") << "65" << "" << "2";
        QTest::newRow("66") << "66" << "" << "1";
        QTest::newRow("67 koza na bitúnok") << "67" << "" << "2";
        QTest::newRow("68") << "68" << "" << "1";
        QTest::newRow("64") << "64" << "1" << "";
        QTest::newRow("69") << "69" << "" << "";
        QTest::newRow("prázdny") << "" << "" << "";
    }
    void pohlavie()
    {
        QFETCH(QString, kod);
        QFETCH(QString, implikovane);
        QFETCH(QString, bitunkove);
        QCOMPARE(ImplikovanePohlavie(kod), implikovane);
        QCOMPARE(PohlavieBitunkovehoKodu(kod), bitunkove);
    }

    void rozsahyKodov_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("bitunkovy");
        QTest::addColumn<bool>("nemenneCislo");
        // Among these rows JeBitunkovyKod is true only for 65 to 68, with 64 and 69 as the
        // neighbours outside; JeCisloZvierataNemenne is true for 31, 32, 94 and 97 and false for
        // 39 and 93.
        QTest::newRow("64") << "64" << false << false;
        QTest::newRow("65") << "65" << true << false;
        QTest::newRow("68") << "68" << true << false;
        QTest::newRow("69") << "69" << false << false;
        QTest::newRow("31") << "31" << false << true;
        QTest::newRow("32") << "32" << false << true;
        QTest::newRow("39") << "39" << false << false;
        QTest::newRow("93") << "93" << false << false;
        QTest::newRow("94") << "94" << false << true;
        QTest::newRow("97") << "97" << false << true;
    }
    void rozsahyKodov()
    {
        QFETCH(QString, kod);
        QFETCH(bool, bitunkovy);
        QFETCH(bool, nemenneCislo);
        QCOMPARE(JeBitunkovyKod(kod), bitunkovy);
        QCOMPARE(JeCisloZvierataNemenne(kod), nemenneCislo);
    }

    void vstupNovehoZvierata()
    {
        // Categories 1 to 4 are entries of a new animal; 0, 5, 6, 7 and 9 are not.
        for (const char *kategoria : {"1", "2", "3", "4"})
            QVERIFY(JeVstupNovehoZvierata(QString::fromLatin1(kategoria)));
        for (const char *kategoria : {"0", "5", "6", "7", "9"})
            QVERIFY(!JeVstupNovehoZvierata(QString::fromLatin1(kategoria)));
    }

    void rozsahPodielu_data()
    {
        QTest::addColumn<QStringList>("plemena");
        QTest::addColumn<QString>("min");  // empty: no breed
        QTest::addColumn<QString>("max");
        // The range follows the position of the last non-blank breed, not how many breeds there
        // are: PL1 alone gives 00 to 00, PL2 01 to 04, PL3 05 to 09 and PL4 10 to 14, so a gap
        // before it changes nothing (SU, VL, blank, CA still gives 10 to 14). A breed made of
        // spaces counts as blank, and with no breed there is no range.
        QTest::newRow("jedno") << QStringList{"SU", "", "", ""} << "00" << "00";
        QTest::newRow("dve") << QStringList{"SU", "VL", "", ""} << "01" << "04";
        QTest::newRow("tri") << QStringList{"SU", "VL", "ME", ""} << "05" << "09";
        QTest::newRow("štyri") << QStringList{"SU", "VL", "ME", "CA"} << "10" << "14";
        QTest::newRow("bez PL3") << QStringList{"SU", "VL", "", "CA"} << "10" << "14";
        QTest::newRow("len PL3") << QStringList{"", "", "ME", ""} << "05" << "09";
        QTest::newRow("medzery v PL2") << QStringList{"SU", "  ", "", ""} << "00" << "00";
        QTest::newRow("žiadne") << QStringList{"", "", "", ""} << "" << "";
        QTest::newRow("len medzery") << QStringList{" ", "  ", " ", "  "} << "" << "";
    }
    void rozsahPodielu()
    {
        QFETCH(QStringList, plemena);
        QFETCH(QString, min);
        QFETCH(QString, max);
        const auto rozsah = RozsahPodielu(plemena[0], plemena[1], plemena[2], plemena[3]);
        // An empty min column in the table stands for no range, so has_value must match it.
        QCOMPARE(rozsah.has_value(), !min.isEmpty());
        if (rozsah) {
            QCOMPARE(rozsah->min, min);
            QCOMPARE(rozsah->max, max);
        }
    }

    // The blood-share list reopened for the breeds entered offers the codes of their number.
    void zoznamPodieluPodlaRozsahu_data()
    {
        QTest::addColumn<QStringList>("plemena");
        QTest::addColumn<QStringList>("kody");
        QTest::newRow("jedno") << QStringList{"SU", "", "", ""} << QStringList{"00"};
        QTest::newRow("dve") << QStringList{"SU", "VL", "", ""} << QStringList{"01", "02", "03", "04"};
        QTest::newRow("tri") << QStringList{"SU", "VL", "ME", ""} << QStringList{"05", "06", "07", "08", "09"};
        QTest::newRow("štyri") << QStringList{"SU", "VL", "ME", "CA"} << QStringList{"10", "11", "12", "13", "14"};
        QTest::newRow("celý zoznam") << QStringList{"", "", "", ""}
                                     << QStringList{"00", "01", "02", "03", "04", "05", "06", "07", "08", "09",
                                                    "10", "11", "12", "13", "14"};
    }
    void zoznamPodieluPodlaRozsahu()
    {
        QFETCH(QStringList, plemena);
        QFETCH(QStringList, kody);
        // No breed gives no range, and value_or then opens the whole list, which the last row
        // expects to be all fifteen codes.
        const RozsahKodov rozsah = RozsahPodielu(plemena[0], plemena[1], plemena[2], plemena[3]).value_or(CelyRozsahPodielu);
        SqlPrikaz prikaz(CiselnikySql::PodielKrvi);
        // The bounds are bound by name, and both ends are included, as 00 alone and 10 to 14 show.
        prikaz.nastav(QStringLiteral("minkod"), rozsah.min);
        prikaz.nastav(QStringLiteral("maxkod"), rozsah.max);
        QSqlQuery q = TestDatabaza::modul().dotaz(prikaz);
        QStringList najdene;
        while (q.next()) {
            const QString kod = q.value(QStringLiteral("CisKod")).toString();
            najdene << kod;
            // The list shows the code and the four shares in percent.
            QCOMPARE(q.value(QStringLiteral("skladba")).toString(),
                     QStringLiteral("%1 - %2% %3% %4% %5%").arg(kod, q.value(QStringLiteral("Pl1")).toString(),
                                                                q.value(QStringLiteral("Pl2")).toString(),
                                                                q.value(QStringLiteral("Pl3")).toString(),
                                                                q.value(QStringLiteral("Pl4")).toString()));
        }
        // Sorting before the compare keeps the query's row order out of the check.
        najdene.sort();
        QCOMPARE(najdene, kody);
    }

    void podielKrvi_data()
    {
        QTest::addColumn<QStringList>("plemena");
        QTest::addColumn<QString>("kodPKrvi");
        QTest::addColumn<QString>("kategoria");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("konzistentny");
        const QStringList nic{"", "", "", ""};
        const QStringList jedno{"SU", "", "", ""};
        const QStringList dve{"SU", "VL", "", ""};
        // PodielKrviJeKonzistentny weighs the blood-share code against the breeds, the category
        // and the event code: for two breeds 01 and 04, the ends of the range, pass, while 05 or a
        // missing code fails.
        QTest::newRow("dve plemená, 05") << dve << "05" << "1" << "01" << false;
        QTest::newRow("dve plemená, 04") << dve << "04" << "1" << "01" << true;
        QTest::newRow("dve plemená, 01") << dve << "01" << "1" << "01" << true;
        QTest::newRow("dve plemená bez kódu") << dve << "" << "1" << "01" << false;
        QTest::newRow("jedno plemeno, 01") << jedno << "01" << "1" << "01" << false;
        QTest::newRow("jedno plemeno, 00") << jedno << "00" << "2" << "02" << true;
        QTest::newRow("tri plemená, 09") << QStringList{"SU", "VL", "ME", ""} << "09" << "1" << "01" << true;
        QTest::newRow("štyri plemená, 14") << QStringList{"SU", "VL", "ME", "CA"} << "14" << "1" << "01" << true;
        QTest::newRow("štyri plemená, 15") << QStringList{"SU", "VL", "ME", "CA"} << "15" << "1" << "01" << false;
        // Breeds with a gap are refused whatever the code, even a code inside the range
        // RozsahPodielu would give, such as 05 here or 10 to 14 below, so this check is stricter
        // than the range.
        QTest::newRow("medzera PL1+PL3, 05") << QStringList{"SU", "", "ME", ""} << "05" << "1" << "01" << false;
        QTest::newRow("medzera PL1+PL3, 01") << QStringList{"SU", "", "ME", ""} << "01" << "1" << "01" << false;
        for (const char *k : {"10", "11", "12", "13", "14"})
            QTest::addRow("PL1, PL2, PL4 bez PL3, %s", k) << QStringList{"SU", "VL", "", "CA"} << k << "1" << "01" << false;
        // With no breeds and no code, category 7 with event 39 and category 6 with event 31 pass
        // while category 1 fails; giving a code without breeds fails even in category 7.
        QTest::newRow("kategória 7 bez plemien") << nic << "" << "7" << "39" << true;
        QTest::newRow("kategória 6 bez plemien") << nic << "" << "6" << "31" << true;
        QTest::newRow("kategória 1 bez plemien") << nic << "" << "1" << "01" << false;
        QTest::newRow("kategória 7, kód bez plemien") << nic << "00" << "7" << "39" << false;
        // The slaughter codes 65 to 68 pass without breeds and 64 does not; a breed without a code
        // fails even with a slaughter code.
        for (const char *kod : {"65", "66", "67", "68"})
            QTest::addRow("bitúnok %s bez plemien", kod) << nic << "" << "1" << kod << true;
        QTest::newRow("64 bez plemien") << nic << "" << "1" << "64" << false;
        QTest::newRow("bitúnok s plemenom bez kódu") << jedno << "" << "1" << "65" << false;
        // Spaces around the breeds and the code are trimmed before the check, and fields made only
        // of spaces count as empty.
        QTest::newRow("medzery sa nerátajú") << QStringList{" SU ", "  ", " ", ""} << " 00 " << "1" << "01" << true;
        QTest::newRow("len medzery, kategória 7") << QStringList{"  ", "  ", "  ", "  "} << "  " << "7" << "39" << true;
    }
    void podielKrvi()
    {
        QFETCH(QStringList, plemena);
        QFETCH(QString, kodPKrvi);
        QFETCH(QString, kategoria);
        QFETCH(QString, kod);
        QFETCH(bool, konzistentny);
        QCOMPARE(PodielKrviJeKonzistentny(plemena[0], plemena[1], plemena[2], plemena[3], kodPKrvi, kategoria, kod),
                 konzistentny);
    }

    // "00", "93" and "97" are shown blank everywhere; "88" as "97" in the code-list window and
    // the animal view, as itself in the farm view's movements.
    void zobrazenyKod_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("kod2");
        QTest::addColumn<QString>("kodFarmy");
        QTest::newRow("prísun 00") << "P" << "00" << "  " << "  ";
        QTest::newRow("odsun 00") << "O" << "00" << "  " << "  ";
        QTest::newRow("93") << "O" << "93" << "  " << "  ";
        QTest::newRow("97") << "P" << "97" << "  " << "  ";
        QTest::newRow("88") << "P" << "88" << "97" << "88";
        QTest::newRow("39") << "P" << "39" << "39" << "39";
        QTest::newRow("01") << "P" << "01" << "01" << "01";
        QTest::newRow("80") << "O" << "80" << "80" << "80";
    }
    void zobrazenyKod()
    {
        QFETCH(QString, typ);
        QFETCH(QString, kod);
        QFETCH(QString, kod2);
        QFETCH(QString, kodFarmy);
        TDataModuleHlavny &dm = TestDatabaza::modul();

        // The code-list window lists every code by its number.
        QSqlQuery ciselnik = dm.dotaz(KodudalSql::Ciselnik);
        // The code-list query must return Udal_ID strictly rising; because predosle starts at 0,
        // every id must also be positive.
        int predosle = 0;
        QString zobrazeny;
        while (ciselnik.next()) {
            QVERIFY(ciselnik.value(QStringLiteral("Udal_ID")).toInt() > predosle);
            predosle = ciselnik.value(QStringLiteral("Udal_ID")).toInt();
            // Takes kod2 from the row with this type and code; if no row matches, zobrazeny stays
            // empty and the compare fails for every row in the table.
            if (ciselnik.value(QStringLiteral("Typ")).toString() == typ && ciselnik.value(QStringLiteral("Kod")).toString() == kod)
                zobrazeny = ciselnik.value(QStringLiteral("kod2")).toString();
        }
        QCOMPARE(zobrazeny, kod2);

        // KodudalSql::KodFarmy is an SQL expression over the alias k, so it is placed in a select
        // on kodudal k and evaluated for one type and code.
        SqlPrikaz pohybFarmy(QStringLiteral("SELECT %1 FROM kodudal k WHERE k.Typ=:typ AND k.Kod=:kod").arg(KodudalSql::KodFarmy));
        pohybFarmy.nastav(QStringLiteral("typ"), typ);
        pohybFarmy.nastav(QStringLiteral("kod"), kod);
        QCOMPARE(TestDatabaza::jednaHodnota(dm, pohybFarmy.vysledok()), kodFarmy);
    }
};

QTEST_GUILESS_MAIN(TestKodyUdalosti)
#include "tst_kodyudalosti.moc"
