/*
 * Qt Test suite that drives the arrival correction window TFormOpravaPrisunu against a test
 * database. Each test seeds pohyby and RegZv rows, either the way the new-arrival window saves
 * them (zapis) or by direct INSERTs (pohyb, pridajZviera). It then opens the window on farm 3,
 * moves the grid cursor onto one movement, edits fields and presses save or cancel. Replies to the
 * window's questions are queued in order with MessageService::pridajOdpoved, and the shown texts
 * are read back through texty(). Snapshots from registerFarmy() taken before and after show that
 * refused or failed actions leave the farm's data exactly as it was. m_ovce selects the sheep or
 * goat database for every helper; init cleans both.
 */
#include "app/Okna.h"
#include "arrivals/PoliaFormulara.h"
#include "arrivals/TFormOpravaPrisunu.h"
#include "arrivals/UlozeniePrisunu.h"
#include "browse/TFormHlavny.h"
#include "core/KodyUdalosti.h"
#include "core/MessageService.h"
#include "support/HlavneOkno.h"
#include "support/RegisterPodlaPohybov.h"
#include "support/Spravy.h"
#include "support/TestDatabaza.h"
#include "widgets/PoleDatumu.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/SkupinaPrepinacov.h"
#include "widgets/VyberFarmy.h"
#include "widgets/ZoznamCiselnika.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <map>

using TestDatabaza::jednaHodnota;

namespace {

// FarmaA is the farm the window opens on and where every seeded movement is written; FarmaB is a
// second own farm, used where an animal must already sit elsewhere. The expected messages show
// them as S45218 and B00412.
constexpr int FarmaA = 3;
constexpr int FarmaB = 7;
// Zle is the number first recorded, and Spravne is the number the user corrects it to. Both are
// full 12-character numbers, so typing "502" must be padded to Spravne.
const QString Zle = QStringLiteral("000000000501");
const QString Spravne = QStringLiteral("000000000502");
// Date of every seeded movement; birth dates in kontrolaOpravy are placed one day after it or one
// year before it.
const QDate Den(2026, 3, 10);
// Exact status texts the window shows after a successful save or cancellation.
const QString Zmeneny = QStringLiteral("Prísun bol zmenený.");
const QString Vymazany = QStringLiteral("Prísun bol vymazaný.");
// Asked before any change once FarlLic.HlasDo is set for the farm, as hlasenyPrisun does; it is
// compared word for word, including the spaces before "?".
const QString OtazkaHlaseny = QStringLiteral(
    "Prísun už bol hlásený do CEHZ. Opravu hláseného prísunu by si mal robiť pohybom rušenie.... Ak potvrdíš zápis "
    "tejto zmeny, musíš si sám ošetriť hlásenie tejto opravy do CEHZ. Chceš zmenu skutočne vykonať ?");

// Farm picker that always answers with no farm, so the window never obtains a farm through a
// dialog during these tests.
class ZiadnyVyberFarmy : public VyberFarmy
{
public:
    // Returning nullopt is the "nothing chosen" answer the window receives whenever it asks.
    std::optional<VybranaFarma> VyberFarmu(QWidget *) override { return std::nullopt; }
};

} // namespace

// The correction and cancellation of recorded arrivals, read back from the server.
class TestOpravaPrisunu : public QObject
{
    Q_OBJECT

    bool m_ovce = true;
    // Every helper calls dm() at the moment it runs, so setting m_ovce at the start of a test
    // moves all later queries to that database.
    TDataModuleHlavny &dm() { return TestDatabaza::modul(m_ovce); }
    // One HlavneOkno per database, created on first use and kept for the whole run, so its current
    // farm and zmenaRegistra are shared by all tests on that database.
    std::map<bool, std::unique_ptr<HlavneOkno>> m_hlavne;
    HlavneOkno &hlavne()
    {
        // A reference into the map, so the make_unique below is stored in the map and reused by
        // later calls.
        std::unique_ptr<HlavneOkno> &hlavne = m_hlavne[m_ovce];
        if (!hlavne)
            hlavne = std::make_unique<HlavneOkno>(dm());
        return *hlavne;
    }
    // Breed written into PL1 by prisun and set again in kontrolaOpravy: "CI" for the sheep
    // database and "BK" for the goat one; otvorenieUkazeNajnovsi expects "CI".
    QString plemeno() const { return m_ovce ? QStringLiteral("CI") : QStringLiteral("BK"); }
    // Passed by reference to each window, so it must outlive m_okno; as a member it does.
    ZiadnyVyberFarmy m_vyber;
    // The window under test. cleanup resets it, so each test gets a fresh window from otvor().
    std::unique_ptr<TFormOpravaPrisunu> m_okno;

    // Looks the code up among the events loaded for KodudalSql::OpravaPrisunu and dereferences the
    // result directly.
    UdalostPrisunu udalost(const QString &kod)
    {
        return *ZoznamUdalostiPrisunu::nacitaj(dm(), KodudalSql::OpravaPrisunu).podlaKodu(kod);
    }

    // An older ram "21" (or a purchase "00") as the new-arrival window saves it.
    TPrisun prisun(const QString &kod, const QString &cislo, const QString &druhProd = QStringLiteral("M"))
    {
        // Starts from a default TPrisun; only the fields set below carry values.
        TPrisun p;
        p.Udal_ID = udalost(kod).udalId;
        p.DatUdal = Den;
        // Only the purchase "00" gets a farm of origin. kontrolaOpravy shows that code "88"
        // refuses to save without one.
        if (kod == QLatin1String("00"))
            p.POCisFarmy = QStringLiteral("S12345");
        // Fills the arrival's animal: state, number, ear tag, sex, birth date, breed, blood share,
        // production type and mother.
        TZviera &z = p.Zviera;
        z.ZVStat = QStringLiteral("SK");
        z.JCCEHZ = cislo;
        z.LUC = QStringLiteral("12");
        z.Pohlavie = QStringLiteral("2");
        z.DatNar = QDate(2025, 2, 1);
        z.PL1 = plemeno();
        z.KodPKrvi = QStringLiteral("00");
        z.DruhProd = druhProd;
        z.MaStat = QStringLiteral("SK");
        z.MaJCCEHZ = QStringLiteral("000000000900");
        return p;
    }

