// The ways of choosing animals, over plain offer rows; the automatic range asks the real register.
#include "core/CisloZvierata.h"
#include "core/MessageService.h"
#include "support/TestDatabaza.h"
#include "widgets/OperacieVyberu.h"

#include <QTest>

using namespace OperacieVyberu;

namespace {

// The birth date and the event date default to a null QVariant, which the year and arrival tests
// use for a row that has no date.
RiadokPonuky riadok(const QString &stat, const QString &cislo, const QVariant &datNar = {},
                    const QVariant &datUdal = {})
{
    return {stat, cislo, datNar, datUdal};
}

ZoznamVyberu zoznam(const QStringList &polozky)
{
    // Items go in through pridaj in the given order, giving the selection as it stood before the
    // operation under test.
    ZoznamVyberu vybrane;
    for (const QString &polozka : polozky)
        vybrane.pridaj(polozka);
    return vybrane;
}

// What the user was shown: each box as "icon|text".
QStringList spravy()
{
    QStringList vysledok;
    for (const Sprava &sprava : MessageService::zobrazene())
        vysledok << QStringLiteral("%1|%2").arg(int(sprava.ikona)).arg(sprava.text);
    return vysledok;
}

// Expected entry for an Information box; chyba, varovanie and bezIkony build the same form for
// Critical, Warning and no icon.
QString info(const QString &text)
{
    return QStringLiteral("%1|%2").arg(int(QMessageBox::Information)).arg(text);
}

QString chyba(const QString &text)
{
    return QStringLiteral("%1|%2").arg(int(QMessageBox::Critical)).arg(text);
}

QString varovanie(const QString &text)
{
    return QStringLiteral("%1|%2").arg(int(QMessageBox::Warning)).arg(text);
}

QString bezIkony(const QString &text)
{
    return QStringLiteral("%1|%2").arg(int(QMessageBox::NoIcon)).arg(text);
}

// The trailing space belongs to the expected text; without it the comparison fails.
const QString ZlyRocnik = QStringLiteral("Zadaný ročník narodenia je nesprávny ");

// The offer of the range and search cases, in the order of the grid.
const QList<RiadokPonuky> Ponuka{
    riadok("SK", "000000000100"), riadok("SK", "000000000101"), riadok("CZ", "000000000102"),
    riadok("SK", "000000001230"), riadok("SK", "000000000123"), riadok("CZ", "000000000123"),
};

} // namespace

// Tests the free functions of OperacieVyberu on in-memory lists of texts like "SK 000000000101"
// (state, space, 12-digit number). Only ciselnaRadaAutomaticky touches the database, through
// TestDatabaza::modul.
class TestOperacieVyberu : public QObject
{
    Q_OBJECT

    static constexpr int NasaFarma = 1;
    // NasaFarma is passed to NajdiZviera2 as the own farm; InaFarma is written into the register
    // to stand for a different farm.
    static constexpr int InaFarma = 2;

private slots:
    void initTestCase()
    {
        // Set once for the run, so boxes are collected and read back by spravy() rather than
        // shown.
        MessageService::nastavSkriptovane(true);
    }

    void init()
    {
        // QTest runs init before every test function and every data row, so spravy() holds only
        // the boxes of the current row.
        MessageService::vymaz();
    }

    void pridajZviera_data()
    {
        // prazdnaPonuka makes the test pass nullptr as the current offer row; predtym and potom
        // are the selection before and after; sprava is the expected boxes.
        QTest::addColumn<bool>("prazdnaPonuka");
        QTest::addColumn<QStringList>("predtym");
        QTest::addColumn<QStringList>("potom");
        QTest::addColumn<QStringList>("sprava");

        QTest::newRow("nové zviera sa pridá na koniec")
            << false << QStringList{"CZ 000000000102"} << QStringList{"CZ 000000000102", "SK 000000000101"}
            << QStringList();
        QTest::newRow("už vybraté zviera sa nepridá a ohlási sa")
            << false << QStringList{"SK 000000000101"} << QStringList{"SK 000000000101"}
            << QStringList{info("Dané zviera je už vybraté.")};
        QTest::newRow("z prázdnej ponuky nič a bez správy")
            << true << QStringList{"SK 000000000101"} << QStringList{"SK 000000000101"} << QStringList();
    }

