/*
 * Saves arrivals through UlozeniePrisunu on the test database, then reads the RegZv and pohyby
 * rows back to see which columns each event code writes. Most tests build a TPrisun with the
 * prisun helper's full set of animal data and look the event up by its code. They save through
 * uloz, which first asks NajdiZviera2 for the register state, so the save sees the same state the
 * animal check would. init empties the register before every test and drops the trigger that
 * chybaVTretomPrikazeVratiVsetko creates, so the trigger cannot reach a later test.
 * prikazyPodlaZadania checks the generated statement text instead of saved rows.
 */
#include "arrivals/KontrolaZvierata.h"
#include "arrivals/UlozeniePrisunu.h"
#include "support/TestDatabaza.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using TestDatabaza::jednaHodnota;

namespace {

// Farm id for every save except bitunokBezDatumuNarodenia, which passes farm 7 so the stored farm
// can be told apart from this one.
constexpr int FarmaA = 3;
// The only animal any test writes; register_ and pohyb look rows up by this number, so each test
// works on a single animal.
const QString Cislo = QStringLiteral("000000000501");
// Event date of every save, compared with the stored DatUdal.
const QDate Den(2026, 3, 10);

} // namespace

// What the save of an arrival writes, read back from the server.
class TestUlozeniePrisunu : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }

    UdalostPrisunu udalost(const QString &kod)
    {
        // Loads the event list from the database on each call and dereferences the lookup
        // directly, so every code used here must be in that list.
        return *ZoznamUdalostiPrisunu::nacitaj(dm()).podlaKodu(kod);
    }

    TPrisun prisun(const UdalostPrisunu &u)
    {
        // Every field gets its own value so each stored column can be matched to one input. The
        // birth date is the day before Den and the marking date two days after it. The marking
        // date is written only when uloz is asked to write it (see majitelSaZapise).
        TPrisun p;
        p.Udal_ID = u.udalId;
        p.DatUdal = Den;
        TZviera &z = p.Zviera;
        z.ZVStat = QStringLiteral("SK");
        z.JCCEHZ = Cislo;
        z.LUC = QStringLiteral("12");
        z.PUC = QStringLiteral("13");
        z.Pohlavie = QStringLiteral("2");
        z.DatNar = QDate(2026, 3, 9);
        z.PL1 = QStringLiteral("CI");
        z.PL2 = QStringLiteral("ZV");
        z.KodPKrvi = QStringLiteral("02");
        z.DruhProd = QStringLiteral("M");
        z.OtStat = QStringLiteral("SK");
        z.OtJCCEHZ = QStringLiteral("000000000800");
        z.MaStat = QStringLiteral("SK");
        z.MaJCCEHZ = QStringLiteral("000000000900");
        z.DatOznacenia = QDate(2026, 3, 12);
        return p;
    }

    // Saves with the register state the animal check finds.
    void uloz(const TPrisun &p, const UdalostPrisunu &u, bool sDatumomOznacenia = false)
    {
        // The state depends on the row the test prepared: no row, a row on farm 0, or a row on
        // farm A.
        const QString stav = dm().NajdiZviera2(p.Zviera.ZVStat, p.Zviera.JCCEHZ, FarmaA);
        // The brace list fills the options in order: farm, event, register state, and whether the
        // marking date is written.
        UlozeniePrisunu(dm()).uloz(p, {FarmaA, u, stav, sDatumomOznacenia});
    }

    QSqlRecord riadok(const QString &sql)
    {
        QSqlQuery q = dm().dotaz(sql);
        // With no matching row an empty record comes back, and its values read as invalid
        // variants.
        return q.next() ? q.record() : QSqlRecord();
    }

    QSqlRecord register_() { return riadok(QStringLiteral("SELECT * FROM RegZv WHERE ZVStat='SK' AND JCCEHZ='%1'").arg(Cislo)); }
    QSqlRecord pohyb(int udalId = -1)
    {
        // Without an id this returns the first movement by id_pohybu, that is the earliest
        // inserted one. With an id, for example 10, it returns the extra movement that
        // prisun00SDruhomProdukcie expects.
        return riadok(QStringLiteral("SELECT * FROM pohyby WHERE JCCEHZ='%1' %2 ORDER BY id_pohybu")
                          .arg(Cislo, udalId < 0 ? QString() : QStringLiteral("AND Udal_ID=%1").arg(udalId)));
    }
    // Counts every row of the table, not only those of Cislo.
    int pocet(const char *tabulka) { return jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabulka))).toInt(); }

    // The registered animal before a correction: on farm A, female, breed SD, ear numbers 77/78.
    void zaregistruj(const QVariant &farma)
    {
        // The register was emptied before this call, so the unfiltered UPDATE below changes only
        // this animal's row.
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), Cislo, farma, QStringLiteral("1"));
        // These values differ from prisun's (SD vs CI, 77 vs 12, 2025-02-01 vs 2026-03-09, ET and
        // Import 1 vs 0), so a check can tell kept values from overwritten ones.
        dm().vykonaj(QStringLiteral("UPDATE RegZv SET DatNar='2025-02-01', PL1='SD', KodPKrvi='00', LUC='77', PUC='78', "
                                    "DruhProd='L', MaStat='SK', MaJCCEHZ='000000000111', Vlastnik_ID=2, ET=1, Import=1"));
    }