    // Saves the arrival the way the new-arrival window does; returns its id_pohybu.
    int zapis(const TPrisun &p)
    {
        // Resolves the event again by id and reads the animal's state on farm 3, then saves with
        // these values and false, as the new-arrival window does.
        const UdalostPrisunu u = *ZoznamUdalostiPrisunu::nacitaj(dm(), KodudalSql::OpravaPrisunu).podlaId(p.Udal_ID);
        const QString stav = dm().NajdiZviera2(p.Zviera.ZVStat, p.Zviera.JCCEHZ, FarmaA);
        UlozeniePrisunu(dm()).uloz(p, {FarmaA, u, stav, false});
        // Filtering on the arrival's own Udal_ID returns the arrival row, not the production-type
        // row (Udal_ID 10) that a "00" save adds after it.
        return jednaHodnota(dm(), QStringLiteral("SELECT MAX(id_pohybu) FROM pohyby WHERE Udal_ID=%1").arg(p.Udal_ID)).toInt();
    }

    // A recorded movement of any code, written directly.
    int pohyb(const QString &kod, const QString &cislo, const QString &pohlavie = QStringLiteral("2"))
    {
        // Writes only the pohyby row. The register is left to pridajZviera, so each test chooses
        // which farm the animal sits on. DruhProd is a single space, meaning no production type.
        SqlPrikaz prikaz(QStringLiteral("INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal, Pohlavie, DruhProd, "
                                        "DatumEvid) VALUES (:f, :u, 'SK', :c, :d, :p, ' ', now())"));
        prikaz.nastav(QStringLiteral("f"), FarmaA);
        prikaz.nastav(QStringLiteral("u"), udalost(kod).udalId);
        prikaz.nastav(QStringLiteral("c"), cislo);
        prikaz.nastav(QStringLiteral("d"), Den);
        prikaz.nastav(QStringLiteral("p"), pohlavie);
        dm().vykonaj(prikaz);
        // MAX over the whole table returns the row just inserted, because ids grow and nothing
        // else writes in between.
        return jednaHodnota(dm(), QStringLiteral("SELECT MAX(id_pohybu) FROM pohyby")).toInt();
    }

    TFormOpravaPrisunu &otvor()
    {
        // Sets the current farm to 3, with the number and name read from FarlLic; the window title
        // is expected to contain both.
        hlavne().aktualnaFarma().nastav(FarmaA, hodnota(QStringLiteral("SELECT CisFarmy FROM FarlLic WHERE Farma_ID=3")),
                                        hodnota(QStringLiteral("SELECT Nazov FROM FarlLic WHERE Farma_ID=3")));
        // Built on this database's module and on the cached main window's current farm and
        // zmenaRegistra, with the picker that never returns a farm.
        m_okno = std::make_unique<TFormOpravaPrisunu>(dm(), hlavne().aktualnaFarma(), hlavne().zmenaRegistra, m_vyber);
        m_okno->AktualnaFarmaId = FarmaA;
        m_okno->show();
        m_okno->activateWindow();
        // Focus checks such as focusWidget() need an active window. A timeout only warns, so the
        // later comparisons report the actual failure.
        if (!QTest::qWaitForWindowActive(m_okno.get()))
            qWarning("the window did not become active");
        // Drops any texts shown while opening, so texty() holds only what the test itself
        // triggers.
        MessageService::vymaz();
        return *m_okno;
    }

    // The grid's model is assumed to be a RiadkyDotazu; row lookups and value reads go through it.
    RiadkyDotazu &riadky() { return *static_cast<RiadkyDotazu *>(m_okno->DBGridPrisuny->model()); }

    // The user moves the list's cursor onto the movement.
    void zobraz(int idPohybu)
    {
        // The first grid row whose id_pohybu equals the wanted id. Returns -1 when the movement is
        // not listed, which the QVERIFY below rejects.
        const int riadok = riadky().prvyRiadok(QStringLiteral("id_pohybu"),
                                               [idPohybu](const QVariant &id) { return id.toInt() == idPohybu; });
        QVERIFY(riadok >= 0);
        // Setting the current index is what makes the window show that movement in its fields, as
        // a user's cursor move would.
        m_okno->DBGridPrisuny->setCurrentIndex(riadky().index(riadok, 0));
    }

    int zobrazeneId()
    {
        // Reads id_pohybu from the grid row under the cursor; used to check which movement the
        // window chose to show.
        return riadky().hodnota(m_okno->DBGridPrisuny->currentIndex().row(), QStringLiteral("id_pohybu")).toInt();
    }

    QString hodnota(const QString &sql) { return jednaHodnota(dm(), sql); }
    QString farmaZvierata(const QString &cislo)
    {
        // IFNULL turns a NULL Farma_ID into the text "NULL", so a NULL farm cannot be mistaken for
        // farm "0", the farm an animal gets when it leaves.
        return hodnota(QStringLiteral("SELECT IFNULL(Farma_ID, 'NULL') FROM RegZv WHERE JCCEHZ='%1'").arg(cislo));
    }
    // A non-numeric or empty result counts as 0 through toInt.
    int pocet(const QString &sql) { return hodnota(sql).toInt(); }

