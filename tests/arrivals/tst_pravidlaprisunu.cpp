/*
 * Runs Qt Test data-driven checks on the field rules of the new-arrival window. Each _data slot
 * fills a table whose columns the matching slot fetches by name and compares with the result of
 * one rule function: NastavEdit, VyprazdnenePolia, NastavujeDomaciStat, KontrolaFarmyPrisunu or
 * DalsiPrisun. Expected field sets are PoliaPrisunu values built from the shared Zviera set with
 * spolu.
 */
#include "arrivals/FarmaPrisunu.h"
#include "arrivals/NastavEdit.h"
#include "arrivals/UlozeniePrisunu.h"

#include <QTest>

// Registers PoliaPrisunu with the meta-type system so it can serve as a column type for addColumn
// and QFETCH.
Q_DECLARE_METATYPE(PoliaPrisunu)

namespace {

using P = PolePrisunu;

// Ear tag, birth date, breeds, blood share and both parents: the animal fields that most
// enabled-field rows share, with event-specific fields added per row.
const PoliaPrisunu Zviera{P::UsneCisloLave, P::UsneCisloPrave, P::DatumNarodenia, P::Plemeno1, P::Plemeno2,
                          P::Plemeno3,      P::Plemeno4,       P::PodielKrvi,     P::OtecStat, P::OtecCislo,
                          P::MatkaStat,     P::MatkaCislo};

// The first argument is taken by value, so += changes a copy and shared constants such as Zviera
// stay unchanged.
PoliaPrisunu spolu(PoliaPrisunu polia, const PoliaPrisunu &dalsie)
{
    return polia += dalsie;
}

} // namespace