    void pridajZviera()
    {
        QFETCH(bool, prazdnaPonuka);
        QFETCH(QStringList, predtym);
        ZoznamVyberu vybrane = zoznam(predtym);
        const RiadokPonuky aktualny = riadok("SK", "000000000101");
        // nullptr stands for no current row; otherwise the current row is always SK 000000000101.
        PridajZviera(vybrane, prazdnaPonuka ? nullptr : &aktualny);
        QTEST(vybrane.polozky(), "potom");
        QTEST(spravy(), "sprava");
    }

    void pridajVsetkyDvakrat()
    {
        ZoznamVyberu vybrane = zoznam({"SK 000000000123"});
        // The first call returns only what it added, in offer order, skipping SK 000000000123 that
        // was already chosen, so it equals vsetky.mid(1), five items. The second call finds
        // everything chosen, adds nothing and returns an empty list, with no box either time.
        const QStringList prve = PridajVsetky(vybrane, Ponuka);
        const QStringList druhe = PridajVsetky(vybrane, Ponuka);
        const QStringList vsetky{"SK 000000000123", "SK 000000000100", "SK 000000000101", "CZ 000000000102",
                                 "SK 000000001230", "CZ 000000000123"};
        QCOMPARE(vybrane.polozky(), vsetky);
        QCOMPARE(prve, vsetky.mid(1));
        QVERIFY(druhe.isEmpty());
        QVERIFY(spravy().isEmpty());
    }

    void odoberZviera_data()
    {
        // An index of -1 means nothing is marked; the call must then return false and leave the
        // list as it was.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("odobrate");
        QTest::addColumn<QStringList>("potom");

        const QStringList vsetky{"SK 000000000100", "SK 000000000101", "CZ 000000000102"};
        QTest::newRow("nič nie je označené: zoznam ostane") << -1 << false << vsetky;
        QTest::newRow("označené prostredné") << 1 << true << QStringList{"SK 000000000100", "CZ 000000000102"};
        QTest::newRow("označené posledné") << 2 << true << vsetky.mid(0, 2);
    }

    void odoberZviera()
    {
        QFETCH(int, index);
        QFETCH(bool, odobrate);
        const QStringList povodne{"SK 000000000100", "SK 000000000101", "CZ 000000000102"};
        ZoznamVyberu vybrane = zoznam(povodne);
        QCOMPARE(OdoberZviera(vybrane, index), odobrate);
        QTEST(vybrane.polozky(), "potom");
        if (!odobrate)
            return;
        // The removed item can be chosen again.
        const KlucZvierata kluc = KlucZvierata::zTextu(povodne.at(index));
        // zTextu splits the removed text back into state and number for a one-row offer. Getting
        // that text back from PridajVsetky shows that the item is gone from the selection, because
        // an item still present would be skipped.
        QCOMPARE(PridajVsetky(vybrane, {riadok(kluc.stat, kluc.cislo)}), QStringList{povodne.at(index)});
    }

