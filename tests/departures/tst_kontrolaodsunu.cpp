/*
 * Tests the checks run before animals leave a farm. KontrolaFarmyOdsunu checks the destination
 * text, NastavPolia decides which fields an event opens, and DoplnIco pads the IČO. KontrolaOdsunu
 * runs the ordered save checks and builds the record, and KontrolaRusenia checks cancelling
 * events. Every case works as farm A on the fixed date Dnes, looking up event codes in a list
 * loaded once from the database. init empties the register and places Zviera1 on farm A, 100 days
 * old, and cases add animals or arrival rows by direct SQL.
 */
#include "core/CisloZvierata.h"
#include "departures/FarmaOdsunu.h"
#include "departures/KontrolaOdsunu.h"
#include "departures/KontrolaRusenia.h"
#include "support/TestDatabaza.h"

#include <QTest>

using TestDatabaza::jednaHodnota;

namespace {

// Farm_ID of the farm whose number is CisFarmyA; skontroluj passes both to KontrolaOdsunu.
constexpr int FarmaA = 3;  // S45218
const QString CisFarmyA = QStringLiteral("S45218");
// A fixed date keeps the day offsets and ages independent of the day the tests run.
const QDate Dnes(2026, 3, 10);
const QString Zviera1 = QStringLiteral("SK 000000000001");
const QString Zviera2 = QStringLiteral("SK 000000000002");
const QString Zviera3 = QStringLiteral("SK 000000000003");

QString kafileria() { return QStringLiteral("Nie je zadaný dátum úhynu (odsun do kafilérie, VZP)!"); }

} // namespace

// The checks of a new departure: the destination field, the fields an event opens, and the
// save's checks in their order against the register on the server.
class TestKontrolaOdsunu : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }
    // Loaded once in initTestCase; every code lookup in the cases goes through it.
    ZoznamUdalostiOdsunu m_udalosti;

    // An unknown or empty code gives a default UdalostOdsunu, which is how the "bez udalosti" row
    // reaches the missing-event check.
    UdalostOdsunu udalost(const QString &kod) { return m_udalosti.podlaKodu(kod).value_or(UdalostOdsunu{}); }

    KontrolaOdsunu::Vysledok skontroluj(const ZadanieOdsunu &zadanie)
    {
        // Each call builds a new KontrolaOdsunu for farm A on Dnes, so nothing carries over
        // between checks.
        return KontrolaOdsunu(dm(), {FarmaA, CisFarmyA, Dnes}, m_udalosti).skontroluj(zadanie);
    }

    // Default departure on Dnes with only Zviera1 listed; cases change single fields afterwards.
    ZadanieOdsunu zadanie(const QString &kod, const QString &farmaKam, const QStringList &polozky = {Zviera1})
    {
        ZadanieOdsunu z;
        z.udalId = udalost(kod).udalId;
        z.datumOdsunu = Dnes;
        z.farmaKam = farmaKam;
        z.polozky = polozky;
        return z;
    }

    // A passing result has no zlyhanie and gives an empty list, the value the tables expect on
    // success.
    static QStringList texty(const KontrolaOdsunu::Vysledok &v)
    {
        QStringList t;
        if (v.zlyhanie)
            for (const Sprava &s : v.zlyhanie->spravy)
                t << s.text;
        return t;
    }

    void pridajNaFarmu(const QString &polozka, const QDate &datNar)
    {
        const KlucZvierata k = KlucZvierata::zTextu(polozka);
        TestDatabaza::pridajZviera(dm(), k.stat, k.cislo, FarmaA);
        // An invalid date leaves DatNar as pridajZviera wrote it, giving an animal without a set
        // birth date.
        if (datNar.isValid())
            dm().vykonaj(QStringLiteral("UPDATE RegZv SET DatNar='%1' WHERE JCCEHZ='%2'")
                             .arg(datNar.toString(Qt::ISODate), k.cislo));
    }

    void pridajPrisun(int udalId, const QString &polozka, const QString &farma, const QString &stat, const QDate &datum)
    {
        const KlucZvierata k = KlucZvierata::zTextu(polozka);
        // Writes an arrival row straight into pohyby: udalId is the arrival's event, and farma and
        // stat are where it came from.
        dm().vykonaj(QStringLiteral("INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal, POCisFarmy, PoStat) "
                                    "VALUES (%1, %2, '%3', '%4', '%5', '%6', '%7')")
                         .arg(FarmaA).arg(udalId).arg(k.stat, k.cislo, datum.toString(Qt::ISODate), farma, stat));
    }

