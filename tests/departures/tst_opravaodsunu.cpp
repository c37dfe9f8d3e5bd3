/*
 * Drives the departure correction window through its widgets and checks each outcome by querying
 * RegZv and pohyby directly, not the window. zaregistruj places an animal on farm 3 through an
 * arrival row. zapisOdsun then writes its departure through UlozenieOdsunu, the same save a new
 * departure uses, and only after that does otvor open a fresh window. stav takes a sorted snapshot
 * of the register and movement rows. A correction is compared with the snapshot a direct save of
 * the corrected values gives, and a refused, declined or failed action is compared with the
 * snapshot taken before it. m_ovce chooses the species database that every helper uses.
 */
#include "app/Okna.h"
#include "core/CisloZvierata.h"
#include "core/MessageService.h"
#include "departures/TFormOpravaOdsunu.h"
#include "departures/UlozenieOdsunu.h"
#include "support/HlavneOkno.h"
#include "support/RegisterPodlaPohybov.h"
#include "support/Spravy.h"
#include "support/TestDatabaza.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/PoleDatumu.h"
#include "widgets/SkupinaPrepinacov.h"
#include "widgets/VyberFarmy.h"
#include "widgets/VyberMajitela.h"
#include "widgets/ZoznamCiselnika.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <map>

using TestDatabaza::jednaHodnota;

namespace {

// Queries and the trigger below use the literal 3 (Farma_ID=3, NEW.Farma_ID = 3), so changing this
// constant means changing them too.
constexpr int FarmaA = 3;  // S45218 (goats L21537), the current farm
// chybajuciAutomatickyPrisun deletes the rows of Farma_ID=7 by literal and expects "v registri 7",
// so this value is tied to that case.
constexpr int FarmaB = 7;  // B00412 (goats B00518), the own slaughterhouse
// initTestCase inserts this farm with the literal id 5, and chybajuciAutomatickyPrisun expects the
// text "5 000000000001".
constexpr int FarmaC = 5;  // S45300, an own farm added for these tests
// Relative to today, so every departure is ten days old and the fixture arrival at Den-30 always
// comes before it.
const QDate Den = QDate::currentDate().addDays(-10);
// Text form "state number". KlucZvierata::zTextu splits it, and the register queries below match
// only the 12-digit number.
const QString Zviera1 = QStringLiteral("SK 000000000001");
const QString Zviera2 = QStringLiteral("SK 000000000002");

// The expected message texts are compared literally and in the order they were shown, so any
// wording change in the window breaks these cases.
const QString Vlozena = QStringLiteral("Oprava odsunu bola vložená.");
const QString PrisunOpraveny = QStringLiteral("Automatický prísun na vlastnú farmu bol vložený/opravený.");
const QString PrisunNenajdeny = QStringLiteral(
    "Automatický prísun tohto odsunu na vlastnú farmu sa už nenašiel, odsun bol spracovaný ako odsun bez vlastnej farmy.");
// The departures among the movements; the fixture's animals came by an arrival.
const QString Odsuny = QStringLiteral(" FROM pohyby p JOIN kodudal k ON k.Udal_ID=p.Udal_ID WHERE k.Typ='O'");

// The window gets this object as both its farm picker and its owner picker. Each request returns
// no choice, so no case waits on a selection.
class SkriptovanyVyber : public VyberFarmy, public VyberMajitela
{
public:
    std::optional<VybranaFarma> VyberFarmu(QWidget *) override { return std::nullopt; }
    std::optional<QString> VyberIcoMajitela(QWidget *) override { return std::nullopt; }
};

} // namespace

// The departure correction window driven as the holder drives it; every effect is read back
// from the server, and a correction must leave the farm as a right first entry would have.
class TestOpravaOdsunu : public QObject
{
    Q_OBJECT

    bool m_ovce = true;
    // Every helper and query goes through this, so changing m_ovce in the middle of a case sends
    // all later calls to the other species' database.
    TDataModuleHlavny &dm() { return TestDatabaza::modul(m_ovce); }
    // One main window per species, both created in initTestCase, so at() finds either key.
    std::map<bool, std::unique_ptr<HlavneOkno>> m_hlavne;
    HlavneOkno &hlavne() { return *m_hlavne.at(m_ovce); }
    SkriptovanyVyber m_vyber;
    // Owned here and reset in cleanup, so no window survives into the next case's cleared data.
    std::unique_ptr<TFormOpravaOdsunu> m_okno;

    TFormOpravaOdsunu &otvor()
    {
        // Built only after the fixture rows exist. m_vyber fills both picker parameters, and the
        // main window's zmenaRegistra is the object prikazHlavnehoOkna watches for
        // registerZmeneny.
        m_okno = std::make_unique<TFormOpravaOdsunu>(dm(), hlavne().aktualnaFarma(), hlavne().zmenaRegistra, m_vyber,
                                                     m_vyber);
        // Set after construction. prikazHlavnehoOkna checks that opening through the main window
        // sets FarmaB instead.
        m_okno->AktualnaFarmaId = FarmaA;
        m_okno->show();
        m_okno->activateWindow();
        // Only warns, so a window that never gets focus surfaces later, in the focus checks of
        // farmaPriOdchode.
        if (!QTest::qWaitForWindowActive(m_okno.get()))
            qWarning("the window did not become active");
        return *m_okno;
    }