    void ciselnaRada_data()
    {
        // An empty stat means any state; od and po may be short numbers that are compared after
        // padding to 12 digits; chybnePole is the field a refusal points back to.
        QTest::addColumn<QString>("stat");
        QTest::addColumn<QString>("od");
        QTest::addColumn<QString>("po");
        QTest::addColumn<QStringList>("predtym");
        QTest::addColumn<QStringList>("pridane");
        QTest::addColumn<QStringList>("sprava");
        QTest::addColumn<int>("chybnePole");

        const int ziadne = int(PoleVyberu::Ziadne);
        // "101" pads to 000000000101; only SK has that number in the offer, so the one SK item is
        // added.
        QTest::newRow("od = do pridá to jedno zviera")
            << "" << "101" << "101" << QStringList() << QStringList{"SK 000000000101"} << QStringList() << ziadne;
        QTest::newRow("prázdny štát: každý štát z rady")
            << "" << "000000000100" << "000000000102" << QStringList()
            << QStringList{"SK 000000000100", "SK 000000000101", "CZ 000000000102"} << QStringList() << ziadne;
        // 100 to 200 restricted to CZ picks CZ 102 and CZ 123, in grid order.
        QTest::newRow("štát CZ: len CZ") << "CZ" << "100" << "200" << QStringList()
                                         << QStringList{"CZ 000000000102", "CZ 000000000123"} << QStringList()
                                         << ziadne;
        QTest::newRow("štát s medzerami sa orezá") << " CZ " << "100" << "102" << QStringList()
                                                   << QStringList{"CZ 000000000102"} << QStringList() << ziadne;
        // SK 100 to 123 covers SK 100, SK 101 and SK 123; SK 101 is already chosen, so only the
        // other two are added.
        QTest::newRow("už vybraté sa preskočia bez správy")
            << "SK" << "100" << "123" << QStringList{"SK 000000000101"}
            << QStringList{"SK 000000000100", "SK 000000000123"} << QStringList() << ziadne;
        // 000000000123 to 000000001230 includes SK 1230 and SK 123 but not SK 100 or SK 101, which
        // are below 123. Results follow the grid, so 1230 comes first.
        QTest::newRow("obe hranice patria do rady")
            << "SK" << "123" << "1230" << QStringList() << QStringList{"SK 000000001230", "SK 000000000123"}
            << QStringList() << ziadne;
        // A reversed range gives an Information box, while an empty or unreadable bound gives a
        // Critical one; each refusal points at the field at fault.
        QTest::newRow("od > do sa odmietne")
            << "" << "102" << "101" << QStringList() << QStringList()
            << QStringList{info("Nesprávne zadaná číselná rada od - do.")} << int(PoleVyberu::CisloMin);
        QTest::newRow("prázdne od sa odmietne") << "" << "" << "101" << QStringList() << QStringList()
                                                << QStringList{chyba("Nie je správne zadané číslo od.")}
                                                << int(PoleVyberu::CisloMin);
        // A bound made only of spaces counts as empty.
        QTest::newRow("prázdne do sa odmietne") << "" << "100" << "  " << QStringList() << QStringList()
                                                << QStringList{chyba("Nie je správne zadané číslo do.")}
                                                << int(PoleVyberu::CisloMax);
        // "1 2", with a space inside the number, is treated as unreadable, not as 12.
        QTest::newRow("nečitateľné od sa odmietne") << "" << "1 2" << "101" << QStringList() << QStringList()
                                                    << QStringList{chyba("Nie je správne zadané číslo od.")}
                                                    << int(PoleVyberu::CisloMin);
    }

    void ciselnaRada()
    {
        QFETCH(QString, stat);
        QFETCH(QString, od);
        QFETCH(QString, po);
        QFETCH(QStringList, predtym);
        QFETCH(QStringList, pridane);
        ZoznamVyberu vybrane = zoznam(predtym);
        // The braced triple is the state, od and po in that order.
        const VysledokVyberu vysledok = PridajCiselnuRadu(vybrane, Ponuka, {stat, od, po});
        QCOMPARE(vysledok.pridane, pridane);
        // Added items are appended after the earlier selection, never merged into it.
        QCOMPARE(vybrane.polozky(), predtym + pridane);
        QTEST(spravy(), "sprava");
        QTEST(int(vysledok.chybnePole), "chybnePole");
    }

