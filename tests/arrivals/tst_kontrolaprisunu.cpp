/*
 * Exercises KontrolaPrisunu and KontrolaZvierata, the checks run on one manual arrival entry,
 * against the shared GUI-less test database. Each row starts from the valid arrival built by
 * prisun, changes a few fields through zmen, optionally registers the animal on a farm, and checks
 * the first failing message, the field it points to and the message box style. Separate tests
 * cover the sex question asked when the sex does not fit the event code, the register state of the
 * animal, the taking over of register data for an animal on no farm, and the lookup of the
 * departure that a cancellation arrival needs. init empties the register before every row, so
 * zaregistruj and pridajOdsun always act on this one animal.
 */
#include "arrivals/KontrolaPrisunu.h"
#include "support/TestDatabaza.h"

#include <QTest>

using TestDatabaza::jednaHodnota;

namespace {

constexpr int FarmaA = 3;  // S45218
constexpr int FarmaB = 7;  // B00412, a slaughterhouse
// Passed as the register farm when the animal must not be in RegZv at all; zaregistruj then does
// nothing.
constexpr int NieJeVRegistri = -1;
const QString Cislo = QStringLiteral("000000000501");
// Used as both arrival date and birth date, so the baseline arrival is born on the day it arrives.
const QDate Den(2026, 3, 10);

// Fields not set here stay as TPrisun and TZviera leave them; the first row shows that this
// baseline passes every check for code 01 on farm A.
TPrisun prisun(int udalId)
{
    TPrisun p;
    p.Udal_ID = udalId;
    p.DatUdal = Den;
    TZviera &z = p.Zviera;
    z.ZVStat = QStringLiteral("SK");
    z.JCCEHZ = Cislo;
    z.Pohlavie = QStringLiteral("2");
    z.DatNar = Den;
    z.PL1 = QStringLiteral("CI");
    z.KodPKrvi = QStringLiteral("00");
    z.DruhProd = QStringLiteral("M");
    return p;
}

// Changes of the record by field name; a date is given as "yyyy-MM-dd", "" for none.
void zmen(TPrisun &p, const QVariantMap &zmeny)
{
    // Maps the text keys that zmen accepts to the fields they overwrite; DatUdal and DatNar are
    // handled apart as dates.
    TZviera &z = p.Zviera;
    const QHash<QString, QString *> texty{
        {"POCisFarmy", &p.POCisFarmy}, {"PoStat", &p.PoStat},       {"JCCEHZ", &z.JCCEHZ},     {"Pohlavie", &z.Pohlavie},
        {"PL1", &z.PL1},               {"PL2", &z.PL2},             {"PL3", &z.PL3},           {"KodPKrvi", &z.KodPKrvi},
        {"DruhProd", &z.DruhProd},     {"MaJCCEHZ", &z.MaJCCEHZ},   {"DonorStat", &z.DonorStat},
        {"DonorJCCEHZ", &z.DonorJCCEHZ}, {"LUC", &z.LUC}};
    for (auto it = zmeny.cbegin(); it != zmeny.cend(); ++it) {
        // The date is worked out for every key but used only for the two date keys; an empty
        // string becomes PrazdnyDatum().
        const QDate datum = it.value().toString().isEmpty() ? PrazdnyDatum()
                                                            : QDate::fromString(it.value().toString(), Qt::ISODate);
        if (it.key() == QLatin1String("DatUdal"))
            p.DatUdal = datum;
        else if (it.key() == QLatin1String("DatNar"))
            z.DatNar = datum;
        else
            *texty.value(it.key()) = it.value().toString();
    }
}

} // namespace

// Lets std::optional<PolePrisunu> be a QTest data column, with an empty optional meaning no field.
Q_DECLARE_METATYPE(std::optional<PolePrisunu>)

