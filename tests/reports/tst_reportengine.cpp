/*
 * Tests the report engine, which fills named report layouts from named SQL data sets and renders
 * them as text or PDF. Most tests build a ReportEngine on the sheep or goat database from
 * TestDatabaza::modul. They bind the header data set to the irparhlav view and a list data set to
 * SQL built by DotazyFarmy or TDataModuleZostavy, set parameters, then call priprav, doPdf or
 * spusti. Failures are judged by the messages MessageService records, which init clears together
 * with the PDF a previous test left in the shared temporary folder. Other tests cover the
 * irparhlav header row, the formatting of single values by ObsahZostavy::textPola, the
 * print-settings dialog and the print preview.
 */
#include "browse/DotazyFarmy.h"
#include "core/MessageService.h"
#include "reports/NahladTlace.h"
#include "reports/ObsahZostavy.h"
#include "reports/OknoNastavenia.h"
#include "reports/ReportEngine.h"
#include "reports/TDataModuleZostavy.h"
#include "reports/ZostavaNaTlac.h"
#include "support/TestDatabaza.h"

#include <QComboBox>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QFileDialog>
#include <QToolBar>

#include <functional>

using TestDatabaza::jednaHodnota;

namespace {

// The header data set, bound in every engine to kHlavickaSql, supplies the farm and holder lines
// printed above each list.
const QString kHlavicka = QStringLiteral("RvDataSetConnectionHlavicka");
const QString kHlavickaSql = QStringLiteral("select * from irparhlav;");
// The farm the list filters ask for; naplnFarmu writes the same 3 as a literal.
const int kFarma = 3;

// The farm with Farma_ID 3 recorded in irpar, two animals and their rows there, and one
// animal with its movement on farm 7 that no list of farm 3 may show.
void naplnFarmu(TDataModuleHlavny &dm)
{
    // pohyby18por01 is emptied and gets one row for farm 3's number: the source of the register
    // report's "22.03.2021" and "narodenie na farme". Animal 102 carries the zero date 1899-12-30,
    // which must never print as "30.12.1899".
    TestDatabaza::vycistiRegister(dm);
    dm.vykonaj(QStringLiteral("TRUNCATE pohyby18por01"));
    dm.vykonaj(QStringLiteral("INSERT INTO irpar (IRPar_ID, CisFarmy) SELECT Farma_ID, CisFarmy FROM FarlLic WHERE Farma_ID=3"));
    dm.vykonaj(QStringLiteral(
        "INSERT INTO RegZv (Farma_ID, ZVStat, JCCEHZ, Pohlavie, DatNar, DatUh, PL1, KodPKrvi, DruhProd, MaStat, MaJCCEHZ, "
        "ET, Import, DatOznacenia) VALUES "
        "(3, 'SK', '000000000101', '1', '2021-03-15', NULL, 'SU', '10', 'M', 'SK', '000000000050', 1, 0, '2021-03-18'),"
        "(3, 'SK', '000000000102', '2', '1899-12-30', NULL, 'SU', '10', 'M', 'SK', '000000000050', 0, 1, NULL),"
        "(7, 'SK', '000000000999', '1', '2021-03-15', NULL, 'SU', '10', 'M', NULL, NULL, 0, 0, NULL)"));
    // Only animal 101 has a movement on farm 3, dated 20.03.2021, inside the March range of
    // sqlPohybov; farm 7's movement must stay out.
    dm.vykonaj(QStringLiteral(
        "INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal, Pohlavie, DruhProd, PL1) VALUES "
        "(3, 2, 'SK', '000000000101', '2021-03-20', '1', 'M', 'SU'),"
        "(7, 2, 'SK', '000000000999', '2021-03-21', '1', 'M', 'SU')"));
    // DatumEvid has a time of 10:15 that the register must not print; only its date, 22.03.2021,
    // should appear.
    dm.vykonaj(QStringLiteral(
        "INSERT INTO pohyby18por01 (CisFarmy, ZVStat, JCCEHZ, DatNar, PopisPohl, PL1, DruhProd, DatUdal, Poznamka, DatumEvid, "
        "Kod, Mastat, DatOznacenia) "
        "SELECT CisFarmy, 'SK', '000000000101', '2021-03-15', 'samica', 'SU', 'M', '2021-03-20', 'narodenie na farme', "
        "'2021-03-22 10:15:00', '02', 'SK', '2021-03-18' FROM FarlLic WHERE Farma_ID=3"));
}

QString sqlZvierat()
{
    DotazyFarmy::FilterZvierat filter;
    filter.farmaId = kFarma;
    return DotazyFarmy::ADOQueryZvierata(filter).vysledok();
}

// The type and date filters only act because vyberTyp and vyberDatumu are set; here they select
// arrivals "P" from 1 to 31 March 2021.
QString sqlPohybov()
{
    DotazyFarmy::FilterPohybov filter;
    filter.farmaId = kFarma;
    filter.typ = QStringLiteral("P");
    filter.vyberTyp = true;
    filter.datumOd = QDate(2021, 3, 1);
    filter.datumDo = QDate(2021, 3, 31);
    filter.vyberDatumu = true;
    return DotazyFarmy::ADOQueryPohyby(filter).vysledok();
}

QString sqlRegistra()
{
    // The register query is built with an empty argument list.
    return TDataModuleZostavy::ADOQueryRegister({}).vysledok();
}

// The cells of the table row that shows the animal, keyed by their column titles.
QHash<QString, QString> bunkyZvierata(const ObsahZostavy &obsah, const QString &cislo)
{
    // Takes the first row whose cells contain the number, maps each column title to the cell at
    // the same index and adds the text under the row as "pod riadkom"; the hash stays empty when
    // no row shows the animal.
    QHash<QString, QString> bunky;
    for (const RiadokTabulky &riadok : obsah.riadky) {
        if (!riadok.bunky.contains(cislo))
            continue;
        for (qsizetype s = 0; s < obsah.stlpce.size(); ++s)
            bunky.insert(obsah.stlpce.at(s).titulok, riadok.bunky.value(s));
        bunky.insert(QStringLiteral("pod riadkom"), riadok.podRiadkom);
        break;
    }
    return bunky;
}

// The text of a PDF file, page after page, pages separated by a form feed.
QString textPdf(const QString &subor)
{
    QProcess pdftotext;
    // Runs pdftotext with "-layout" and "-" as output, so the text is read from its standard
    // output; a failed run or one longer than 60 seconds yields an empty string.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), subor, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace

class TestReportEngine : public QObject
{
    Q_OBJECT

    QTemporaryDir m_priecinok;

    // The temporary folder lives as long as the test object, so every test function shares it.
    QString subor(const QString &meno) const { return m_priecinok.filePath(meno); }

    // Overwrites Zostavy.rav with the given text and returns its path, ready for nastavProjekt.
    QString zapisProjekt(const QString &obsah) const
    {
        const QString cesta = subor(QStringLiteral("Zostavy.rav"));
        QFile f(cesta);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(obsah.toUtf8());
        return cesta;
    }

private slots:
    void init()
    {
        MessageService::vymaz();
        // The PDF is removed so chybyZostavy can check that a failed run left none behind.
        QFile::remove(subor(QStringLiteral("zostava.pdf")));
    }

    void zostavyFarmy_data()
    {
        QTest::addColumn<bool>("ovce");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("spojenie");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("parametre");  // name, value, name, value ...
        QTest::addColumn<QString>("titulok");        // printed exactly once
        QTest::addColumn<QStringList>("ocakavane");
        QTest::addColumn<QStringList>("neocakavane");
        QTest::addColumn<QStringList>("bunky");      // "column title=text" in the row of animal 000000000101

        // The header lines expected for sheep farm 3.
        const QStringList hlavickaOviec{QStringLiteral("Farma: S45218 Salaš Pod Poľanou"),
            QStringLiteral("Adresa farmy: Záhradná 1204/3, 96212 Detva"),
            QStringLiteral("Držiteľ farmy: AGRO Podpoľanie s.r.o."), QStringLiteral("IČO: 36628123"),
            QStringLiteral("Adresa držiteľa: Štúrova 27, 96212 Detva")};
        // Farm 7, its animal and the zero date must stay out of every list.
        const QStringList cudzie{QStringLiteral("000000000999"), QStringLiteral("30.12.1899"), QStringLiteral("10:15")};

        // In animal 101's row, ET 1 must print as "áno", Import 0 as an empty cell and Pohlavie
        // '1' as samica; animal 102 supplies "samec".
        QTest::newRow("zvieratá") << true << "ReportZvierata" << "RvDataSetConnectionZvierata" << sqlZvierat()
            << QStringList{"pPohlavie", "všetky", "pRokNar", "všetky ročníky", "pMajitel", "bez výberu"}
            << "Zoznam oviec na farme"
            << hlavickaOviec + QStringList{"Pohlavie: všetky", "Rok narodenia: všetky ročníky",
                   "Majiteľ: bez výberu", "Ušná značka-číslo", "Donorka-číslo", "000000000101", "000000000102",
                   "15.03.2021", "samica", "samec", "M - mäso", "000000000050"}
            << cudzie + QStringList{"Individuálny register", "register oviec"}
            << QStringList{"Ľavé uš.č.=", "Pravé uš.č.=", "Matka-čislo=000000000050", "Embryotransfér=áno", "Import=",
                   "Dátum narodenia=15.03.2021", "Pohlavie=samica"};
        // Animal 102 has no movement, so it must be absent; Udal_ID 2 prints as "02 Narodenie
        // jahničky".
        QTest::newRow("pohyby") << true << "ReportPohyby" << "RvDataSetConnectionPohyby" << sqlPohybov()
            << QStringList{"pTyp", "prísun", "pDatPohybu", " od 01.03.2021 do 31.03.2021", "pKod", "bez výberu"}
            << "Prehľad pohybov oviec"
            << hlavickaOviec + QStringList{"Typ pohybu: prísun",
                   "Dátum pohybu: od 01.03.2021 do 31.03.2021", "Udalosť: bez výberu", "Popis udalosti",
                   "000000000101", "02 Narodenie jahničky", "20.03.2021", "samica"}
            << cudzie + QStringList{"000000000102", "Individuálny register", "register oviec"}
            << QStringList{"Popis udalosti=02 Narodenie jahničky", "Dátum udalosti=20.03.2021", "Pohlavie=samica"};
        // Raw column names such as DatOznacenia must not leak into the text. "Matka-štát=SK" with
        // an empty "Matka-číslo" follows the pohyby18por01 row, which sets Mastat but no mother
        // number, although RegZv gives 101 the mother 000000000050.
        QTest::newRow("register oviec") << true << "ReportRegister" << "RvDataSetRegister" << sqlRegistra()
            << QStringList{} << "Individuálny register oviec"
            << hlavickaOviec + QStringList{"Prísun-poznámka", "000000000101", "15.03.2021", "20.03.2021", "22.03.2021",
                   "narodenie na farme", "M - mäso", "Dátum označenia zvieraťa: 18.03.2021"}
            << cudzie + QStringList{"DatOznacenia", "DatumEvid", "MaStat", "riadok"}
            << QStringList{"Riadok=1", "Matka-štát=SK", "Matka-číslo=", "Dátum zápisu=22.03.2021",
                   "pod riadkom=Dátum označenia zvieraťa: 18.03.2021"};
        // In the goat database farm 3 is held by a person without IČO, so neither "IČO" nor the
        // word "oviec" may appear anywhere.
        QTest::newRow("register kôz, držiteľ bez IČO") << false << "ReportRegister" << "RvDataSetRegister" << sqlRegistra()
            << QStringList{} << "Individuálny register kôz"
            << QStringList{"Farma: L21537 Kozia farma Pod Magurou", "Držiteľ farmy: MVDr. Katarína Ondrejková PhD.",
                   "000000000101", "22.03.2021"}
            << cudzie + QStringList{"oviec", "IČO"}
            << QStringList{"Riadok=1", "Dátum zápisu=22.03.2021"};
    }

    // Each row prepares the report once as text, checks the title, the expected and forbidden
    // texts and animal 101's cells, then renders the same report to PDF.
    void zostavyFarmy()
    {
        QFETCH(bool, ovce);
        QFETCH(QString, report);
        QFETCH(QString, spojenie);
        QFETCH(QString, sql);
        QFETCH(QStringList, parametre);
        QFETCH(QString, titulok);
        QFETCH(QStringList, ocakavane);
        QFETCH(QStringList, neocakavane);
        QFETCH(QStringList, bunky);

        TDataModuleHlavny &dm = TestDatabaza::modul(ovce);
        naplnFarmu(dm);
        ReportEngine engine(dm);
        engine.nastavDataSet(kHlavicka, kHlavickaSql);
        engine.nastavDataSet(spojenie, sql);
        // Parameters come as name-value pairs; a trailing name without a value is skipped because
        // i + 1 must stay below the size.
        for (qsizetype i = 0; i + 1 < parametre.size(); i += 2)
            engine.nastavParameter(parametre.at(i), parametre.at(i + 1));

        const auto zostava = engine.priprav(report);
        // When preparation fails, the first displayed message is shown as the reason.
        QVERIFY2(zostava, qPrintable(MessageService::zobrazene().value(0).text));
        const QString text = zostava->text();
        QCOMPARE(zostava->obsah().titulok, titulok);
        QCOMPARE(text.count(titulok), 1);
        for (const QString &o : ocakavane)
            QVERIFY2(text.contains(o), qPrintable(o));
        for (const QString &n : neocakavane)
            QVERIFY2(!text.contains(n), qPrintable(n));
        const QHash<QString, QString> riadok = bunkyZvierata(zostava->obsah(), QStringLiteral("000000000101"));
        for (const QString &b : bunky) {
            // The split is at the first "=" only: "Matka-čislo=000000000050" checks column
            // "Matka-čislo" for "000000000050", and "Import=" demands an empty cell.
            const QString stlpec = b.section(u'=', 0, 0);
            QVERIFY2(riadok.contains(stlpec), qPrintable(stlpec));
            QCOMPARE(riadok.value(stlpec), b.section(u'=', 1));
        }

        const QString pdf = subor(QStringLiteral("zostava.pdf"));
        QVERIFY(engine.doPdf(report, pdf));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A real PDF starts with "%PDF-"; the 5000-byte floor rejects a file that is nearly empty.
        QVERIFY(f.read(5) == "%PDF-");
        QVERIFY(f.size() > 5000);
        QVERIFY(MessageService::zobrazene().isEmpty());
    }

    // 300 animals numbered 700000000000 to 700000000299 replace the register, enough for at least
    // three pages, each of which must repeat the header, the title, a column title, the print date
    // and "Strana i z n".
    void dlhyZoznamMaHlavickuNaKazdejStrane()
    {
        TDataModuleHlavny &dm = TestDatabaza::modul();
        naplnFarmu(dm);
        dm.vykonaj(QStringLiteral("DELETE FROM RegZv"));
        const int pocet = 300;
        QStringList hodnoty;
        for (int i = 0; i < pocet; ++i)
            hodnoty << QStringLiteral("(3, 'SK', '%1', '1', '2020-05-01')").arg(700000000000LL + i);
        dm.vykonaj(QStringLiteral("INSERT INTO RegZv (Farma_ID, ZVStat, JCCEHZ, Pohlavie, DatNar) VALUES ") + hodnoty.join(u','));

        ReportEngine engine(dm);
        engine.nastavDataSet(kHlavicka, kHlavickaSql);
        engine.nastavDataSet(QStringLiteral("RvDataSetConnectionZvierata"), sqlZvierat());
        const QString pdf = subor(QStringLiteral("zostava.pdf"));
        QVERIFY(engine.doPdf(QStringLiteral("ReportZvierata"), pdf));

        QStringList strany = textPdf(pdf).split(u'\f');
        // A trailing empty piece after the last form feed is dropped so it is not counted as a
        // page.
        if (strany.constLast().trimmed().isEmpty())
            strany.removeLast();
        QVERIFY2(strany.size() >= 3, qPrintable(QString::number(strany.size())));
        const QString dnes = QStringLiteral("Dátum tlače: ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        for (int i = 0; i < strany.size(); ++i) {
            const QString &strana = strany.at(i);
            for (const QString &o : {QStringLiteral("S45218 Salaš Pod Poľanou"), QStringLiteral("AGRO Podpoľanie s.r.o."),
                                     QStringLiteral("Zoznam oviec na farme"), QStringLiteral("Donorka-číslo"), dnes,
                                     QStringLiteral("Strana %1 z %2").arg(i + 1).arg(strany.size())})
                QVERIFY2(strana.contains(o), qPrintable(QStringLiteral("strana %1: %2").arg(i + 1).arg(o)));
        }
        // Every animal once: no row lost or doubled at a page break.
        const QString vsetko = strany.join(u'\n');
        // All numbers have 12 digits, so none is contained in another and a count of exactly 1
        // shows each row printed once.
        for (int i = 0; i < pocet; ++i)
            QCOMPARE(vsetko.count(QString::number(700000000000LL + i)), 1);
    }

    void chybyZostavy_data()
    {
        QTest::addColumn<QString>("projekt");   // file text; "-" no file; empty: the shipped project
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("sqlZvierat");
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<bool>("ajSpusti");     // fails before any window, so spusti may try it too
        QTest::addColumn<QStringList>("ocakavane");

        // A one-column project template: %1 is the data set's name, %2 the field.
        const QString jednoPole = QStringLiteral(
            "<projekt><zostava meno=\"ReportZvierata\"><tabulka spojenie=\"%1\">"
            "<stlpec pole=\"%2\" titulok=\"Štát\"/></tabulka></zostava></projekt>");
        const QString zviera = QStringLiteral("SELECT 'SK' AS ZVStat");
        // With the default project left in place, an unknown report name must be reported together
        // with the project's path.
        QTest::newRow("zostava chýba") << QString() << "ReportNeznamy" << zviera << "zostava.pdf" << true
                                       << QStringList{"ReportNeznamy", "{projekt}"};
        // The project path points to Zostavy.rav, which chybyZostavy removes first, so no file
        // exists there.
        QTest::newRow("súbor chýba") << "-" << "ReportZvierata" << zviera << "zostava.pdf" << true
                                     << QStringList{"{projekt}"};
        QTest::newRow("súbor poškodený") << "<projekt><zostava meno=\"ReportZvierata\">" << "ReportZvierata" << zviera
                                         << "zostava.pdf" << true << QStringList{"{projekt}"};
        QTest::newRow("iný koreň") << "<zostavy/>" << "ReportZvierata" << zviera << "zostava.pdf" << true
                                   << QStringList{"{projekt}"};
        QTest::newRow("zlá orientácia") << "<projekt><zostava meno=\"ReportZvierata\" orientacia=\"bokom\"/></projekt>"
                                        << "ReportZvierata" << zviera << "zostava.pdf" << true
                                        << QStringList{"{projekt}", "bokom"};
        QTest::newRow("stĺpec bez titulku")
            << "<projekt><zostava meno=\"ReportZvierata\"><tabulka spojenie=\"RvDataSetConnectionZvierata\">"
               "<stlpec pole=\"ZVStat\"/></tabulka></zostava></projekt>"
            << "ReportZvierata" << zviera << "zostava.pdf" << true << QStringList{"{projekt}", "titulok"};
        // These rows fail only once data is read, so only doPdf is tried.
        QTest::newRow("pole pod riadkom chýba")
            << "<projekt><zostava meno=\"ReportZvierata\"><tabulka spojenie=\"RvDataSetConnectionZvierata\" "
               "podriadkom=\"DatOznaceniaSPopisom\"><stlpec pole=\"ZVStat\" titulok=\"Štát\"/></tabulka></zostava></projekt>"
            << "ReportZvierata" << zviera << "zostava.pdf" << false << QStringList{"ReportZvierata", "DatOznaceniaSPopisom"};
        QTest::newRow("údaje nepripravené") << jednoPole.arg("RvDataSetConnectionIne", "ZVStat") << "ReportZvierata"
                                            << zviera << "zostava.pdf" << false
                                            << QStringList{"ReportZvierata", "RvDataSetConnectionIne"};
        QTest::newRow("pole chýba") << jednoPole.arg("RvDataSetConnectionZvierata", "NeznamePole") << "ReportZvierata"
                                    << zviera << "zostava.pdf" << false << QStringList{"ReportZvierata", "NeznamePole"};
        // An SQL error from the bound data set must reach the message with the table's name.
        QTest::newRow("chyba databázy") << QString() << "ReportZvierata" << "SELECT * FROM neznama_tabulka" << "zostava.pdf"
                                        << false << QStringList{"neznama_tabulka"};
        // Refused as soon as the reader gets there, whatever follows.
        QTest::newRow("hlboké vnorenie") << QStringLiteral("<projekt>") + QStringLiteral("<a>").repeated(300000)
                                         << "ReportZvierata" << zviera << "zostava.pdf" << true
                                         << QStringList{"{projekt}", "riadok 1, stĺpec ", "vnorené"};
        // 200000 empty elements, each on its own line, must be refused for their count, with the
        // position of the error given.
        QTest::newRow("priveľa prvkov") << QStringLiteral("<projekt>\n") + QStringLiteral("<b/>\n").repeated(200000)
                                        << "ReportZvierata" << zviera << "zostava.pdf" << true
                                        << QStringList{"{projekt}", "prvkov", "stĺpec "};
        const QString sirka = QStringLiteral(
            "<projekt><zostava meno=\"ReportZvierata\" %1><tabulka spojenie=\"RvDataSetConnectionZvierata\">"
            "<stlpec pole=\"ZVStat\" titulok=\"Štát\" %2/></tabulka></zostava></projekt>");
        // Each width that is not a number, not finite, zero, negative or as large as 1e300 must be
        // refused with the attribute quoted as written, e.g. sirka="-5".
        for (const char *hodnota : {"nan", "inf", "-inf", "1e300", "0", "-5", "desať"}) {
            const QString atribut = QStringLiteral("sirka=\"%1\"").arg(QString::fromUtf8(hodnota));
            QTest::addRow("šírka %s", hodnota) << sirka.arg(QString(), atribut) << "ReportZvierata" << zviera << "zostava.pdf"
                                               << true << QStringList{"{projekt}", atribut};
        }
        // Font sizes are refused the same way; 500 shows that there is an upper limit.
        for (const char *hodnota : {"NaN", "INF", "1e300", "500"}) {
            const QString atribut = QStringLiteral("pismo=\"%1\"").arg(QString::fromUtf8(hodnota));
            QTest::addRow("písmo %s", hodnota) << sirka.arg(atribut, QString()) << "ReportZvierata" << zviera << "zostava.pdf"
                                               << true << QStringList{"{projekt}", atribut};
        }
        // The folder "chyba" does not exist in the temporary folder, so writing fails and the
        // message must give the full PDF path.
        QTest::newRow("pdf sa nedá zapísať") << jednoPole.arg("RvDataSetConnectionZvierata", "ZVStat") << "ReportZvierata"
                                             << zviera << "chyba/zostava.pdf" << false << QStringList{"{pdf}"};
    }

    void chybyZostavy()
    {
        QFETCH(QString, projekt);
        QFETCH(QString, report);
        QFETCH(QString, sqlZvierat);
        QFETCH(QString, pdf);
        QFETCH(bool, ajSpusti);
        QFETCH(QStringList, ocakavane);

        TDataModuleHlavny &dm = TestDatabaza::modul();
        ReportEngine engine(dm);
        // A project left by an earlier row is removed so the "-" row really points to a missing
        // file.
        QFile::remove(subor(QStringLiteral("Zostavy.rav")));
        if (projekt == QLatin1String("-"))
            engine.nastavProjekt(subor(QStringLiteral("Zostavy.rav")));
        else if (!projekt.isEmpty())
            engine.nastavProjekt(zapisProjekt(projekt));
        engine.nastavDataSet(kHlavicka, kHlavickaSql);
        engine.nastavDataSet(QStringLiteral("RvDataSetConnectionZvierata"), sqlZvierat);
        const QString cestaPdf = subor(pdf);
        // Placeholders are filled only after nastavProjekt, so {projekt} is the path the engine
        // will actually use, the default one when no project is set.
        for (QString &o : ocakavane)
            o.replace(QStringLiteral("{projekt}"), engine.projekt()).replace(QStringLiteral("{pdf}"), cestaPdf);

        // Each way must fail with exactly one critical message and leave no PDF; spusti gets no
        // parent window.
        QList<std::function<bool()>> sposoby{[&] { return engine.doPdf(report, cestaPdf); }};
        if (ajSpusti)
            sposoby << [&] { return engine.spusti(report, nullptr); };
        for (const auto &sposob : sposoby) {
            MessageService::vymaz();
            QVERIFY(!sposob());
            QCOMPARE(MessageService::zobrazene().size(), 1);
            const Sprava sprava = MessageService::zobrazene().constFirst();
            QCOMPARE(sprava.ikona, QMessageBox::Critical);
            for (const QString &o : std::as_const(ocakavane))
                QVERIFY2(sprava.text.contains(o), qPrintable(sprava.text + QStringLiteral(" / ") + o));
            QVERIFY(!QFile::exists(cestaPdf));
        }
    }

    void irparhlav_data()
    {
        QTest::addColumn<bool>("ovce");
        QTest::addColumn<int>("farma");
        // Text for UPDATE ... SET, applied to this farm's row inside the transaction.
        QTest::addColumn<QString>("uprava");  // applied to the farm's row before reading
        QTest::addColumn<QString>("drzitel");
        QTest::addColumn<QString>("ico");
        QTest::addColumn<QString>("adresaFarmy");

        QTest::newRow("ovce, firma") << true << 3 << QString() << "AGRO Podpoľanie s.r.o." << "36628123"
                                     << "Záhradná 1204/3, 96212 Detva";
        QTest::newRow("ovce, osoba") << true << 7 << QString() << "Ing. Peter Mráz PhD." << ""
                                     << "Priemyselná 2181/4, 96212 Detva";
        // Empty or blank parts of the name and address must leave no stray spaces or commas:
        // "Peter Mráz" and "96212 Detva".
        QTest::newRow("prázdne časti mien a adresy") << true << 7
            << "DTitulPred='', DTiltulZa=NULL, DFirma='  ', Ulica='', PCislo=NULL"
            << "Peter Mráz" << "" << "96212 Detva";
        QTest::newRow("IČO z medzier") << true << 3 << "DrICO='   '" << "AGRO Podpoľanie s.r.o." << ""
                                       << "Záhradná 1204/3, 96212 Detva";
        QTest::newRow("kozy, osoba") << false << 3 << QString() << "MVDr. Katarína Ondrejková PhD." << ""
                                     << "Pod lesom 412, 02712 Liesek";
    }

    void irparhlav()
    {
        QFETCH(bool, ovce);
        QFETCH(int, farma);
        QFETCH(QString, uprava);
        QFETCH(QString, drzitel);
        QFETCH(QString, ico);
        QFETCH(QString, adresaFarmy);

        TDataModuleHlavny &dm = TestDatabaza::modul(ovce);
        TestDatabaza::vycistiRegister(dm);
        QCOMPARE(jednaHodnota(dm, QStringLiteral("SELECT COUNT(*) FROM irparhlav")), QStringLiteral("0"));

        // The update and the irpar row are rolled back after reading, so FarlLic is left unchanged
        // for later tests.
        dm.vykonaj(QStringLiteral("START TRANSACTION"));
        if (!uprava.isEmpty())
            dm.vykonaj(QStringLiteral("UPDATE FarlLic SET %1 WHERE Farma_ID=%2").arg(uprava).arg(farma));
        dm.vykonaj(QStringLiteral("INSERT INTO irpar (IRPar_ID, CisFarmy) SELECT Farma_ID, CisFarmy FROM FarlLic WHERE Farma_ID=%1").arg(farma));
        QSqlQuery q = dm.dotaz(kHlavickaSql);
        QVERIFY(q.next());
        const QSqlRecord r = q.record();
        // The view must yield exactly one row for the single irpar row.
        QVERIFY(!q.next());
        dm.vykonaj(QStringLiteral("ROLLBACK"));

        // The number is compared after the rollback; no update touches CisFarmy, so FarlLic still
        // holds the value the view read.
        QCOMPARE(r.value("CisFarmy").toString(),
                 jednaHodnota(dm, QStringLiteral("SELECT CisFarmy FROM FarlLic WHERE Farma_ID=%1").arg(farma)));
        QCOMPARE(r.value("Drzitel").toString(), drzitel);
        QCOMPARE(r.value("DrICO").toString(), ico);
        QCOMPARE(r.value("AdresaFarmy").toString(), adresaFarmy);
    }

    void textPola_data()
    {
        QTest::addColumn<QVariant>("hodnota");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("priznak");
        QTest::addColumn<QString>("text");

        // Dates print as dd.MM.yyyy, including a date-time and the text "2021-03-05"; 1899-12-30,
        // an invalid date and NULL print empty. A flag column prints "áno" for 1 or "1" and
        // nothing for 0 or NULL.
        const QString datum = QStringLiteral("dd.MM.yyyy");
        QTest::newRow("dátum") << QVariant(QDate(2021, 3, 5)) << datum << false << "05.03.2021";
        QTest::newRow("dátum a čas") << QVariant(QDateTime(QDate(2021, 3, 5), QTime(10, 15))) << datum << false << "05.03.2021";
        QTest::newRow("dátum ako text") << QVariant(QStringLiteral("2021-03-05")) << datum << false << "05.03.2021";
        QTest::newRow("PrazdnyDatum") << QVariant(QDate(1899, 12, 30)) << datum << false << "";
        QTest::newRow("nulový dátum") << QVariant(QDate()) << datum << false << "";
        QTest::newRow("NULL") << QVariant(QMetaType(QMetaType::QDate)) << datum << false << "";
        // Without a format a date still prints as 05.03.2021.
        QTest::newRow("dátum bez formátu") << QVariant(QDate(2021, 3, 5)) << QString() << false << "05.03.2021";
        QTest::newRow("text") << QVariant(QStringLiteral(" SK")) << QString() << false << " SK";
        QTest::newRow("číslo") << QVariant(42) << QString() << false << "42";
        QTest::newRow("príznak 1") << QVariant(1) << QString() << true << "áno";
        QTest::newRow("príznak 0") << QVariant(0) << QString() << true << "";
        QTest::newRow("príznak NULL") << QVariant(QMetaType(QMetaType::Int)) << QString() << true << "";
        QTest::newRow("príznak ako text") << QVariant(QStringLiteral("1")) << QString() << true << "áno";
    }

    void textPola()
    {
        QFETCH(QVariant, hodnota);
        QFETCH(QString, format);
        QFETCH(bool, priznak);
        QFETCH(QString, text);
        StlpecZostavy stlpec;
        stlpec.formatDatumu = format;
        stlpec.priznak = priznak;
        QCOMPARE(ObsahZostavy::textPola(hodnota, stlpec), text);
    }

    void nastaveniaZapisuVolbyDoTlaciarne()
    {
        // Accepting the dialog must write the chosen orientation and number of copies into the
        // printer it was given.
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(ZostavaNaTlac::rozvrhnutieStrany(QPageLayout::Portrait));
        OknoNastavenia okno(printer);
        QCOMPARE(okno.windowTitle(), QStringLiteral("Nastavenia"));
        QVERIFY(okno.RadioButtonNaVysku->isChecked());
        okno.RadioButtonNaSirku->setChecked(true);
        okno.SpinBoxKopie->setValue(3);
        okno.accept();
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(printer.copyCount(), 3);
        QCOMPARE(okno.result(), int(QDialog::Accepted));
    }

    void nahladStrankujeZostavuAPonukaPdf()
    {
        ObsahZostavy obsah;
        obsah.titulok = QStringLiteral("Zoznam zvierat na farme");
        StlpecZostavy cislo;
        cislo.pole = cislo.titulok = QStringLiteral("JCCEHZ");
        obsah.stlpce << cislo;
        // 300 one-cell rows make a list longer than one page.
        for (int i = 0; i < 300; ++i)
            obsah.riadky << RiadokTabulky{{QString::number(700000000000LL + i)}, {}};
        const ZostavaNaTlac zostava(obsah);
        const QString pdf = subor(QStringLiteral("zostava.pdf"));
        QVERIFY(zostava.doPdf(pdf, ZostavaNaTlac::rozvrhnutieStrany(QPageLayout::Portrait)));
        // The preview must show as many pages as the PDF's text has form feeds, and more than one.
        const qsizetype stranPdf = textPdf(pdf).count(u'\f');

        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(ZostavaNaTlac::rozvrhnutieStrany(QPageLayout::Portrait));
        const QString vystup = subor(QStringLiteral("Vystup"));
        NahladTlace nahlad(printer, zostava, vystup);
        nahlad.show();
        auto *strany = nahlad.findChild<QPrintPreviewWidget *>();
        QVERIFY(strany);
        // Retries until the preview has laid out its pages.
        QTRY_COMPARE(strany->pageCount(), int(stranPdf));
        QVERIFY(stranPdf > 1);
        QCOMPARE(nahlad.windowTitle(), QStringLiteral("Náhľad tlače"));
        QVERIFY(nahlad.findChild<QToolBar *>()->actions().contains(nahlad.ActionUlozPdf));

        // The PDF is offered in the species' output folder, under the list's title.
        QString priecinok;
        QString navrh;
        // The zero-delay timer fires once the save dialog is running modally; it records the
        // offered folder and file and rejects the dialog, so triggering the action returns without
        // writing anything.
        QTimer::singleShot(0, &nahlad, [&] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                priecinok = dialog->directory().absolutePath();
                navrh = dialog->selectedFiles().value(0);
                dialog->reject();
            }
        });
        nahlad.ActionUlozPdf->trigger();
        // The offered folder is the output path handed to NahladTlace, and the file name is the
        // list's title with ".pdf".
        QCOMPARE(priecinok, QDir(vystup).absolutePath());
        QCOMPARE(QFileInfo(navrh).fileName(), QStringLiteral("Zoznam zvierat na farme.pdf"));
    }
};

QTEST_MAIN(TestReportEngine)
#include "tst_reportengine.moc"