    // The animal on the current farm, brought there by an arrival "00" (Udal_ID 18 in both
    // species), so that its movements tell where it is.
    void zaregistruj(const QString &polozka, const QString &pohlavie = QStringLiteral("1"), int vlastnik = 2)
    {
        const KlucZvierata k = KlucZvierata::zTextu(polozka);
        TestDatabaza::pridajZviera(dm(), k.stat, k.cislo, FarmaA, pohlavie);
        // These register fields end up in the automatic arrival's DatNar, PL1 and LUC columns,
        // which stav compares.
        dm().vykonaj(QStringLiteral("UPDATE RegZv SET DatNar='2025-12-01', PL1='SD', KodPKrvi='00', LUC='77', "
                                    "Vlastnik_ID=%1 WHERE JCCEHZ='%2'").arg(vlastnik).arg(k.cislo));
        // The arrival is dated Den-30 and registered 30 days ago, so the departure saved later is
        // newer on both dates. RegisterPodlaPohybov::nezhody uses this row to derive where the
        // animal should be.
        dm().vykonaj(QStringLiteral("INSERT INTO pohyby (Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal, "
                                    "POCisFarmy, Poznamka, DatumEvid) VALUES (%1, %2, 18, '%3', '%4', '%5', 'S11111', "
                                    "'premiestnenie', DATE_SUB(now(), INTERVAL 30 DAY))")
                         .arg(FarmaA)
                         .arg(vlastnik)
                         .arg(k.stat, k.cislo, Den.addDays(-30).toString(Qt::ISODate)));
    }

    // A departure written by the new-departure save itself.
    void zapisOdsun(const QString &polozka, const QString &kod, const QString &farmaKam, const QString &statKam = {})
    {
        UdajeOdsunu u;
        u.farmaId = FarmaA;
        u.aktualnaCisFarmy = hlavne().AktualnaCisFarmy();
        u.ovce = m_ovce;
        // The code must be in the loaded event list, because the result of podlaKodu is
        // dereferenced.
        u.udalost = *ZoznamUdalostiOdsunu::nacitaj(dm()).podlaKodu(kod);
        u.odsun.Udal_ID = u.udalost.udalId;
        u.odsun.DatUdal = Den;
        u.odsun.POCisFarmy = farmaKam;
        u.odsun.PoStat = statKam;
        // The receiving farm id is looked up only for 00 and 93. For "B00412" that is FarmaB (7),
        // and UlozenieOdsunu then also writes the arrival on that farm.
        if (kod == QLatin1String("00") || kod == QLatin1String("93"))
            u.prijimajucaFarma = jednaHodnota(dm(), QStringLiteral("SELECT Farma_ID FROM FarlLic WHERE CisFarmy='%1'")
                                                        .arg(farmaKam)).toInt();
        // Saved with a freshly loaded event list, as a one-item list.
        UlozenieOdsunu(dm(), u, ZoznamUdalostiOdsunu::nacitaj(dm())).uloz({polozka});
    }

    void vyberOdsun(const QString &cislo)
    {
        // Column 1 holds the 12-digit number. Selecting the row loads that departure into the edit
        // fields, which the cases check through MaskEditZvieraCislo. If several rows match, the
        // last one ends up selected; if none match, nothing is selected.
        QAbstractItemModel *model = m_okno->DBGridOdsuny->model();
        for (int riadok = 0; riadok < model->rowCount(); ++riadok)
            if (model->index(riadok, 1).data().toString() == cislo)
                m_okno->DBGridOdsuny->selectRow(riadok);
    }

    // The event typed by its code, the destination and the country as the holder enters them.
    void zadaj(const QString &kod, const QString &farmaKam, const QString &statKam)
    {
        // The code is typed into the editable combo rather than picked as an item, as the holder
        // types it.
        m_okno->ComboBoxOUdalost->setEditText(kod);
        m_okno->MaskEditFarmaKam->setText(farmaKam);
        // An empty country clears the combo with index -1 instead of looking up an empty value.
        if (statKam.isEmpty())
            m_okno->ComboBoxStatkam->setCurrentIndex(-1);
        else
            m_okno->ComboBoxStatkam->nastavHodnotu(statKam);
    }

    // The farm's rows that a correction must leave as a right first entry leaves them.
    QStringList stav()
    {
        QStringList riadky;
        // CONCAT_WS skips NULL arguments, which would shift the fields. IFNULL keeps each column
        // in its place, so a NULL and an empty value still differ ('-' versus '').
        for (QSqlQuery q = dm().dotaz(QStringLiteral(
                 "SELECT CONCAT_WS('|', ZVStat, JCCEHZ, IFNULL(Farma_ID,'-'), Vlastnik_ID, IFNULL(DatUh,'-')) FROM RegZv "
                 "ORDER BY ZVStat, JCCEHZ"));
             q.next();)
            riadky << QStringLiteral("R ") + q.value(0).toString();
        // Sorted by farm, type and number rather than by id, and DatumEvid is left out because it
        // holds the save time. A correction and a fresh save of the same values therefore give
        // equal lists even though their ids and times differ.
        for (QSqlQuery q = dm().dotaz(QStringLiteral(
                 "SELECT CONCAT_WS('|', p.Farma_ID, k.Kod, k.Typ, p.ZVStat, p.JCCEHZ, p.DatUdal, p.POCisFarmy, "
                 "IFNULL(p.PoStat,''), p.Vlastnik_ID, IFNULL(p.OVlastnik,''), p.Poznamka, IFNULL(p.Hlas,0), "
                 "IFNULL(p.DatNar,'-'), IFNULL(p.Pohlavie,''), IFNULL(p.PL1,''), IFNULL(p.LUC,'')) "
                 "FROM pohyby p JOIN kodudal k ON k.Udal_ID=p.Udal_ID ORDER BY p.Farma_ID, k.Typ, p.JCCEHZ"));
             q.next();)
            riadky << QStringLiteral("P ") + q.value(0).toString();
        return riadky;
    }

