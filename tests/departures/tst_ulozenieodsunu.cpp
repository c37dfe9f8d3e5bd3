/*
 * Calls UlozenieOdsunu directly, with no window, and checks the rows it writes to pohyby and RegZv
 * for each kind of departure. udaje builds an UdajeOdsunu for farm 3, dated Den, from an event
 * code, a destination and an optional receiving farm. uloz saves a list of animals with a freshly
 * loaded event list. pohyby lists the movements in id order, so the expected lists also fix the
 * order of the writes. pohyb reads the first row of a given code and type, and each case starts
 * from a cleared sheep register.
 */
#include "core/CisloZvierata.h"
#include "departures/UlozenieOdsunu.h"
#include "support/TestDatabaza.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using TestDatabaza::jednaHodnota;

namespace {

constexpr int FarmaA = 3;
constexpr int FarmaB = 7;  // the own slaughterhouse
// A fixed date, so prikazyAkoText can compare the statement text with '2026-03-10' and
// velkonocneJahnataNaBitunok gets a known birth date.
const QDate Den(2026, 3, 10);
const QString Zviera1 = QStringLiteral("SK 000000000001");

} // namespace

// What the save of a departure writes, read back from the server.
class TestUlozenieOdsunu : public QObject
{
    Q_OBJECT

    bool m_ovce = true;
    TDataModuleHlavny &dm() { return TestDatabaza::modul(m_ovce); }

    // A receiving farm of 0 means no own farm, so no arrival is written there.
    UdajeOdsunu udaje(const QString &kod, const QString &farmaKam, int prijimajucaFarma = 0)
    {
        UdajeOdsunu u;
        u.farmaId = FarmaA;
        // The current farm's number is read from FarlLic; the arrival on the own farm carries it
        // as its source.
        u.aktualnaCisFarmy = jednaHodnota(dm(), QStringLiteral("SELECT CisFarmy FROM FarlLic WHERE Farma_ID=%1").arg(FarmaA));
        u.ovce = m_ovce;
        u.udalost = *ZoznamUdalostiOdsunu::nacitaj(dm()).podlaKodu(kod);
        u.odsun.Udal_ID = u.udalost.udalId;
        u.odsun.DatUdal = Den;
        u.odsun.POCisFarmy = farmaKam;
        u.prijimajucaFarma = prijimajucaFarma;
        return u;
    }

    void uloz(const UdajeOdsunu &u, const QStringList &polozky)
    {
        UlozenieOdsunu(dm(), u, ZoznamUdalostiOdsunu::nacitaj(dm())).uloz(polozky);
    }

    void zaregistruj(const QString &polozka, const QVariant &farma, const QString &pohlavie = QStringLiteral("1"))
    {
        const KlucZvierata k = KlucZvierata::zTextu(polozka);
        TestDatabaza::pridajZviera(dm(), k.stat, k.cislo, farma, pohlavie);
        // The mother fields are set so the test can show the automatic arrival copies them.
        dm().vykonaj(QStringLiteral("UPDATE RegZv SET DatNar='2025-12-01', PL1='SD', KodPKrvi='00', LUC='77', "
                                    "MaStat='SK', MaJCCEHZ='000000000900', Vlastnik_ID=2 WHERE JCCEHZ='%1'").arg(k.cislo));
    }