    // The farm's register and its movements in a form that ignores keys and times.
    QStringList registerFarmy()
    {
        // RegZv rows for farm 3 first, then its pohyby rows. Ids, DatumEvid and other keys are
        // left out, and both lists are sorted, so two runs that reach the same data give equal
        // lists. CONCAT_WS skips NULL columns.
        QStringList riadky;
        for (QSqlQuery q = dm().dotaz(QStringLiteral(
                 "SELECT CONCAT_WS('|', ZVStat, JCCEHZ, LUC, DatNar, Pohlavie, PL1, KodPKrvi, DruhProd, MaJCCEHZ, ET, Import) "
                 "FROM RegZv WHERE Farma_ID=3 ORDER BY JCCEHZ"));
             q.next();)
            riadky << q.value(0).toString();
        for (QSqlQuery q = dm().dotaz(QStringLiteral(
                 "SELECT CONCAT_WS('|', Udal_ID, ZVStat, JCCEHZ, DatUdal, LUC, DatNar, Pohlavie, PL1, DruhProd, Poznamka) "
                 "FROM pohyby WHERE Farma_ID=3 ORDER BY id_pohybu"));
             q.next();)
            riadky << q.value(0).toString();
        return riadky;
    }

private slots:
    void init()
    {
        // Both databases are cleaned, because data rows switch m_ovce. The trigger from
        // zlyhanieVratiVsetko and the HlasDo mark from hlasenyPrisun are also removed, so neither
        // leaks into the next test.
        for (const bool ovce : {true, false}) {
            m_ovce = ovce;
            TestDatabaza::vycistiRegister(dm());
            dm().vykonaj(QStringLiteral("DROP TRIGGER IF EXISTS zlyhaj_register"));
            dm().vykonaj(QStringLiteral("UPDATE FarlLic SET HlasDo=NULL"));
        }
        // Tests without an ovce column run on the sheep database.
        m_ovce = true;
        MessageService::vymaz();
    }

    void cleanup()
    {
        // Destroying the window here means each test's otvor() builds a new one with empty state.
        m_okno.reset();
    }

    void otvorenieUkazeNajnovsi()
    {
        // Two saves, "00" then "21"; the window must open with the cursor on the later, higher id.
        zapis(prisun(QStringLiteral("00"), Zle));
        const int najnovsi = zapis(prisun(QStringLiteral("21"), Spravne));
        TFormOpravaPrisunu &okno = otvor();
        QCOMPARE(okno.windowTitle(), QStringLiteral("Oprava/prezeranie prísunu na farme S45218 ")
                                         + hlavne().aktualnaFarma().AktualnaFarmaNazov());
        // The production-type row of the "00" arrival is listed too.
        QCOMPARE(okno.StatusBar->currentMessage(), QStringLiteral("Počet prísunov: 3"));
        QCOMPARE(zobrazeneId(), najnovsi);
        QCOMPARE(okno.MaskEditZvieraCislo->text(), Spravne);
        QCOMPARE(okno.EditUdalost->text(), udalost(QStringLiteral("21")).popis);
        QCOMPARE(okno.ComboBoxPlemeno1->hodnota().toString(), QStringLiteral("CI"));
        QCOMPARE(okno.ComboBoxDruhProd->hodnota().toString(), QStringLiteral("M"));
        QCOMPARE(okno.RadioGroupPohlavie->ItemIndex(), 0);
        QVERIFY(okno.LabelUzHlasene->text().isEmpty());
        // The farm of origin is disabled for code "21"; it is the field code "88" needs.
        QVERIFY(!okno.MaskEditFarmaPrisunu->isEnabled());
        QVERIFY(okno.EditUsneCisloLave->isEnabled());
    }

    void hladanieZvierata()
    {
        // Three movements: a "21" and a later "39" for the same animal, then another animal's
        // "21", which becomes the newest and is shown on opening.
        const QString cislo = QStringLiteral("000000012345");
        zapis(prisun(QStringLiteral("21"), cislo));
        const int novsi = pohyb(QStringLiteral("39"), cislo);
        zapis(prisun(QStringLiteral("21"), Zle));
        TFormOpravaPrisunu &okno = otvor();
        // A lowercase state and a short number: the search uppercases the state, pads the number
        // to the full 12 characters and moves to that animal's newest movement, the "39" row.
        okno.EditZvieraStat->setText(QStringLiteral("sk"));
        okno.EditZvieraCislo->setText(QStringLiteral("12345"));
        okno.BitBtnVyhladajClick();
        QCOMPARE(okno.EditZvieraStat->text(), QStringLiteral("SK"));
        QCOMPARE(okno.EditZvieraCislo->text(), cislo);
        QCOMPARE(zobrazeneId(), novsi);
        QVERIFY(texty().isEmpty());

        // An unknown number shows a message and leaves the cursor where it was.
        okno.EditZvieraCislo->setText(QStringLiteral("777"));
        okno.BitBtnVyhladajClick();
        QCOMPARE(texty(), QStringList{QStringLiteral("Nenašiel som zviera so zadaným číslom.")});
        QCOMPARE(zobrazeneId(), novsi);
    }