// The rules of the new-arrival window that need no database: which fields an event enables
// and empties, the farm of origin, and the next entry prepared after a save.
class TestPravidlaPrisunu : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives category, event code, whether owners exist, and the exact enabled set. Code
    // 00 enables Majitel only when owners exist. Codes 97 and 88 never enable it, even with
    // owners. Code 65 enables only Majitel, and 31 enables nothing.
    void povolenePolia_data()
    {
        QTest::addColumn<QString>("kategoria");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("vlastnici");
        QTest::addColumn<PoliaPrisunu>("povolene");
        // The farm of origin and its finder, expected only in the category 0 rows.
        const PoliaPrisunu farma{P::FarmaPrisunu, P::NajdiFarmu};
        QTest::newRow("00 od reg. držiteľa") << "0" << "00" << true
                                             << spolu(Zviera, farma + PoliaPrisunu{P::Pohlavie, P::DruhProd, P::Majitel});
        QTest::newRow("00 bez vlastníkov") << "0" << "00" << false
                                           << spolu(Zviera, farma + PoliaPrisunu{P::Pohlavie, P::DruhProd});
        QTest::newRow("97 bez majiteľa") << "0" << "97" << true << spolu(Zviera, farma + PoliaPrisunu{P::Pohlavie});
        QTest::newRow("88 bez majiteľa") << "0" << "88" << true << spolu(Zviera, farma + PoliaPrisunu{P::Pohlavie});
        QTest::newRow("01 narodenie s dátumom označenia")
            << "1" << "01" << true << spolu(Zviera, {P::DruhProd, P::Majitel, P::DatumOznacenia});
        QTest::newRow("04 narodenie kozičky") << "1" << "04" << false << spolu(Zviera, {P::DruhProd, P::DatumOznacenia});
        QTest::newRow("21 zaradenie") << "2" << "21" << true << spolu(Zviera, {P::DruhProd, P::Majitel});
        QTest::newRow("65 bitúnok") << "2" << "65" << true << PoliaPrisunu{P::Majitel};
        QTest::newRow("81 import")
            << "3" << "81" << true
            << spolu(Zviera, {P::PovodnyStat, P::PovodneCislo, P::StatPrisunu, P::DruhProd, P::Majitel});
        QTest::newRow("11 ET") << "4" << "11" << true
                               << spolu(Zviera, {P::DonorkaStat, P::DonorkaCislo, P::DruhProd, P::Majitel});
        QTest::newRow("45 rušenie úhynu") << "5" << "45" << true << spolu(Zviera, {P::Pohlavie});
        QTest::newRow("31 oprava pohlavia") << "6" << "31" << true << PoliaPrisunu{};
        QTest::newRow("39 oprava údajov") << "7" << "39" << true
                                          << spolu(Zviera, {P::Pohlavie, P::DruhProd, P::Majitel});
        QTest::newRow("85 rušenie exportu") << "9" << "85" << true << spolu(Zviera, {P::Pohlavie, P::StatPrisunu});
    }

    // Besides the exact match, the test fails if a rule enables any field that is not in
    // PrepinatelnePolia().
    void povolenePolia()
    {
        QFETCH(QString, kategoria);
        QFETCH(QString, kod);
        QFETCH(bool, vlastnici);
        QFETCH(PoliaPrisunu, povolene);
        const PoliaPrisunu vysledok = NastavEdit(kategoria, kod, vlastnici);
        QCOMPARE(vysledok, povolene);
        for (PolePrisunu pole : vysledok)
            QVERIFY(PrepinatelnePolia().contains(pole));
    }

    // Each row gives the expected emptied set per category and code. Code 00 empties only the
    // origin fields and keeps DruhProd, while 97 also empties DruhProd. Import 81 keeps the origin
    // fields and empties only the farm.
    void vyprazdnenePolia_data()
    {
        QTest::addColumn<QString>("kategoria");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<PoliaPrisunu>("prazdne");
        // plemena also holds DruhProd, and rodicia also holds Majitel, so rows that empty a group
        // clear these too.
        const PoliaPrisunu povod{P::StatPrisunu, P::PovodnyStat, P::PovodneCislo};
        const PoliaPrisunu plemena{P::Plemeno1, P::Plemeno2, P::Plemeno3, P::Plemeno4, P::PodielKrvi, P::DruhProd};
        const PoliaPrisunu rodicia{P::OtecStat, P::OtecCislo, P::MatkaStat, P::MatkaCislo,
                                   P::DonorkaStat, P::DonorkaCislo, P::Majitel};
        QTest::newRow("00 drží druh produkcie") << "0" << "00" << povod;
        QTest::newRow("97 maže druh produkcie") << "0" << "97" << spolu(povod, {P::DruhProd});
        QTest::newRow("01") << "1" << "01" << spolu(povod, {P::FarmaPrisunu});
        QTest::newRow("81 drží pôvod") << "3" << "81" << PoliaPrisunu{P::FarmaPrisunu};
        // Slaughter code 66 empties every group plus the farm, the widest set in the table.
        QTest::newRow("66 bitúnok") << "2" << "66" << spolu(spolu(povod, plemena), spolu(rodicia, {P::FarmaPrisunu}));
        QTest::newRow("32") << "6" << "32" << spolu(spolu(povod, plemena), {P::FarmaPrisunu});
        QTest::newRow("39") << "7" << "39" << spolu(spolu(povod, plemena), {P::FarmaPrisunu});
        QTest::newRow("45") << "5" << "45" << spolu(povod, {P::FarmaPrisunu, P::DruhProd});
    }

    void vyprazdnenePolia()
    {
        QFETCH(QString, kategoria);
        QFETCH(QString, kod);
        QFETCH(PoliaPrisunu, prazdne);
        QCOMPARE(VyprazdnenePolia(kategoria, kod), prazdne);
    }

    // Categories 1 and 4 are expected to set the home state, and 2 and 3 are not.
    void domaciStat()
    {
        QVERIFY(NastavujeDomaciStat(QStringLiteral("1")));
        QVERIFY(NastavujeDomaciStat(QStringLiteral("4")));
        QVERIFY(!NastavujeDomaciStat(QStringLiteral("2")));
        QVERIFY(!NastavujeDomaciStat(QStringLiteral("3")));
    }

    // For code 88 the result is six characters with leading zeros: "12" gives "000012" and "
    // 12345" gives "012345". "123456" is an error because it has six significant digits. For 00
    // the text is returned unchanged: one letter plus five digits, or VZP plus three digits,
    // passes, and other shapes are errors. Empty text passes for 88 but fails for 97.
    void farmaPrisunu_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("vysledok");
        QTest::addColumn<bool>("chyba");
        QTest::newRow("88 doplní nuly") << "88" << "12" << "000012" << false;
        QTest::newRow("88 s medzerami") << "88" << " 12345" << "012345" << false;
        QTest::newRow("88 šesť číslic s nulou") << "88" << "012345" << "012345" << false;
        QTest::newRow("88 šesť číslic") << "88" << "123456" << "123456" << true;
        QTest::newRow("88 prázdne") << "88" << "" << "" << false;
        QTest::newRow("písmeno a päť číslic") << "00" << "S45218" << "S45218" << false;
        QTest::newRow("VZP a tri číslice") << "00" << "VZP123" << "VZP123" << false;
        QTest::newRow("písmeno a štyri číslice") << "00" << "S4521" << "S4521" << true;
        QTest::newRow("dve písmená a štyri číslice") << "00" << "SK4521" << "SK4521" << true;
        QTest::newRow("iné tri písmená") << "00" << "ABC123" << "ABC123" << true;
        QTest::newRow("prázdne") << "97" << "" << "" << true;
    }

    // The chyba column only says whether an error text is set. The exact message is then checked
    // separately.
    void farmaPrisunu()
    {
        QFETCH(QString, kod);
        QFETCH(QString, text);
        QFETCH(QString, vysledok);
        QFETCH(bool, chyba);
        const VysledokFarmyPrisunu farma = KontrolaFarmyPrisunu(kod, text);
        QCOMPARE(farma.text, vysledok);
        QCOMPARE(!farma.chyba.isEmpty(), chyba);
        // Code 88 has its own message about at most five significant digits, and every other
        // failing code shares the generic one.
        if (chyba && kod == QLatin1String("88"))
            QCOMPARE(farma.chyba, QStringLiteral("Pri rušení premiestenia na dočas.farmu sa udáva len číslo kupujúceho "
                                                 "v rámci dňa, ktoré môže mať max. 5 význam. číslic!"));
        else if (chyba)
            QCOMPARE(farma.chyba, QStringLiteral("Nekorektne uvedené označenie farmy !"));
    }

    // The next ear number is the saved one plus one, kept at twelve digits with carry:
    // 000000000999 becomes 000000001000. An empty number stays empty. DruhProd stays M for codes
    // 01, 02 and 00, but becomes a single space for 97 and for slaughter code 65.
    void dalsiPrisun_data()
    {
        QTest::addColumn<QString>("kategoria");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<QString>("dalsieCislo");
        QTest::addColumn<QString>("druhProd");
        QTest::newRow("narodenie") << "1" << "01" << "000000000123" << "000000000124" << "M";
        QTest::newRow("prenos cez desiatky") << "1" << "02" << "000000000999" << "000000001000" << "M";
        QTest::newRow("00 drží druh") << "0" << "00" << "100000000000" << "100000000001" << "M";
        QTest::newRow("97 bez druhu") << "0" << "97" << "000000000007" << "000000000008" << " ";
        QTest::newRow("bitúnok bez druhu") << "2" << "65" << "000000000007" << "000000000008" << " ";
        QTest::newRow("bez čísla") << "1" << "01" << "" << "" << "M";
    }

    void dalsiPrisun()
    {
        QFETCH(QString, kategoria);
        QFETCH(QString, kod);
        QFETCH(QString, cislo);
        QFETCH(QString, dalsieCislo);
        QFETCH(QString, druhProd);
        // Every field the test later expects to be either kept or cleared is given a non-empty
        // value, so a kept or cleared field can be told apart.
        TPrisun ulozeny;
        ulozeny.Udal_ID = 1;
        ulozeny.DatUdal = QDate(2026, 3, 10);
        ulozeny.POCisFarmy = QStringLiteral("S12345");
        ulozeny.PoStat = QStringLiteral("AT");
        TZviera &z = ulozeny.Zviera;
        z.ZVStat = QStringLiteral("SK");
        z.JCCEHZ = cislo;
        z.LUC = QStringLiteral("12");
        z.PovCEHZ = QStringLiteral("000000000001");
        z.MaStat = QStringLiteral("SK");
        z.MaJCCEHZ = QStringLiteral("000000000900");
        z.DonorJCCEHZ = QStringLiteral("000000000901");
        z.DatNar = QDate(2026, 3, 9);
        z.Pohlavie = QStringLiteral("2");
        z.PL1 = QStringLiteral("CI");
        z.PL2 = QStringLiteral("ZV");
        z.KodPKrvi = QStringLiteral("01");
        z.Vlastnik_ID = 4;
        z.DruhProd = QStringLiteral("M");

        // The event record is brace-initialised positionally with id 1, the code and the category,
        // and its other members are left default.
        const TPrisun dalsi = DalsiPrisun(ulozeny, {1, kod, {}, kategoria, {}});
        QCOMPARE(dalsi.Zviera.JCCEHZ, dalsieCislo);
        QCOMPARE(dalsi.Zviera.DruhProd, druhProd);
        // Event id, date, farm and state of origin must carry over unchanged.
        QCOMPARE(dalsi.Udal_ID, 1);
        QCOMPARE(dalsi.DatUdal, ulozeny.DatUdal);
        QCOMPARE(dalsi.POCisFarmy, ulozeny.POCisFarmy);
        QCOMPARE(dalsi.PoStat, ulozeny.PoStat);
        // Birth date, state, sex, second breed, blood code and owner must also carry over to the
        // next entry.
        QCOMPARE(dalsi.Zviera.DatNar, z.DatNar);
        QCOMPARE(dalsi.Zviera.ZVStat, z.ZVStat);
        QCOMPARE(dalsi.Zviera.Pohlavie, z.Pohlavie);
        QCOMPARE(dalsi.Zviera.PL2, z.PL2);
        QCOMPARE(dalsi.Zviera.KodPKrvi, z.KodPKrvi);
        QCOMPARE(dalsi.Zviera.Vlastnik_ID, 4);
        // Ear numbers, the former tag and the parents belong to one animal only.
        QVERIFY(dalsi.Zviera.LUC.isEmpty());
        QVERIFY(dalsi.Zviera.PovCEHZ.isEmpty());
        QVERIFY(dalsi.Zviera.MaJCCEHZ.isEmpty());
        QVERIFY(dalsi.Zviera.DonorJCCEHZ.isEmpty());
    }
};

// Builds main on QCoreApplication, so no GUI is needed. The .moc include is required because a
// Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestPravidlaPrisunu)
#include "tst_pravidlaprisunu.moc"