    QSqlRecord register_(const QString &cislo = QStringLiteral("000000000001"))
    {
        QSqlQuery q = dm().dotaz(QStringLiteral("SELECT * FROM RegZv WHERE JCCEHZ='%1'").arg(cislo));
        // No matching animal gives an empty record, and its values read as 0 or null.
        return q.next() ? q.record() : QSqlRecord();
    }
    int pocet(const QString &sql) { return jednaHodnota(dm(), sql).toInt(); }

private slots:
    void initTestCase()
    {
        for (const bool ovce : {true, false}) {
            m_ovce = ovce;
            auto &hlavne = m_hlavne[ovce];
            hlavne = std::make_unique<HlavneOkno>(dm());
            // The main window's current farm is farm 3, with its number and name read from FarlLic
            // in that species' database.
            hlavne->aktualnaFarma().nastav(
                FarmaA, jednaHodnota(dm(), QStringLiteral("SELECT CisFarmy FROM FarlLic WHERE Farma_ID=3")),
                jednaHodnota(dm(), QStringLiteral("SELECT Nazov FROM FarlLic WHERE Farma_ID=3")));
            // Farm 5 is added to both species. IGNORE lets a rerun pass when the row already
            // exists.
            dm().vykonaj(
                QStringLiteral("INSERT IGNORE INTO FarlLic (Farma_ID, CisFarmy, Nazov) VALUES (5, 'S45300', 'Košiar')"));
        }
    }

    // Every case starts with sheep; a case with a species column switches after its fetch.
    void init()
    {
        for (const bool ovce : {true, false}) {
            m_ovce = ovce;
            // Both species are cleared, because a case may switch m_ovce after its fetch and leave
            // goat rows behind.
            TestDatabaza::vycistiRegister(dm());
            // Removes the trigger of chybaVratiVsetkoAjR1 if that case stopped before dropping it,
            // so it cannot refuse later updates.
            dm().vykonaj(QStringLiteral("DROP TRIGGER IF EXISTS zlyhaj_oprava"));
            // hlasenyOdsun sets HlasDo. Clearing it here means no other case sees its departure as
            // already reported.
            dm().vykonaj(QStringLiteral("UPDATE FarlLic SET HlasDo=NULL"));
        }
        m_ovce = true;
        // Clears the recorded messages, so texty() holds only what the current case shows.
        MessageService::vymaz();
    }

    // The window is destroyed before the next init clears the data it reads.
    void cleanup() { m_okno.reset(); }

    // Each row gives the species, the stored departure (code, destination), the corrected values,
    // the farm the register must show afterwards and the messages in order.
    void opravaAkoSpravnyPrvyZapis_data()
    {
        QTest::addColumn<bool>("ovce");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("farma");
        QTest::addColumn<QString>("novyKod");
        QTest::addColumn<QString>("novaFarma");
        QTest::addColumn<QString>("novyStat");
        QTest::addColumn<int>("farmaRegistra");
        QTest::addColumn<QStringList>("spravy");

        // The 00 to the own slaughterhouse becomes 80 abroad. Its automatic arrival must go and
        // the register farm drops to 0, as a fresh 80 leaves it.
        QTest::newRow("00 na vlastnú farmu na 80: prísun späť, zviera z vlastnej farmy")
            << true << "00" << "B00412" << "80" << "" << "CZ" << 0 << QStringList{Vlozena, PrisunOpraveny};
        QTest::newRow("kozy: 00 na vlastnú farmu na 80: prísun späť, zviera z vlastnej farmy")
            << false << "00" << "B00518" << "80" << "" << "CZ" << 0 << QStringList{Vlozena, PrisunOpraveny};
        // The reverse direction: an arrival on farm 7 appears and the register moves the animal to
        // FarmaB.
        QTest::newRow("41 na 00 na vlastnú farmu: nový prísun, zviera na vlastnú farmu")
            << true << "41" << "" << "00" << "B00412" << "" << FarmaB << QStringList{Vlozena, PrisunOpraveny};
        QTest::newRow("kozy: 41 na 00 na vlastnú farmu: nový prísun, zviera na vlastnú farmu")
            << false << "41" << "" << "00" << "B00518" << "" << FarmaB << QStringList{Vlozena, PrisunOpraveny};
        // Both destinations are own farms. The arrival must be rewritten to farm 5, not
        // duplicated.
        QTest::newRow("00 na vlastnú farmu na inú vlastnú: prísun prepísaný, zviera na inú farmu")
            << true << "00" << "B00412" << "00" << "S45300" << "" << FarmaC << QStringList{Vlozena, PrisunOpraveny};
        // Changing 61 to 41 must leave the register as a direct save of 41 leaves it; the
        // register's DatUh is part of stav.
        QTest::newRow("61 na 41: z farmy s dátumom úhynu")
            << true << "61" << "" << "41" << "" << "" << 0 << QStringList{Vlozena};
        // A 00 to another holder's farm, S12345, becomes 40; only the departure row changes.
        QTest::newRow("00 na cudziu farmu na 40: z farmy bez dátumu úhynu")
            << true << "00" << "S12345" << "40" << "" << "" << 0 << QStringList{Vlozena};
    }