private slots:
    void initTestCase() { m_udalosti = ZoznamUdalostiOdsunu::nacitaj(dm()); }

    void init()
    {
        TestDatabaza::vycistiRegister(dm());
        // 100 days old on Dnes, well under the one-year limit the code 71 case checks.
        pridajNaFarmu(Zviera1, Dnes.addDays(-100));
    }

    void farmaKam_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("automaticky");
        QTest::addColumn<QString>("doplneny");
        QTest::addColumn<QStringList>("spravy");
        QTest::addColumn<int>("datumUhynu");  // -1 untouched, 0 off, 1 on

        const QString zla = QStringLiteral("Nekorektne uvedené označenie farmy !");
        const QString kupujuci = QStringLiteral("Pri premiestení na dočas.farmu sa udáva len číslo kupujúceho v rámci dňa, "
                                                "ktoré môže mať max. 5 význam. číslic!");
        const QString velkonocne = QStringLiteral("Pri voľbe veľkonočných jahniat môze byť len export/odsun na bitúnok/odsun na zbernú farmu !");
        // A K or VZP destination opens the date of death only under code 00; under 93 it stays
        // closed.
        QTest::newRow("00 na registrovanú farmu") << "00" << "S12345" << false << "S12345" << QStringList{} << 0;
        QTest::newRow("00 do kafilérie otvorí dátum úhynu") << "00" << "K12345" << false << "K12345" << QStringList{} << 1;
        QTest::newRow("00 do VZP otvorí dátum úhynu") << "00" << "VZP123" << false << "VZP123" << QStringList{} << 1;
        QTest::newRow("93 do kafilérie neotvorí dátum úhynu") << "93" << "K12345" << false << "K12345" << QStringList{} << 0;
        QTest::newRow("00 prázdna farma je nesprávna") << "00" << "" << false << "" << QStringList{zla} << 0;
        QTest::newRow("00 písmená namiesto čísla") << "00" << "SABCDE" << false << "SABCDE" << QStringList{zla} << 0;
        // A number without a farm letter is padded with zeros to six digits.
        QTest::newRow("00 krátke číslo sa doplní nulami") << "00" << "12" << false << "000012" << QStringList{} << 0;
        QTest::newRow("71 číslo kupujúceho 12 sa doplní") << "71" << "12" << false << "000012" << QStringList{} << 0;
        // Code 71 expects a buyer number of at most five significant digits; six keep the text but
        // add the message.
        QTest::newRow("71 šesť významných číslic") << "71" << "123456" << false << "123456" << QStringList{kupujuci} << 0;
        // The farm's own number ends the check with its single message and leaves the date of
        // death untouched.
        QTest::newRow("aktuálna farma ukončí kontrolu") << "00" << CisFarmyA << true << CisFarmyA
                                                        << QStringList{QStringLiteral(" Zviera je už na tejto farme !")} << -1;
        // With automaticky set, code 00 passes only for B and Z destinations.
        QTest::newRow("jahňatá 00 len na bitúnok alebo zbernú farmu") << "00" << "S12345" << true << "S12345"
                                                                      << QStringList{velkonocne} << 0;
        QTest::newRow("jahňatá 00 na bitúnok") << "00" << "B12345" << true << "B12345" << QStringList{} << 0;
        QTest::newRow("jahňatá 00 na zbernú farmu") << "00" << "Z12345" << true << "Z12345" << QStringList{} << 0;
        // Both messages are collected in one pass, the farm message first.
        QTest::newRow("dve správy pri jednom odchode") << "00" << "SABCDE" << true << "SABCDE"
                                                       << QStringList{zla, velkonocne} << 0;
    }

    void farmaKam()
    {
        QFETCH(QString, kod);
        QFETCH(QString, text);
        QFETCH(bool, automaticky);
        QFETCH(QString, doplneny);
        QFETCH(QStringList, spravy);
        QFETCH(int, datumUhynu);
        const VysledokFarmyOdsunu v = KontrolaFarmyOdsunu(text, udalost(kod), CisFarmyA, automaticky);
        QCOMPARE(v.text, doplneny);
        QStringList zobrazene;
        for (const Sprava &s : v.spravy)
            zobrazene << s.text;
        QCOMPARE(zobrazene, spravy);
        // An unset optional maps to -1 so a row can expect the field untouched.
        QCOMPARE(v.datumUhynu.has_value() ? int(*v.datumUhynu) : -1, datumUhynu);
    }

    void poliaUdalosti_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("farmaKam");
        QTest::addColumn<QList<bool>>("polia");  // farm, IČO, country, date of death
        QTest::newRow("00") << "00" << "S12345" << QList<bool>{true, true, false, false};
        // Only a K destination under 00 adds the date of death; export 80 opens the country and 41
        // opens nothing.
        QTest::newRow("00 do kafilérie") << "00" << "K12345" << QList<bool>{true, true, false, true};
        QTest::newRow("93") << "93" << "K12345" << QList<bool>{true, false, false, false};
        QTest::newRow("80 export") << "80" << "" << QList<bool>{true, false, true, false};
        QTest::newRow("71 dočasná farma") << "71" << "" << QList<bool>{true, false, false, false};
        QTest::newRow("41 úhyn") << "41" << "" << QList<bool>{false, false, false, false};
    }

    void poliaUdalosti()
    {
        QFETCH(QString, kod);
        QFETCH(QString, farmaKam);
        QFETCH(QList<bool>, polia);
        const PoliaUdalostiOdsunu p = NastavPolia(udalost(kod), farmaKam);
        QCOMPARE((QList<bool>{p.farmaKam, p.ico, p.statKam, p.datumUhynu}), polia);
    }

    void doplnenieIco_data()
    {
        QTest::addColumn<QString>("ico");
        QTest::addColumn<QString>("doplnene");
        QTest::newRow("sedem číslic") << "1234567" << "01234567";
        // Spaces are trimmed before padding to eight digits, and an empty IČO stays empty rather
        // than turning into zeros.
        QTest::newRow("s medzerami") << " 12 " << "00000012";
        QTest::newRow("osem číslic ostane") << "12345678" << "12345678";
        QTest::newRow("prázdne ostane") << "" << "";
    }

    void doplnenieIco()
    {
        QFETCH(QString, ico);
        QFETCH(QString, doplnene);
        QCOMPARE(DoplnIco(ico), doplnene);
    }

    void poradieKontrol_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("farmaKam");
        QTest::addColumn<QString>("stat");
        QTest::addColumn<int>("dniOdsunu");   // after Dnes
        QTest::addColumn<int>("dniUhynu");    // after Dnes; 99: no date of death
        QTest::addColumn<bool>("automaticky");
        QTest::addColumn<QString>("sprava");  // empty: passes
        QTest::addColumn<int>("pole");        // PoleOdsunu; -1 none

        // 99 marks a row without a date of death; no row uses it as a real offset.
        const int bezUhynu = 99;
        const auto p = [](PoleOdsunu pole) { return int(pole); };
        const QString velkonocne = QStringLiteral("Pri voľbe veľkonočných jahniat môze byť len export/odsun na bitúnok/odsun na zbernú farmu !");
        const QString zlyDatum = QStringLiteral("Nesprávny dátum odsunu zvieraťa !");
        // Each row breaks one rule and expects the message and field of the first check that
        // fails.
        QTest::newRow("bez udalosti") << "" << "" << "" << 0 << bezUhynu << false
                                      << "Nekorektne uvedený kód udalosti !" << p(PoleOdsunu::Udalost);
        QTest::newRow("00 do kafilérie bez dátumu úhynu") << "00" << "K12345" << "" << 0 << bezUhynu << false
                                                          << kafileria() << p(PoleOdsunu::DatumUhynu);
        QTest::newRow("00 do VZP bez dátumu úhynu") << "00" << "VZP123" << "" << 0 << bezUhynu << false << kafileria()
                                                    << p(PoleOdsunu::DatumUhynu);
        // Departure a day before Dnes and death on Dnes: the death comes after the departure.
        QTest::newRow("00 do kafilérie, úhyn po odsune") << "00" << "K12345" << "" << -1 << 0 << false
                                                         << "Dátum úhynu je väčší ako dátum odsunu!" << p(PoleOdsunu::DatumUhynu);
        // Death two days before a departure on Dnes passes.
        QTest::newRow("00 do kafilérie s dátumom úhynu") << "00" << "K12345" << "" << 0 << -2 << false << "" << -1;
        QTest::newRow("jahňatá a úhyn") << "41" << "" << "" << 0 << bezUhynu << true << velkonocne << p(PoleOdsunu::Udalost);
        QTest::newRow("jahňatá 00 inam ako na bitúnok") << "00" << "S12345" << "" << 0 << bezUhynu << true << velkonocne
                                                        << p(PoleOdsunu::Udalost);
        // With automaticky set a departure up to three days ahead passes, while four days is
        // refused.
        QTest::newRow("jahňatá na export o tri dni") << "80" << "" << "CZ" << 3 << bezUhynu << true << "" << -1;
        QTest::newRow("jahňatá na bitúnok o tri dni") << "00" << "B12345" << "" << 3 << bezUhynu << true << "" << -1;
        QTest::newRow("jahňatá na bitúnok o štyri dni") << "00" << "B12345" << "" << 4 << bezUhynu << true << zlyDatum
                                                        << p(PoleOdsunu::DatumOdsunu);
        QTest::newRow("úhyn s farmou") << "41" << "S12345" << "" << 0 << bezUhynu << false
                                       << "Farma odsunu/exp.farma môže byť zadaná len pri odsune registr. držiteľovi alebo exporte!"
                                       << p(PoleOdsunu::FarmaKam);
        // A farm text of only spaces counts as no farm.
        QTest::newRow("00 bez farmy") << "00" << "  " << "" << 0 << bezUhynu << false << "Nie je zadaná farma odsunu !"
                                      << p(PoleOdsunu::FarmaKam);
        QTest::newRow("úhyn so štátom") << "41" << "" << "CZ" << 0 << bezUhynu << false
                                        << "Štát odsunu môže byť zadaný len pri exporte zvierat !" << p(PoleOdsunu::StatKam);
        QTest::newRow("export bez štátu") << "80" << "" << "" << 0 << bezUhynu << false
                                          << "Nie je zadaný štát odsunu pri exporte !" << p(PoleOdsunu::StatKam);
        // Without automaticky even one day ahead is refused.
        QTest::newRow("zajtra bez automatického prísunu") << "41" << "" << "" << 1 << bezUhynu << false << zlyDatum
                                                          << p(PoleOdsunu::DatumOdsunu);
        QTest::newRow("dnes") << "41" << "" << "" << 0 << bezUhynu << false << "" << -1;
    }

    void poradieKontrol()
    {
        QFETCH(QString, kod);
        QFETCH(QString, farmaKam);
        QFETCH(QString, stat);
        QFETCH(int, dniOdsunu);
        QFETCH(int, dniUhynu);
        QFETCH(bool, automaticky);
        QFETCH(QString, sprava);
        QFETCH(int, pole);
        ZadanieOdsunu z = zadanie(kod, farmaKam);
        z.statKam = stat;
        z.datumOdsunu = Dnes.addDays(dniOdsunu);
        // A date of death is set only when dniUhynu is not the 99 marker.
        if (dniUhynu != 99)
            z.datumUhynu = Dnes.addDays(dniUhynu);
        z.automatickyPrisun = automaticky;
        const KontrolaOdsunu::Vysledok v = skontroluj(z);
        // Each row expects exactly one message, or none when the departure passes.
        QCOMPARE(texty(v), sprava.isEmpty() ? QStringList{} : QStringList{sprava});
        if (!v.zlyhanie)
            return;
        // Save failures are titled Odsun and shown as critical, unlike the informational age and
        // cancellation lists.
        QCOMPARE(v.zlyhanie->spravy.first().nadpis, QStringLiteral("Odsun"));
        QCOMPARE(v.zlyhanie->spravy.first().ikona, QMessageBox::Critical);
        QCOMPARE(v.zlyhanie->pole ? int(*v.zlyhanie->pole) : -1, pole);
    }

    void zaznamOdsunu()
    {
        // Two owners whose IČOs differ; only the second is expected to be found for the IČO
        // entered below.
        dm().vykonaj(QStringLiteral("INSERT INTO vlastnik (Vlastnik_ID, ICO_RC, Priezvisko) VALUES (4, '00012345', 'Prvý'), "
                                    "(5, '00012399', 'Druhý')"));
        // Spaces around the farm and IČO are trimmed in the record; the IČO is stored as typed,
        // not padded.
        ZadanieOdsunu z = zadanie(QStringLiteral("00"), QStringLiteral(" B00412 "));
        z.ico = QStringLiteral(" 0001239 ");
        z.datumUhynu = Dnes;
        KontrolaOdsunu::Vysledok v = skontroluj(z);
        QVERIFY(!v.zlyhanie);
        QCOMPARE(v.odsun.POCisFarmy, QStringLiteral("B00412"));
        QCOMPARE(v.odsun.OVlastnik, QStringLiteral("0001239"));
        QCOMPARE(v.odsun.DatUdal, Dnes);
        QCOMPARE(v.vlastnikPodlaIco, 5);
        // B00412 resolves to farm 7 of the test database, while S12345 below resolves to none.
        QCOMPARE(v.prijimajucaFarma, 7);
        QVERIFY(JePrazdnyDatum(v.datumUhynu));  // not a "K" or "VZP" destination

        // Another farm is no own farm; only code "00" carries the buyer.
        z.farmaKam = QStringLiteral("S12345");
        QCOMPARE(skontroluj(z).prijimajucaFarma, 0);
        z = zadanie(QStringLiteral("80"), QString());
        z.statKam = QStringLiteral("CZ");
        z.ico = QStringLiteral("00012345");
        v = skontroluj(z);
        QVERIFY(!v.zlyhanie);
        // On export the IČO is neither stored nor used to find an owner, and the country goes into
        // PoStat.
        QVERIFY(v.odsun.OVlastnik.isEmpty());
        QCOMPARE(v.vlastnikPodlaIco, 0);
        QCOMPARE(v.odsun.PoStat, QStringLiteral("CZ"));
    }

    void vekNaDocasnuFarmu_data()
    {
        QTest::addColumn<int>("dniOdNarodenia");
        QTest::addColumn<bool>("prislis");
        // 365 days still passes and 366 fails; an animal without a birth date counts as too old.
        QTest::newRow("364 dní") << 364 << false;
        QTest::newRow("365 dní je ešte menej ako rok") << 365 << false;
        QTest::newRow("366 dní") << 366 << true;
        QTest::newRow("bez dátumu narodenia") << -1 << true;
    }

    void vekNaDocasnuFarmu()
    {
        QFETCH(int, dniOdNarodenia);
        QFETCH(bool, prislis);
        pridajNaFarmu(Zviera2, dniOdNarodenia < 0 ? QDate() : Dnes.addDays(-dniOdNarodenia));
        // Zviera3 is not registered: it has no birth date.
        const KontrolaOdsunu::Vysledok v = skontroluj(zadanie(QStringLiteral("71"), QString(), {Zviera1, Zviera2, Zviera3}));
        QStringList ocakavane;
        if (prislis)
            ocakavane << QStringLiteral("ZvieraSK000000000002 má v deň odsunu viac ako 1 rok");
        // Zviera3's message appears in every row, so zlyhanie is always set and its first message
        // can be inspected.
        ocakavane << QStringLiteral("ZvieraSK000000000003 má v deň odsunu viac ako 1 rok");
        QCOMPARE(texty(v), ocakavane);
        // The age list is informational and points to no field.
        QCOMPARE(v.zlyhanie->spravy.first().ikona, QMessageBox::Information);
        QVERIFY(!v.zlyhanie->pole);
    }

    void rusenie_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("udalPrisunu");
        QTest::addColumn<QString>("farmaPrisunu");
        QTest::addColumn<QString>("statPrisunu");
        QTest::addColumn<int>("dniPrisunu");
        QTest::addColumn<QString>("farmaKam");
        QTest::addColumn<QString>("stat");
        QTest::addColumn<bool>("zodpoveda");
        // Each row records one arrival of Zviera1 before cancelling. Code 93 needs arrival event
        // 18 from the same farm on the same day, 96 needs event 34 or 35 from the same country,
        // and 99 needs event 1 or 28.
        QTest::newRow("93 prísun z farmy v ten deň") << "93" << 18 << "S12345" << "" << 0 << "S12345" << "" << true;
        QTest::newRow("93 prísun z inej farmy") << "93" << 18 << "S12345" << "" << 0 << "S99999" << "" << false;
        QTest::newRow("93 prísun v iný deň") << "93" << 18 << "S12345" << "" << -1 << "S12345" << "" << false;
        QTest::newRow("93 iný prísun ako z inej farmy") << "93" << 1 << "S12345" << "" << 0 << "S12345" << "" << false;
        QTest::newRow("96 import zo štátu") << "96" << 34 << "" << "CZ" << 0 << "" << "CZ" << true;
        QTest::newRow("96 import 35") << "96" << 35 << "" << "CZ" << 0 << "" << "CZ" << true;
        QTest::newRow("96 import z iného štátu") << "96" << 34 << "" << "CZ" << 0 << "" << "HU" << false;
        QTest::newRow("96 bez štátu") << "96" << 34 << "" << "CZ" << 0 << "" << "" << false;
        QTest::newRow("99 narodenie") << "99" << 1 << "" << "" << 0 << "" << "" << true;
        QTest::newRow("99 zaradenie 28") << "99" << 28 << "" << "" << 0 << "" << "" << true;
        QTest::newRow("99 prísun z inej farmy") << "99" << 18 << "" << "" << 0 << "" << "" << false;
    }

    void rusenie()
    {
        QFETCH(QString, kod);
        QFETCH(int, udalPrisunu);
        QFETCH(QString, farmaPrisunu);
        QFETCH(QString, statPrisunu);
        QFETCH(int, dniPrisunu);
        QFETCH(QString, farmaKam);
        QFETCH(QString, stat);
        QFETCH(bool, zodpoveda);
        pridajPrisun(udalPrisunu, Zviera1, farmaPrisunu, statPrisunu, Dnes.addDays(dniPrisunu));
        // KontrolaRusenia returns only messages; an empty list means the arrival matches the
        // cancellation.
        const QList<Sprava> spravy = KontrolaRusenia(dm()).skontroluj({kod, Dnes, farmaKam, stat, {Zviera1}});
        QCOMPARE(spravy.isEmpty(), zodpoveda);
    }

    void rusenie93SJednymNezhodnymZvieratom()
    {
        // Zviera2 is on the farm but has no arrival yet, so it alone breaks the match, and the
        // count in the last message is 1.
        pridajNaFarmu(Zviera2, Dnes.addDays(-100));
        pridajPrisun(18, Zviera1, QStringLiteral("S12345"), QString(), Dnes);
        const KontrolaOdsunu::Vysledok v = skontroluj(zadanie(QStringLiteral("93"), QStringLiteral("S12345"), {Zviera1, Zviera2}));
        QCOMPARE(texty(v), (QStringList{QStringLiteral("Zviera SK000000000002 nebolo prisunuté rušeným pohybom a dátumom."),
                                        QStringLiteral("V zozname na odsun je 1 zvierat, ktoré neodpovedajú rušenému pohybu. "
                                                       "Nemôžem vykonať odsun.")}));
        QCOMPARE(v.zlyhanie->spravy.last().ikona, QMessageBox::Information);

        // With both arrivals the cancellation passes and finds no own farm in S12345.
        pridajPrisun(18, Zviera2, QStringLiteral("S12345"), QString(), Dnes);
        const KontrolaOdsunu::Vysledok ok = skontroluj(zadanie(QStringLiteral("93"), QStringLiteral("S12345"), {Zviera1, Zviera2}));
        QVERIFY(!ok.zlyhanie);
        QCOMPARE(ok.prijimajucaFarma, 0);
    }
};

QTEST_GUILESS_MAIN(TestKontrolaOdsunu)
#include "tst_kontrolaodsunu.moc"