class TestKontrolaPrisunu : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }

    // Arrival codes are looked up with type "P"; pridajOdsun looks up departure codes with "O", as
    // the same code string can exist for both.
    int udalId(const QString &kod, const QString &typ = QStringLiteral("P"))
    {
        return jednaHodnota(dm(), QStringLiteral("SELECT Udal_ID FROM kodudal WHERE Kod='%1' AND Typ='%2'").arg(kod, typ)).toInt();
    }

    KontextPrisunu kontext(int farma)
    {
        // The farm number comes from FarlLic, which is how failure texts come to name farms like
        // B00412.
        return {farma, jednaHodnota(dm(), QStringLiteral("SELECT CisFarmy FROM FarlLic WHERE Farma_ID=%1").arg(farma)), true};
    }

    void zaregistruj(int farma, const QString &pohlavie)
    {
        if (farma == NieJeVRegistri)
            return;
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), Cislo, farma, pohlavie);
        // The UPDATE has no WHERE, so it relies on init having left this animal as the only row;
        // stavRegistra and zvieraMimoFarmyPrevezmeUdajeZRegistra expect exactly these values.
        dm().vykonaj(QStringLiteral("UPDATE RegZv SET DatNar='2025-02-01', PL1='ZV', KodPKrvi='00', LUC='77', "
                                    "Vlastnik_ID=5, DruhProd='L', MaStat='SK', MaJCCEHZ='000000000900'"));
    }

    // A departure of the animal from farm A on the given date.
    void pridajOdsun(const QString &kod, const QString &naFarmu, const QString &doStatu)
    {
        // The departure is always on farm 3 with the animal Cislo and date Den; only the event,
        // target farm and state vary.
        SqlPrikaz prikaz(QStringLiteral("INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal, POCisFarmy, PoStat) "
                                        "VALUES (3, :u, 'SK', :c, :d, :f, :s)"));
        prikaz.nastav(QStringLiteral("u"), udalId(kod, QStringLiteral("O")));
        prikaz.nastav(QStringLiteral("c"), Cislo);
        prikaz.nastav(QStringLiteral("d"), Den);
        prikaz.nastav(QStringLiteral("f"), naFarmu);
        prikaz.nastav(QStringLiteral("s"), doStatu);
        dm().vykonaj(prikaz);
    }

    KontrolaPrisunu kontrola(int farma)
    {
        // CI, ZV and SD are the only breeds the check accepts here, so PL1 "XX" fails.
        return KontrolaPrisunu(dm(), kontext(farma), ZoznamUdalostiPrisunu::nacitaj(dm()),
                               {QStringLiteral("CI"), QStringLiteral("ZV"), QStringLiteral("SD")});
    }