    // The first half corrects through the window; the second half clears the data, writes the
    // corrected departure directly and requires the same snapshot.
    void opravaAkoSpravnyPrvyZapis()
    {
        QFETCH(bool, ovce);
        m_ovce = ovce;
        QFETCH(QString, kod);
        QFETCH(QString, farma);
        QFETCH(QString, novyKod);
        QFETCH(QString, novaFarma);
        QFETCH(QString, novyStat);
        QFETCH(int, farmaRegistra);
        QFETCH(QStringList, spravy);
        zaregistruj(Zviera1);
        zapisOdsun(Zviera1, kod, farma);
        TFormOpravaOdsunu &okno = otvor();
        // The fixture holds one departure, so the window opens with it loaded.
        QCOMPARE(okno.MaskEditZvieraCislo->text(), QStringLiteral("000000000001"));
        zadaj(novyKod, novaFarma, novyStat);
        okno.BitBtnUloz->click();
        QCOMPARE(texty(), spravy);
        QCOMPARE(register_().value("Farma_ID").toInt(), farmaRegistra);
        QCOMPARE(RegisterPodlaPohybov::nezhody(dm()), QStringList());
        // Any row the correction wrote must carry a registration time and an event.
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM pohyby WHERE DatumEvid IS NULL OR Udal_ID IS NULL")), 0);
        const QStringList poOprave = stav();

        // Clears only the current species, the one this row set.
        TestDatabaza::vycistiRegister(dm());
        zaregistruj(Zviera1);
        zapisOdsun(Zviera1, novyKod, novaFarma, novyStat);
        QCOMPARE(poOprave, stav());
    }

    // Changing the date while correcting 61 to 41 must move the death date in both the departure
    // row and the register to Den-1.
    void opravaNa41DatumUhynuVOdsuneAjRegistri()
    {
        zaregistruj(Zviera1);
        zapisOdsun(Zviera1, QStringLiteral("61"), {});
        otvor();
        zadaj(QStringLiteral("41"), {}, {});
        m_okno->DateTimePickerDatumOdsunu->nastavDatum(Den.addDays(-1));
        m_okno->BitBtnUloz->click();
        QCOMPARE(texty(), QStringList{Vlozena});
        // jednaHodnota returns the date as text here, so it is compared in ISO form.
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT p.DatUh") + Odsuny), Den.addDays(-1).toString(Qt::ISODate));
        QCOMPARE(register_().value("DatUh").toDate(), Den.addDays(-1));
    }

    void zmenaZvierata_data()
    {
        QTest::addColumn<int>("farmaNoveho");
        QTest::addColumn<QString>("pohlavieNoveho");
        QTest::addColumn<QString>("kod");
        // An empty message means the save must succeed with Vlozena alone.
        QTest::addColumn<QString>("sprava");  // empty: saved

        // Farm 0 puts the replacement animal outside the farm, so the change is refused and
        // nothing moves.
        QTest::newRow("nové zviera nie je na farme") << 0 << "1" << "61"
                                                     << "Dané zviera nie je na farme. Nemôžem ho odsunúť.";
        QTest::newRow("nové zviera na farme: pôvodné sa vráti") << FarmaA << "1" << "61" << "";
        // For 72, a temporary farm destination, the replacement's sex must fit the code. Sex "2"
        // with 72 is refused.
        QTest::newRow("dočasná farma: pohlavie nového zvieraťa neodpovedá kódu")
            << FarmaA << "2" << "72" << "Pohlavie zvieraťa neodpovedá kódu ulalosti!";
        QTest::newRow("dočasná farma: pohlavie nového zvieraťa zodpovedá kódu") << FarmaA << "1" << "72" << "";
    }