    void zmenaCislaOdmietnuta_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("noveNaFarme");  // Farma_ID of the new animal's row, empty: none
        QTest::addColumn<bool>("povodneOdislo");
        QTest::addColumn<QString>("sprava");
        // Shared text for codes "31" and "97", which may only be cancelled.
        const QString len = QStringLiteral("Pri tomto kóde udalosti nemôžete opravovať prísun. Môžete ho len zrušiť !");
        QTest::newRow("39 keeps its animal") << "39" << "" << false
                                             << "Pri tomto kóde prísunu nemôžete meniť číslo zvieraťa !";
        QTest::newRow("31 can only be cancelled") << "31" << "" << false << len;
        QTest::newRow("97 can only be cancelled") << "97" << "" << false << len;
        QTest::newRow("recorded animal already gone") << "21" << "" << true
                                                      << "Pôvodné zviera už nie je na farme. Nemôžete meniť číslo zvieraťa !";
        QTest::newRow("new animal on this farm") << "21" << "3" << false
                                                 << "Dané zviera je už prisunuté na farme S45218. Nemôžem ho prisunuť!";
        QTest::newRow("new animal on another own farm") << "21" << "7" << false
                                                        << "Dané zviera je už prisunuté na farme B00412. Nemôžem ho prisunuť!";
    }

    void zmenaCislaOdmietnuta()
    {
        QFETCH(QString, kod);
        QFETCH(QString, noveNaFarme);
        QFETCH(bool, povodneOdislo);
        QFETCH(QString, sprava);
        // The recorded animal sits on farm 3, or on farm 0 when it has already left; the corrected
        // number is registered only when a farm is given for it.
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), Zle, povodneOdislo ? 0 : FarmaA);
        if (!noveNaFarme.isEmpty())
            TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), Spravne, noveNaFarme.toInt());
        // The movement is inserted directly, so the register holds only what pridajZviera wrote
        // above.
        const int id = pohyb(kod, Zle);
        const QStringList pred = registerFarmy();
        TFormOpravaPrisunu &okno = otvor();
        zobraz(id);
        okno.MaskEditZvieraCislo->setText(Spravne);
        okno.BitBtnUlozClick();
        QCOMPARE(texty(), QStringList{sprava});
        // After each refusal the focus goes back to the number field, so the user can correct it.
        QCOMPARE(okno.focusWidget(), okno.MaskEditZvieraCislo);
        // A refused save writes nothing: both the register and the movements match the snapshot.
        QCOMPARE(registerFarmy(), pred);
    }

    void zmenaCislaPresunieSpravneZviera_data()
    {
        QTest::addColumn<bool>("ovce");
        QTest::addColumn<bool>("spravneRegistrovane");
        QTest::newRow("right animal not registered: inserted") << true << false;
        QTest::newRow("right animal on no farm: moved onto the farm") << true << true;
        QTest::newRow("goats: right animal not registered: inserted") << false << false;
    }

    // The expected state is built by saving the right number from the start. The data is then
    // cleared and rebuilt with the wrong number, which the window corrects; both paths must end in
    // the same rows.
    void zmenaCislaPresunieSpravneZviera()
    {
        QFETCH(bool, ovce);
        m_ovce = ovce;
        QFETCH(bool, spravneRegistrovane);
        // When the right animal is already registered, it sits on farm 0 before both runs, so the
        // two states start alike.
        const auto pripravSpravne = [&] {
            if (spravneRegistrovane)
                TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), Spravne, 0);
        };
        // What a right first entry leaves in the farm's register.
        pripravSpravne();
        zapis(prisun(QStringLiteral("00"), Spravne));
        const QStringList ocakavane = registerFarmy();
        TestDatabaza::vycistiRegister(dm());

        pripravSpravne();
        const int id = zapis(prisun(QStringLiteral("00"), Zle));
        TFormOpravaPrisunu &okno = otvor();
        zobraz(id);
        okno.MaskEditZvieraCislo->setText(Spravne);
        okno.BitBtnUlozClick();
        QCOMPARE(texty(), QStringList{Zmeneny});
        // The wrongly recorded animal is moved to farm 0, not deleted; the right one takes farm 3.
        QCOMPARE(farmaZvierata(Zle), QStringLiteral("0"));
        QCOMPARE(farmaZvierata(Spravne), QString::number(FarmaA));
        // The movement keeps its id and gets the new number, so the correction updates the row and
        // does not insert a new one.
        QCOMPARE(hodnota(QStringLiteral("SELECT JCCEHZ FROM pohyby WHERE id_pohybu=%1").arg(id)), Spravne);
        QCOMPARE(registerFarmy(), ocakavane);
        // An empty list from RegisterPodlaPohybov::nezhody is expected after the correction.
        QCOMPARE(RegisterPodlaPohybov::nezhody(dm()), QStringList());
        // The list is read anew and shows the newest arrival.
        QCOMPARE(okno.MaskEditZvieraCislo->text(), Spravne);
    }

    void druhProdukcie_data()
    {
        QTest::addColumn<bool>("ovce");
        QTest::addColumn<QString>("pred");
        QTest::addColumn<QString>("po");
        // Count of Udal_ID 10 rows for the arrival after the save.
        QTest::addColumn<int>("riadkov");  // production-type rows afterwards
        QTest::newRow("changed: row updated") << true << "M" << "L" << 1;
        QTest::newRow("to none: row deleted") << true << "M" << " " << 0;
        QTest::newRow("from none: row inserted") << true << " " << "L" << 1;
        QTest::newRow("unchanged: row untouched") << true << "M" << "M" << 1;
        QTest::newRow("goats: changed: row updated") << false << "M" << "L" << 1;
    }

    void druhProdukcie()
    {
        QFETCH(bool, ovce);
        m_ovce = ovce;
        QFETCH(QString, pred);
        QFETCH(QString, po);
        QFETCH(int, riadkov);
        // What a right first entry leaves behind.
        zapis(prisun(QStringLiteral("00"), Zle, po));
        const QStringList ocakavane = registerFarmy();
        TestDatabaza::vycistiRegister(dm());

        const int id = zapis(prisun(QStringLiteral("00"), Zle, pred));
        // id_pohybu joined with DatumEvid of the production-type row. An unchanged type must leave
        // both as they were, which rules out a delete and re-insert.
        const QString riadokPred = hodnota(QStringLiteral("SELECT CONCAT(id_pohybu, DatumEvid) FROM pohyby WHERE Udal_ID=10"));
        TFormOpravaPrisunu &okno = otvor();
        zobraz(id);
        // A blank production type is set as a null value, which the window treats as no type.
        okno.ComboBoxDruhProd->nastavHodnotu(po.trimmed().isEmpty() ? QVariant() : QVariant(po));
        okno.BitBtnUlozClick();
        QCOMPARE(texty(), QStringList{Zmeneny});
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM pohyby WHERE Udal_ID=10")), riadkov);
        // The value is checked only when a production-type row is still expected.
        if (riadkov)
            QCOMPARE(hodnota(QStringLiteral("SELECT DruhProd FROM pohyby WHERE Udal_ID=10")), po);
        // The unchanged case must keep the same row, not just the same value.
        if (pred == po)
            QCOMPARE(hodnota(QStringLiteral("SELECT CONCAT(id_pohybu, DatumEvid) FROM pohyby WHERE Udal_ID=10")), riadokPred);
        QCOMPARE(registerFarmy(), ocakavane);
    }

    void zrusenieOdmietnute_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("zvieraOdislo");
        QTest::addColumn<QList<int>>("odpovede");
        QTest::addColumn<QStringList>("spravy");
        const QString otazka = QStringLiteral("Skutočne chcete zrušiť prísun ?");
        // Code "39" is refused before any question, so no answer is queued. In the other rows the
        // question comes first and is answered from the list.
        QTest::newRow("39 cannot be deleted") << "39" << false << QList<int>{}
                                              << QStringList{"Udalosť 39 (oprava evidovaných údajov) nemôžete vymazať !"};
        QTest::newRow("animal has left") << "21" << true << QList<int>{QMessageBox::Yes}
                                         << QStringList{otazka, "Zviera už nie je na farme. Nemôžete vymazať jeho prísun !"};
        QTest::newRow("No to the question") << "21" << false << QList<int>{QMessageBox::No} << QStringList{otazka};
    }

    void zrusenieOdmietnute()
    {
        QFETCH(QString, kod);
        QFETCH(bool, zvieraOdislo);
        QFETCH(QList<int>, odpovede);
        QFETCH(QStringList, spravy);
        // zvieraOdislo puts the animal on farm 0 before the cancellation is tried.
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), Zle, zvieraOdislo ? 0 : FarmaA);
        const int id = pohyb(kod, Zle);
        const QStringList pred = registerFarmy();
        TFormOpravaPrisunu &okno = otvor();
        zobraz(id);
        // Answers are consumed in order, one per question the window asks.
        for (int odpoved : odpovede)
            MessageService::pridajOdpoved(static_cast<QMessageBox::StandardButton>(odpoved));
        okno.BitBtnZrusPrisunClick();
        QCOMPARE(texty(), spravy);
        QCOMPARE(registerFarmy(), pred);
        // The animal keeps its farm, whatever the refusal.
        QCOMPARE(farmaZvierata(Zle), QString::number(zvieraOdislo ? 0 : FarmaA));
    }

    void zrusenie_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("farmaPo");
        QTest::addColumn<QString>("pohlaviePo");
        // Each row gives the code, the farm after cancellation and the sex in RegZv. Cancelling
        // arrival "21" moves the animal to farm 0. Cancelling sex correction "31" or "32" keeps it
        // on farm 3 and restores the other sex.
        QTest::newRow("arrival: the animal leaves the farm") << "21" << "0" << "2";
        QTest::newRow("sex correction 31: female again, stays") << "31" << "3" << "1";
        QTest::newRow("sex correction 32: male again, stays") << "32" << "3" << "2";
    }

    void zrusenie()
    {
        QFETCH(QString, kod);
        QFETCH(QString, farmaPo);
        QFETCH(QString, pohlaviePo);
        // For "32" the animal starts registered with sex "1", otherwise "2", so the cancellation
        // in each row flips it.
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), Zle, FarmaA, kod == QLatin1String("32") ? "1" : "2");
        const int id = pohyb(kod, Zle);
        // A second arrival of another animal on the same farm must survive the cancellation; the
        // status then counts 1.
        const int iny = pohyb(QStringLiteral("21"), Spravne);
        TFormOpravaPrisunu &okno = otvor();
        zobraz(id);
        // The recorded animal is cancelled, whatever the number field holds by then.
        okno.MaskEditZvieraCislo->setText(Spravne);
        // Yes answers the confirmation question; the cancellation then goes ahead.
        MessageService::pridajOdpoved(QMessageBox::Yes);
        okno.BitBtnZrusPrisunClick();
        QCOMPARE(texty(), (QStringList{QStringLiteral("Skutočne chcete zrušiť prísun ?"), Vymazany}));
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM pohyby WHERE id_pohybu=%1").arg(id)), 0);
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM pohyby WHERE id_pohybu=%1").arg(iny)), 1);
        QCOMPARE(farmaZvierata(Zle), farmaPo);
        QCOMPARE(hodnota(QStringLiteral("SELECT Pohlavie FROM RegZv WHERE JCCEHZ='%1'").arg(Zle)), pohlaviePo);
        // After cancelling, the list is read again: only the other arrival remains.
        QCOMPARE(okno.StatusBar->currentMessage(), QStringLiteral("Počet prísunov: 1"));
    }

    void kontrolaOpravy_data()
    {
        QTest::addColumn<QString>("kod");
        // Item 0 stands for sex "2" and item 1 for sex "1", matching the pridajZviera and pohyb
        // values chosen below.
        QTest::addColumn<int>("pohlavie");  // item of the sex group
        QTest::addColumn<bool>("narodenyPoPrisune");
        QTest::addColumn<QString>("druhProd");
        QTest::addColumn<QString>("sprava");
        QTest::addColumn<QString>("pole");  // object name of the field with the focus, empty: not checked
        const QString poPrisune = QStringLiteral("Dátum narodenia je väčší ako dátum prísunu!");
        QTest::newRow("88 needs the farm of origin") << "88" << 0 << false << "M" << "Nie je zadaná farma prísunu !"
                                                     << "MaskEditFarmaPrisunu";
        QTest::newRow("sex against the code: refused, no question") << "21" << 1 << false << "M"
                                                                    << "Nesprávne pohlavie zvieraťa !" << "";
        QTest::newRow("born after the arrival: focus on the birth date") << "21" << 0 << true << "M" << poPrisune
                                                                         << "DateTimePickerDatumNarodenia";
        QTest::newRow("31 born after the arrival: focus on the birth date too") << "31" << 0 << true << " " << poPrisune
                                                                                << "DateTimePickerDatumNarodenia";
        QTest::newRow("32 is never saved changed")
            << "32" << 1 << false << " "
            << "Pri pohybe Oprava pohlavia... sa nezadávajú iné údaje okrem udalosti a ušnej značky CEHZ !" << "";
        QTest::newRow("no production type: focus on it")
            << "21" << 0 << false << " "
            << "Pri narodení, narod. po ET, importe alebo zaradení starš.žij.zvieraťa treba zadať druh produkcie !"
            << "ComboBoxDruhProd";
    }

    void kontrolaOpravy()
    {
        QFETCH(QString, kod);
        QFETCH(int, pohlavie);
        QFETCH(bool, narodenyPoPrisune);
        QFETCH(QString, druhProd);
        QFETCH(QString, sprava);
        QFETCH(QString, pole);
        // Register and movement get the same sex, so the only difference is the one each data row
        // introduces.
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), Zle, FarmaA, pohlavie ? "1" : "2");
        const int id = pohyb(kod, Zle, pohlavie ? QStringLiteral("1") : QStringLiteral("2"));
        const QStringList pred = registerFarmy();
        TFormOpravaPrisunu &okno = otvor();
        zobraz(id);
        // Everything else is right, so only the difference under test can refuse the save.
        if (!JeCisloZvierataNemenne(kod)) {
            okno.ComboBoxPlemeno1->nastavHodnotu(plemeno());
            okno.ComboBoxPodielKrvi->nastavHodnotu(QStringLiteral("00"));
        }
        // One day after Den triggers the birth-date check; one year before passes it.
        okno.DateTimePickerDatumNarodenia->nastavDatum(narodenyPoPrisune ? Den.addDays(1) : Den.addYears(-1));
        // A blank production type is set as a null value, as in druhProdukcie.
        okno.ComboBoxDruhProd->nastavHodnotu(druhProd.trimmed().isEmpty() ? QVariant() : QVariant(druhProd));
        okno.BitBtnUlozClick();
        QCOMPARE(texty(), QStringList{sprava});
        // Focus is checked only where the data row names a field.
        if (!pole.isEmpty())
            QCOMPARE(okno.focusWidget()->objectName(), pole);
        QCOMPARE(registerFarmy(), pred);
    }

    void rodicia_data()
    {
        QTest::addColumn<QString>("matka");
        QTest::addColumn<int>("odpoved");  // to the mother question, NoButton: none asked
        QTest::addColumn<QString>("otazka");
        QTest::addColumn<QString>("plemeno1");  // breed 1 after the mother's number is left, "*": derived
        QTest::addColumn<QString>("podielKrvi");
        const QString nieNaFarme = QStringLiteral("Matka nie je na farme. Je to správne  ? ");
        // Each row: mother number typed, reply to the mother question, expected question, expected
        // breed 1 and expected blood share.
        QTest::newRow("parents unchanged: recorded breeds kept") << "900" << int(QMessageBox::NoButton) << "" << "SD"
                                                                 << "00";
        QTest::newRow("mother changed: breeds derived") << "901" << int(QMessageBox::NoButton) << "" << "*" << "04";
        QTest::newRow("mother on no farm: asked, Yes saves")
            << "902" << int(QMessageBox::Yes) << nieNaFarme << "*" << "04";
        QTest::newRow("mother not registered: asked, No back to her number")
            << "903" << int(QMessageBox::No) << nieNaFarme << "SD" << "00";
        QTest::newRow("mother on another own farm: asked with its number")
            << "904" << int(QMessageBox::Yes) << "Matka je na farme B00412. Je to správne  ? " << "*" << "04";
    }

    // A recorded birth (code "01") whose mother is changed or kept; father ZV, mothers MS.
    void rodicia()
    {
        QFETCH(QString, matka);
        QFETCH(int, odpoved);
        QFETCH(QString, otazka);
        QFETCH(QString, plemeno1);
        QFETCH(QString, podielKrvi);
        // Registers an animal on the given farm with the given sex and sets PL1 and a blood share
        // of "00" directly in RegZv.
        const auto zviera = [this](const QString &cislo, int farma, const QString &pohlavie, const QString &pl1) {
            TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), cislo, farma, pohlavie);
            dm().vykonaj(QStringLiteral("UPDATE RegZv SET PL1='%1', KodPKrvi='00' WHERE JCCEHZ='%2'").arg(pl1, cislo));
        };
        // Father 800 on farm 3. Mother 900 is the recorded one; 901 is on farm 3, 902 on farm 0
        // and 904 on farm 7. 903 is never registered.
        zviera(QStringLiteral("000000000800"), FarmaA, QStringLiteral("2"), QStringLiteral("ZV"));
        zviera(QStringLiteral("000000000900"), FarmaA, QStringLiteral("1"), QStringLiteral("SD"));
        zviera(QStringLiteral("000000000901"), FarmaA, QStringLiteral("1"), QStringLiteral("MS"));
        zviera(QStringLiteral("000000000902"), 0, QStringLiteral("1"), QStringLiteral("MS"));
        zviera(QStringLiteral("000000000904"), FarmaB, QStringLiteral("1"), QStringLiteral("MS"));
        zviera(Zle, FarmaA, QStringLiteral("2"), QStringLiteral("SD"));
        // A birth movement whose birth date, breeds and parents are then set by UPDATE, because
        // pohyb writes none of them.
        const int id = pohyb(QStringLiteral("01"), Zle);
        dm().vykonaj(QStringLiteral("UPDATE pohyby SET DatNar=DatUdal, PL1='SD', KodPKrvi='00', DruhProd='M', OtStat='SK', "
                                    "OtJCCEHZ='000000000800', MaStat='SK', MaJCCEHZ='000000000900' WHERE id_pohybu=%1")
                         .arg(id));
        TFormOpravaPrisunu &okno = otvor();
        zobraz(id);
        // The father's field is left first; its exit must succeed before the mother is changed.
        QVERIFY(okno.MaskEditOtecCisloExit());
        // Short numbers such as "901" are typed as a user would; the window resolves them on exit.
        okno.MaskEditMatkaCislo->setText(matka);
        if (odpoved != QMessageBox::NoButton)
            MessageService::pridajOdpoved(static_cast<QMessageBox::StandardButton>(odpoved));
        // The mother field's exit fails only when the question is answered No.
        QCOMPARE(okno.MaskEditMatkaCisloExit(), odpoved != QMessageBox::No);
        QCOMPARE(texty(), otazka.isEmpty() ? QStringList() : QStringList{otazka});
        const bool odvodene = plemeno1 == QLatin1String("*");
        QCOMPARE(okno.LabelvypocetPlemena->text(), odvodene ? QStringLiteral("Plemeno vypočítané podľa rodičov") : QString());
        if (!odvodene)
            QCOMPARE(okno.ComboBoxPlemeno1->hodnota().toString(), plemeno1);
        QCOMPARE(KlucZoznamu(okno.ComboBoxPodielKrvi), podielKrvi);
        // After a No the focus returns to the mother's number, and nothing is saved.
        if (odpoved == QMessageBox::No) {
            QCOMPARE(okno.focusWidget(), okno.MaskEditMatkaCislo);
            return;
        }

        // The save asks about a confirmed mother no more.
        MessageService::vymaz();
        okno.BitBtnUlozClick();
        QCOMPARE(texty(), QStringList{Zmeneny});
        // The same query is run on pohyby and on RegZv; both must hold exactly what the fields
        // show.
        const QString ulozene = QStringLiteral("SELECT CONCAT_WS('|', MaJCCEHZ, PL1, PL2, KodPKrvi) FROM %1 WHERE JCCEHZ='%2'");
        const QString vPoliach = QStringList{okno.MaskEditMatkaCislo->text(), KlucZoznamu(okno.ComboBoxPlemeno1),
                                             KlucZoznamu(okno.ComboBoxPlemeno2), podielKrvi}.join(u'|');
        QCOMPARE(hodnota(ulozene.arg(QStringLiteral("pohyby"), Zle)), vPoliach);
        QCOMPARE(hodnota(ulozene.arg(QStringLiteral("RegZv"), Zle)), vPoliach);
    }

    void cisloZvierataNaZiadnejFarmeVyplniPolia_data()
    {
        QTest::addColumn<bool>("ovce");
        QTest::newRow("sheep") << true;
        QTest::newRow("goats") << false;
    }

    // The right animal is on no farm: leaving its number shows what the register knows of it.
    void cisloZvierataNaZiadnejFarmeVyplniPolia()
    {
        QFETCH(bool, ovce);
        m_ovce = ovce;
        // A breed that differs per database, so both databases must copy RegZv's PL1 into the
        // form.
        const QString plemenoRegistra = m_ovce ? QStringLiteral("MS") : QStringLiteral("SA");
        // The right animal is registered on farm 0, and its register row is filled with distinct
        // values that the window must copy.
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), Spravne, 0, QStringLiteral("2"));
        dm().vykonaj(QStringLiteral("UPDATE RegZv SET LUC='77', PUC='78', PovZVStat='CZ', PovJCCEHZ='000000000333', "
                                    "DatNar='2024-05-06', PL1='%1', KodPKrvi='00', DruhProd='L', MaStat='SK', "
                                    "MaJCCEHZ='000000000901', OtStat='SK', OtJCCEHZ='000000000800' WHERE JCCEHZ='%2'")
                         .arg(plemenoRegistra, Spravne));
        const int id = zapis(prisun(QStringLiteral("21"), Zle));
        TFormOpravaPrisunu &okno = otvor();
        zobraz(id);
        // Typing "502" and leaving the field pads it to Spravne and fills the form from RegZv,
        // without asking anything.
        okno.MaskEditZvieraCislo->setText(QStringLiteral("502"));
        QVERIFY(okno.MaskEditZvieraCisloExit());
        QVERIFY(texty().isEmpty());
        const QStringList polia{okno.MaskEditZvieraCislo->text(),
                                okno.EditUsneCisloLave->text(),
                                okno.EditUsneCisloPrave->text(),
                                KlucZoznamu(okno.ComboBoxPovodnyStat),
                                okno.EditPovodneCislo->text(),
                                okno.DateTimePickerDatumNarodenia->datum().toString(Qt::ISODate),
                                KlucZoznamu(okno.ComboBoxPlemeno1),
                                KlucZoznamu(okno.ComboBoxDruhProd),
                                okno.MaskEditMatkaCislo->text(),
                                okno.MaskEditOtecCislo->text()};
        // Every copied field must match the register row set above.
        QCOMPARE(polia, (QStringList{Spravne, "77", "78", "CZ", "000000000333", "2024-05-06", plemenoRegistra, "L",
                                     "000000000901", "000000000800"}));

        okno.BitBtnUlozClick();
        QCOMPARE(texty(), QStringList{Zmeneny});
        // The saved movement takes the copied values under the corrected number.
        QCOMPARE(hodnota(QStringLiteral("SELECT CONCAT_WS('|', JCCEHZ, LUC, DatNar, PL1, DruhProd, MaJCCEHZ) FROM pohyby "
                                        "WHERE id_pohybu=%1").arg(id)),
                 QStringList({Spravne, "77", "2024-05-06", plemenoRegistra, "L", "000000000901"}).join(u'|'));
        // The register row of the right animal moves to farm 3 and keeps its register values.
        QCOMPARE(hodnota(QStringLiteral("SELECT CONCAT_WS('|', Farma_ID, LUC, PovJCCEHZ, PL1, DruhProd) FROM RegZv "
                                        "WHERE JCCEHZ='%1'").arg(Spravne)),
                 QStringList({"3", "77", "000000000333", plemenoRegistra, "L"}).join(u'|'));
        // The wrongly recorded animal is moved to farm 0.
        QCOMPARE(farmaZvierata(Zle), QStringLiteral("0"));
        QCOMPARE(RegisterPodlaPohybov::nezhody(dm()), QStringList());
    }

    // A "31" movement saved with nothing changed is still refused, because this code allows no
    // fields besides the event and the ear tag.
    void opravaPohlaviaSaNeuklada()
    {
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), Zle, FarmaA);
        const int id = pohyb(QStringLiteral("31"), Zle);
        const QStringList pred = registerFarmy();
        TFormOpravaPrisunu &okno = otvor();
        zobraz(id);
        okno.BitBtnUlozClick();
        QCOMPARE(texty(), QStringList{QStringLiteral(
                              "Pri pohybe Oprava pohlavia... sa nezadávajú iné údaje okrem udalosti a ušnej značky CEHZ !")});
        QCOMPARE(registerFarmy(), pred);
    }

    void hlasenyPrisun_data()
    {
        QTest::addColumn<bool>("zrusenie");
        QTest::newRow("save") << false;
        QTest::newRow("cancellation") << true;
    }

    void hlasenyPrisun()
    {
        QFETCH(bool, zrusenie);
        const int id = zapis(prisun(QStringLiteral("21"), Zle));
        // A HlasDo one day ahead marks the farm's arrivals as reported, which shows the red label
        // and triggers OtazkaHlaseny.
        dm().vykonaj(QStringLiteral("UPDATE FarlLic SET HlasDo = NOW() + INTERVAL 1 DAY WHERE Farma_ID=3"));
        const QStringList pred = registerFarmy();
        TFormOpravaPrisunu &okno = otvor();
        zobraz(id);
        QCOMPARE(okno.LabelUzHlasene->text(), QStringLiteral("Prísun už bol hlásený do CEHZ, nemali by ste robiť zmeny !"));
        QCOMPARE(okno.LabelUzHlasene->palette().color(QPalette::WindowText), QColor(Qt::red));
        // An ear tag change that must not reach RegZv until the reported question is answered Yes.
        okno.EditUsneCisloLave->setText(QStringLiteral("99"));
        // Cancellation: Yes to the cancellation question, then No to the reported question. Save:
        // No to the reported question alone.
        if (zrusenie) {
            MessageService::pridajOdpoved(QMessageBox::Yes);
            MessageService::pridajOdpoved(QMessageBox::No);
            okno.BitBtnZrusPrisunClick();
        } else {
            MessageService::pridajOdpoved(QMessageBox::No);
            okno.BitBtnUlozClick();
        }
        // Whichever path was taken, the last message is the reported question, with its title and
        // a warning icon.
        QCOMPARE(texty().last(), OtazkaHlaseny);
        QCOMPARE(MessageService::zobrazene().last().nadpis, QStringLiteral("Zmena už zapísaných prísunov "));
        QCOMPARE(MessageService::zobrazene().last().ikona, QMessageBox::Warning);
        QCOMPARE(registerFarmy(), pred);

        // Yes goes on with the change.
        MessageService::vymaz();
        MessageService::pridajOdpoved(QMessageBox::Yes);
        okno.BitBtnUlozClick();
        QCOMPARE(texty(), (QStringList{OtazkaHlaseny, Zmeneny}));
        QCOMPARE(hodnota(QStringLiteral("SELECT LUC FROM RegZv WHERE JCCEHZ='%1'").arg(Zle)), QStringLiteral("99"));
    }

    void zlyhanieVratiVsetko()
    {
        const int id = zapis(prisun(QStringLiteral("00"), Zle));
        // The trigger rejects any insert into RegZv, so the correction to an unregistered Spravne
        // fails when its register row is inserted.
        dm().vykonaj(QStringLiteral("CREATE TRIGGER zlyhaj_register BEFORE INSERT ON RegZv FOR EACH ROW "
                                    "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'register odmietnutý'"));
        const QStringList pred = registerFarmy();
        TFormOpravaPrisunu &okno = otvor();
        zobraz(id);
        okno.MaskEditZvieraCislo->setText(Spravne);
        okno.BitBtnUlozClick();
        QCOMPARE(texty().size(), 1);
        // The error is shown as one message starting with "Chyba: " and carrying the trigger's
        // text; the failing text is printed when the check fails.
        QVERIFY2(texty().first().startsWith(QStringLiteral("Chyba: ")) && texty().first().contains(QStringLiteral("register odmietnutý")),
                 qPrintable(texty().first()));
        // The recorded animal left the farm first; that is undone with the rest.
        QCOMPARE(farmaZvierata(Zle), QString::number(FarmaA));
        QCOMPARE(registerFarmy(), pred);
        // After the failure the form keeps the user's input, so it can be saved again.
        QCOMPARE(okno.MaskEditZvieraCislo->text(), Spravne);
    }

    void menuOtvoriOknoAZatvorenieObnoviStrom()
    {
        // Okna builds the whole set of windows on this database; the current farm is set to 7.
        Okna okna(dm());
        okna.aktualnaFarma.nastav(FarmaB, QStringLiteral("B00412"), {});
        QAction *prikaz = okna.hlavny->akcia(QStringLiteral("&Zmena už zapísaných prísunov"));
        QVERIFY(prikaz->isEnabled());
        bool modalne = false;
        // The single-shot timer fires inside the modal loop that trigger() starts. It records
        // modality, registers an animal on farm 7 while the window is open, and closes it with
        // Koniec.
        QTimer::singleShot(0, okna.opravaPrisunu.get(), [&] {
            modalne = okna.opravaPrisunu->isModal() && okna.opravaPrisunu->isVisible();
            TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), Zle, FarmaB);
            okna.opravaPrisunu->BitBtnKoniec->click();
        });
        // Returns only after the timer closes the modal window.
        prikaz->trigger();
        QVERIFY(modalne);
        QCOMPARE(okna.opravaPrisunu->AktualnaFarmaId, FarmaB);
        // Closing must refresh the main window's tree, so the animal added while the window was
        // open is found as "SK " followed by its number.
        QVERIFY(TFormHlavny::NajdiUzolVStrome(okna.hlavny->TreeViewZvierata, QStringLiteral("SK ") + Zle));
    }
};

// Creates the application and runs every private slot as a test, with init and cleanup around
// each; the moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestOpravaPrisunu)
#include "tst_opravaprisunu.moc"