    void ciselnaRadaAutomaticky_data()
    {
        QTest::addColumn<QString>("stat");
        QTest::addColumn<QString>("od");
        QTest::addColumn<QString>("po");
        // Each entry is number:farm; "NULL" becomes a null farm, which the rows show is refused
        // like another farm, while farm 0 is accepted.
        QTest::addColumn<QStringList>("registrovane");  // "number:Farma_ID", NULL for a missing farm
        QTest::addColumn<QStringList>("predtym");
        QTest::addColumn<QStringList>("pridane");
        QTest::addColumn<QStringList>("sprava");

        const QString ina = QString::number(InaFarma);
        const QString nasa = QString::number(NasaFarma);
        // Here the numbers come from the range itself, not from an offer: each is padded to 12
        // digits and gets SK when no state is given.
        QTest::newRow("neregistrované čísla sa pridajú doplnené, štát SK")
            << "" << "101" << "103" << QStringList() << QStringList()
            << QStringList{"SK 000000000101", "SK 000000000102", "SK 000000000103"} << QStringList();
        QTest::newRow("zadaný štát") << "CZ" << "101" << "101" << QStringList() << QStringList()
                                     << QStringList{"CZ 000000000101"} << QStringList();
        // 102 sits on farm 2, so it is skipped with a box that has no icon, while 101 and 103
        // around it are still added.
        QTest::newRow("na inej farme: správa a nepridá sa")
            << "" << "101" << "103" << QStringList{"000000000102:" + ina} << QStringList()
            << QStringList{"SK 000000000101", "SK 000000000103"}
            << QStringList{bezIkony(
                   "Dané zviera SK000000000102 je na inej licenčnej(vašej) farme. Nemôžem ho odsunuť!")};
        QTest::newRow("bez farmy ako na inej farme")
            << "" << "101" << "101" << QStringList{"000000000101:NULL"} << QStringList() << QStringList()
            << QStringList{bezIkony(
                   "Dané zviera SK000000000101 je na inej licenčnej(vašej) farme. Nemôžem ho odsunuť!")};
        // Farm 1 (our own farm, as NajdiZviera2 is told) and farm 0 both let the number through.
        QTest::newRow("na našej farme a na žiadnej farme sa pridajú")
            << "" << "101" << "102" << QStringList{"000000000101:" + nasa, "000000000102:0"} << QStringList()
            << QStringList{"SK 000000000101", "SK 000000000102"} << QStringList();
        QTest::newRow("už vybraté sa nepridá druhý raz")
            << "" << "101" << "103" << QStringList() << QStringList{"SK 000000000102"}
            << QStringList{"SK 000000000101", "SK 000000000103"} << QStringList();
        QTest::newRow("od > do sa odmietne") << "" << "103" << "101" << QStringList() << QStringList()
                                             << QStringList()
                                             << QStringList{info("Nesprávne zadaná číselná rada od - do.")};
    }

    void ciselnaRadaAutomaticky()
    {
        QFETCH(QString, stat);
        QFETCH(QString, od);
        QFETCH(QString, po);
        QFETCH(QStringList, registrovane);
        QFETCH(QStringList, predtym);
        QFETCH(QStringList, pridane);
        TDataModuleHlavny &dm = TestDatabaza::modul();
        // Each row starts from an empty register and inserts its animals under SK, turning "NULL"
        // into a null QVariant that is stored as NULL.
        TestDatabaza::vycistiRegister(dm);
        for (const QString &zviera : registrovane) {
            const QStringList casti = zviera.split(u':');
            TestDatabaza::pridajZviera(dm, QStringLiteral("SK"), casti.at(0),
                                       casti.at(1) == QLatin1String("NULL") ? QVariant() : QVariant(casti.at(1)));
        }
        // Cleared after the database is prepared, so only boxes raised by the range itself are
        // compared.
        MessageService::vymaz();

        ZoznamVyberu vybrane = zoznam(predtym);
        ZoznamVyberu autoPrisun;
        // The lookup fixes the own farm to NasaFarma; the function under test receives it as its
        // way of asking the register.
        const auto najdi = [&dm](const QString &s, const QString &c) { return dm.NajdiZviera2(s, c, NasaFarma); };
        const VysledokVyberu vysledok = PridajCiselnuRaduAutomaticky(vybrane, autoPrisun, {stat, od, po}, najdi);
        QCOMPARE(vysledok.pridane, pridane);
        QCOMPARE(vybrane.polozky(), predtym + pridane);
        // autoPrisun must receive exactly the added numbers, in the same order.
        QCOMPARE(autoPrisun.polozky(), pridane);
        QTEST(spravy(), "sprava");
    }

