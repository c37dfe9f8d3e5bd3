/*
 * Checks how printed reports are laid out on A4. The data-driven test fills a test database of
 * either species with farm 3, using values about as wide as they get, and prepares the relocation,
 * temporary-farm and report-of-changes documents. It binds every data set the layouts may name,
 * has ReportEngine build each shipped report and typesets it with TabulkaNaTlac on a QPrinter
 * page. It then measures every title, value and sub-row against its column and the page. The other
 * tests check ZalomenieTextu line breaking, how columns share the width, and how a word wider than
 * its column is shrunk.
 */
#include "browse/DotazyFarmy.h"
#include "core/MessageService.h"
#include "reports/DokladDocasnejFarmy.h"
#include "reports/HlasenieZmien.h"
#include "reports/PremiestnenieZvierat.h"
#include "reports/PrikazyHlasenia.h"
#include "reports/ReportEngine.h"
#include "reports/TDataModuleZostavy.h"
#include "reports/TabulkaNaTlac.h"
#include "reports/ZalomenieTextu.h"
#include "reports/ZostavaNaTlac.h"
#include "support/TestDatabaza.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPrinter>
#include <QTest>

namespace {

// Equals the DatUdal of both Udal_ID 19 rows, so the relocation document prepared for this day
// takes in both animals.
const QDate DenPresunu(2022, 5, 10);
// Equals the DatUdal of the Udal_ID 24 and 25 rows, the young animals sent to the temporary farm.
const QDate DenDocasnejFarmy(2023, 6, 20);
// Equals their POCisFarmy, so ADOQueryPremDF with this number selects those two rows.
const QString CisloKupujuceho = QStringLiteral("000012");

// Farm 3 recorded in irpar with animals, movements and register lines whose values are as
// wide as they come in practice: 12-digit ear tags, dates, two-letter codes, the longest
// event description, notes with diacritics. Every column of every list gets a value.
void naplnTypickuFarmu(TDataModuleHlavny &dm)
{
    // Each data row of the test fills the same species module again, so the register is cleared
    // before any insert.
    TestDatabaza::vycistiRegister(dm);
    // Farm 3 must already exist in FarlLic; otherwise the SELECT inserts nothing and irpar stays
    // empty.
    dm.vykonaj(QStringLiteral("INSERT INTO irpar (IRPar_ID, CisFarmy) SELECT Farma_ID, CisFarmy FROM FarlLic WHERE Farma_ID=3"));
    // Three animals: the first fills every column, the Hungarian one has NULLs and empty strings,
    // and the third is filled only in part.
    dm.vykonaj(QStringLiteral(
        "INSERT INTO RegZv (Farma_ID, ZVStat, JCCEHZ, LUC, PUC, Pohlavie, DatNar, DatUh, PL1, PL2, PL3, PL4, KodPKrvi, "
        "DruhProd, OtStat, OtJCCEHZ, MaStat, MaJCCEHZ, ET, Import, PovZVStat, PovJCCEHZ, DonorStat, DonorJCCEHZ, "
        "DatOznacenia) VALUES "
        "(3, 'SK', '703412345678', 'A1234', 'B5678', '1', '2021-03-15', '2024-11-30', 'SU', 'ZO', 'LC', 'TX', '14', 'P', "
        "'SK', '700000000050', 'SK', '700000000051', 1, 0, 'AT', '040123456789', 'SK', '700000000052', '2021-03-20'),"
        "(3, 'HU', '348000000123', NULL, NULL, '2', '2020-12-31', NULL, 'SU', NULL, NULL, NULL, '00', 'K', "
        "'HU', '348000000001', 'SK', '700000000051', 0, 1, '', '', '', '', NULL),"
        "(3, 'SK', '703412345680', NULL, NULL, '1', '2022-01-09', NULL, 'ZO', 'SU', NULL, NULL, '04', 'L', "
        "'SK', '700000000050', 'SK', '700000000053', 0, 0, '', '', '', '', '2022-01-12')"));
    // Birth, purchase, sale and a code-13 movement, with descriptions that carry diacritics and
    // commas to test word breaking.
    dm.vykonaj(QStringLiteral(
        "INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal, POCisFarmy, PoStat, Poznamka, Pohlavie, DruhProd, "
        "PL1, PL2, PL3, PL4, KodPKrvi, MaStat, MaJCCEHZ, OtStat, OtJCCEHZ, PovStat, PovCEHZ, DatumEvid) VALUES "
        "(3, 2, 'SK', '703412345678', '2021-03-15', NULL, NULL, 'narodenie na farme', '1', 'P', 'SU', 'ZO', 'LC', 'TX', "
        "'14', 'SK', '700000000051', 'SK', '700000000050', 'AT', '040123456789', '2021-03-22 10:15:00'),"
        "(3, 18, 'HU', '348000000123', '2021-04-01', 'B00412', 'SK', 'kúpa od chovateľa', '2', 'K', 'SU', NULL, NULL, "
        "NULL, '00', 'SK', '700000000051', 'HU', '348000000001', NULL, NULL, '2021-04-02 08:00:00'),"
        "(3, 19, 'HU', '348000000123', '2022-05-10', 'B00412', 'SK', 'predaj Ďurišovi, Ľupča', '2', 'K', 'SU', NULL, "
        "NULL, NULL, '00', 'SK', '700000000051', 'HU', '348000000001', NULL, NULL, '2022-05-10 09:00:00'),"
        "(3, 13, 'SK', '703412345678', '2022-06-01', NULL, NULL, NULL, '1', 'P', 'SU', 'ZO', 'LC', 'TX', '14', 'SK', "
        "'700000000051', 'SK', '700000000050', NULL, NULL, '2022-06-01 09:00:00')"));
    // A second animal of the relocation day, dead at the slaughterhouse, and two young animals
    // to a temporary farm ("71"/"72" or "73"/"74": Udal_ID 24 and 25 in both species).
    dm.vykonaj(QStringLiteral(
        "INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal, DatUh, POCisFarmy, Poznamka, Pohlavie, "
        "DatumEvid) VALUES "
        "(3, 19, 'SK', '703412345680', '2022-05-10', '2022-05-10', 'B00412', 'premiestnenie', '1', '2022-05-10 09:05:00'),"
        "(3, 24, 'HU', '348000000123', '2023-06-20', NULL, '000012', 'dočasná farma', '2', '2023-06-20 07:30:00'),"
        "(3, 25, 'SK', '703412345680', '2023-06-20', NULL, '000012', 'dočasná farma', '1', '2023-06-20 07:31:00')"));
    // Called last, once every row of RegZv and pohyby is in.
    TDataModuleZostavy::ObnovRegister(dm);
}

// The working tables of the report of changes, the relocation document and the temporary-farm
// document, prepared as their windows prepare them.
void pripravDoklady(TDataModuleHlavny &dm)
{
    // The farm number is read from the database rather than written out, so it always matches what
    // irpar copied from FarlLic.
    const QString cisFarmy = TestDatabaza::jednaHodnota(dm, QStringLiteral("SELECT CisFarmy FROM FarlLic WHERE Farma_ID=3"));
    HlasenieZmien hlasenie(dm);
    hlasenie.otvor(cisFarmy);
    // The period runs from 2000 to the current moment, so every movement date of the fixture (2021
    // to 2023) falls inside it.
    hlasenie.priprav({0, QDateTime(QDate(2000, 1, 1), QTime()), QDateTime::currentDateTime(), {}, false, false});
    PremiestnenieZvierat presun(dm);
    presun.nastavFarmu(cisFarmy);
    // The relocation from farm 3 on DenPresunu goes to B00412, the POCisFarmy of both sale rows.
    presun.priprav({3, DenPresunu, QStringLiteral("B00412"), {}, false, QStringLiteral("S45300"),
                    QStringLiteral("SK-T1-00417"), QStringLiteral("Ján Hrivnák - preprava zvierat"), QStringLiteral("ZV482BC")});
    // zapisKupujuceho returns SQL commands that are run in order. The buyer's long hyphenated name
    // and address fill the temporary-farm document's header fields.
    for (const SqlPrikaz &prikaz : DokladDocasnejFarmy::zapisKupujuceho(
             {cisFarmy, QStringLiteral("Ľudmila"), QStringLiteral("Šťastná-Kováčová"), QStringLiteral("Ing."),
              QStringLiteral("EA123456"), QStringLiteral("715223/1234"), QStringLiteral("Banská Bystrica"),
              QStringLiteral("Námestie SNP"), QStringLiteral("1234/56"), QStringLiteral("97401")}))
        dm.vykonaj(prikaz);
}

// Builds the animal-list query for farm 3 the same way DotazyFarmy builds it for its windows.
QString sqlZvierat()
{
    DotazyFarmy::FilterZvierat filter;
    filter.farmaId = 3;
    return DotazyFarmy::ADOQueryZvierata(filter).vysledok();
}

QString sqlPohybov()
{
    DotazyFarmy::FilterPohybov filter;
    filter.farmaId = 3;
    return DotazyFarmy::ADOQueryPohyby(filter).vysledok();
}

// Only the point size and boldness differ from the application font, and these two are all that
// chybaBunky compares.
QFont pismoVelkosti(qreal velkost, bool tucne = false)
{
    QFont pismo = QGuiApplication::font();
    pismo.setPointSizeF(velkost);
    pismo.setBold(tucne);
    return pismo;
}

// The paint device the lists are typeset for and the width of its page.
struct Papier
{
    // Widths are measured on this device at its high resolution, so column widths and font metrics
    // share one unit.
    QPrinter printer{QPrinter::HighResolution};
    qreal sirka = 0;