    QSqlRecord riadok(const QString &sql)
    {
        QSqlQuery q = dm().dotaz(sql);
        // No row gives an empty record, whose values read as 0 or null.
        return q.next() ? q.record() : QSqlRecord();
    }
    QSqlRecord register_(const QString &cislo = QStringLiteral("000000000001"))
    {
        return riadok(QStringLiteral("SELECT * FROM RegZv WHERE JCCEHZ='%1'").arg(cislo));
    }
    // The movements as "{Kod} {Typ} {Farma_ID}" in the order written.
    QStringList pohyby()
    {
        QStringList vysledok;
        // Sorted by id_pohybu, so the list follows the order in which the save inserted the rows.
        for (QSqlQuery q = dm().dotaz(QStringLiteral("SELECT k.Kod, k.Typ, p.Farma_ID FROM pohyby p JOIN kodudal k "
                                                     "ON k.Udal_ID=p.Udal_ID ORDER BY p.id_pohybu"));
             q.next();)
            vysledok << QStringLiteral("%1 %2 %3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        return vysledok;
    }
    QSqlRecord pohyb(const QString &kod, const QString &typ)
    {
        // Several rows of the same code and type give the earliest one.
        return riadok(QStringLiteral("SELECT p.* FROM pohyby p JOIN kodudal k ON k.Udal_ID=p.Udal_ID WHERE k.Kod='%1' "
                                     "AND k.Typ='%2' ORDER BY p.id_pohybu").arg(kod, typ));
    }
    int pocet(const QString &sql) { return jednaHodnota(dm(), sql).toInt(); }

private slots:
    void init()
    {
        m_ovce = true;
        TestDatabaza::vycistiRegister(dm());
        // Removes a trigger left by chybaTretiehoZvierataVratiVsetko if that case stopped early.
        dm().vykonaj(QStringLiteral("DROP TRIGGER IF EXISTS zlyhaj_tretie"));
    }

    void vysledokPodlaPripadu_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("farmaKam");
        QTest::addColumn<int>("prijimajucaFarma");
        QTest::addColumn<bool>("automaticky");
        // 0 puts the animal in the register with no farm; 3 puts it on the current farm.
        QTest::addColumn<int>("registrovane");  // -1 not registered, else its farm
        QTest::addColumn<QStringList>("riadky");
        // The register must hold exactly one row, so 0 here means the animal is off every farm.
        QTest::addColumn<int>("farmaRegistra");  // -1 no register row

        // An animal of the farm leaving normally writes one departure and goes to farm 0.
        QTest::newRow("bežný odsun zvieraťa farmy") << "61" << "" << 0 << false << FarmaA
                                                           << QStringList{"61 O 3"} << 0;
        // A receiving farm 7 adds an arrival 00 there, and the register follows to FarmaB.
        QTest::newRow("00 na vlastnú farmu") << "00" << "B00412" << FarmaB << false << FarmaA
                                                       << QStringList{"00 O 3", "00 P 7"} << FarmaB;
        // Code 93 writes its arrival as 97, marked in Rusenie below.
        QTest::newRow("93 na vlastnú farmu: prísun 97") << "93" << "B00412" << FarmaB << false << FarmaA
                                                          << QStringList{"93 O 3", "97 P 7"} << FarmaB;
        // With automaticky set and the animal not on farm 3, a birth 01 on farm 3 is written
        // before the departure.
        QTest::newRow("jahňa mimo registra: narodenie, odsun, register bez farmy") << "00" << "B12345" << 0 << true << -1
                                                                  << QStringList{"01 P 3", "00 O 3"} << 0;
        QTest::newRow("jahňa mimo registra na vlastnú farmu") << "00" << "B00412" << FarmaB << true << -1
                                                                           << QStringList{"01 P 3", "00 O 3", "00 P 7"} << FarmaB;
        QTest::newRow("jahňa v registri bez farmy") << "00" << "B12345" << 0 << true << 0
                                                          << QStringList{"01 P 3", "00 O 3"} << 0;
        QTest::newRow("jahňa v registri bez farmy na vlastnú farmu") << "00" << "B00412" << FarmaB << true << 0
                                                                                  << QStringList{"01 P 3", "00 O 3", "00 P 7"} << FarmaB;
        // A lamb already on farm 3 needs no birth row.
        QTest::newRow("jahňa tejto farmy") << "00" << "B12345" << 0 << true << FarmaA << QStringList{"00 O 3"} << 0;
        QTest::newRow("jahňa tejto farmy na vlastnú farmu") << "00" << "B00412" << FarmaB << true << FarmaA
                                                                      << QStringList{"00 O 3", "00 P 7"} << FarmaB;
    }

    void vysledokPodlaPripadu()
    {
        QFETCH(QString, kod);
        QFETCH(QString, farmaKam);
        QFETCH(int, prijimajucaFarma);
        QFETCH(bool, automaticky);
        QFETCH(int, registrovane);
        QFETCH(QStringList, riadky);
        QFETCH(int, farmaRegistra);
        // A negative value leaves the animal unregistered, so the save must create its register
        // row.
        if (registrovane >= 0)
            zaregistruj(Zviera1, registrovane);
        UdajeOdsunu u = udaje(kod, farmaKam, prijimajucaFarma);
        u.automatickyPrisun = automaticky;
        uloz(u, {Zviera1});
        QCOMPARE(pohyby(), riadky);
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM RegZv")), 1);
        QCOMPARE(register_().value("Farma_ID").toInt(), farmaRegistra);

        const QSqlRecord odsun = pohyb(kod, QStringLiteral("O"));
        QCOMPARE(odsun.value("DatUdal").toDate(), Den);
        QCOMPARE(odsun.value("POCisFarmy").toString(), farmaKam);
        // An unregistered animal has no owner to carry, so its departure has owner 0.
        QCOMPARE(odsun.value("Vlastnik_ID").toInt(), registrovane < 0 ? 0 : 2);
        QVERIFY(!odsun.value("DatumEvid").isNull());
        if (prijimajucaFarma) {
            const QSqlRecord prisun = riadok(QStringLiteral("SELECT * FROM pohyby WHERE Farma_ID=%1").arg(FarmaB));
            QCOMPARE(prisun.value("DatUdal").toDate(), Den);
            QCOMPARE(prisun.value("POCisFarmy").toString(), QStringLiteral("S45218"));
            // Only 93 marks the arrival in Rusenie with "X".
            QCOMPARE(prisun.value("Rusenie").toString(), kod == "93" ? QStringLiteral("X") : QString());
            // The arrival's Hlas is 0 only when the animal was already on farm 3 before the save;
            // the births written for the other rows give 1.
            QCOMPARE(prisun.value("Hlas").toInt(), registrovane == FarmaA ? 0 : 1);
        }
    }