    void rocnik_data()
    {
        QTest::addColumn<QString>("rocnik");
        // dnes is passed in so the two-digit year window does not follow the clock; vPoli is the
        // text written back to the year field.
        QTest::addColumn<QDate>("dnes");
        QTest::addColumn<QString>("vPoli");
        QTest::addColumn<QStringList>("pridane");

        // The rows show how far the window reaches: in 2026, "06" becomes 2006 and is accepted,
        // while "98" becomes 1998 and is refused. In 2010 the same 1998 is accepted.
        const QDate r2026(2026, 6, 15);
        // Both the 1 January and the 31 December animals of 2010 fall into the year.
        QTest::newRow("dvojciferný v tomto storočí") << "10" << r2026 << "2010"
                                                    << QStringList{"SK 000000000001", "SK 000000000002"};
        QTest::newRow("štvorciferný") << "2011" << r2026 << "2011" << QStringList{"SK 000000000003"};
        QTest::newRow("spodná hranica okna") << "06" << r2026 << "2006" << QStringList{"SK 000000000005"};
        QTest::newRow("98 v roku 2010 je 1998 v okne") << "98" << QDate(2010, 3, 1) << "1998"
                                                       << QStringList{"SK 000000000004"};
        QTest::newRow("98 v roku 2026 je 1998 mimo okna") << "98" << r2026 << "1998" << QStringList();
        // A single digit is neither expanded nor accepted, and a year after dnes is refused too.
        QTest::newRow("jednociferný 5 ostane a odmietne sa") << "5" << r2026 << "5" << QStringList();
        QTest::newRow("prázdny sa odmietne") << "" << r2026 << "" << QStringList();
        QTest::newRow("budúci rok sa odmietne") << "2027" << r2026 << "2027" << QStringList();
    }

    void rocnik()
    {
        QFETCH(QString, rocnik);
        QFETCH(QDate, dnes);
        QFETCH(QStringList, pridane);
        // Row 6, which has no birth date, never matches any year.
        const QList<RiadokPonuky> ponuka{
            riadok("SK", "000000000001", QDate(2010, 1, 1)), riadok("SK", "000000000002", QDate(2010, 12, 31)),
            riadok("SK", "000000000003", QDate(2011, 1, 1)), riadok("SK", "000000000004", QDate(1998, 7, 7)),
            riadok("SK", "000000000005", QDate(2006, 3, 3)), riadok("SK", "000000000006", QVariant()),
        };
        ZoznamVyberu vybrane;
        const VysledokVyberu vysledok = PridajRocnik(vybrane, ponuka, rocnik, dnes);
        QTEST(vysledok.rocnik, "vPoli");
        QCOMPARE(vybrane.polozky(), pridane);
        // A row that adds nothing is a refused one: it must point at the Rocnik field and show
        // exactly one warning.
        const bool odmietnute = pridane.isEmpty();
        QCOMPARE(vysledok.chybnePole, odmietnute ? PoleVyberu::Rocnik : PoleVyberu::Ziadne);
        QCOMPARE(spravy(), odmietnute ? QStringList{varovanie(ZlyRocnik)} : QStringList());
    }

    void podlaPrisunu_data()
    {
        QTest::addColumn<QDate>("od");
        QTest::addColumn<QDate>("po");
        QTest::addColumn<QStringList>("pridane");

        // Both ends count: 10 to 20 January picks 2, 3, 4 and 6 (23:59 on the 20th). It leaves out
        // 1 (the 9th), 5 (the 21st) and 7 (no date).
        QTest::newRow("oba krajné dni patria do obdobia")
            << QDate(2026, 1, 10) << QDate(2026, 1, 20)
            << QStringList{"SK 000000000002", "SK 000000000003", "SK 000000000004", "SK 000000000006"};
        QTest::newRow("obdobie jedného dňa") << QDate(2026, 1, 20) << QDate(2026, 1, 20)
                                             << QStringList{"SK 000000000004", "SK 000000000006"};
        QTest::newRow("obdobie bez pohybov") << QDate(2025, 1, 1) << QDate(2025, 12, 31) << QStringList();
    }