    explicit Papier(QPageLayout::Orientation orientacia)
    {
        printer.setPageLayout(ZostavaNaTlac::rozvrhnutieStrany(orientacia));
        // The width of the paintable rectangle (the page without its margins), in printer pixels.
        sirka = printer.pageLayout().paintRectPixels(printer.resolution()).width();
    }
};

} // namespace

// Qt Test runs the private slots in order, and runs each _data slot's rows through the slot of the
// same name.
class TestRozlozenieZostav : public QObject
{
    Q_OBJECT

    // What is wrong with a text set in a cell: a word wider than the cell, a font other
    // than the layout's, or lines that are not the text's words in order. Empty when fine.
    static QString chybaBunky(const TabulkaNaTlac::Bunka &bunka, const QString &text, const QFont &pismo,
                              qreal sirka, QPaintDevice &zariadenie)
    {
        // Bound to the printer so its widths are in the same pixels as the table's column widths.
        const QFontMetricsF metriky(pismo, &zariadenie);
        // Whole words are checked first, so a word that cannot fit is reported before any font or
        // break problem.
        for (const QString &slovo : ZalomenieTextu::slova(text))
            if (metriky.horizontalAdvance(slovo) > sirka)
                return QStringLiteral("slovo \"%1\" je širšie ako stĺpec").arg(slovo);
        if (bunka.pismo.pointSizeF() != pismo.pointSizeF() || bunka.pismo.bold() != pismo.bold())
            return QStringLiteral("\"%1\" má písmo %2 pt").arg(text).arg(bunka.pismo.pointSizeF());
        // Joining the lines with single spaces must give the simplified text. For example, "  02
        // Narodenie  " must come out as "02 Narodenie". A word split across lines, or lines in the
        // wrong order, fails here.
        if (bunka.riadky.join(u' ') != text.simplified())
            return QStringLiteral("\"%1\" je zalomený na \"%2\"").arg(text, bunka.riadky.join(u'|'));
        // Reached only once the cell's font matches the expected one, so these metrics measure the
        // lines as they will print.
        for (const QString &riadok : bunka.riadky)
            if (metriky.horizontalAdvance(riadok) > sirka)
                return QStringLiteral("riadok \"%1\" je širší ako stĺpec").arg(riadok);
        return {};
    }

private slots:
    // Runs before every data row, so the first message read after a failed priprav belongs to this
    // row.
    void init() { MessageService::vymaz(); }