    void prisunNaVlastnuFarmuNesieUdajeZvierata_data()
    {
        QTest::addColumn<int>("vlastnikPodlaIco");
        QTest::addColumn<int>("majitel");
        // A known owner id from the buyer's ICO (4) replaces owner 2 in both the arrival and the
        // register; 0 keeps 2.
        QTest::newRow("kupujúci je známy majiteľ") << 4 << 4;
        QTest::newRow("kupujúci nie je majiteľ") << 0 << 2;
    }

    void prisunNaVlastnuFarmuNesieUdajeZvierata()
    {
        QFETCH(int, vlastnikPodlaIco);
        QFETCH(int, majitel);
        zaregistruj(Zviera1, FarmaA, QStringLiteral("1"));
        UdajeOdsunu u = udaje(QStringLiteral("00"), QStringLiteral("B00412"), FarmaB);
        u.odsun.OVlastnik = QStringLiteral("00012345");
        u.vlastnikPodlaIco = vlastnikPodlaIco;
        uloz(u, {Zviera1});

        // The arrival on farm 7 copies birth date, sex, PL1, LUC and mother number from the
        // register, while OVlastnik stays on the departure.
        const QSqlRecord d = pohyb(QStringLiteral("00"), QStringLiteral("P"));
        QCOMPARE(d.value("Farma_ID").toInt(), FarmaB);
        QCOMPARE(d.value("Vlastnik_ID").toInt(), majitel);
        QCOMPARE(d.value("DatNar").toDate(), QDate(2025, 12, 1));
        QCOMPARE(d.value("Pohlavie").toString(), QStringLiteral("1"));
        QCOMPARE(d.value("PL1").toString(), QStringLiteral("SD"));
        QCOMPARE(d.value("LUC").toString(), QStringLiteral("77"));
        QCOMPARE(d.value("MaJCCEHZ").toString(), QStringLiteral("000000000900"));
        QCOMPARE(d.value("Poznamka").toString(), QStringLiteral("premiestnenie"));
        QCOMPARE(d.value("Hlas").toInt(), 0);
        QVERIFY(d.value("DruhProd").isNull());
        QCOMPARE(pohyb(QStringLiteral("00"), QStringLiteral("O")).value("OVlastnik").toString(), QStringLiteral("00012345"));
        QCOMPARE(register_().value("Vlastnik_ID").toInt(), majitel);
        QCOMPARE(register_().value("PL1").toString(), QStringLiteral("SD"));
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM pohyby WHERE Udal_ID=10")), 0);
    }

    void docasnaFarmaPodlaPohlavia_data()
    {
        QTest::addColumn<bool>("ovce");
        QTest::addColumn<QString>("zvolenyKod");
        QTest::addColumn<QString>("pohlavie");  // empty: not registered
        QTest::addColumn<QString>("zapisanyKod");
        // The chosen temporary farm code is replaced by the one the sex requires. For sheep, sex 1
        // gives 72 and sex 2 gives 71; an unregistered animal gets 71.
        QTest::newRow("ovce, jahnička") << true << "71" << "1" << "72";
        QTest::newRow("ovce, baránok") << true << "72" << "2" << "71";
        QTest::newRow("ovce, mimo registra") << true << "72" << "" << "71";
        // For goats, sex 1 gives 74 and sex 2 gives 73.
        QTest::newRow("kozy, kozička") << false << "73" << "1" << "74";
        QTest::newRow("kozy, kozlík") << false << "74" << "2" << "73";
    }

