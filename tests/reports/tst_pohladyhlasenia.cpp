// The database views behind the report of changes and the relocation document, on a small
// register: which movements a report takes, their order and second lines, the numbering into
// sheets, the header values and the date layouts the files read.
#include "reports/FixturaHlasenia.h"
#include "reports/HlasenieZmien.h"
#include "reports/ObalkaXml.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace FixturaHlasenia;
using TestDatabaza::jednaHodnota;

Q_DECLARE_METATYPE(ObdobieHlasenia)

namespace {

QDateTime cas(const char *text)
{
    return QDateTime::fromString(QLatin1String(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Builds a period with no flags set; a code is passed only for the type 1 rows.
ObdobieHlasenia obdobie(int typ, const char *od, const char *po, const QString &kod = {})
{
    ObdobieHlasenia o;
    o.typ = typ;
    o.od = cas(od);
    o.po = cas(po);
    o.kodUdal = kod;
    return o;
}

// Each prepared line as "{STAT} {REG_CISLO_ZV} {UDALOST}".
QStringList pripraveneRiadky(TDataModuleHlavny &dm)
{
    QStringList riadky;
    for (const QSqlRecord &r : HlasenieZmien(dm).pripraveneRiadky())
        riadky << QStringLiteral("%1 %2 %3").arg(r.value("STAT").toString(), r.value("REG_CISLO_ZV").toString(),
                                                 r.value("UDALOST").toString());
    return riadky;
}

// Reads the number of lines a sheet holds, which the numbering tests exceed by one.
int riadkovNaListe(TDataModuleHlavny &dm, const char *stlpec)
{
    return jednaHodnota(dm, QStringLiteral("SELECT %1 FROM formularecehz").arg(QLatin1String(stlpec))).toInt();
}

} // namespace

class TestPohladyHlasenia : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }

private slots:
    void init() { vycisti(dm()); }

    void vyberPohybov_data()
    {
        QTest::addColumn<ObdobieHlasenia>("obdobie");
        QTest::addColumn<QStringList>("riadky");
        // Ordered by event date: cislo(9) of 25 February, though written on 15 March, then the
        // import of 4 March with its Austrian former-tag line and blank code, then the birth; the
        // departure, the temporary farm, cislo(4), cislo(5) already in hlaszmien and cislo(8) of
        // another farm are missing.
        const QStringList marec{"SK 000000000009 41", "SK 000000000006 81", "AT 000000000777   ", "SK 000000000001 02"};
        QTest::newRow("typ 0: podľa zápisu, vylúčené kódy a nahlásené chýbajú, bývalá značka v druhom riadku")
            << obdobie(0, "2026-03-01 00:00:00", "2026-03-31 23:59:59") << marec;
        // Both bounds are inclusive: only cislo(1), added with the fixture's defaults, was written
        // at exactly that instant.
        QTest::newRow("typ 0: hranice obdobia patria doň")
            << obdobie(0, "2026-03-10 10:00:00", "2026-03-10 10:00:00") << QStringList{"SK 000000000001 02"};
        // By event date cislo(9) of February drops out and cislo(7), happening on 20 March but
        // written in April, comes in.
        QTest::newRow("typ 1 bez kódu: podľa dátumu udalosti, všetky kódy")
            << obdobie(1, "2026-03-01 00:00:00", "2026-12-31 12:00:00")
            << QStringList{"SK 000000000006 81", "AT 000000000777   ", "SK 000000000001 02", "SK 000000000007 02"};
        QTest::newRow("typ 1 s kódom: iba ten kód")
            << obdobie(1, "2026-03-01 00:00:00", "2026-12-31 12:00:00", QStringLiteral("02"))
            << QStringList{"SK 000000000001 02", "SK 000000000007 02"};
        // An end on 19 March leaves out cislo(7), whose event falls on 20 March.
        QTest::newRow("typ 1: udalosť po konci obdobia chýba")
            << obdobie(1, "2026-03-01 00:00:00", "2026-03-19 12:00:00", QStringLiteral("02"))
            << QStringList{"SK 000000000001 02"};
    }

    void vyberPohybov()
    {
        QFETCH(ObdobieHlasenia, obdobie);
        QFETCH(QStringList, riadky);
        pridaj(dm(), {kNarodenie, cislo(1)});
        pridaj(dm(), {kOdsun00, cislo(2), "2026-03-05", "2026-03-11 10:00:00"});
        pridaj(dm(), {kDocasnaFarma, cislo(3), "2026-03-05", "2026-03-11 10:00:00"});
        pridaj(dm(), {kUhyn, cislo(4), "2026-03-06", "2026-03-11 10:00:00", kFarma, 1});
        const int nahlaseny = pridaj(dm(), {kUhyn, cislo(5), "2026-03-06", "2026-03-11 10:00:00"});
        pridaj(dm(), {kImportSamca, cislo(6), "2026-03-04", "2026-03-12 10:00:00", kFarma, 0, cislo(777)});
        pridaj(dm(), {kNarodenie, cislo(7), "2026-03-20", "2026-04-02 10:00:00"});
        pridaj(dm(), {kNarodenie, cislo(8), "2026-03-05", "2026-03-10 10:00:00", kInaFarma});
        pridaj(dm(), {kUhyn, cislo(9), "2026-02-25", "2026-03-15 10:00:00"});
        // Marks cislo(5) as already reported for farm 3, which keeps it out of every row.
        dm().vykonaj(QStringLiteral("INSERT INTO hlaszmien (id_pohybu, Farma_id, KOD) VALUES (%1, 3, '1')").arg(nahlaseny));

        HlasenieZmien(dm()).priprav(obdobie);
        QCOMPARE(pripraveneRiadky(dm()), riadky);
    }

    void druhyRiadokNesieUdajeByvalejZnacky()
    {
        // The eighth field "K" gives the main line a production type, so the second line can be
        // checked to copy it.
        pridaj(dm(), {kImportSamca, cislo(6), "2026-03-04", "2026-03-12 10:00:00", kFarma, 0, cislo(777), "K"});
        HlasenieZmien(dm()).priprav(obdobie(0, "2026-03-01 00:00:00", "2026-03-31 23:59:59"));
        QSqlQuery q = dm().dotaz(QStringLiteral("SELECT Poradie, riadok, STAT, DATUM_UD, REG_CISLO_MATKA, PLEMENO_1, KRV, "
                                                "DruhProd FROM Pohyby07Por02 ORDER BY riadok"));
        QVERIFY(q.next());
        const QSqlRecord hlavny = q.record();
        QVERIFY(q.next());
        // The second line directly follows the main one and copies its date, mother, first breed,
        // blood share and production type, taking only STAT from the former tag.
        QCOMPARE(q.value("Poradie").toInt(), hlavny.value("Poradie").toInt() + 1);
        QCOMPARE(q.value("riadok").toInt(), 2);
        QCOMPARE(q.value("STAT").toString(), QStringLiteral("AT"));
        for (const char *pole : {"DATUM_UD", "REG_CISLO_MATKA", "PLEMENO_1", "KRV", "DruhProd"})
            QCOMPARE(q.value(pole), hlavny.value(pole));
        QVERIFY(!q.next());
    }

    void cislovanieCezHranicuListu()
    {
        const int naListe = riadkovNaListe(dm(), "RiadkovHlasenia");
        for (int i = 1; i <= naListe + 1; ++i)
            pridaj(dm(), {kNarodenie, cislo(i), QStringLiteral("2026-03-%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0'))});
        // a repeated preparation numbers its lines anew
        for (int priprava = 0; priprava < 2; ++priprava)
            HlasenieZmien(dm()).priprav(obdobie(0, "2026-03-01 00:00:00", "2026-03-31 23:59:59"));
        const QList<QSqlRecord> riadky = HlasenieZmien(dm()).pripraveneRiadky();
        QCOMPARE(riadky.size(), naListe + 1);
        QDate predosly;
        for (int i = 0; i < riadky.size(); ++i) {
            const QSqlRecord &r = riadky[i];
            QCOMPARE(r.value("riadok").toInt(), i + 1);
            QCOMPARE(r.value("list").toInt(), i < naListe ? 1 : 2);
            QCOMPARE(r.value("cislo_riadku").toInt(), i < naListe ? i + 1 : 1);
            const QDate datum = r.value("DatumUdalosti").toDate();
            QVERIFY2(!predosly.isValid() || predosly <= datum, "lines follow the event date");
            predosly = datum;
        }
    }

    void pripravaVratiStrojSpojenia_data()
    {
        QTest::addColumn<bool>("zlyha");
        QTest::newRow("príprava prebehne") << false;
        QTest::newRow("tabuľka hlásenia sa nedá vytvoriť") << true;
    }

    // Tables the connection creates later get the server's engine again, even after a failure.
    void pripravaVratiStrojSpojenia()
    {
        QFETCH(bool, zlyha);
        pridaj(dm(), {kNarodenie, cislo(1), "2026-03-05"});
        // The global default is what the session should return to after preparing, whether it
        // succeeds or fails.
        const QString predvoleny = jednaHodnota(dm(), QStringLiteral("SELECT @@GLOBAL.default_storage_engine"));
        if (zlyha)
            dm().vykonaj(QStringLiteral("CREATE VIEW Pohyby07Por02 AS SELECT 1 AS stlpec"));
        bool chyba = false;
        try {
            HlasenieZmien(dm()).priprav(obdobie(0, "2026-03-01 00:00:00", "2026-03-31 23:59:59"));
        } catch (const SqlChyba &) {
            chyba = true;
        }
        // Dropped before the checks, so that a failing comparison does not leave the view behind
        // for later tests.
        if (zlyha)
            dm().vykonaj(QStringLiteral("DROP VIEW Pohyby07Por02"));
        QCOMPARE(chyba, zlyha);
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT @@SESSION.default_storage_engine")), predvoleny);
    }

    void hlavickaADatumy()
    {
        pridaj(dm(), {kNarodenie, cislo(1), "2026-03-05"});
        HlasenieZmien hlasenie(dm());
        hlasenie.priprav(obdobie(0, "2026-03-01 00:00:00", "2026-03-31 23:59:59"));
        QSqlRecord r = hlasenie.pripraveneRiadky().value(0);
        QCOMPARE(ObalkaXml::datumHlavicky(r.value("datum").toString()), QDate::currentDate().toString("dd.MM.yyyy"));
        // The characters at these positions of the event date give "050326" for the birth of 5
        // March 2026.
        QCOMPARE(ObalkaXml::znaky(r.value("datum_ud").toString(), {{1, 2}, {9, 10}, {17, 18}}), QStringLiteral("050326"));
        QCOMPARE(r.value("ICO_RC").toString(), QStringLiteral("36628123"));
        // The first report of the farm is numbered 1.
        QCOMPARE(r.value("kod").toInt(), 1);

        // Two earlier reports of this farm and one of another farm: this is the third.
        dm().vykonaj(QStringLiteral("INSERT INTO hlaszmien (id_pohybu, Farma_id, KOD) VALUES "
                                    "(900, 3, '1'), (901, 3, '1'), (902, 3, '2'), (903, 7, '5'), (0, 0, '0')"));
        hlasenie.priprav(obdobie(0, "2026-03-01 00:00:00", "2026-03-31 23:59:59"));
        r = hlasenie.pripraveneRiadky().value(0);
        QCOMPARE(r.value("kod").toInt(), 3);
    }

    void dokladPremiestnenia_data()
    {
        QTest::addColumn<bool>("rusenie");
        QTest::newRow("odsun 00") << false;
        QTest::newRow("zrušenie 97") << true;
    }

    // The relocation views from pohybypom as the relocation window fills it.
    void dokladPremiestnenia()
    {
        QFETCH(bool, rusenie);
        // The target is the lowest farm number in farmy, which the view must give back as
        // CIEL_REG_CISLO.
        const QString ciel = jednaHodnota(dm(), QStringLiteral("SELECT MIN(CisFarmy) FROM farmy"));
        const int udalost = rusenie ? kZrusenie97 : kOdsun00;
        pridaj(dm(), {udalost, cislo(2), "2026-03-05", "2026-03-05 09:00:00", kFarma, 0, {}, "M", ciel, "00001234"});
        const int druhy = pridaj(dm(), {udalost, cislo(1), "2026-03-05", "2026-03-05 09:00:00", kFarma, 0, {}, "M", ciel});
        // Only the second animal has a death date, which DATUH must show as "070326".
        dm().vykonaj(QStringLiteral("UPDATE pohyby SET DatUh = '2026-03-07' WHERE id_pohybu = %1").arg(druhy));
        // Copies the movements into pohybypom, from which the relocation views read.
        dm().vykonaj(QStringLiteral("INSERT INTO pohybypom SELECT * FROM pohyby"));
        const QString naplnenie = QStringLiteral(
            "INSERT INTO pohyby09por01 (id_pohybu, Farma_id,vlastnik_id, ZDROJ_REG_CISLO, CIEL_REG_CISLO, CielVlastnik, "
            "OBCH_REG_CISLO, RUSENIE, PrepRegCis, PrepMeno, PrepEvCisVoz, STAT, REG_CISLO_ZV, UDALOST, TypUdalosti, "
            "PreHlasenie, EU, DATUM_UD, DATUH) SELECT p.id_pohybu, p.Farma_id, p.vlastnik_id, p.CisloFarmy, "
            "p.PriOdsExpFarma, case when p.KomuVlastnik is null then '99999999' else p.KomuVlastnik end, '', p.Rusenie,"
            "'','','',   p.STAT, p.REG_CISLO, p.UDALOST, p.TypUdalosti, p.PreHlasenie, p.EU, p.DATUM, p.DatUh FROM "
            "pohyby01por02 p ;");
        // Fills pohyby09por01 from pohyby01por02, putting '99999999' where no buyer was entered.
        dm().vykonaj(naplnenie);

        QSqlQuery q = dm().dotaz(QStringLiteral("SELECT * FROM pohyby10por01"));
        QStringList riadky;
        while (q.next()) {
            QCOMPARE(q.value("ZDROJ_REG_CISLO").toString(), kCisFarmy);
            QCOMPARE(q.value("CIEL_REG_CISLO").toString(), ciel);
            // Cancellation 97 marks RUSENIE with "X"; a departure leaves it empty.
            QCOMPARE(q.value("RUSENIE").toString(), rusenie ? QStringLiteral("X") : QString());
            // With nothing in presun for this day, the document is the first one.
            QCOMPARE(q.value("KOD").toInt(), 1);
            QCOMPARE(ObalkaXml::datumHlavicky(q.value("DATUM").toString()), QDate::currentDate().toString("dd.MM.yyyy"));
            riadky << QStringLiteral("%1/%2/%3 %4 %5 %6 [%7]")
                          .arg(q.value("RIADOK").toString(), q.value("LIST").toString(), q.value("CISLO_RIADKU").toString(),
                               q.value("REG_CISLO_ZV").toString(), q.value("CielVlastnik").toString(),
                               ObalkaXml::znaky(q.value("DATUM_UD").toString(), {{1, 2}, {11, 12}, {21, 22}}),
                               ObalkaXml::znaky(q.value("DATUH").toString(), {{1, 2}, {11, 12}, {21, 22}}));
        }
        // In the order of entry; a buyer left empty gives way to the number the window entered.
        QCOMPARE(riadky, (QStringList{"1/1/1 000000000002 00001234 050326 []", "2/1/2 000000000001 99999999 050326 [070326]"}));
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM pohyby13por01 WHERE CielNazov IS NOT NULL "
                                                   "AND DatumPremiestnenia = '2026-03-05'")).toInt(), 2);

        // A second document of the same relocation day is the second one.
        dm().vykonaj(QStringLiteral("INSERT INTO presun (id_pohybu, Farma_id, KOD, DATUM_UD) "
                                    "SELECT id_pohybu, Farma_id, KOD, DATUM_UD FROM pohyby10por01"));
        // Once this document's rows are in presun, the next document of the same day gets KOD 2.
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT MIN(KOD) FROM pohyby10por01")).toInt(), 2);
    }

    void cislovaniePremiestneniaCezList()
    {
        const int naListe = riadkovNaListe(dm(), "RiadkovPremiestnenia");
        for (int i = 1; i <= naListe + 1; ++i)
            pridaj(dm(), {kOdsun00, cislo(i), "2026-03-05", "2026-03-05 09:00:00", kFarma, 0, {}, "M", "S12345"});
        dm().vykonaj(QStringLiteral("INSERT INTO pohybypom SELECT * FROM pohyby"));
        // Fills only the columns the numbering needs; the other columns stay at their defaults.
        dm().vykonaj(QStringLiteral("INSERT INTO pohyby09por01 (id_pohybu, Farma_id, STAT, REG_CISLO_ZV, DATUM_UD) "
                                    "SELECT id_pohybu, Farma_id, STAT, REG_CISLO, DATUM FROM pohyby01por02"));
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT CONCAT(LIST, '/', CISLO_RIADKU) FROM pohyby10por01 "
                                                   "WHERE RIADOK = %1").arg(naListe)), QStringLiteral("1/%1").arg(naListe));
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT CONCAT(LIST, '/', CISLO_RIADKU) FROM pohyby10por01 "
                                                   "WHERE RIADOK = %1").arg(naListe + 1)), QStringLiteral("2/1"));
    }
};

QTEST_MAIN(TestPohladyHlasenia)
#include "tst_pohladyhlasenia.moc"