    void kazdyTextSaZmestiDoStlpca_data()
    {
        QTest::addColumn<bool>("ovce");
        QTest::addColumn<QString>("report");

        // Twelve rows, six reports for each species, named for example "ovce ReportPohyby".
        for (const bool ovce : {true, false})
            for (const char *report :
                 {"ReportZvierata", "ReportPohyby", "ReportRegister", "ReportHlasenia", "ReportPresuny", "ReportDvor"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(ovce ? "ovce" : "kozy", report))) << ovce << report;
    }

    // The shipped layouts on A4 with typical values: every title and every value fits its
    // column at the layout's font, broken only between words, and the table fits the page
    // in the layout's orientation.
    void kazdyTextSaZmestiDoStlpca()
    {
        QFETCH(bool, ovce);
        QFETCH(QString, report);

        TDataModuleHlavny &dm = TestDatabaza::modul(ovce);
        naplnTypickuFarmu(dm);
        pripravDoklady(dm);
        ReportEngine engine(dm);
        // All eight data sets are bound whichever report the row prepares, so each layout finds
        // the connections it names.
        engine.nastavDataSet(QStringLiteral("RvDataSetConnectionHlavicka"), QStringLiteral("select * from irparhlav;"));
        engine.nastavDataSet(QStringLiteral("RvDataSetConnectionZvierata"), sqlZvierat());
        engine.nastavDataSet(QStringLiteral("RvDataSetConnectionPohyby"), sqlPohybov());
        engine.nastavDataSet(QStringLiteral("RvDataSetRegister"), TDataModuleZostavy::ADOQueryRegister({}).vysledok());
        engine.nastavDataSet(QStringLiteral("RvDataSetConnectionHlasenia"), PrikazyHlasenia::ADOQueryHlasenieSql);
        engine.nastavDataSet(QStringLiteral("RvDataSetConnectionPresun"), PrikazyPremiestnenia::ADOQueryPresunSql);
        engine.nastavDataSet(QStringLiteral("RvDataSetConnectionDvor"), DokladDocasnejFarmy::ADOQueryDvorSql);
        engine.nastavDataSet(QStringLiteral("RvDataSetConnectionPremDocF"),
                             DokladDocasnejFarmy::ADOQueryPremDF(false, 3, DenDocasnejFarmy, CisloKupujuceho).vysledok());
        const auto zostava = engine.priprav(report);
        // An empty result means preparing failed; the first shown message explains why.
        QVERIFY2(zostava, qPrintable(MessageService::zobrazene().value(0).text));
        const ObsahZostavy &obsah = zostava->obsah();
        QVERIFY(obsah.riadky.size() >= 2);

        Papier papier(obsah.orientacia);
        const auto tabulka = zostava->tabulka(papier.printer, papier.sirka);
        const QFont pismo = pismoVelkosti(obsah.velkostPisma);
        const QFont tucne = pismoVelkosti(obsah.velkostPisma, true);
        // The typeset table must have exactly one column per layout column.
        QCOMPARE(tabulka->pocetStlpcov(), obsah.stlpce.size());
        qreal spolu = 0;
        for (qsizetype s = 0; s < obsah.stlpce.size(); ++s) {
            const QString &titulok = obsah.stlpce.at(s).titulok;
            // Text is checked against sirkaTextu, the width for text in the column, while
            // sirkaStlpca, the whole column, is summed against the page.
            const qreal sirka = tabulka->sirkaTextu(s);
            spolu += tabulka->sirkaStlpca(s);
            // Titles are set in bold at the layout's size and values in the regular face, so each
            // is checked with its own font.
            const QString chyba = chybaBunky(tabulka->titulok(s), titulok, tucne, sirka, papier.printer);
            QVERIFY2(chyba.isEmpty(), qPrintable(titulok + QStringLiteral(": ") + chyba));
            bool maHodnotu = false;
            for (const RiadokTabulky &riadok : obsah.riadky) {
                const QString &text = riadok.bunky.at(s);
                // Whitespace alone does not count as a value.
                maHodnotu = maHodnotu || !text.trimmed().isEmpty();
                const QString chyba = chybaBunky(tabulka->bunka(s, text), text, pismo, sirka, papier.printer);
                QVERIFY2(chyba.isEmpty(), qPrintable(titulok + QStringLiteral(": ") + chyba));
            }
            // A column the fixture leaves empty would prove nothing.
            QVERIFY2(maHodnotu, qPrintable(titulok));
        }
        // One pixel of slack absorbs rounding in the sum of the column widths.
        QVERIFY2(spolu <= papier.sirka + 1, qPrintable(QStringLiteral("%1 > %2").arg(spolu).arg(papier.sirka)));
        for (const RiadokTabulky &riadok : obsah.riadky) {
            // The sub-row text runs across the full page width rather than one column, so it is
            // measured against papier.sirka.
            const QString chyba = chybaBunky(tabulka->podRiadkom(riadok.podRiadkom), riadok.podRiadkom, pismo,
                                             papier.sirka, papier.printer);
            QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
        }
    }