    void docasnaFarmaPodlaPohlavia()
    {
        QFETCH(bool, ovce);
        QFETCH(QString, zvolenyKod);
        QFETCH(QString, pohlavie);
        QFETCH(QString, zapisanyKod);
        m_ovce = ovce;
        // init clears only the sheep database, so a goat row needs its own clearing.
        TestDatabaza::vycistiRegister(dm());
        if (!pohlavie.isEmpty())
            zaregistruj(Zviera1, FarmaA, pohlavie);
        uloz(udaje(zvolenyKod, QStringLiteral("000012")), {Zviera1});
        QCOMPARE(pohyby(), QStringList{zapisanyKod + QStringLiteral(" O 3")});
        QCOMPARE(pohyb(zapisanyKod, QStringLiteral("O")).value("Poznamka").toString(), QStringLiteral("dočasná farma"));
        QCOMPARE(pohyb(zapisanyKod, QStringLiteral("O")).value("POCisFarmy").toString(), QStringLiteral("000012"));
    }

    void datumUhynuVRegistri_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("sDatumom");
        // 41, 51 and 61 put Den into the register's DatUh; 40 leaves it empty. All four take the
        // animal off the farm.
        QTest::newRow("41 úhyn") << "41" << true;
        QTest::newRow("51 utratenie") << "51" << true;
        QTest::newRow("61 porážka") << "61" << true;
        QTest::newRow("40 strata") << "40" << false;
    }

    void datumUhynuVRegistri()
    {
        QFETCH(QString, kod);
        QFETCH(bool, sDatumom);
        zaregistruj(Zviera1, FarmaA);
        uloz(udaje(kod, {}), {Zviera1});
        QCOMPARE(register_().value("Farma_ID").toInt(), 0);
        QCOMPARE(register_().value("DatUh").toDate(), sDatumom ? Den : QDate());
        // For these codes the death date goes only to the register, never to the departure row.
        QVERIFY(pohyb(kod, QStringLiteral("O")).value("DatUh").isNull());
    }

    void datumUhynuDoKafilerie()
    {
        zaregistruj(Zviera1, FarmaA);
        // A 00 to "K12345" with a death date writes that date into the departure row and the
        // register alike.
        UdajeOdsunu u = udaje(QStringLiteral("00"), QStringLiteral("K12345"));
        u.datumUhynu = Den.addDays(-2);
        uloz(u, {Zviera1});
        QCOMPARE(pohyb(QStringLiteral("00"), QStringLiteral("O")).value("DatUh").toDate(), Den.addDays(-2));
        QCOMPARE(register_().value("DatUh").toDate(), Den.addDays(-2));
        QCOMPARE(register_().value("Farma_ID").toInt(), 0);
    }

    void velkonocneJahnataNaBitunok()
    {
        const QDate zajtra = Den.addDays(1);
        const QStringList jahnata{QStringLiteral("SK 000000000101"), QStringLiteral("SK 000000000102"),
                                  QStringLiteral("SK 000000000103")};
        UdajeOdsunu u = udaje(QStringLiteral("00"), QStringLiteral("B12345"));
        u.odsun.DatUdal = zajtra;
        u.automatickyPrisun = true;
        u.datumOznacenia = Den.addDays(-30);
        u.autoPrisun = jahnata;
        // Three lambs not yet on the farm leave tomorrow. Each gets a birth and then its
        // departure, and the rows alternate animal by animal.
        uloz(u, jahnata);

        QCOMPARE(pohyby(), (QStringList{"01 P 3", "00 O 3", "01 P 3", "00 O 3", "01 P 3", "00 O 3"}));
        // The birth and birth date are 42 days before the departure: 2026-03-11 minus 42 gives
        // 2026-01-28. The marking date is Den-30, 2026-02-08.
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM pohyby WHERE Udal_ID=1 AND DatUdal='%1' AND Pohlavie='2' "
                                      "AND PL1='X' AND KodPKrvi='00' AND Hlas=1 AND DatNar='%1' AND DatOznacenia='%2' "
                                      "AND Poznamka='narodenie'")
                           .arg(zajtra.addDays(-42).toString(Qt::ISODate), Den.addDays(-30).toString(Qt::ISODate))),
                 3);
        // The departure rows carry the same marking date; prikazyAkoText shows Udal_ID 19 for a 00
        // departure.
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM pohyby WHERE Udal_ID=19 AND DatUdal='%1' AND "
                                      "POCisFarmy='B12345' AND DatOznacenia='%2'")
                           .arg(zajtra.toString(Qt::ISODate), Den.addDays(-30).toString(Qt::ISODate))),
                 3);
        // Each lamb's new register row has no farm, sex 2 and the derived birth date.
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM RegZv WHERE Farma_ID=0 AND ET=0 AND Import=0 AND "
                                      "Pohlavie='2' AND DatNar='%1' AND JCCEHZ BETWEEN '000000000101' AND '000000000103'")
                           .arg(zajtra.addDays(-42).toString(Qt::ISODate))),
                 3);
    }

    void chybaTretiehoZvierataVratiVsetko()
    {
        const QStringList zvierata{Zviera1, QStringLiteral("SK 000000000002"), QStringLiteral("SK 000000000003")};
        for (const QString &z : zvierata)
            zaregistruj(z, FarmaA);
        // Refuses only the third animal's arrival on farm 7, after the first two animals have been
        // fully written.
        dm().vykonaj(QStringLiteral("CREATE TRIGGER zlyhaj_tretie BEFORE INSERT ON pohyby FOR EACH ROW "
                                    "BEGIN IF NEW.JCCEHZ = '000000000003' AND NEW.Farma_ID = 7 THEN SIGNAL SQLSTATE '45000' "
                                    "SET MESSAGE_TEXT = 'tretie odmietnuté'; END IF; END"));
        try {
            uloz(udaje(QStringLiteral("00"), QStringLiteral("B00412"), FarmaB), zvierata);
            QFAIL("the save should fail");
        } catch (const SqlChyba &chyba) {
            QVERIFY2(chyba.text().contains(QStringLiteral("tretie odmietnuté")), qPrintable(chyba.text()));
        }
        // Nothing is left from the first two animals, so the save of all animals is undone
        // together.
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM pohyby")), 0);
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM RegZv WHERE Farma_ID=3")), 3);
    }

    void apostrofASpatnaLomkaOstanuVHodnote()
    {
        zaregistruj(Zviera1, FarmaA);
        // Quotes, backslashes and a comment marker in every text field must be stored exactly as
        // given.
        UdajeOdsunu u = udaje(QStringLiteral("00"), QStringLiteral("K'\\1"));
        u.odsun.OVlastnik = QStringLiteral("0'\\1; --");
        u.odsun.PoStat = QStringLiteral("'\\");
        u.udalost.poznamka = QStringLiteral("pozn'\\");
        u.datumUhynu = Den;
        uloz(u, {Zviera1});
        const QSqlRecord b = pohyb(QStringLiteral("00"), QStringLiteral("O"));
        QCOMPARE(b.value("POCisFarmy").toString(), QStringLiteral("K'\\1"));
        QCOMPARE(b.value("OVlastnik").toString(), QStringLiteral("0'\\1; --"));
        QCOMPARE(b.value("PoStat").toString(), QStringLiteral("'\\"));
        QCOMPARE(b.value("Poznamka").toString(), QStringLiteral("pozn'\\"));
        QCOMPARE(register_().value("DatUh").toDate(), Den);
    }

    void prikazyAkoText()
    {
        zaregistruj(Zviera1, FarmaA);
        UdajeOdsunu u = udaje(QStringLiteral("00"), QStringLiteral("K12345"));
        u.odsun.OVlastnik = QStringLiteral("00012345");
        u.datumUhynu = QDate(2026, 3, 8);
        UlozenieOdsunu ulozenie(dm(), u, ZoznamUdalostiOdsunu::nacitaj(dm()));
        // prikazy builds the statements for one animal without running them.
        const QList<SqlPrikaz> prikazy = ulozenie.prikazy(Zviera1);
        QCOMPARE(prikazy.size(), 2);
        // The expected text includes its exact spacing, so any whitespace change in the built
        // statement fails this check.
        QCOMPARE(prikazy.at(0).vysledok(),
                 QStringLiteral("INSERT INTO pohyby (farma_id, vlastnik_id, udal_id, datudal, pocisfarmy,    ovlastnik, "
                                "postat, zvstat, jccehz, poznamka,  datuh,  datumevid) VALUES (3,    2,    19,    "
                                "'2026-03-10',    'K12345',    '00012345',    '',    'SK',    '000000000001',    "
                                "'premiestnenie',    '2026-03-08',    now())"));
        // The register update sets farm 0 and the given death date for this animal only.
        QCOMPARE(prikazy.at(1).vysledok(),
                 QStringLiteral("UPDATE regzv SET farma_id = 0    ,datuh = '2026-03-08'  WHERE zvstat = 'SK' AND    "
                                "jccehz = '000000000001'"));
        // Building the statements writes nothing.
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM pohyby")), 0);
    }
};

// No widgets are created, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestUlozenieOdsunu)
#include "tst_ulozenieodsunu.moc"