    void zmenaZvierata()
    {
        QFETCH(int, farmaNoveho);
        QFETCH(QString, pohlavieNoveho);
        QFETCH(QString, kod);
        QFETCH(QString, sprava);
        zaregistruj(Zviera1, QStringLiteral("1"), 2);
        // The replacement gets owner 4, so the departure row can be shown to take the new animal's
        // owner.
        zaregistruj(Zviera2, pohlavieNoveho, 4);
        // Places the replacement on farm 3 or takes it off any farm, depending on the row.
        dm().vykonaj(QStringLiteral("UPDATE RegZv SET Farma_ID=%1 WHERE JCCEHZ='000000000002'").arg(farmaNoveho));
        // Only 72 needs a destination, here the padded temporary farm number.
        zapisOdsun(Zviera1, kod, kod == QLatin1String("72") ? QStringLiteral("000012") : QString());
        const QStringList pred = stav();
        TFormOpravaOdsunu &okno = otvor();
        // A short number is typed; after the save the field shows it padded to 12 digits.
        okno.MaskEditZvieraCislo->setText(QStringLiteral("2"));
        okno.BitBtnUloz->click();
        if (!sprava.isEmpty()) {
            QCOMPARE(texty(), QStringList{sprava});
            QCOMPARE(stav(), pred);
            return;
        }
        QCOMPARE(texty(), QStringList{Vlozena});
        QCOMPARE(okno.MaskEditZvieraCislo->text(), QStringLiteral("000000000002"));
        // The original animal comes back to farm 3 with its own owner 2, while the replacement
        // leaves the farm.
        QCOMPARE(register_().value("Farma_ID").toInt(), FarmaA);
        QCOMPARE(register_().value("Vlastnik_ID").toInt(), 2);
        QCOMPARE(register_(QStringLiteral("000000000002")).value("Farma_ID").toInt(), 0);
        // The single departure row now carries the replacement's number and owner: "000000000002
        // 4".
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT CONCAT(p.JCCEHZ, ' ', p.Vlastnik_ID)") + Odsuny),
                 QStringLiteral("000000000002 4"));
        QCOMPARE(RegisterPodlaPohybov::nezhody(dm()), QStringList());
    }

    void vratenemuZvieratuNiecoNezmeni_data()
    {
        QTest::addColumn<bool>("vymazanie");
        QTest::newRow("zmena") << false;
        QTest::newRow("vymazanie") << true;
    }

    void vratenemuZvieratuNiecoNezmeni()
    {
        QFETCH(bool, vymazanie);
        zaregistruj(Zviera1);
        // The 00 to farm 7 moves the animal to FarmaB with an automatic arrival there.
        zapisOdsun(Zviera1, QStringLiteral("00"), QStringLiteral("B00412"));
        // Back on the farm by a later arrival.
        dm().vykonaj(QStringLiteral("UPDATE RegZv SET Farma_ID=3"));
        const QStringList pred = stav();
        TFormOpravaOdsunu &okno = otvor();
        // A Yes is queued in case the window asks for confirmation, so only its refusal can stop
        // the action.
        MessageService::pridajOdpoved(QMessageBox::Yes);
        (vymazanie ? okno.BitBtnVymazOdsun : okno.BitBtnUloz)->click();
        // The refusal comes last, and its wording depends on whether the number was changed or the
        // departure deleted.
        QCOMPARE(texty().last(), vymazanie ? QStringLiteral("Pôvodné zviera v odsune je znovu prisunuté na jednej z vašich "
                                                           "fariem. Nemôžete vymazať odsun !")
                                           : QStringLiteral("Pôvodné zviera v odsune je znovu prisunuté na jednej z vašich "
                                                            "fariem. Nemôžete meniť zviera v odsune !"));
        QCOMPARE(MessageService::zobrazene().last().nadpis, QStringLiteral("Oprava odsunu"));
        QCOMPARE(stav(), pred);
    }

    void vymazanie_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("farma");
        QTest::addColumn<QStringList>("spravy");
        // Deleting a 41 must return the animal with no death date.
        QTest::newRow("úhyn: zviera späť bez dátumu úhynu") << "41" << "" << QStringList{"Odsun bol vymazaný."};
        // Deleting a 00 to an own farm also deletes the automatic arrival on that farm, and a
        // second message reports it.
        QTest::newRow("00 na vlastnú farmu: aj jej prísun") << "00" << "B00412"
                                                            << QStringList{"Odsun bol vymazaný.",
                                                                           "Automatický prísun na vlastnú farmu bol vymazaný."};
    }

    void vymazanie()
    {
        QFETCH(QString, kod);
        QFETCH(QString, farma);
        QFETCH(QStringList, spravy);
        zaregistruj(Zviera1);
        zapisOdsun(Zviera1, kod, farma);
        TFormOpravaOdsunu &okno = otvor();
        MessageService::pridajOdpoved(QMessageBox::Yes);
        okno.BitBtnVymazOdsun->click();
        // The confirmation question comes first, followed by the outcome messages in order.
        QCOMPARE(texty(), QStringList{QStringLiteral("Skutočne chcete zrušiť odsun ?")} + spravy);
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*)") + Odsuny), 0);
        QCOMPARE(RegisterPodlaPohybov::nezhody(dm()), QStringList());
        QCOMPARE(register_().value("Farma_ID").toInt(), FarmaA);
        QCOMPARE(register_().value("Vlastnik_ID").toInt(), 2);
        QVERIFY(register_().value("DatUh").isNull());
        // The deleted departure also disappears from the window's list.
        QCOMPARE(okno.DBGridOdsuny->model()->rowCount(), 0);
    }

    // Answering No to the deletion question must leave every row unchanged.
    void vymazanieNaNieNicNezmeni()
    {
        zaregistruj(Zviera1);
        zapisOdsun(Zviera1, QStringLiteral("41"), {});
        const QStringList pred = stav();
        otvor();
        MessageService::pridajOdpoved(QMessageBox::No);
        m_okno->BitBtnVymazOdsun->click();
        QCOMPARE(texty(), QStringList{QStringLiteral("Skutočne chcete zrušiť odsun ?")});
        QCOMPARE(stav(), pred);
    }

    void hlasenyOdsun_data()
    {
        // HlasDo is set relative to the departure's DatumEvid, so the three rows place the end of
        // the reported period after it, at it, or before it.
        QTest::addColumn<QString>("hlasDo");
        QTest::addColumn<bool>("znacka");
        QTest::addColumn<bool>("otazka");
        // A day after the registration: the warning label shows and the save asks first.
        QTest::newRow("obdobie skončilo po zápise: značka a otázka") << "DATE_ADD(DatumEvid, INTERVAL 1 DAY)" << true << true;
        // Exactly at the registration: the save still asks, but no label is shown.
        QTest::newRow("obdobie skončilo zápisom: otázka bez značky") << "DatumEvid" << false << true;
        // A day before: the departure counts as not reported, and the save goes through without
        // asking.
        QTest::newRow("nehlásený") << "DATE_SUB(DatumEvid, INTERVAL 1 DAY)" << false << false;
    }

    void hlasenyOdsun()
    {
        QFETCH(QString, hlasDo);
        QFETCH(bool, znacka);
        QFETCH(bool, otazka);
        zaregistruj(Zviera1);
        zapisOdsun(Zviera1, QStringLiteral("61"), {});
        // Builds the value from the only departure's DatumEvid, for example "SELECT
        // DATE_ADD(DatumEvid, INTERVAL 1 DAY) FROM pohyby p JOIN ...".
        dm().vykonaj(QStringLiteral("UPDATE FarlLic SET HlasDo=(SELECT %1%2) WHERE Farma_ID=3").arg(hlasDo, Odsuny));
        const QStringList pred = stav();
        TFormOpravaOdsunu &okno = otvor();
        QCOMPARE(okno.LabelUzHlasene->text(),
                 znacka ? QStringLiteral("Odsun už bol hlásený do CEHZ, nemali by ste robiť zmeny !") : QString());
        zadaj(QStringLiteral("41"), {}, {});
        // The queued No declines the question, so the rows must equal the snapshot.
        MessageService::pridajOdpoved(QMessageBox::No);
        okno.BitBtnUloz->click();
        if (!otazka) {
            QCOMPARE(texty(), QStringList{Vlozena});
            return;
        }
        // Only the question was shown; the declined save reports nothing more.
        QCOMPARE(texty().size(), 1);
        QVERIFY(texty().first().startsWith(QStringLiteral("Odsun už bol hlásený do CEHZ. Opravu hláseného odsunu")));
        QCOMPARE(MessageService::zobrazene().first().nadpis, QStringLiteral("Zmena už zapísaných odsunov "));
        QCOMPARE(stav(), pred);
    }

    // The stored animal is already back when the departure row fails: the whole correction goes back.
    void chybaVratiVsetkoAjR1()
    {
        zaregistruj(Zviera1);
        zaregistruj(Zviera2);
        zapisOdsun(Zviera1, QStringLiteral("00"), QStringLiteral("B00412"));
        const QStringList pred = stav();
        // Refuses every update that leaves a movement on farm 3. The change of animal fails on the
        // departure row, after the original animal has already been restored.
        dm().vykonaj(QStringLiteral("CREATE TRIGGER zlyhaj_oprava BEFORE UPDATE ON pohyby FOR EACH ROW "
                                    "BEGIN IF NEW.Farma_ID = 3 THEN SIGNAL SQLSTATE '45000' "
                                    "SET MESSAGE_TEXT = 'oprava odmietnutá'; END IF; END"));
        TFormOpravaOdsunu &okno = otvor();
        okno.MaskEditZvieraCislo->setText(QStringLiteral("2"));
        okno.BitBtnUloz->click();
        QCOMPARE(texty().size(), 1);
        QVERIFY2(texty().first().startsWith(QStringLiteral("Chyba: oprava odmietnutá")), qPrintable(texty().first()));
        // The equal snapshot shows that the restore done before the failure was rolled back too.
        QCOMPARE(stav(), pred);
        // The typed replacement stays in the field after the error.
        QCOMPARE(okno.MaskEditZvieraCislo->text(), QStringLiteral("000000000002"));
    }

    // The stored departure went to an own farm whose automatic arrival is gone: treated as a
    // departure without an own farm, said in one line, and nothing of an earlier action runs again.
    void chybajuciAutomatickyPrisun_data()
    {
        QTest::addColumn<QString>("novyKod");
        QTest::addColumn<QString>("novaFarma");
        QTest::addColumn<bool>("vymazanie");
        QTest::addColumn<int>("farmaRegistra");
        QTest::addColumn<QStringList>("spravy");
        // Correcting to 61 takes the animal off every farm and adds the not-found notice.
        QTest::newRow("oprava na porážku: z farmy") << "61" << "" << false << 0 << QStringList{Vlozena, PrisunNenajdeny};
        // Correcting to 00 on farm 5 writes a new arrival there, because the old one on farm 7 is
        // gone.
        QTest::newRow("oprava na inú vlastnú farmu: nový prísun") << "00" << "S45300" << false << FarmaC
                                                                   << QStringList{Vlozena, PrisunOpraveny, PrisunNenajdeny};
        // Deletion returns the animal to farm 3, and no arrival is left to delete.
        QTest::newRow("vymazanie") << "" << "" << true << FarmaA
                                   << QStringList{"Skutočne chcete zrušiť odsun ?", "Odsun bol vymazaný.", PrisunNenajdeny};
    }

    void chybajuciAutomatickyPrisun()
    {
        QFETCH(QString, novyKod);
        QFETCH(QString, novaFarma);
        QFETCH(bool, vymazanie);
        QFETCH(int, farmaRegistra);
        QFETCH(QStringList, spravy);
        zaregistruj(Zviera1);
        zaregistruj(Zviera2);
        zapisOdsun(Zviera1, QStringLiteral("00"), QStringLiteral("B00412"));
        // Both animals leave for farm 7 by automatic arrivals, so each has its own arrival to lose
        // or keep.
        zapisOdsun(Zviera2, QStringLiteral("00"), QStringLiteral("B00412"));
        TFormOpravaOdsunu &okno = otvor();
        // An earlier action of the window rewrites the arrival of the first departure.
        vyberOdsun(QStringLiteral("000000000001"));
        // Moves the first animal's destination to farm 5; this is the earlier action that must not
        // run again.
        zadaj(QStringLiteral("00"), QStringLiteral("S45300"), {});
        okno.BitBtnUloz->click();
        QCOMPARE(texty(), (QStringList{Vlozena, PrisunOpraveny}));
        const QString prisunPrveho = jednaHodnota(dm(), QStringLiteral("SELECT CONCAT(Farma_ID, ' ', JCCEHZ) FROM pohyby "
                                                                       "WHERE Farma_ID<>3 AND JCCEHZ='000000000001'"));
        QCOMPARE(prisunPrveho, QStringLiteral("5 000000000001"));

        // Removes the second animal's automatic arrival, leaving its register on farm 7 with no
        // movement to back it.
        dm().vykonaj(QStringLiteral("DELETE FROM pohyby WHERE Farma_ID=7"));
        QCOMPARE(RegisterPodlaPohybov::nezhody(dm()),
                 QStringList{QStringLiteral("SK 000000000002: v registri 7, podľa pohybov 0")});
        // Clears the messages of the first correction, so the comparison sees only the second
        // action.
        MessageService::vymaz();
        vyberOdsun(QStringLiteral("000000000002"));
        QCOMPARE(okno.MaskEditZvieraCislo->text(), QStringLiteral("000000000002"));
        if (vymazanie) {
            MessageService::pridajOdpoved(QMessageBox::Yes);
            okno.BitBtnVymazOdsun->click();
        } else {
            zadaj(novyKod, novaFarma, {});
            okno.BitBtnUloz->click();
        }
        QCOMPARE(texty(), spravy);
        QCOMPARE(register_(QStringLiteral("000000000002")).value("Farma_ID").toInt(), farmaRegistra);
        // Exactly one arrival off farm 3 when the row moves the animal to farm 5, otherwise none.
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM pohyby WHERE JCCEHZ='000000000002' AND Farma_ID<>3")),
                 farmaRegistra == FarmaC ? 1 : 0);
        // GROUP_CONCAT would list a duplicate, so equality shows the first animal's arrival was
        // neither repeated nor rewritten.
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT GROUP_CONCAT(CONCAT(Farma_ID, ' ', JCCEHZ)) FROM pohyby "
                                                   "WHERE Farma_ID<>3 AND JCCEHZ='000000000001'")),
                 prisunPrveho);
        QCOMPARE(register_().value("Farma_ID").toInt(), FarmaC);
        QCOMPARE(RegisterPodlaPohybov::nezhody(dm()), QStringList());
    }

    void farmaPriOdchode_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("farma");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("spravy");
        // Only the temporary farm codes are padded; a five-character number for 00 stays as typed
        // and is reported.
        QTest::newRow("00 s piatimi znakmi sa nedopĺňa") << "00" << "B0041" << "B0041" << QStringList{" Nesprávne číslo farmy"};
        QTest::newRow("00 bez farmy") << "00" << "" << "" << QStringList{" Nesprávne číslo farmy"};
        QTest::newRow("80 bez farmy") << "80" << "" << "" << QStringList{};
        // "12" for 72 is padded with zeros to "000012".
        QTest::newRow("dočasná farma sa dopĺňa") << "72" << "12" << "000012" << QStringList{};
        // Six significant digits exceed the five allowed for a temporary farm, so the input is
        // kept as typed and reported.
        QTest::newRow("dočasná farma bez nuly") << "72" << "123456" << "123456"
                                                << QStringList{"Pri premiestení na dočas.farmu sa udáva len číslo kupujúceho "
                                                               "v rámci dňa, ktoré môže mať max. 5 význam. číslic!"};
        // S45218 is the current farm itself.
        QTest::newRow("vlastná farma") << "00" << "S45218" << "S45218" << QStringList{" Zviera je už na tejto farme !"};
    }

    void farmaPriOdchode()
    {
        QFETCH(QString, kod);
        QFETCH(QString, farma);
        QFETCH(QString, text);
        QFETCH(QStringList, spravy);
        zaregistruj(Zviera1);
        zapisOdsun(Zviera1, QStringLiteral("61"), {});
        TFormOpravaOdsunu &okno = otvor();
        // Focus moves in the holder's order, so the checks run when each field is left, not while
        // typing.
        okno.ComboBoxOUdalost->setFocus();
        okno.ComboBoxOUdalost->setEditText(kod);
        // Leaving the code field decides whether the farm field is enabled; the next line requires
        // that it is.
        okno.DateTimePickerDatumOdsunu->setFocus();
        QVERIFY(okno.MaskEditFarmaKam->isEnabled());
        okno.MaskEditFarmaKam->setFocus();
        okno.MaskEditFarmaKam->setText(farma);
        okno.DateTimePickerDatumOdsunu->setFocus();
        QCOMPARE(okno.MaskEditFarmaKam->text(), text);
        QCOMPARE(texty(), spravy);
        // After an error, focus is put back in the farm field.
        if (!spravy.isEmpty())
            QCOMPARE(QApplication::focusWidget(), okno.MaskEditFarmaKam);
    }

    void zoznamTriedenieFilterHladanie()
    {
        zaregistruj(Zviera1);
        zaregistruj(Zviera2);
        zapisOdsun(Zviera2, QStringLiteral("61"), {});
        // Shifts every row written so far, including the second animal's departure, 400 days back
        // and its registration an hour back, so the first animal's departure, saved next, is
        // newest.
        dm().vykonaj(QStringLiteral("UPDATE pohyby SET DatUdal=DATE_SUB(DatUdal, INTERVAL 400 DAY), "
                                    "DatumEvid=DATE_SUB(DatumEvid, INTERVAL 1 HOUR)"));
        zapisOdsun(Zviera1, QStringLiteral("41"), {});
        TFormOpravaOdsunu &okno = otvor();
        QCOMPARE(okno.windowTitle(), QStringLiteral("Oprava/prezeranie odsunu z farmy S45218 ")
                                         + hlavne().aktualnaFarma().AktualnaFarmaNazov());
        QAbstractItemModel *model = okno.DBGridOdsuny->model();
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Ušná značka číslo CEHZ"));
        // The first row's column 6 shows today's date in dd.MM.yyyy, the time of the newest save.
        QCOMPARE(model->index(0, 6).data().toString(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        // Newest registration first, and it is loaded.
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("000000000001"));
        QCOMPARE(okno.ComboBoxOUdalost->currentText().left(2), QStringLiteral("41"));
        // For 41 the destination field stays disabled.
        QVERIFY(!okno.MaskEditFarmaKam->isEnabled());

        // The second sort option puts the older departure first and loads it.
        okno.RadioGroupTriedenie->polozka(1)->click();
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("000000000002"));
        QCOMPARE(okno.MaskEditZvieraCislo->text(), QStringLiteral("000000000002"));

        okno.CheckBoxZapnuty->click();
        QCOMPARE(okno.CheckBoxZapnuty->text(), QStringLiteral("Zapnutý filter"));
        // With the filter on, one of the two departures is hidden.
        QCOMPARE(model->rowCount(), 1);
        okno.CheckBoxZapnuty->click();
        QCOMPARE(model->rowCount(), 2);

        // A short number is searched as typed; the state SK is filled in and animal 1 is loaded.
        okno.MaskEditCislo->setText(QStringLiteral("1"));
        okno.ButtonVyhladaj->click();
        QCOMPARE(okno.MaskEditStat->text(), QStringLiteral("SK"));
        QCOMPARE(okno.MaskEditZvieraCislo->text(), QStringLiteral("000000000001"));
        okno.MaskEditCislo->setText(QStringLiteral("9"));
        okno.ButtonVyhladaj->click();
        QCOMPARE(texty(), QStringList{QStringLiteral("Nenašiel som zviera so zadaným číslom.")});
    }

    void prikazHlavnehoOkna()
    {
        // Okna builds the whole application, so the action is opened through the main window's own
        // command and toolbar.
        Okna okna(dm());
        okna.aktualnaFarma.nastav(FarmaB, QStringLiteral("B00412"), {});
        QAction *prikaz = okna.hlavny->akcia(QStringLiteral("&Zmena už zapísaných odsunov"));
        QVERIFY(prikaz->isEnabled());
        QAction *tlacidlo = nullptr;
        for (QAction *a : okna.hlavny->ToolBarHlavny->actions())
            if (a->text() == QStringLiteral("Oprava/prezeranie odsunu"))
                tlacidlo = a;
        QVERIFY(tlacidlo && tlacidlo->isEnabled());
        QSignalSpy strom(&okna.zmenaRegistra, &ZmenaRegistra::registerZmeneny);
        bool modalne = false;
        // A zero-delay timer runs inside the modal dialog's event loop. It records that the dialog
        // is modal and visible, then closes it, so trigger() returns.
        QTimer::singleShot(0, okna.opravaOdsunu.get(), [&] {
            modalne = okna.opravaOdsunu->isModal() && okna.opravaOdsunu->isVisible();
            okna.opravaOdsunu->BitBtnKoniec->click();
        });
        tlacidlo->trigger();
        QVERIFY(modalne);
        // Opening through the main window passes its current farm, FarmaB, not the farm set in the
        // fixture.
        QCOMPARE(okna.opravaOdsunu->AktualnaFarmaId, FarmaB);
        // Closing the dialog signals exactly one register change.
        QCOMPARE(strom.count(), 1);
    }
};

// QTEST_MAIN creates the application object the widgets need.
QTEST_MAIN(TestOpravaOdsunu)
#include "tst_opravaodsunu.moc"
