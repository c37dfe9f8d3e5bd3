/*
 * Tests the parent checks KontrolaOtca, KontrolaDonorky and KontrolaMatky, and the
 * lambing-interval check KontrolaMedziobdobia, against a test database. Before every row, init
 * clears the register. A test then seeds at most one parent row through pridajRodica, or movement
 * rows through pridajPohybMatky. It then compares the returned chyba, otazka and skladba, or the
 * optional message, with the row's expectations. In the data rows, a breed composition is expected
 * only where the check does not refuse the animal, and never for the donor rows.
 */
#include "arrivals/KontrolaMedziobdobia.h"
#include "arrivals/KontrolaRodicov.h"
#include "support/TestDatabaza.h"

#include <QTest>

using TestDatabaza::jednaHodnota;

namespace {

const QString Stat = QStringLiteral("SK");
const QString CisloRodica = QStringLiteral("000000000900");
// Passed to KontrolaMatky as the current farm, so a mother registered here counts as present.
constexpr int AktualnaFarma = 3;
// Its CisFarmy is read from FarlLic to fill the %1 of JeNaInejFarme.
constexpr int InaVlastnaFarma = 7;
// Sentinel for pridajRodica meaning no register row at all; farm 0 in the data rows means
// registered but on no farm.
constexpr int NieJeVRegistri = -1;

// Expected texts are compared literally, including the double space before the question mark.
const QString NieJeNaFarme = QStringLiteral("Matka nie je na farme. Je to správne  ? ");
const QString JeNaInejFarme = QStringLiteral("Matka je na farme %1. Je to správne  ? ");
const QString MatkaJeSamec = QStringLiteral("Zviera uvedené ako matka je samec !");

// The parent with breeds CI and ZV, code "01"; farma -1 leaves it out of the register.
void pridajRodica(TDataModuleHlavny &dm, int farma, const QString &pohlavie)
{
    // Returning before the insert leaves the register empty, so the check finds no parent.
    if (farma == NieJeVRegistri)
        return;
    TestDatabaza::pridajZviera(dm, Stat, CisloRodica, farma, pohlavie);
    // The UPDATE has no WHERE clause and relies on init having emptied the register, so it touches
    // only the row just added.
    dm.vykonaj(QStringLiteral("UPDATE RegZv SET PL1='CI', PL2='ZV', KodPKrvi='01'"));
}

// Expects an empty composition when the check refused or found nothing; otherwise expects exactly
// the CI/ZV/"01" written by pridajRodica, with the third breed empty.
void overSkladbu(const PlemennaSkladba &skladba, bool zRegistra)
{
    if (!zRegistra) {
        QVERIFY(skladba.prazdna());
        return;
    }
    QCOMPARE(skladba.plemena[0], QStringLiteral("CI"));
    QCOMPARE(skladba.plemena[1], QStringLiteral("ZV"));
    QCOMPARE(skladba.plemena[2], QString());
    QCOMPARE(skladba.kodPKrvi, QStringLiteral("01"));
}

} // namespace

class TestKontrolaRodicov : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }

    // A movement of the mother's lamb; a null date stands for an unreadable one.
    void pridajPohybMatky(int udalId, const QString &jahna, const QVariant &datum)
    {
        // The farm is fixed at 3 and the mother at CisloRodica, so every row belongs to the mother
        // that the interval tests query.
        SqlPrikaz prikaz(QStringLiteral("INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal, MaStat, MaJCCEHZ) "
                                        "VALUES (3, :udal, 'SK', :jahna, :datum, :stat, :matka)"));
        prikaz.nastav(QStringLiteral("udal"), udalId);
        prikaz.nastav(QStringLiteral("jahna"), jahna);
        prikaz.nastav(QStringLiteral("datum"), datum);
        prikaz.nastav(QStringLiteral("stat"), Stat);
        prikaz.nastav(QStringLiteral("matka"), CisloRodica);
        dm().vykonaj(prikaz);
    }

