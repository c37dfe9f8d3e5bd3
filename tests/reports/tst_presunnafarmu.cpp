// The relocation round trip: three animals of farm A leave by a departure "00" to farm B, the
// relocation document writes the receiving farm's file, the import reads every animal back
// as the register holds it, and a second installation whose own farm is B takes them in.
// The files are kept as fixtures of the import.
#include "arrivals/ImportZvierat.h"
#include "arrivals/ImportZvieratCitanie.h"
#include "core/AktualnaFarma.h"
#include "departures/UlozenieOdsunu.h"
#include "reports/TFormPremiestnenie.h"
#include "support/DruhaInstalacia.h"
#include "support/RegisterPodlaPohybov.h"
#include "support/Spravy.h"
#include "support/TestDatabaza.h"
#include "widgets/PoleDatumu.h"
#include "widgets/VyberFarmy.h"
#include "widgets/VyberMajitela.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using TestDatabaza::jednaHodnota;

namespace {

// Farma_ID of farm A in the test database; the SQL in zaregistruj and pripravFarmuA writes the
// literal 3, so changing this value means changing those literals too.
constexpr int kFarmaA = 3;
// Farm B's number: it is the departure's POCisFarmy, is typed as the relocation's destination, is
// part of the file name and becomes the CisFarmy of B's own installation.
const QString kFarmaB = QStringLiteral("A14065");
// The date of both the departure and the relocation; the literals "2026.03.05" in the file name
// and "2026-03-05" in the import checks must change with it.
const QDate kDen(2026, 3, 5);
// The receiving owner's IČO: the departure's OVlastnik, typed into the form, part of the file name
// and expected back as CIEL_ICO.
const QString kIco = QStringLiteral("00001234");
// Farm B's own id in its installation, other than A's, so that the arrivals must look it up.
constexpr int kFarmaBId = 12;

// A farm picker that returns no farm for any call, so the relocation form works only with the farm
// number typed into it.
class BezVyberu : public VyberFarmy
{
public:
    std::optional<VybranaFarma> VyberFarmu(QWidget *) override { return std::nullopt; }
};

// Farm B's installation has no owners, so the import never opens the picker.
class BezMajitela : public VyberMajitela
{
public:
    std::optional<QString> VyberIcoMajitela(QWidget *) override { return std::nullopt; }
};

// The test never hard-codes A's number, so the expected file name and the import messages follow
// whatever FarlLic holds for Farma_ID 3.
QString cisloFarmyA(TDataModuleHlavny &dm)
{
    return jednaHodnota(dm, QStringLiteral("SELECT CisFarmy FROM FarlLic WHERE Farma_ID = %1").arg(kFarmaA));
}

// Breeds, blood share, parents, donor and production type of each animal differ.
void zaregistruj(TDataModuleHlavny &dm)
{
    // Sorted by JCCEHZ the order is 348000000123 (HU, all four breeds, empty parent strings), then
    // 703412345601 (no donor, PL2 to PL4 NULL), then 703412345602 (foreign father, donor); every
    // later comparison walks animals in that order.
    dm.vykonaj(QStringLiteral(
        "INSERT INTO RegZv (Farma_ID, ZVStat, JCCEHZ, DatNar, Pohlavie, PL1, PL2, PL3, PL4, KodPKrvi, DruhProd, "
        "MaStat, MaJCCEHZ, OtStat, OtJCCEHZ, DonorStat, DonorJCCEHZ) VALUES "
        "(3, 'SK', '703412345601', '2025-11-02', '1', 'SU', NULL, NULL, NULL, '00', 'M', 'SK', '703412300001', "
        "'SK', '703412300002', '', ''),"
        "(3, 'SK', '703412345602', '2025-11-20', '2', 'ZO', 'SU', NULL, NULL, '02', 'K', 'SK', '703412300003', "
        "'AT', '040123456789', 'SK', '703412300004'),"
        "(3, 'HU', '348000000123', '2024-05-31', '1', 'SU', 'ZO', 'LC', 'TX', '12', 'P', '', '', '', '', '', '')"));
}

// Rows of a query, one text per row.
QStringList riadky(TDataModuleHlavny &dm, const QString &sql)
{
    // Collects column 0 of each row as text, in the query's order; a query with no rows gives an
    // empty list.
    QStringList vysledok;
    QSqlQuery q = dm.dotaz(sql);
    while (q.next())
        vysledok << q.value(0).toString();
    return vysledok;
}

QStringList polozky(TDataModuleHlavny &dm)
{
    // Items as "state number", e.g. "SK 703412345601"; pripravFarmuA leaves only farm A's three
    // animals in RegZv, so the departure takes all of them.
    return riadky(dm, QStringLiteral("SELECT CONCAT(ZVStat, ' ', JCCEHZ) FROM RegZv ORDER BY JCCEHZ"));
}

void odsun(TDataModuleHlavny &dm, bool ovce)
{
    // Event code "00" must exist in the loaded list, since the looked-up event is dereferenced;
    // its Udal_ID is copied into the departure row so the row and the event agree.
    UdajeOdsunu u;
    u.farmaId = kFarmaA;
    u.aktualnaCisFarmy = cisloFarmyA(dm);
    u.ovce = ovce;
    u.udalost = *ZoznamUdalostiOdsunu::nacitaj(dm).podlaKodu(QStringLiteral("00"));
    u.odsun.Udal_ID = u.udalost.udalId;
    u.odsun.DatUdal = kDen;
    u.odsun.POCisFarmy = kFarmaB;
    u.odsun.OVlastnik = kIco;
    UlozenieOdsunu(dm, u, ZoznamUdalostiOdsunu::nacitaj(dm)).uloz(polozky(dm));
}

// What the relocation carries of each animal; a breed the register leaves NULL travels as an empty code.
QStringList udajeZvierat(TDataModuleHlavny &dm)
{
    // Each column is wrapped in IFNULL so a NULL breed or parent compares equal to the empty code
    // the receiving installation stores, e.g. PL3 of 703412345601 reads as ''.
    QStringList stlpce;
    for (const char *stlpec : {"ZVStat", "JCCEHZ", "DatNar", "Pohlavie", "PL1", "PL2", "PL3", "PL4", "KodPKrvi", "MaStat",
                               "MaJCCEHZ", "OtStat", "OtJCCEHZ", "DonorStat", "DonorJCCEHZ", "DruhProd"})
        stlpce << QStringLiteral("IFNULL(%1, '')").arg(QLatin1String(stlpec));
    // One "|"-joined row per animal, e.g. "SK|703412345601|2025-11-02|1|SU|||..."; the first two
    // sections, state and number, are reused to build the expected arrival movements.
    return riadky(dm, QStringLiteral("SELECT CONCAT_WS('|', %1) FROM RegZv ORDER BY JCCEHZ").arg(stlpce.join(u',')));
}

QString text(const QSqlRecord &r, const char *pole)
{
    // Dates are printed as yyyy-MM-dd because the imported DatNar is compared as that text; every
    // other type goes through plain toString.
    const QVariant hodnota = r.value(QLatin1String(pole));
    return hodnota.typeId() == QMetaType::QDate ? hodnota.toDate().toString(QStringLiteral("yyyy-MM-dd"))
                                                : hodnota.toString();
}

} // namespace