    void zalomenie_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("miera");  // the line is as wide as this text
        QTest::addColumn<QStringList>("riadky");

        QTest::newRow("zmestí sa celý") << "Dátum narodenia" << "Dátum narodenia" << QStringList{"Dátum narodenia"};
        QTest::newRow("láme sa pri medzere") << "Dátum narodenia" << "narodenia" << QStringList{"Dátum", "narodenia"};
        QTest::newRow("slová sa spájajú, kým sa zmestia") << "Kód podielu krvi" << "Kód podielu"
                                                          << QStringList{"Kód podielu", "krvi"};
        // The measure is narrower than this single word, yet the word stays whole and runs over
        // the width.
        QTest::newRow("dlhé slovo ostáva celé") << "Pôv.uš.značka-číslo" << "Pôv.uš." << QStringList{"Pôv.uš.značka-číslo"};
        QTest::newRow("dlhé slovo na vlastnom riadku") << "K - kombinov." << "K -"
                                                       << QStringList{"K -", "kombinov."};
        // A 12-digit ear tag has no spaces, so it is never divided.
        QTest::newRow("číslo sa nedelí") << "703412345678" << "7034" << QStringList{"703412345678"};
        QTest::newRow("medzery na okrajoch a viacnásobné") << "  02   Narodenie  " << "02 Narodenie"
                                                           << QStringList{"02 Narodenie"};
        // Text of spaces alone gives no lines at all, not one empty line.
        QTest::newRow("prázdny text") << " " << "SK" << QStringList{};
    }

    void zalomenie()
    {
        QFETCH(QString, text);
        QFETCH(QString, miera);
        QFETCH(QStringList, riadky);
        Papier papier(QPageLayout::Landscape);
        const QFontMetricsF metriky(pismoVelkosti(6), &papier.printer);
        // The limit is the advance of miera at 6 pt on the printer. For "Dátum narodenia" measured
        // against "narodenia", the whole text is too wide, so it breaks at the space.
        QCOMPARE(ZalomenieTextu::riadky(text, metriky, metriky.horizontalAdvance(miera)), riadky);
    }

    void sirkyStlpcov_data()
    {
        QTest::addColumn<QList<int>>("podiely");
        QTest::addColumn<QStringList>("texty");    // the widest text of each column
        QTest::addColumn<QStringList>("sirky");    // "slovo": just its widest word; "podiel": its share of the rest

        // Both texts are narrow, so both columns share the whole width 1:3 and get a quarter and
        // three quarters of it.
        QTest::newRow("podľa podielov") << QList<int>{1, 3} << QStringList{"SK", "SK"}
                                        << QStringList{"podiel", "podiel"};
        // A 1% share is narrower than a 12-digit tag or a date, so the outer columns get their
        // word width and the middle column gets everything left.
        QTest::newRow("malý podiel dostane, čo potrebuje")
            << QList<int>{1, 98, 1} << QStringList{"703412345678", "SK", "15.03.2021"}
            << QStringList{"slovo", "podiel", "slovo"};
        // Column 0 takes its word width, and columns 1 and 2 split the rest 50:25, that is 2:1.
        QTest::newRow("podiely po odčítaní potrieb") << QList<int>{1, 50, 25} << QStringList{"703412345678", "SK", "SK"}
                                                     << QStringList{"slovo", "podiel", "podiel"};
    }

    // Each column at least fits its widest word; the rest of the width goes by the shares.
    void sirkyStlpcov()
    {
        QFETCH(QList<int>, podiely);
        QFETCH(QStringList, texty);
        QFETCH(QStringList, sirky);

        Papier papier(QPageLayout::Portrait);
        const QFont pismo = pismoVelkosti(8);
        QList<StlpecZostavy> stlpce;
        RiadokTabulky riadok;
        for (qsizetype s = 0; s < podiely.size(); ++s) {
            StlpecZostavy stlpec;
            stlpec.titulok = QStringLiteral("Š");
            stlpec.sirka = podiely.at(s);
            stlpce << stlpec;
            riadok.bunky << texty.at(s);
        }
        // A third of the page keeps the small shares below the widths of the ear tag and the date.
        const qreal sirka = papier.sirka / 3;
        const TabulkaNaTlac tabulka(stlpce, {riadok}, pismo, papier.printer, sirka);

        const QFontMetricsF metriky(pismo, &papier.printer);
        qreal zvysok = sirka;
        int podielyZvysku = 0;
        for (qsizetype s = 0; s < stlpce.size(); ++s) {
            QVERIFY(metriky.horizontalAdvance(texty.at(s)) <= tabulka.sirkaTextu(s));
            if (sirky.at(s) == QLatin1String("slovo")) {
                // A column held at its word gets exactly that word's advance as its text width,
                // nothing more.
                QCOMPARE(tabulka.sirkaTextu(s), metriky.horizontalAdvance(texty.at(s)));
                // The whole column, not just its text, is taken from the width left for the shared
                // columns.
                zvysok -= tabulka.sirkaStlpca(s);
            } else {
                podielyZvysku += podiely.at(s);
            }
        }
        for (qsizetype s = 0; s < stlpce.size(); ++s)
            if (sirky.at(s) == QLatin1String("podiel"))
                QCOMPARE(qRound(tabulka.sirkaStlpca(s)), qRound(zvysok * podiely.at(s) / podielyZvysku));
    }

    // When even the widest words do not fit the page, a word is set smaller, never broken.
    void slovoSirsieAkoStlpecSaZmensi()
    {
        Papier papier(QPageLayout::Portrait);
        const QFont pismo = pismoVelkosti(8);
        const QFontMetricsF metriky(pismo, &papier.printer);
        StlpecZostavy stlpec;
        stlpec.titulok = QStringLiteral("Ušná značka-číslo");
        const QString cislo = QStringLiteral("703412345678");
        // Half the ear tag's width at 8 pt, so even the widest word cannot fit the page.
        const qreal sirka = metriky.horizontalAdvance(cislo) / 2;
        const TabulkaNaTlac tabulka({stlpec}, {RiadokTabulky{{cislo}, {}}}, pismo, papier.printer, sirka);

        // The column keeps exactly the given width and is not widened to fit the word.
        QCOMPARE(tabulka.sirkaStlpca(0), sirka);
        for (const TabulkaNaTlac::Bunka &bunka : {tabulka.bunka(0, cislo), tabulka.titulok(0)}) {
            QVERIFY(bunka.pismo.pointSizeF() < pismo.pointSizeF());
            // The font shrinks, but to more than a quarter of the layout's size.
            QVERIFY(bunka.pismo.pointSizeF() > pismo.pointSizeF() / 4);
            const QFontMetricsF zmensene(bunka.pismo, &papier.printer);
            for (const QString &riadok : bunka.riadky)
                QVERIFY2(zmensene.horizontalAdvance(riadok) <= tabulka.sirkaTextu(0), qPrintable(riadok));
        }
        // The ear tag stays on one line in the smaller font. The title may wrap, but its words
        // keep their order.
        QCOMPARE(tabulka.bunka(0, cislo).riadky, QStringList{cislo});
        QCOMPARE(tabulka.titulok(0).riadky.join(u' '), stlpec.titulok);
    }
};

// QTEST_MAIN creates the application object before any test runs, which QGuiApplication::font and
// QPrinter need.
QTEST_MAIN(TestRozlozenieZostav)
#include "tst_rozlozeniezostav.moc"