private slots:
    // Runs before each data row, so no row sees animals left by an earlier one.
    void init()
    {
        TestDatabaza::vycistiRegister(dm());
    }

    void otecADonorka_data()
    {
        QTest::addColumn<bool>("otec");
        QTest::addColumn<int>("farma");
        QTest::addColumn<QString>("pohlavie");
        QTest::addColumn<QString>("chyba");
        QTest::addColumn<bool>("skladbaZRegistra");
        const QString otecSamica = QStringLiteral("Zviera uvedené ako otec je samica !");
        const QString donorkaSamec = QStringLiteral("Zviera uvedené ako donorka je samec !");
        // Each parent check refuses only a wrong-sex animal on the current farm 3. A female
        // "father" on farm 0 passes and still returns the composition, while the same animal on
        // farm 3 gets the error and an empty composition.
        QTest::newRow("otec neregistrovaný") << true << NieJeVRegistri << "" << "" << false;
        QTest::newRow("otec samec na vlastnej farme") << true << InaVlastnaFarma << "2" << "" << true;
        QTest::newRow("otec samica na vlastnej farme") << true << AktualnaFarma << "1" << otecSamica << false;
        QTest::newRow("otec samica na žiadnej farme") << true << 0 << "1" << "" << true;
        // Donor rows never expect a composition, even for an accepted female on farm 7.
        QTest::newRow("donorka samec na vlastnej farme") << false << AktualnaFarma << "2" << donorkaSamec << false;
        QTest::newRow("donorka samica na vlastnej farme") << false << InaVlastnaFarma << "1" << "" << false;
        QTest::newRow("donorka samec na žiadnej farme") << false << 0 << "2" << "" << false;
    }
    void otecADonorka()
    {
        QFETCH(bool, otec);
        QFETCH(int, farma);
        QFETCH(QString, pohlavie);
        QFETCH(QString, chyba);
        QFETCH(bool, skladbaZRegistra);
        pridajRodica(dm(), farma, pohlavie);
        // Neither check takes a farm argument, yet the rows show farm 3 behaving differently from
        // farms 7 and 0.
        const VysledokRodica vysledok = otec ? KontrolaOtca(dm(), Stat, CisloRodica) : KontrolaDonorky(dm(), Stat, CisloRodica);
        QCOMPARE(vysledok.chyba, chyba);
        // The father and donor checks are expected never to ask a question; only the mother check
        // does.
        QCOMPARE(vysledok.otazka, QString());
        overSkladbu(vysledok.skladba, skladbaZRegistra);
    }

    void matka_data()
    {
        QTest::addColumn<int>("farma");
        QTest::addColumn<QString>("pohlavie");
        QTest::addColumn<QString>("kategoria");
        QTest::addColumn<QString>("otazka");  // %1 stands for the number of the other own farm
        QTest::addColumn<QString>("chyba");
        QTest::addColumn<bool>("skladbaZRegistra");
        // Unregistered mothers get NieJeNaFarme only for category "1"; with category "0" nothing
        // is asked.
        QTest::newRow("neregistrovaná, narodenie") << NieJeVRegistri << "" << "1" << NieJeNaFarme << "" << false;
        QTest::newRow("neregistrovaná, od chovateľa") << NieJeVRegistri << "" << "0" << "" << "" << false;
        QTest::newRow("na žiadnej farme, po ET") << 0 << "1" << "4" << NieJeNaFarme << "" << true;
        QTest::newRow("na aktuálnej farme, oprava údajov") << AktualnaFarma << "1" << "7" << "" << "" << true;
        // On another own farm, category "1" asks JeNaInejFarme, while category "2" on the same
        // farm asks nothing.
        QTest::newRow("na inej farme, narodenie") << InaVlastnaFarma << "1" << "1" << JeNaInejFarme << "" << true;
        QTest::newRow("na inej farme, zaradenie") << InaVlastnaFarma << "1" << "2" << "" << "" << true;
        QTest::newRow("samec na aktuálnej farme") << AktualnaFarma << "2" << "1" << "" << MatkaJeSamec << false;
        // A male on another farm gets both the question and the error, and loses the composition.
        // A male on no farm, in the next row, gets only the question and keeps it.
        QTest::newRow("samec na inej farme") << InaVlastnaFarma << "2" << "4" << JeNaInejFarme << MatkaJeSamec << false;
        QTest::newRow("samec na žiadnej farme") << 0 << "2" << "7" << NieJeNaFarme << "" << true;
    }
    void matka()
    {
        QFETCH(int, farma);
        QFETCH(QString, pohlavie);
        QFETCH(QString, kategoria);
        QFETCH(QString, otazka);
        QFETCH(QString, chyba);
        QFETCH(bool, skladbaZRegistra);
        pridajRodica(dm(), farma, pohlavie);
        // Only rows whose expected question holds %1 are completed with farm 7's CisFarmy, so no
        // farm number is hard-coded.
        if (otazka.contains(QLatin1String("%1")))
            otazka = otazka.arg(jednaHodnota(dm(), QStringLiteral("SELECT CisFarmy FROM FarlLic WHERE Farma_ID=7")));
        const VysledokRodica vysledok = KontrolaMatky(dm(), Stat, CisloRodica, kategoria, AktualnaFarma);
        QCOMPARE(vysledok.otazka, otazka);
        QCOMPARE(vysledok.chyba, chyba);
        overSkladbu(vysledok.skladba, skladbaZRegistra);
    }

    void prazdneCisloNicNehovori()
    {
        pridajRodica(dm(), AktualnaFarma, QStringLiteral("1"));
        // A female exists on farm 3 under CisloRodica, yet empty and blank numbers must give all
        // three checks an empty result.
        for (const QString &cislo : {QString(), QStringLiteral("   ")}) {
            for (const VysledokRodica &vysledok : {KontrolaOtca(dm(), Stat, cislo), KontrolaDonorky(dm(), Stat, cislo),
                                                   KontrolaMatky(dm(), Stat, cislo, QStringLiteral("1"), AktualnaFarma)}) {
                QVERIFY(vysledok.otazka.isEmpty());
                QVERIFY(vysledok.chyba.isEmpty());
                QVERIFY(vysledok.skladba.prazdna());
            }
        }
    }

    void medziobdobie_data()
    {
        QTest::addColumn<int>("udalId");
        QTest::addColumn<int>("posun");        // days from the lambing on 2026-01-10 to the arrival
        QTest::addColumn<int>("novsiOkot");    // 0 none, 1 a later lambing 100 days after, 2 the same removed by event 26
        QTest::addColumn<int>("uplynulo");     // 0: no message
        // Worked case: lambing at day 0 and arrival at day 149 gives 149. At day 150 there is no
        // message, so the limit is strictly below 150 days.
        QTest::newRow("149 dní") << 1 << 149 << 0 << 149;
        // A negative offset still reports 149, so the distance counts in either direction.
        QTest::newRow("149 dní pred okotom") << 2 << -149 << 0 << 149;
        QTest::newRow("150 dní") << 1 << 150 << 0 << 0;
        QTest::newRow("ten istý deň") << 2 << 0 << 0 << 0;
        QTest::newRow("udalosť 3 nie je okot") << 3 << 149 << 0 << 0;
        QTest::newRow("bez udalosti") << 0 << 149 << 0 << 0;
        // The later lambing at day 100 is nearer to the arrival at day 149, giving 149 - 100 = 49.
        QTest::newRow("rozhoduje posledný okot") << 1 << 149 << 1 << 49;
        // With the event-26 row for the same lamb and date present, the day-100 lambing is ignored
        // and 149 is reported again.
        QTest::newRow("okot s udalosťou 26 sa nepočíta") << 1 << 149 << 2 << 149;
    }
    void medziobdobie()
    {
        QFETCH(int, udalId);
        QFETCH(int, posun);
        QFETCH(int, novsiOkot);
        QFETCH(int, uplynulo);
        const QDate okot(2026, 1, 10);
        pridajPohybMatky(1, QStringLiteral("000000000101"), okot);
        if (novsiOkot > 0)
            pridajPohybMatky(2, QStringLiteral("000000000102"), okot.addDays(100));
        // Added on top of the event-2 row for the same lamb, not instead of it.
        if (novsiOkot == 2)
            pridajPohybMatky(26, QStringLiteral("000000000102"), okot.addDays(100));
        // udalId is the event being reported. The rows with 3 and 0 show that only some events
        // trigger the check.
        const std::optional<QString> sprava = KontrolaMedziobdobia(dm(), udalId, Stat, CisloRodica, okot.addDays(posun));
        if (uplynulo == 0) {
            QVERIFY(!sprava);
            return;
        }
        // The message is compared only in rows that expect one, so value_or never supplies the
        // compared text.
        QCOMPARE(sprava.value_or(QString()),
                 QStringLiteral("Obdobie, ktoré uplynulo medzi práve hláseným a iným okotením u zvolenej matky, je menej ako 150 dní ! (Uplynulo %1 dní.)")
                     .arg(uplynulo));
    }

    // A movement with a NULL date is skipped, while one dated 10 days earlier is reported. An
    // empty state, an empty number, or a number with an apostrophe finds nothing.
    void medziobdobieBezMatkyAleboDatumu()
    {
        const QDate prisun(2026, 3, 1);
        pridajPohybMatky(1, QStringLiteral("000000000101"), QVariant());
        QVERIFY(!KontrolaMedziobdobia(dm(), 1, Stat, CisloRodica, prisun));
        pridajPohybMatky(1, QStringLiteral("000000000103"), prisun.addDays(-10));
        QVERIFY(KontrolaMedziobdobia(dm(), 1, Stat, CisloRodica, prisun));
        QVERIFY(!KontrolaMedziobdobia(dm(), 1, QString(), CisloRodica, prisun));
        QVERIFY(!KontrolaMedziobdobia(dm(), 1, Stat, QString(), prisun));
        QVERIFY(!KontrolaMedziobdobia(dm(), 1, Stat, QStringLiteral("9'00"), prisun));
    }
};

// No window is created here, so a GUI-less application suffices.
QTEST_GUILESS_MAIN(TestKontrolaRodicov)
#include "tst_kontrolarodicov.moc"