// Every data row runs once against the sheep database and once against the goat database chosen by
// TestDatabaza::modul.
class TestPresunNaFarmu : public QObject
{
    Q_OBJECT

    // Farm A's installation with the three animals on A and nothing else in its register.
    static void pripravFarmuA(TDataModuleHlavny &dm)
    {
        // The movement tables are emptied as well, so the departure and the relocation file hold
        // nothing from earlier runs; the irpar row is copied from FarlLic for farm 3.
        TestDatabaza::vycistiRegister(dm);
        for (const char *tabulka : {"presun", "pohybypom", "pohyby09por01"})
            dm.vykonaj(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabulka)));
        dm.vykonaj(QStringLiteral("INSERT INTO irpar (IRPar_ID, CisFarmy) SELECT Farma_ID, CisFarmy FROM FarlLic WHERE Farma_ID = 3"));
        zaregistruj(dm);
    }

    // The departure "00" of the three animals to B and the receiving farm's file the relocation
    // document writes for it: the path where it should be.
    static QString zapisSuborPreFarmuB(TDataModuleHlavny &dm, bool ovce)
    {
        // The departure must be saved before the form is opened, since the relocation file is
        // built from it; the path returned is, e.g., "<folder>/E <A's number> A14065_00001234
        // 2026.03.05_OV_.xml" for sheep, with KO for goats.
        odsun(dm, ovce);
        const QString cisFarmy = cisloFarmyA(dm);
        AktualnaFarma farma;
        farma.nastav(kFarmaA, cisFarmy, {});
        BezVyberu vyberFarmy;
        TFormPremiestnenie okno(dm, farma, vyberFarmy);
        okno.DateTimePickerDatumPrem->nastavDatum(kDen);
        okno.MaskEditFarmaKam->setText(kFarmaB);
        okno.MaskEditICO->setText(kIco);
        okno.show();
        // After OK, only the departure export stays checked, so the output click is asked for the
        // receiving farm's file alone, without the printed report or the electronic form.
        QTest::mouseClick(okno.BitBtnOK, Qt::LeftButton);
        okno.CheckBoxZostava->setChecked(false);
        okno.CheckBoxElForma->setChecked(false);
        okno.CheckBoxExportOdsun->setChecked(true);
        QTest::mouseClick(okno.BitBtnVystup, Qt::LeftButton);
        const QString druh = ovce ? QStringLiteral("OV") : QStringLiteral("KO");
        return okno.priecinokPreFarmu()
            + QStringLiteral("/E %1 %2_%3 2026.03.05_%4_.xml").arg(cisFarmy, kFarmaB, kIco, druh);
    }