private slots:
    void init()
    {
        // Runs before every data row, not only before each test function.
        TestDatabaza::vycistiRegister(dm());
    }

    void kontrolyVPoradi_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("farma");
        QTest::addColumn<int>("registrovane");  // the animal's farm in the register
        QTest::addColumn<QVariantMap>("zmeny");
        QTest::addColumn<QString>("sprava");     // empty: every check passes
        // The field that should get focus, empty when the check names none.
        QTest::addColumn<std::optional<PolePrisunu>>("pole");
        using P = std::optional<PolePrisunu>;
        const P ziadne;
        // Shared by the missing, unknown and third-breed rows, which differ only in the field.
        const QString nespravnePlemeno = QStringLiteral("Nesprávne plemeno zvieraťa !");

        // Rows named with a number expect that check to be the one that fails first, or, with an
        // empty message, that the rows' change gets past it.
        QTest::newRow("platné narodenie") << "01" << FarmaA << NieJeVRegistri << QVariantMap{} << "" << ziadne;
        QTest::newRow("1 bez udalosti") << "" << FarmaA << NieJeVRegistri << QVariantMap{}
                                        << "Nekorektne uvedený kód udalosti !" << P(PolePrisunu::Udalost);
        QTest::newRow("1 kód 30 nie je v zozname") << "30" << FarmaA << NieJeVRegistri << QVariantMap{}
                                                   << "Nekorektne uvedený kód udalosti !" << P(PolePrisunu::Udalost);
        QTest::newRow("2 bitúnkový kód mimo bitúnku")
            << "65" << FarmaA << NieJeVRegistri << QVariantMap{}
            << "Kód udalosti 65 a 66 sa môže použiť len pre bitúnok!" << P(PolePrisunu::Udalost);
        // On the slaughterhouse, code 65 passes with no birth date, breed or blood code; a single
        // space is how rows give no production type.
        QTest::newRow("2 bitúnok bez dátumu narodenia a plemena")
            << "65" << FarmaB << NieJeVRegistri
            << QVariantMap{{"DatNar", ""}, {"PL1", ""}, {"KodPKrvi", ""}, {"DruhProd", " "}} << "" << ziadne;
        // Registered on farm B, the animal is refused on farm A with B's farm number in the text.
        QTest::newRow("3 zviera na inej vlastnej farme")
            << "01" << FarmaA << FarmaB << QVariantMap{}
            << "Dané zviera je už prisunuté na farme B00412. Nemôžem ho prisunuť!" << P(PolePrisunu::ZvieraCislo);
        QTest::newRow("4 farma pri narodení")
            << "01" << FarmaA << NieJeVRegistri << QVariantMap{{"POCisFarmy", "S12345"}}
            << "Farma prísunu môže byť zadaná len pri prísune od reg.držiteľa /rušení odsunu reg.držiteľovi !" << ziadne;
        QTest::newRow("5 prísun bez farmy") << "00" << FarmaA << NieJeVRegistri << QVariantMap{}
                                            << "Nie je zadaná farma prísunu !" << P(PolePrisunu::FarmaPrisunu);
        // Sex 1 is set so the sex check for code 00 does not fail before the farm check is known
        // to pass.
        QTest::newRow("5 prísun s farmou") << "00" << FarmaA << NieJeVRegistri
                                           << QVariantMap{{"POCisFarmy", "S12345"}, {"Pohlavie", "1"}} << "" << ziadne;
        QTest::newRow("6 štát pri narodení") << "01" << FarmaA << NieJeVRegistri << QVariantMap{{"PoStat", "AT"}}
                                             << "Štát prísunu môže byť zadaný len pri importe zvierat !" << ziadne;
        QTest::newRow("7 import bez štátu")
            << "81" << FarmaA << NieJeVRegistri << QVariantMap{}
            << "Nie je zadaný štát prísunu pri importe / rušení exportu !" << P(PolePrisunu::StatPrisunu);
        QTest::newRow("7 import so štátom") << "81" << FarmaA << NieJeVRegistri << QVariantMap{{"PoStat", "AT"}} << ""
                                            << ziadne;
        QTest::newRow("8 ET bez čísla donorky")
            << "11" << FarmaA << NieJeVRegistri << QVariantMap{{"DonorStat", "SK"}}
            << "Nie je/nesprávne zadaná ušná značka donorky pri embryotransfére!" << P(PolePrisunu::DonorkaStat);
        QTest::newRow("8 ET s donorkou") << "11" << FarmaA << NieJeVRegistri
                                         << QVariantMap{{"DonorStat", "SK"}, {"DonorJCCEHZ", "000000000901"}} << ""
                                         << ziadne;
        QTest::newRow("10 bez dátumu prísunu") << "01" << FarmaA << NieJeVRegistri << QVariantMap{{"DatUdal", ""}}
                                               << "Nesprávny dátum prísunu zvieraťa !" << P(PolePrisunu::DatumPrisunu);
        QTest::newRow("11 narodenie po prísune")
            << "01" << FarmaA << NieJeVRegistri << QVariantMap{{"DatNar", "2026-03-11"}}
            << "Dátum narodenia je väčší ako dátum prísunu!" << P(PolePrisunu::DatumNarodenia);
        QTest::newRow("11 narodenie pred prísunom") << "01" << FarmaA << NieJeVRegistri
                                                    << QVariantMap{{"DatNar", "2026-03-09"}} << "" << ziadne;
        QTest::newRow("12 bez čísla") << "01" << FarmaA << NieJeVRegistri << QVariantMap{{"JCCEHZ", ""}}
                                      << "Nesprávne zadané zviera !" << P(PolePrisunu::ZvieraCislo);
        QTest::newRow("13 bez pohlavia")
            << "00" << FarmaA << NieJeVRegistri << QVariantMap{{"POCisFarmy", "S12345"}, {"Pohlavie", ""}}
            << "Nesprávne zadané pohlavie !" << P(PolePrisunu::Pohlavie);
        QTest::newRow("14 bez plemena") << "01" << FarmaA << NieJeVRegistri << QVariantMap{{"PL1", ""}}
                                        << nespravnePlemeno << P(PolePrisunu::Plemeno1);
        QTest::newRow("15 neznáme plemeno") << "01" << FarmaA << NieJeVRegistri << QVariantMap{{"PL1", "XX"}}
                                            << nespravnePlemeno << P(PolePrisunu::Plemeno1);
        // The baseline breed CI is still set, which code 31 does not allow.
        QTest::newRow("16 oprava pohlavia s plemenom")
            << "31" << FarmaA << FarmaA << QVariantMap{{"DruhProd", " "}}
            << "Pri pohybe Oprava pohlavia sa neudáva plemeno zvieraťa !" << ziadne;
        QTest::newRow("17 neznáme tretie plemeno")
            << "01" << FarmaA << NieJeVRegistri << QVariantMap{{"PL2", "ZV"}, {"PL3", "XX"}, {"KodPKrvi", "05"}}
            << nespravnePlemeno << P(PolePrisunu::Plemeno3);
        QTest::newRow("18 dve plemená s kódom troch")
            << "01" << FarmaA << NieJeVRegistri << QVariantMap{{"PL2", "ZV"}, {"KodPKrvi", "05"}}
            << "Nesprávny podiel krvi zvieraťa !" << P(PolePrisunu::PodielKrvi);
        QTest::newRow("18 dve plemená") << "01" << FarmaA << NieJeVRegistri
                                        << QVariantMap{{"PL2", "ZV"}, {"KodPKrvi", "04"}} << "" << ziadne;
        // With breed, blood code and production type cleared, the dam number is the remaining
        // extra field that code 31 refuses.
        QTest::newRow("19 oprava pohlavia s matkou")
            << "31" << FarmaA << FarmaA
            << QVariantMap{{"PL1", ""}, {"KodPKrvi", ""}, {"DruhProd", " "}, {"MaJCCEHZ", "000000000900"}}
            << "Pri pohybe Oprava pohlavia... sa nezadávajú iné údaje okrem udalosti a ušnej značky CEHZ !" << ziadne;
        QTest::newRow("19 oprava pohlavia len so značkou")
            << "31" << FarmaA << FarmaA << QVariantMap{{"PL1", ""}, {"KodPKrvi", ""}, {"DruhProd", " "}} << "" << ziadne;
        QTest::newRow("20 zaradenie bez druhu produkcie")
            << "21" << FarmaA << NieJeVRegistri << QVariantMap{{"DruhProd", " "}}
            << "Pri narodení, narod. po ET, importe alebo zaradení starš.žij.zvieraťa treba zadať druh produkcie !"
            << ziadne;
        // Code 39 on the animal's own farm passes without breed, blood code or birth date.
        QTest::newRow("oprava údajov bez plemena")
            << "39" << FarmaA << FarmaA << QVariantMap{{"PL1", ""}, {"KodPKrvi", ""}, {"DatNar", ""}} << "" << ziadne;
    }

    void kontrolyVPoradi()
    {
        QFETCH(QString, kod);
        QFETCH(int, farma);
        QFETCH(int, registrovane);
        QFETCH(QVariantMap, zmeny);
        QFETCH(QString, sprava);
        QFETCH(std::optional<PolePrisunu>, pole);
        // A registered animal gets sex 1 in the register.
        zaregistruj(registrovane, QStringLiteral("1"));
        // An empty code gives Udal_ID 0, which the first check rejects as unknown.
        TPrisun p = prisun(kod.isEmpty() ? 0 : udalId(kod));
        zmen(p, zmeny);

        const KontrolaPrisunu::Vysledok vysledok = kontrola(farma).skontroluj(p);
        if (sprava.isEmpty()) {
            // On failure, the message is passed to QVERIFY2 so the log shows which check failed.
            QVERIFY2(!vysledok.zlyhanie, qPrintable(vysledok.zlyhanie ? vysledok.zlyhanie->sprava.text : QString()));
            QCOMPARE(vysledok.udalost.kod, kod);
            return;
        }
        QVERIFY(vysledok.zlyhanie);
        QCOMPARE(vysledok.zlyhanie->sprava.text, sprava);
        QCOMPARE(vysledok.zlyhanie->pole, pole);
        // These checks fail without a question; only the sex check below asks one.
        QVERIFY(vysledok.zlyhanie->otazka.isEmpty());
        // The animal check shows a plain box; every other check an error box "Prísun".
        const bool kontrolaZvierata = pole == PolePrisunu::ZvieraCislo && !sprava.startsWith(QStringLiteral("Nesprávne"));
        QCOMPARE(vysledok.zlyhanie->sprava.nadpis, kontrolaZvierata ? QString() : QStringLiteral("Prísun"));
        QCOMPARE(vysledok.zlyhanie->sprava.ikona, kontrolaZvierata ? QMessageBox::NoIcon : QMessageBox::Critical);
    }

    void pohlavieNeodpovedaKodu_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("farma");
        QTest::addColumn<QString>("pohlavie");
        QTest::addColumn<QString>("pozadovane");
        // Each row pairs a code with a sex it does not allow and the sex that answering Yes would
        // set.
        QTest::newRow("01 samica") << "01" << FarmaA << "1" << "2";
        QTest::newRow("02 samec") << "02" << FarmaA << "2" << "1";
        QTest::newRow("22 bez pohlavia") << "22" << FarmaA << "" << "1";
        QTest::newRow("65 samica") << "65" << FarmaB << "1" << "2";
        QTest::newRow("66 samec") << "66" << FarmaB << "2" << "1";
    }

    void pohlavieNeodpovedaKodu()
    {
        QFETCH(QString, kod);
        QFETCH(int, farma);
        QFETCH(QString, pohlavie);
        QFETCH(QString, pozadovane);
        // The animal is not registered, so only the fields of the arrival decide the result.
        TPrisun p = prisun(udalId(kod));
        p.Zviera.Pohlavie = pohlavie;
        const KontrolaPrisunu::Vysledok vysledok = kontrola(farma).skontroluj(p);
        QVERIFY(vysledok.zlyhanie);
        QCOMPARE(vysledok.zlyhanie->otazka, QStringLiteral("Pohlavie zvieraťa neodpovedá kódu prísunu. Opraviť pohlavie ? "));
        QCOMPARE(vysledok.zlyhanie->pohlavieNaAno, pozadovane);
        QCOMPARE(vysledok.zlyhanie->sprava.text, QStringLiteral("Nesprávne pohlavie zvieraťa !"));

        // Yes: the sex is corrected and the checks go on.
        p.Zviera.Pohlavie = pozadovane;
        const KontrolaPrisunu::Vysledok opravene = kontrola(farma).skontroluj(p);
        // After the correction no question may come again; a later check may still fail with a
        // plain message.
        QVERIFY(!opravene.zlyhanie || opravene.zlyhanie->otazka.isEmpty());
    }

    void stavRegistra_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("registrovane");
        QTest::addColumn<QString>("pohlavieVRegistri");
        QTest::addColumn<QString>("stav");
        QTest::addColumn<QString>("chyba");
        QTest::addColumn<QString>("pohlavie");  // the sex suggested for the field, "-" for none
        // The rows pair stav with where the animal is: "0" not registered, "1" farm 0, "2" farm A
        // and "3" farm B.
        QTest::newRow("narodenie baránka") << "01" << NieJeVRegistri << "" << "0" << "" << "2";
        QTest::newRow("narodenie jahničky") << "02" << NieJeVRegistri << "" << "0" << "" << "1";
        QTest::newRow("zaradenie valacha") << "23" << NieJeVRegistri << "" << "0" << "" << "2";
        QTest::newRow("bitúnok 65") << "65" << NieJeVRegistri << "" << "0" << "" << "2";
        QTest::newRow("bitúnok 66") << "66" << NieJeVRegistri << "" << "0" << "" << "1";
        QTest::newRow("prísun 00") << "00" << NieJeVRegistri << "" << "0" << "" << "1";
        QTest::newRow("oprava neregistrovaného")
            << "39" << NieJeVRegistri << "" << "0" << "Dané zviera nie je na farme. Nemôžete opravovať jeho údaje!" << "-";
        QTest::newRow("narodenie zvieraťa na inej farme")
            << "01" << FarmaB << "2" << "3" << "Dané zviera je už prisunuté na farme B00412. Nemôžem ho prisunuť!" << "-";
        QTest::newRow("prísun zvieraťa na tejto farme")
            << "00" << FarmaA << "2" << "2" << "Dané zviera je už prisunuté na farme S45218. Nemôžem ho prisunuť!" << "-";
        QTest::newRow("31 pre samca") << "31" << FarmaA << "2" << "2"
                                      << "Zviera má požadované pohlavie. Netreba robiť opravu" << "-";
        QTest::newRow("31 pre samicu") << "31" << FarmaA << "1" << "2" << "" << "2";
        QTest::newRow("32 pre samca") << "32" << FarmaA << "2" << "2" << "" << "1";
        QTest::newRow("32 pre samicu") << "32" << FarmaA << "1" << "2"
                                       << "Zviera má požadované pohlavie. Netreba robiť opravu" << "-";
        QTest::newRow("39 drží pohlavie samca") << "39" << FarmaA << "2" << "2" << "" << "2";
        QTest::newRow("oprava na inej farme")
            << "39" << FarmaB << "2" << "3" << "Dané zviera je prisunuté na farme B00412. Nemôžete opravovať jeho údaje!"
            << "-";
        QTest::newRow("oprava zvieraťa mimo farmy")
            << "31" << 0 << "1" << "1" << "Dané zviera už nie je na farme. Nemôžete opravovať jeho údaje!" << "-";
        // An animal on farm 0 may be brought in with code 00 with no error and no sex suggestion.
        QTest::newRow("prísun zvieraťa mimo farmy") << "00" << 0 << "2" << "1" << "" << "-";
    }

    void stavRegistra()
    {
        QFETCH(QString, kod);
        QFETCH(int, registrovane);
        QFETCH(QString, pohlavieVRegistri);
        QFETCH(QString, stav);
        QFETCH(QString, chyba);
        QFETCH(QString, pohlavie);
        // The animal is registered with the row's sex, which codes 31 and 32 compare with what the
        // code asks for.
        zaregistruj(registrovane, pohlavieVRegistri);
        const TPrisun p = prisun(udalId(kod));
        // The dereference assumes every code used in these rows is in the loaded list.
        const UdalostPrisunu udalost = *ZoznamUdalostiPrisunu::nacitaj(dm()).podlaKodu(kod);
        // The context is always farm A, so registering on FarmaB puts the animal on another farm.
        const VysledokKontrolyZvierata v = KontrolaZvierata(dm(), p, udalost, kontext(FarmaA), RezimKontroly::Odchod);
        QCOMPARE(v.stav, stav);
        QCOMPARE(v.chyba, chyba);
        QCOMPARE(v.pohlavie.value_or(QStringLiteral("-")), pohlavie);
        // A correction on the current farm shows the registered birth date.
        QCOMPARE(v.registrovanyDatumNarodenia.has_value(), stav == QLatin1String("2") && (kod == "31" || kod == "32" || kod == "39"));
        if (v.registrovanyDatumNarodenia)
            QCOMPARE(*v.registrovanyDatumNarodenia, QDate(2025, 2, 1));
    }

    void zvieraMimoFarmyPrevezmeUdajeZRegistra_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("pohlavieVRegistri");
        QTest::addColumn<int>("rezim");
        QTest::addColumn<bool>("prevezme");
        QTest::addColumn<QString>("pohlavieNaAno");  // empty: no question
        QTest::newRow("prísun od držiteľa") << "00" << "2" << int(RezimKontroly::Odchod) << true << "";
        // A registered sex 1 does not fit code 01, so the check offers "2"; with sex 2 there is no
        // question.
        QTest::newRow("narodenie baránka samica") << "01" << "1" << int(RezimKontroly::Odchod) << true << "2";
        QTest::newRow("narodenie baránka samec") << "01" << "2" << int(RezimKontroly::Odchod) << true << "";
        QTest::newRow("narodenie jahničky samec") << "02" << "2" << int(RezimKontroly::Odchod) << true << "1";
        // In Ulozenie mode nothing is taken over from the register, not even for an animal that
        // fits.
        QTest::newRow("pri ukladaní nič") << "01" << "1" << int(RezimKontroly::Ulozenie) << false << "";
        QTest::newRow("bitúnok nič") << "65" << "1" << int(RezimKontroly::Odchod) << false << "";
    }

    void zvieraMimoFarmyPrevezmeUdajeZRegistra()
    {
        QFETCH(QString, kod);
        QFETCH(QString, pohlavieVRegistri);
        // The mode travels as int in the data table and is cast back to RezimKontroly for the
        // call.
        QFETCH(int, rezim);
        QFETCH(bool, prevezme);
        QFETCH(QString, pohlavieNaAno);
        // Farm 0 puts the animal in the register but on no farm, the case where register data may
        // be taken over.
        zaregistruj(0, pohlavieVRegistri);
        const UdalostPrisunu udalost = *ZoznamUdalostiPrisunu::nacitaj(dm()).podlaKodu(kod);
        const VysledokKontrolyZvierata v = KontrolaZvierata(dm(), prisun(udalost.udalId), udalost, kontext(FarmaA),
                                                            static_cast<RezimKontroly>(rezim));
        // "1" is the state that zaregistruj(0, …) gives, as in stavRegistra.
        QCOMPARE(v.stav, QStringLiteral("1"));
        QVERIFY(v.vyhovuje());
        QCOMPARE(v.zRegistra.has_value(), prevezme);
        if (prevezme) {
            QCOMPARE(v.zRegistra->PL1, QStringLiteral("ZV"));
            QCOMPARE(v.zRegistra->LUC, QStringLiteral("77"));
            QCOMPARE(v.zRegistra->DatNar, QDate(2025, 2, 1));
            QCOMPARE(v.zRegistra->Vlastnik_ID, 5);
            QCOMPARE(v.zRegistra->DruhProd, QStringLiteral("L"));
            QCOMPARE(v.zRegistra->MaJCCEHZ, QStringLiteral("000000000900"));
            QCOMPARE(v.zRegistra->Pohlavie, pohlavieVRegistri);
        }
        QCOMPARE(v.otazkaPohlavia.isEmpty(), pohlavieNaAno.isEmpty());
        QCOMPARE(v.pohlavieNaAno, pohlavieNaAno);
    }

    void zrusenieOmylom_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("odsun");      // departure code recorded, empty for none
        QTest::addColumn<QString>("farmaOdsunu");
        QTest::addColumn<QString>("statOdsunu");
        QTest::addColumn<QString>("farmaPrisunu");
        QTest::addColumn<QString>("statPrisunu");
        QTest::addColumn<bool>("vyhovuje");
        QTest::newRow("97 bez odsunu") << "97" << "" << "" << "" << "S12345" << "" << false;
        // The row's farm " S12345 " still matches the departure's "S12345", so surrounding spaces
        // do not matter to the match.
        QTest::newRow("97 s odsunom 00") << "97" << "00" << "S12345" << "" << " S12345 " << "" << true;
        QTest::newRow("97 s odsunom na inú farmu") << "97" << "00" << "S99999" << "" << "S12345" << "" << false;
        QTest::newRow("97 s iným odsunom") << "97" << "61" << "S12345" << "" << "S12345" << "" << false;
        // The rows pair 45 with departures 41 and 40, 55 with 61, 85 with 80 to the same state and
        // 88 with 72 to the same farm; any other pairing fails.
        QTest::newRow("45 s úhynom") << "45" << "41" << "" << "" << "" << "" << true;
        QTest::newRow("45 so stratou") << "45" << "40" << "" << "" << "" << "" << true;
        QTest::newRow("45 s porážkou") << "45" << "61" << "" << "" << "" << "" << false;
        QTest::newRow("55 s porážkou") << "55" << "61" << "" << "" << "" << "" << true;
        QTest::newRow("85 s exportom") << "85" << "80" << "" << "AT" << "" << "AT" << true;
        QTest::newRow("85 s exportom inam") << "85" << "80" << "" << "HU" << "" << "AT" << false;
        QTest::newRow("88 s dočasnou farmou") << "88" << "72" << "000012" << "" << "000012" << "" << true;
        QTest::newRow("88 s iným kupujúcim") << "88" << "71" << "000013" << "" << "000012" << "" << false;
    }

    void zrusenieOmylom()
    {
        QFETCH(QString, kod);
        QFETCH(QString, odsun);
        QFETCH(QString, farmaOdsunu);
        QFETCH(QString, statOdsunu);
        QFETCH(QString, farmaPrisunu);
        QFETCH(QString, statPrisunu);
        QFETCH(bool, vyhovuje);
        // The animal sits on farm 0, as it would after the departure being cancelled.
        zaregistruj(0, QStringLiteral("1"));
        if (!odsun.isEmpty())
            pridajOdsun(odsun, farmaOdsunu, statOdsunu);
        TPrisun p = prisun(udalId(kod));
        p.POCisFarmy = farmaPrisunu;
        p.PoStat = statPrisunu;
        const UdalostPrisunu udalost = *ZoznamUdalostiPrisunu::nacitaj(dm()).podlaKodu(kod);
        // Ulozenie is the mode in which the departure to be cancelled is looked up.
        const VysledokKontrolyZvierata v = KontrolaZvierata(dm(), p, udalost, kontext(FarmaA), RezimKontroly::Ulozenie);
        QCOMPARE(v.vyhovuje(), vyhovuje);
        if (!vyhovuje)
            QCOMPARE(v.chyba, QStringLiteral("Neexistuje rušený odsun pre dané zviera. Nemôže byť vykonaný pohyb ZRUŠENIE OMYLOM...!"));
    }
};

// No widgets are created here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestKontrolaPrisunu)
#include "tst_kontrolaprisunu.moc"