private slots:
    void init()
    {
        TestDatabaza::vycistiRegister(dm());
        // Removes the trigger that rejects movements with Udal_ID 10, in case
        // chybaVTretomPrikazeVratiVsetko stopped before it could clean up.
        dm().vykonaj(QStringLiteral("DROP TRIGGER IF EXISTS zlyhaj_druh_produkcie"));
    }

    void vlozenieNovehoZvierata()
    {
        const UdalostPrisunu u = udalost(QStringLiteral("01"));
        TPrisun p = prisun(u);
        // Entered texts are stored as typed, apostrophes and backslashes included.
        p.Zviera.LUC = QStringLiteral("O'\\1");
        // true asks for the marking date, so DatOznacenia must appear in both tables.
        uloz(p, u, true);

        const QSqlRecord r = register_();
        QCOMPARE(r.value("Farma_ID").toInt(), FarmaA);
        QCOMPARE(r.value("LUC").toString(), QStringLiteral("O'\\1"));
        QCOMPARE(r.value("PUC").toString(), QStringLiteral("13"));
        QCOMPARE(r.value("DatNar").toDate(), QDate(2026, 3, 9));
        QCOMPARE(r.value("DatOznacenia").toDate(), QDate(2026, 3, 12));
        QCOMPARE(r.value("Pohlavie").toString(), QStringLiteral("2"));
        QCOMPARE(r.value("PL2").toString(), QStringLiteral("ZV"));
        QCOMPARE(r.value("KodPKrvi").toString(), QStringLiteral("02"));
        QCOMPARE(r.value("DruhProd").toString(), QStringLiteral("M"));
        QCOMPARE(r.value("OtJCCEHZ").toString(), QStringLiteral("000000000800"));
        // Event 01 sets neither flag, and prisun gives no owner, so all three read 0.
        QCOMPARE(r.value("ET").toInt(), 0);
        QCOMPARE(r.value("Import").toInt(), 0);
        QCOMPARE(r.value("Vlastnik_ID").toInt(), 0);

        const QSqlRecord m = pohyb();
        QCOMPARE(m.value("Udal_ID").toInt(), u.udalId);
        QCOMPARE(m.value("Farma_ID").toInt(), FarmaA);
        QCOMPARE(m.value("DatUdal").toDate(), Den);
        // The movement's note is the event's own text, not something from the entry.
        QCOMPARE(m.value("Poznamka").toString(), u.poznamka);
        QCOMPARE(m.value("LUC").toString(), QStringLiteral("O'\\1"));
        QCOMPARE(m.value("DatNar").toDate(), QDate(2026, 3, 9));
        QCOMPARE(m.value("DatOznacenia").toDate(), QDate(2026, 3, 12));
        QCOMPARE(m.value("MaJCCEHZ").toString(), QStringLiteral("000000000900"));
        // No cancellation mark for this event; rusenie97 shows the case that sets one.
        QCOMPARE(m.value("Rusenie").toString(), QString());
        QVERIFY(!m.value("DatumEvid").isNull());
        // A new animal with event 01 produces exactly one movement.
        QCOMPARE(pocet("pohyby"), 1);
    }

    void majitelSaZapise()
    {
        const UdalostPrisunu u = udalost(QStringLiteral("21"));
        TPrisun p = prisun(u);
        // The owner comes from the entry; the register and the movement must both carry it.
        p.Zviera.Vlastnik_ID = 4;
        uloz(p, u);
        QCOMPARE(register_().value("Vlastnik_ID").toInt(), 4);
        QCOMPARE(pohyb().value("Vlastnik_ID").toInt(), 4);
        // No marking date field, no marking date.
        QVERIFY(register_().value("DatOznacenia").isNull());
        QVERIFY(pohyb().value("DatOznacenia").isNull());
    }

    void priznakyEtAImport_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("et");
        QTest::addColumn<int>("import");
        // Each row gives an event code and the ET and Import values the save must store for it.
        QTest::newRow("narodenie po ET") << "11" << 1 << 0;
        QTest::newRow("import") << "81" << 0 << 1;
        QTest::newRow("narodenie") << "01" << 0 << 0;
        QTest::newRow("prísun") << "00" << 0 << 0;
    }

    void priznakyEtAImport()
    {
        QFETCH(QString, kod);
        QFETCH(int, et);
        QFETCH(int, import);
        const UdalostPrisunu u = udalost(kod);
        // A registered animal on no farm is updated, a new one inserted: both write the flags.
        for (const bool registrovane : {false, true}) {
            // The first pass's save leaves the animal registered, so the register is emptied again
            // before each pass.
            TestDatabaza::vycistiRegister(dm());
            if (registrovane)
                zaregistruj(0);
            uloz(prisun(u), u);
            QCOMPARE(register_().value("ET").toInt(), et);
            QCOMPARE(register_().value("Import").toInt(), import);
        }
    }

    void uplnaAktualizaciaZvierataMimoFarmy()
    {
        zaregistruj(0);
        const UdalostPrisunu u = udalost(QStringLiteral("00"));
        TPrisun p = prisun(u);
        // The source farm number is kept on the movement only.
        p.POCisFarmy = QStringLiteral("S12345");
        // The empty-date value for the birth date has to reach the server as NULL.
        p.Zviera.DatNar = PrazdnyDatum();
        uloz(p, u);
        // The existing row on farm 0 is overwritten, not duplicated.
        QCOMPARE(pocet("RegZv"), 1);
        const QSqlRecord r = register_();
        QCOMPARE(r.value("Farma_ID").toInt(), FarmaA);
        QCOMPARE(r.value("PL1").toString(), QStringLiteral("CI"));
        QCOMPARE(r.value("LUC").toString(), QStringLiteral("12"));
        QCOMPARE(r.value("MaJCCEHZ").toString(), QStringLiteral("000000000900"));
        QCOMPARE(r.value("Pohlavie").toString(), QStringLiteral("2"));
        // An entry without a birth date leaves none, not a text the server refuses.
        QVERIFY(r.value("DatNar").isNull());
        QCOMPARE(r.value("ET").toInt(), 0);
        QCOMPARE(pohyb().value("POCisFarmy").toString(), QStringLiteral("S12345"));
        QVERIFY(pohyb().value("DatNar").isNull());
    }

    void opravaPohlaviaZmeniLenPohlavie_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("pohlavie");
        QTest::newRow("31") << "31" << "2";
        QTest::newRow("32") << "32" << "1";
    }

    void opravaPohlaviaZmeniLenPohlavie()
    {
        QFETCH(QString, kod);
        QFETCH(QString, pohlavie);
        zaregistruj(FarmaA);
        // Stores the opposite of the expected sex ("1" when "2" is expected), so a save that left
        // the sex alone fails the first check.
        dm().vykonaj(QStringLiteral("UPDATE RegZv SET Pohlavie='%1'").arg(pohlavie == "2" ? "1" : "2"));
        const UdalostPrisunu u = udalost(kod);
        // Only the number, the sex and the registered birth date are filled; the other fields stay
        // empty and must not overwrite the register.
        TPrisun p;
        p.Udal_ID = u.udalId;
        p.DatUdal = Den;
        p.Zviera.ZVStat = QStringLiteral("SK");
        p.Zviera.JCCEHZ = Cislo;
        p.Zviera.Pohlavie = pohlavie;
        p.Zviera.DatNar = QDate(2025, 2, 1);
        uloz(p, u);
        const QSqlRecord r = register_();
        QCOMPARE(r.value("Pohlavie").toString(), pohlavie);
        // Everything except the sex keeps zaregistruj's values, owner and ET included.
        QCOMPARE(r.value("PL1").toString(), QStringLiteral("SD"));
        QCOMPARE(r.value("LUC").toString(), QStringLiteral("77"));
        QCOMPARE(r.value("DruhProd").toString(), QStringLiteral("L"));
        QCOMPARE(r.value("Vlastnik_ID").toInt(), 2);
        QCOMPARE(r.value("ET").toInt(), 1);
        QCOMPARE(pohyb().value("Pohlavie").toString(), pohlavie);
    }

    void opravaUdajovZmeniLenZadane()
    {
        zaregistruj(FarmaA);
        const UdalostPrisunu u = udalost(QStringLiteral("39"));
        TPrisun p;
        p.Udal_ID = u.udalId;
        p.DatUdal = Den;
        TZviera &z = p.Zviera;
        z.ZVStat = QStringLiteral("SK");
        z.JCCEHZ = Cislo;
        // Only the right ear number, the sire and the sex are given; the birth date stays a null
        // QDate.
        z.PUC = QStringLiteral("99");
        z.OtStat = QStringLiteral("SK");
        z.OtJCCEHZ = QStringLiteral("000000000800");
        z.Pohlavie = QStringLiteral("2");
        uloz(p, u);
        QSqlRecord r = register_();
        QCOMPARE(r.value("PUC").toString(), QStringLiteral("99"));
        QCOMPARE(r.value("LUC").toString(), QStringLiteral("77"));
        QCOMPARE(r.value("OtJCCEHZ").toString(), QStringLiteral("000000000800"));
        QCOMPARE(r.value("MaJCCEHZ").toString(), QStringLiteral("000000000111"));
        // The birth date left as registered and no production type change nothing.
        QCOMPARE(r.value("DatNar").toDate(), QDate(2025, 2, 1));
        QCOMPARE(r.value("DruhProd").toString(), QStringLiteral("L"));
        QCOMPARE(r.value("PL1").toString(), QStringLiteral("SD"));
        // The register keeps "1" although the entry says "2": this event does not write the sex.
        QCOMPARE(r.value("Pohlavie").toString(), QStringLiteral("1"));
        QVERIFY(pohyb().value("DatNar").isNull());

        // A changed birth date, a production type and breeds are written, the breeds as a whole.
        z.DatNar = QDate(2025, 1, 20);
        z.DruhProd = QStringLiteral("M");
        z.PL1 = QStringLiteral("CI");
        z.PL2 = QStringLiteral("ZV");
        z.KodPKrvi = QStringLiteral("04");
        z.DatOznacenia = QDate(2025, 1, 25);
        // true writes the marking date this time.
        uloz(p, u, true);
        r = register_();
        QCOMPARE(r.value("DatNar").toDate(), QDate(2025, 1, 20));
        QCOMPARE(r.value("DruhProd").toString(), QStringLiteral("M"));
        // PL2 and KodPKrvi are written together with PL1.
        QCOMPARE(r.value("PL2").toString(), QStringLiteral("ZV"));
        QCOMPARE(r.value("KodPKrvi").toString(), QStringLiteral("04"));
        QCOMPARE(r.value("DatOznacenia").toDate(), QDate(2025, 1, 25));
    }

    void prisun00SDruhomProdukcie_data()
    {
        QTest::addColumn<QString>("druhProd");
        QTest::addColumn<int>("pohybov");
        // A real production type adds a second movement; a blank one adds none.
        QTest::newRow("s druhom") << "M" << 2;
        QTest::newRow("bez druhu") << " " << 1;
    }

    void prisun00SDruhomProdukcie()
    {
        QFETCH(QString, druhProd);
        QFETCH(int, pohybov);
        const UdalostPrisunu u = udalost(QStringLiteral("00"));
        TPrisun p = prisun(u);
        p.POCisFarmy = QStringLiteral("S12345");
        p.Zviera.DruhProd = druhProd;
        uloz(p, u);
        QCOMPARE(pocet("pohyby"), pohybov);
        // Both sides are trimmed, so a blank type matches whether the server keeps the space or
        // not.
        QCOMPARE(register_().value("DruhProd").toString().trimmed(), druhProd.trimmed());
        if (pohybov == 1)
            return;
        // The extra movement has Udal_ID 10. It is on farm A with the same date, and its note is
        // the text of the event with code 39.
        const QSqlRecord d = pohyb(10);
        QCOMPARE(d.value("Farma_ID").toInt(), FarmaA);
        QCOMPARE(d.value("DatUdal").toDate(), Den);
        QCOMPARE(d.value("Poznamka").toString(), udalost(QStringLiteral("39")).poznamka);
        QCOMPARE(d.value("DruhProd").toString(), QStringLiteral("M"));
        QCOMPARE(d.value("ZVStat").toString(), QStringLiteral("SK"));
        QVERIFY(!d.value("DatumEvid").isNull());
    }

    void rusenie97()
    {
        zaregistruj(0);
        const UdalostPrisunu u = udalost(QStringLiteral("97"));
        TPrisun p = prisun(u);
        p.POCisFarmy = QStringLiteral("S12345");
        uloz(p, u);
        // Event 97 marks its movement with X and still places the animal on farm A.
        QCOMPARE(pohyb().value("Rusenie").toString(), QStringLiteral("X"));
        QCOMPARE(register_().value("Farma_ID").toInt(), FarmaA);
    }

    void bitunokBezDatumuNarodenia()
    {
        const UdalostPrisunu u = udalost(QStringLiteral("66"));
        TPrisun p = prisun(u);
        p.Zviera.Pohlavie = QStringLiteral("1");
        p.Zviera.DatNar = PrazdnyDatum();
        // Calls UlozeniePrisunu directly with farm 7 and a fixed not-in-register state instead of
        // asking NajdiZviera2.
        UlozeniePrisunu(dm()).uloz(p, {7, u, StavRegistra::NieJeVRegistri, false});
        QCOMPARE(register_().value("Farma_ID").toInt(), 7);
        QVERIFY(register_().value("DatNar").isNull());
        QVERIFY(pohyb().value("DatNar").isNull());
    }

    void chybaVTretomPrikazeVratiVsetko()
    {
        zaregistruj(0);
        // The trigger fails only the insert with Udal_ID 10, the extra movement that prisun's
        // production type M causes, after the earlier statements have run.
        dm().vykonaj(QStringLiteral("CREATE TRIGGER zlyhaj_druh_produkcie BEFORE INSERT ON pohyby FOR EACH ROW "
                                    "BEGIN IF NEW.Udal_ID = 10 THEN SIGNAL SQLSTATE '45000' "
                                    "SET MESSAGE_TEXT = 'druh produkcie odmietnutý'; END IF; END"));
        const UdalostPrisunu u = udalost(QStringLiteral("00"));
        TPrisun p = prisun(u);
        p.POCisFarmy = QStringLiteral("S12345");
        try {
            UlozeniePrisunu(dm()).uloz(p, {FarmaA, u, StavRegistra::NaZiadnejFarme, false});
            // Reached only if uloz returns without throwing.
            QFAIL("the save should fail");
        } catch (const SqlChyba &chyba) {
            // The server's message has to come through in the SqlChyba text.
            QVERIFY2(chyba.text().contains(QStringLiteral("druh produkcie odmietnutý")), qPrintable(chyba.text()));
        }
        // No movement and the unchanged register row (farm 0, breed SD) show that the earlier
        // statements were undone too.
        QCOMPARE(pocet("pohyby"), 0);
        QCOMPARE(register_().value("Farma_ID").toInt(), 0);
        QCOMPARE(register_().value("PL1").toString(), QStringLiteral("SD"));
    }

    void prikazyPodlaZadania()
    {
        const UdalostPrisunu u = udalost(QStringLiteral("01"));
        TPrisun p = prisun(u);
        p.Zviera.Vlastnik_ID = 3;
        // prikazy only builds the statements, so nothing is written.
        const QList<SqlPrikaz> prikazy = UlozeniePrisunu(dm()).prikazy(p, {FarmaA, u, StavRegistra::NieJeVRegistri, false});
        // Two statements are expected for a new animal with event 01; only the first, the movement
        // insert, is checked.
        QCOMPARE(prikazy.size(), 2);
        // vysledok gives the statement with its values inlined. The expected text fixes every
        // space, so any change to the statement's layout fails here. Event 01 becomes udal_id 1,
        // unset fields become '', the DatOznacenia column is absent because the flag is false, and
        // the farm and the owner are both 3.
        QCOMPARE(prikazy.at(0).vysledok(),
                 QStringLiteral("INSERT INTO pohyby (farma_id, vlastnik_id, udal_id, datudal, pocisfarmy,    postat, poznamka, "
                                "zvstat, jccehz, luc, puc, povstat, povcehz,  datnar , pohlavie, pl1, pl2, pl3, pl4, kodpkrvi, "
                                "druhprod, otstat, otjccehz,    mastat, majccehz,donorstat, donorjccehz, rusenie, datumevid) "
                                "VALUES (3, 3, 1,    '2026-03-10',    '',    '',    'narodenie',    'SK',    '000000000501',"
                                "    '12',    '13',    '',    '',    '2026-03-09',    '2',    'CI',    'ZV',    '',    '',"
                                "    '02',    'M',    'SK',    '000000000800',    'SK',    '000000000900',    '',    '',    '',"
                                "    now())"));
    }
};

// Runs the test class without a GUI application object.
QTEST_GUILESS_MAIN(TestUlozeniePrisunu)
#include "tst_ulozenieprisunu.moc"