private slots:
    // Messages are scripted for the whole run; init clears them so texty() holds only what the
    // current test produced.
    void initTestCase() { MessageService::nastavSkriptovane(true); }

    void init() { MessageService::vymaz(); }

    void suborPreFarmuSaNaimportuje_data()
    {
        QTest::addColumn<bool>("ovce");
        QTest::addColumn<QString>("fixtura");
        // Each species has its own fixture, which the import tests read as well.
        QTest::newRow("ovce") << true << "premiestnenie-ovce.xml";
        QTest::newRow("kozy") << false << "premiestnenie-kozy.xml";
    }

    // Three stages on one file: the written text must equal the fixture, the reader must accept it
    // as complete, and each animal it yields must match the register row at the same position in
    // JCCEHZ order.
    void suborPreFarmuSaNaimportuje()
    {
        QFETCH(bool, ovce);
        QFETCH(QString, fixtura);
        TDataModuleHlavny &dm = TestDatabaza::modul(ovce);
        pripravFarmuA(dm);
        const QString cisFarmy = cisloFarmyA(dm);
        const QString subor = zapisSuborPreFarmuB(dm, ovce);
        // On failure the shown messages are printed, joined by "|", to explain why no file was
        // written.
        QVERIFY2(QFile::exists(subor), qPrintable(texty().join(u'|')));
        QFile zapisany(subor);
        QVERIFY(zapisany.open(QIODevice::ReadOnly));
        // QFINDTESTDATA resolves the fixture relative to this test's sources, in the import tests'
        // data folder.
        QFile ocakavany(QFINDTESTDATA(QStringLiteral("../arrivals/data/import/") + fixtura));
        QVERIFY(ocakavany.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(zapisany.readAll()), QString::fromUtf8(ocakavany.readAll()));

        const std::optional<DokumentImportu> dokument = CitanieImportu::precitaj(subor, ovce);
        QVERIFY(dokument);
        QCOMPARE(int(dokument->stav), int(StavDokumentu::Uplny));
        QCOMPARE(dokument->ZDROJ_REG_CISLO, cisFarmy);
        QCOMPARE(dokument->CIEL_REG_CISLO, kFarmaB);
        QCOMPARE(dokument->CIEL_ICO.value_or(QString()), kIco);
        QCOMPARE(dokument->DATUM, QStringLiteral("2026-03-05"));
        QCOMPARE(dokument->pocetPrijatych(), 3);

        // Breeds are compared through CitanieImportu::kodPlemena, so a register value and the
        // imported code agree even where the register stores NULL or text the reader would
        // convert.
        QSqlQuery reg = dm.dotaz(QStringLiteral("SELECT * FROM RegZv ORDER BY JCCEHZ"));
        for (const ZvieraImportu &z : dokument->zvierata) {
            QVERIFY(reg.next());
            const QSqlRecord r = reg.record();
            QCOMPARE(QStringList({z.ZVStat, z.JCCEHZ, z.DatNar, z.Pohlavie, z.PL1, z.PL2, z.PL3, z.PL4, z.KodPKrvi,
                                  z.MaStat, z.MaJCCEHZ, z.OtStat, z.OtJCCEHZ, z.DonorStat, z.DonorJCCEHZ, z.DruhProdukcie}),
                     QStringList({text(r, "ZVStat"), text(r, "JCCEHZ"), text(r, "DatNar"), text(r, "Pohlavie"),
                                  CitanieImportu::kodPlemena(text(r, "PL1")), CitanieImportu::kodPlemena(text(r, "PL2")),
                                  CitanieImportu::kodPlemena(text(r, "PL3")), CitanieImportu::kodPlemena(text(r, "PL4")),
                                  text(r, "KodPKrvi"), text(r, "MaStat"), text(r, "MaJCCEHZ"), text(r, "OtStat"),
                                  text(r, "OtJCCEHZ"), text(r, "DonorStat"), text(r, "DonorJCCEHZ"), text(r, "DruhProd")}));
        }
        // No register row may be left once all the document's animals are consumed, so the
        // document cannot carry fewer animals than the register.
        QVERIFY(!reg.next());
    }

    void druhaInstalaciaPrijmeZvierata_data()
    {
        QTest::addColumn<bool>("ovce");
        QTest::newRow("ovce") << true;
        QTest::newRow("kozy") << false;
    }

    // The animals' data is taken before the departure is saved and must reappear unchanged in B's
    // register after the import.
    void druhaInstalaciaPrijmeZvierata()
    {
        QFETCH(bool, ovce);
        TDataModuleHlavny &dm = TestDatabaza::modul(ovce);
        pripravFarmuA(dm);
        const QStringList odoslane = udajeZvierat(dm);
        QCOMPARE(odoslane.size(), 3);
        const QString cisFarmy = cisloFarmyA(dm);
        const QString subor = zapisSuborPreFarmuB(dm, ovce);
        QVERIFY2(QFile::exists(subor), qPrintable(texty().join(u'|')));

        // A fresh installation of farm B: B is its only own farm, its register is empty.
        DruhaInstalacia instalaciaB(ovce, QStringLiteral("zolvan_farma_b"));
        TDataModuleHlavny &dmB = instalaciaB.dm();
        // Every farm of the second installation is replaced by B alone, with Farma_ID 12 rather
        // than A's 3, so the imported rows must get B's id by lookup.
        dmB.vykonaj(QStringLiteral("DELETE FROM FarlLic"));
        SqlPrikaz farmaB(QStringLiteral("INSERT INTO FarlLic (Farma_ID, CisFarmy, Nazov) VALUES (:pId, :pCis, :pNazov)"));
        farmaB.nastav(QStringLiteral("pId"), kFarmaBId);
        farmaB.nastav(QStringLiteral("pCis"), kFarmaB);
        farmaB.nastav(QStringLiteral("pNazov"), QStringLiteral("Farma B"));
        dmB.vykonaj(farmaB);
        QCOMPARE(jednaHodnota(dmB, QStringLiteral("SELECT COUNT(*) FROM RegZv")), QStringLiteral("0"));

        QWidget okno;
        auto *panel = new QWidget(&okno);
        auto *ProgressBarImport = new QProgressBar(panel);
        BezMajitela vyberMajitela;
        // Messages are cleared just before importuj, so texty() lists only the import's three
        // messages in order: the question, the success report and the production-type notice.
        ImportZvierat import(dmB, vyberMajitela, &okno, panel, ProgressBarImport);
        MessageService::vymaz();
        import.importuj(subor);
        QCOMPARE(texty(), QStringList({
            QStringLiteral("V importovanom súbore je prísun z farmy %1 na farmu %2 počet prisúvaných zvierat 3. "
                           "Môžem urobiť prísun ? ").arg(cisFarmy, kFarmaB),
            QStringLiteral("Import zvierat zo súboru od registrovaného chovateľa z farmy \"%1\" na tunajšiu farmu \"%2\" "
                           "prebehol v poriadku. \n\rPočet naimportovaných zvierat: 3.").arg(cisFarmy, kFarmaB),
            QStringLiteral("Zobrazím prehľad počtu prisunutých zvierat podľa druhu produkcie.\n\r\n\r"
                           "Ak budete chcieť zmeniť druh produkcie, stlačte tlačidlo Zmena druhu produkcie.")}));

        QCOMPARE(udajeZvierat(dmB), odoslane);
        // Every imported animal sits on Farma_ID 12, never on the 3 it had in A's installation.
        QCOMPARE(riadky(dmB, QStringLiteral("SELECT DISTINCT Farma_ID FROM RegZv")), QStringList{QString::number(kFarmaBId)});
        QStringList prisuny;
        // One arrival per animal is expected, e.g. "SK|703412345601|12|00|P|2026-03-05|<A's
        // number>": event code 00 of type P on B's id, on the departure date, from farm A.
        for (const QString &zviera : odoslane)
            prisuny << zviera.section(u'|', 0, 1) + QStringLiteral("|%1|00|P|2026-03-05|%2").arg(kFarmaBId).arg(cisFarmy);
        QCOMPARE(riadky(dmB, QStringLiteral("SELECT CONCAT_WS('|', p.ZVStat, p.JCCEHZ, p.Farma_ID, k.Kod, k.Typ, p.DatUdal, "
                                            "p.POCisFarmy) FROM pohyby p JOIN kodudal k ON k.Udal_ID = p.Udal_ID "
                                            "ORDER BY p.JCCEHZ")),
                 prisuny);
        // No mismatch may remain between B's register and what its movements imply.
        QCOMPARE(RegisterPodlaPohybov::nezhody(dmB), QStringList());
    }
};

QTEST_MAIN(TestPresunNaFarmu)
#include "tst_presunnafarmu.moc"