    void podlaPrisunu()
    {
        QFETCH(QDate, od);
        QFETCH(QDate, po);
        const QList<RiadokPonuky> ponuka{
            riadok("SK", "000000000001", {}, QDate(2026, 1, 9)),
            riadok("SK", "000000000002", {}, QDate(2026, 1, 10)),
            riadok("SK", "000000000003", {}, QDate(2026, 1, 15)),
            riadok("SK", "000000000004", {}, QDate(2026, 1, 20)),
            riadok("SK", "000000000005", {}, QDate(2026, 1, 21)),
            // A time of day on the last day still counts as that day.
            riadok("SK", "000000000006", {}, QDateTime(QDate(2026, 1, 20), QTime(23, 59))),
            riadok("SK", "000000000007", {}, QVariant()),
        };
        ZoznamVyberu vybrane;
        // Returns the added items; no box is shown, even for a period without movements.
        QTEST(PridajPodlaPrisunu(vybrane, ponuka, od, po), "pridane");
        QVERIFY(spravy().isEmpty());
    }

    void vyhladaj_data()
    {
        // statPotom and cisloPotom are the state and number written back after padding; riadok is
        // the grid row found, or -1.
        QTest::addColumn<QString>("stat");
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<QString>("statPotom");
        QTest::addColumn<QString>("cisloPotom");
        QTest::addColumn<int>("riadok");

        // Padded, "123" is 000000000123 and matches row 4 exactly; row 3, SK 000000001230,
        // contains 123 but is not a match.
        QTest::newRow("123 ako začiatok doplneného čísla, nie časť iného")
            << "SK" << "123" << "SK" << "000000000123" << 4;
        QTest::newRow("prázdny štát znamená SK") << "  " << "123" << "SK" << "000000000123" << 4;
        QTest::newRow("iný štát") << "CZ" << "123" << "CZ" << "000000000123" << 5;
        QTest::newRow("celé číslo") << "SK" << "000000001230" << "SK" << "000000001230" << 3;
        // CZ 000000000102 is in the grid at row 2, but SK 102 is not, so the state takes part in
        // the match.
        QTest::newRow("nenájdené") << "SK" << "102" << "SK" << "000000000102" << -1;
    }

    void vyhladaj()
    {
        QFETCH(QString, stat);
        QFETCH(QString, cislo);
        QFETCH(int, riadok);
        const Hladanie hladanie = Vyhladaj(Ponuka, stat, cislo);
        QTEST(hladanie.stat, "statPotom");
        QTEST(hladanie.cislo, "cisloPotom");
        QCOMPARE(hladanie.riadok, riadok);
        // Only a miss shows a box, and it is an Information one.
        QCOMPARE(spravy(), riadok < 0 ? QStringList{info("Nenašiel som zviera so zadaným číslom.")} : QStringList());
    }

    void stat_data()
    {
        QTest::addColumn<QString>("stat");
        QTest::addColumn<QString>("statPotom");
        QTest::addColumn<bool>("prijaty");

        // Checked against SK, CZ and HU: input is uppercased even when refused ("pl" comes back as
        // "PL"), empty input is accepted, and "h" is accepted as the start of HU.
        QTest::newRow("malé písmená sa zväčšia") << "cz" << "CZ" << true;
        QTest::newRow("prázdny sa prijme") << "" << "" << true;
        QTest::newRow("začiatok kódu sa prijme") << "h" << "H" << true;
        QTest::newRow("neznámy kód sa odmietne") << "pl" << "PL" << false;
    }

    void stat()
    {
        QFETCH(QString, stat);
        QFETCH(bool, prijaty);
        const KontrolaStatu kontrola = SkontrolujStat({"SK", "CZ", "HU"}, stat);
        QTEST(kontrola.stat, "statPotom");
        QCOMPARE(kontrola.prijaty, prijaty);
        QCOMPARE(spravy(), prijaty ? QStringList() : QStringList{info("Nenašiel som štát so zadanou skratkou")});
    }
};

// QTEST_GUILESS_MAIN makes only a QCoreApplication, which is enough because no widget is created
// here.
QTEST_GUILESS_MAIN(TestOperacieVyberu)
#include "tst_operacievyberu.moc"
