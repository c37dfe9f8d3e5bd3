#include "core/KodyUdalosti.h"
#include "core/SqlText.h"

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
        QCOMPARE(rozsah.has_value(), !min.isEmpty());
        if (rozsah) {
            QCOMPARE(rozsah->min, min);
            QCOMPARE(rozsah->max, max);
        }
    }

    void zoznamPodieluPodlaRozsahu()
    {
        const auto rozsah = RozsahPodielu(QStringLiteral("SU"), QStringLiteral("VL"), {}, {});
        SqlPrikaz prikaz(CiselnikySql::PodielKrvi);
        prikaz.nastav(QStringLiteral("minkod"), rozsah->min);
        prikaz.nastav(QStringLiteral("maxkod"), rozsah->max);
        QCOMPARE(prikaz.vysledok(),
                 QStringLiteral("SELECT *, CONCAT(ciskod,' - ',pl1,'% ',pl2,'% ',pl3,'% ',pl4,'%') AS skladba\n"
                                "FROM podkrvi WHERE ciskod>='01' AND ciskod<='04'"));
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
        QTest::newRow("dve plemená, 05") << dve << "05" << "1" << "01" << false;
        QTest::newRow("dve plemená, 04") << dve << "04" << "1" << "01" << true;
        QTest::newRow("dve plemená, 01") << dve << "01" << "1" << "01" << true;
        QTest::newRow("dve plemená bez kódu") << dve << "" << "1" << "01" << false;
        QTest::newRow("jedno plemeno, 01") << jedno << "01" << "1" << "01" << false;
        QTest::newRow("jedno plemeno, 00") << jedno << "00" << "2" << "02" << true;
        QTest::newRow("tri plemená, 09") << QStringList{"SU", "VL", "ME", ""} << "09" << "1" << "01" << true;
        QTest::newRow("štyri plemená, 14") << QStringList{"SU", "VL", "ME", "CA"} << "14" << "1" << "01" << true;
        QTest::newRow("štyri plemená, 15") << QStringList{"SU", "VL", "ME", "CA"} << "15" << "1" << "01" << false;
        QTest::newRow("medzera PL1+PL3, 05") << QStringList{"SU", "", "ME", ""} << "05" << "1" << "01" << false;
        QTest::newRow("medzera PL1+PL3, 01") << QStringList{"SU", "", "ME", ""} << "01" << "1" << "01" << false;
        for (const char *k : {"10", "11", "12", "13", "14"})
            QTest::addRow("PL1, PL2, PL4 bez PL3, %s", k) << QStringList{"SU", "VL", "", "CA"} << k << "1" << "01" << false;
        QTest::newRow("kategória 7 bez plemien") << nic << "" << "7" << "39" << true;
        QTest::newRow("kategória 6 bez plemien") << nic << "" << "6" << "31" << true;
        QTest::newRow("kategória 1 bez plemien") << nic << "" << "1" << "01" << false;
        QTest::newRow("kategória 7, kód bez plemien") << nic << "00" << "7" << "39" << false;
        for (const char *kod : {"65", "66", "67", "68"})
            QTest::addRow("bitúnok %s bez plemien", kod) << nic << "" << "1" << kod << true;
        QTest::newRow("64 bez plemien") << nic << "" << "1" << "64" << false;
        QTest::newRow("bitúnok s plemenom bez kódu") << jedno << "" << "1" << "65" << false;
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

    void zobrazenyKod_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("ocakavane");
        QTest::newRow("kod2") << KodudalSql::Kod2
                              << "CASE WHEN (k.kod = '00' OR k.kod='93' OR k.kod='97') \n"
                                 "             THEN '  '  WHEN (k.kod='88') THEN '97' ELSE k.kod END as kod2";
        QTest::newRow("pohyby farmy bez 88") << KodudalSql::KodFarmy
                                             << "CASE WHEN (k.kod = '00' OR k.kod='93' OR k.kod='97') \n"
                                                "             THEN '  ' ELSE k.kod END as kod";
        QTest::newRow("číselník") << KodudalSql::Ciselnik
                                  << "SELECT *, CASE WHEN (k.kod = '00' OR k.kod='93' OR k.kod='97') \n"
                                     "             THEN '  '  WHEN (k.kod='88') THEN '97' ELSE k.kod END as kod2\n"
                                     "FROM KodUdal k ORDER BY UDAL_ID";
    }
    void zobrazenyKod()
    {
        QFETCH(QString, sql);
        QFETCH(QString, ocakavane);
        QCOMPARE(sql, ocakavane);
    }
};

QTEST_GUILESS_MAIN(TestKodyUdalosti)
#include "tst_kodyudalosti.moc"
