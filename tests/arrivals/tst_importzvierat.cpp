/*
 * Drives ImportZvierat end to end against a test database: each row copies an XML fixture into a
 * named folder, queues the message box answers and the owner picker's result, runs importuj, then
 * compares the shown messages, the RegZv rows and the pohyby rows with the expected ones. priprav
 * must run first in every test, since it points dm() at a module, reseeds the register and builds
 * a fresh importer whose overview hook only records that it was called. The folder copy matters
 * because the path can decide the species of a file that does not name it. A second test drives
 * the file dialog through ImportzXML1Click. A third feeds seeded random mutations of every fixture
 * to CitanieImportu and the importer and requires that a refused file changes no table.
 */
#include "arrivals/ImportZvierat.h"
#include "arrivals/ImportZvieratCitanie.h"
#include "core/Cesty.h"
#include "core/MessageService.h"
#include "support/Spravy.h"
#include "support/TestDatabaza.h"
#include "widgets/VyberMajitela.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

using TestDatabaza::jednaHodnota;

namespace {

// The owners picker as the holder answers it.
struct VyberMajitelaTestu : VyberMajitela
{
    // The reply the picker gives; std::nullopt stands for closing it with nothing chosen.
    std::optional<QString> ico;
    // Ignores the parent widget and returns whatever the current row stored.
    std::optional<QString> VyberIcoMajitela(QWidget *) override { return ico; }
};

// The first arg call fills %1 and %2 with the two farms and the second fills the remaining %3 with
// the count, e.g. ("A10001", "S45218", 2) names both farms and then 2.
QString otazkaPrisunu(const QString &z, const QString &c, int n)
{
    return QStringLiteral("V importovanom súbore je prísun z farmy %1 na farmu %2 počet prisúvaných zvierat %3. "
                          "Môžem urobiť prísun ? ").arg(z, c).arg(n);
}

// The "\n\r" pair is part of the expected text, so it must stay byte for byte as the importer
// writes it.
QString uspech(const QString &z, const QString &c, int n)
{
    return QStringLiteral("Import zvierat zo súboru od registrovaného chovateľa z farmy \"%1\" na tunajšiu farmu \"%2\" "
                          "prebehol v poriadku. \n\rPočet naimportovaných zvierat: %3.").arg(z, c).arg(n);
}

// Besides being expected in successful rows, mutacieSuborov treats its presence among the messages
// as the sign that an import went through.
const QString Prehlad = QStringLiteral("Zobrazím prehľad počtu prisunutých zvierat podľa druhu produkcie.\n\r\n\r"
                                       "Ak budete chcieť zmeniť druh produkcie, stlačte tlačidlo Zmena druhu produkcie.");
const QString NieJeMozneOtvorit = QStringLiteral("Súbor zo zvoleného priečinka nie je možné otvoriť");
const QString Struktura = QStringLiteral("Nesprávna štruktúra XML dokumentu alebo dát.");

// The final error; without farms when the file did not name both.
QString chyba(const QString &text, const QString &z = {}, const QString &c = {})
{
    // The farm clause is added only when z is non-empty; chyba(Struktura) therefore reads prefix,
    // " nie je možné naimportovať!\n\r" and the structure text, with no farms.
    const QString farmy = z.isEmpty() ? QString() : QStringLiteral(" z farmy \"%1\" na tunajšiu farmu \"%2\"").arg(z, c);
    return QStringLiteral("Zvieratá zo súboru od registrovaného chovateľa") + farmy
        + QStringLiteral(" nie je možné naimportovať!\n\r") + text;
}

// Messages given in predtym, such as the per-animal species refusals, come before the question;
// the source farm is always A10001 here, and the list ends with the success text and Prehlad.
QStringList uspesnyImport(const QString &c, int n, const QStringList &predtym = {})
{
    return predtym + QStringList{otazkaPrisunu(QStringLiteral("A10001"), c, n), uspech(QStringLiteral("A10001"), c, n), Prehlad};
}

QString inyDruh(const QString &cislo, const QString &druh)
{
    // The text has no space between the number and "je", so inyDruh("000000000203", "koza")
    // expects "SK000000000203je" exactly.
    return QStringLiteral("Zviera SK%1je iný druh zvierat (%2). Nemôžem ho prisunuť!").arg(cislo, druh);
}

// Seeded: 801 registered on no farm, 902 on the slaughterhouse (7).
const QString Seed801 = QStringLiteral("000000000801|0|0|2020-05-05|2|CH||00|L|000000000011|||");
const QString Seed902 = QStringLiteral("000000000902|7|0||1||||||||");

// The column order here fixes the field order of every expected register string in the data rows.
const QString StlpceRegistra = QStringLiteral("JCCEHZ,Farma_ID,Vlastnik_ID,DatNar,Pohlavie,PL1,PL2,KodPKrvi,DruhProd,"
                                              "MaJCCEHZ,OtStat,OtJCCEHZ,DonorJCCEHZ");
// Likewise the field order of the expected movement strings and of the prisun lambda in
// importSuboru_data.
const QString StlpcePohybov = QStringLiteral("JCCEHZ,Farma_ID,Vlastnik_ID,Udal_ID,DatUdal,POCisFarmy,DatNar,Pohlavie,PL1,"
                                             "DruhProd,Poznamka");

// Rows of a table, each as its columns joined by "|", joined by ";".
QString riadky(TDataModuleHlavny &dm, const QString &stlpce, const QString &tabulka, const QString &poradie)
{
    // Each column is wrapped in IFNULL because CONCAT_WS skips NULL arguments; without it an empty
    // column would drop out and shift the later fields of the row.
    QStringList hodnoty;
    for (const QString &stlpec : stlpce.split(u','))
        hodnoty << QStringLiteral("IFNULL(%1,'')").arg(stlpec);
    // An empty table makes GROUP_CONCAT return NULL, which the comparisons against an empty list's
    // join read as an empty string.
    return jednaHodnota(dm, QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|',%1) ORDER BY %2 SEPARATOR ';') FROM %3")
                                .arg(hodnoty.join(u','), poradie, tabulka));
}

} // namespace

// All tests share one window, panel and bar; the importer gets the panel and bar, and importSuboru
// checks that the panel is hidden afterwards.
class TestImportZvierat : public QObject
{
    Q_OBJECT

    TDataModuleHlavny *m_dm = nullptr;
    // Parent of the panel and the parent given to ImportZvierat, so dialogs have a window to
    // belong to.
    QWidget m_okno;
    QWidget *m_panel = new QWidget(&m_okno);
    QProgressBar *m_bar = new QProgressBar(m_panel);
    VyberMajitelaTestu m_vyberMajitela;
    // Rebuilt by every priprav so that no state from an earlier row or import carries over.
    std::unique_ptr<ImportZvierat> m_import;
    // Set by the replaced zobrazPrehlad hook; reset in priprav.
    bool m_prehladZobrazeny = false;
    // The process id in the folder name keeps the copies of concurrent test runs apart;
    // cleanupTestCase deletes the whole folder.
    QString m_koren = QDir::temp().filePath(QStringLiteral("zolvan-import-%1").arg(QCoreApplication::applicationPid()));

    // Valid only after priprav has set m_dm.
    TDataModuleHlavny &dm() { return *m_dm; }

    // ovce chooses which test module is used; majitelia adds the two owners that the single-ICO
    // rows need.
    void priprav(bool ovce, bool majitelia)
    {
        m_dm = &TestDatabaza::modul(ovce);
        TestDatabaza::vycistiRegister(dm());
        // 801 goes in by direct SQL because it needs birth date, sex, breed, blood code,
        // production type and dam, which pridajZviera is not given here.
        dm().vykonaj(QStringLiteral("INSERT INTO RegZv (Farma_ID, ZVStat, JCCEHZ, DatNar, Pohlavie, PL1, KodPKrvi, DruhProd, "
                                    "MaJCCEHZ) VALUES (0, 'SK', '000000000801', '2020-05-05', '2', 'CH', '00', 'L', '000000000011')"));
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000902"), 7);
        if (majitelia)
            dm().vykonaj(QStringLiteral("INSERT INTO vlastnik (Vlastnik_ID, ICO_RC, PNazov) VALUES "
                                        "(41, '11111111', 'Alfa'), (42, '22222222', 'Beta')"));
        // The importer is built over the new module and the shared picker, window, panel and bar.
        m_import = std::make_unique<ImportZvierat>(dm(), m_vyberMajitela, &m_okno, m_panel, m_bar);
        m_prehladZobrazeny = false;
        // The hook records the call and returns false; importSuboru expects it to have run exactly
        // when movements were written.
        m_import->zobrazPrehlad = [this] {
            m_prehladZobrazeny = true;
            return false;
        };
        // Clears the messages and answers left by earlier steps, so texty() holds only what the
        // next import produces.
        MessageService::vymaz();
    }

    // The fixture copied into a folder of that name: the path tells the species of a file
    // that does not name it.
    QString kopia(const QString &meno, const QString &priecinok)
    {
        // mkpath succeeds also when the folder already exists.
        const QString ciel = m_koren + u'/' + priecinok;
        QDir().mkpath(ciel);
        const QString cesta = ciel + u'/' + meno;
        // QFile::copy does not overwrite an existing file, so a copy from an earlier row is
        // removed first.
        QFile::remove(cesta);
        const QString zdroj = QFINDTESTDATA(QStringLiteral("data/import/") + meno);
        // An empty path means the copy failed; importSuboru checks this before importing.
        return QFile::copy(zdroj, cesta) ? cesta : QString();
    }

    // Sorted by animal number, which the expected list matches after its own sort in importSuboru.
    QString zRegistra() { return riadky(dm(), StlpceRegistra, QStringLiteral("RegZv"), QStringLiteral("JCCEHZ")); }
    // Ordered by id_pohybu, so expected movements are listed in the order the importer writes
    // them.
    QString zPohybov() { return riadky(dm(), StlpcePohybov, QStringLiteral("pohyby"), QStringLiteral("id_pohybu")); }

private slots:
    void cleanupTestCase() { QDir(m_koren).removeRecursively(); }

    void importSuboru_data()
    {
        QTest::addColumn<QString>("subor");
        QTest::addColumn<bool>("ovce");
        QTest::addColumn<QString>("priecinok");
        QTest::addColumn<bool>("majitelia");
        QTest::addColumn<QList<int>>("odpovede");  // the answers that are not the default Yes, in order
        QTest::addColumn<QString>("vyberIco");  // the owners picker: empty, nothing chosen
        QTest::addColumn<QStringList>("spravy");
        QTest::addColumn<QStringList>("registra");  // beyond the seeded animals
        QTest::addColumn<QStringList>("pohyby");

        // s and l are the receiving farms of the sheep and goat modules; z is the sending farm
        // named in the files.
        const QString s = QStringLiteral("S45218");
        const QString l = QStringLiteral("L21537");
        const QString z = QStringLiteral("A10001");
        const QStringList nic;
        const QList<int> ano;
        // Builds one movement row: farm 3, owner 0, Udal_ID 18, date 2026-04-20, sending farm
        // A10001, then udaje as DatNar|Pohlavie|PL1|DruhProd and an empty note; e.g.
        // prisun("000000000101", "2025-02-14|1|CH|L") gives
        // "000000000101|3|0|18|2026-04-20|A10001|2025-02-14|1|CH|L|".
        const auto prisun = [](const QString &cislo, const QString &udaje) {
            return cislo + QStringLiteral("|3|0|18|2026-04-20|A10001|") + udaje + QStringLiteral("|");
        };

        // The MaJCCEHZ field holds an apostrophe and, after C++ unescaping, one backslash; the row
        // passes only if both reach RegZv unchanged.
        QTest::newRow("ovce: úplné údaje, apostrof a spätná lomka v hodnote")
            << "ovce_platny.xml" << true << "vstup" << false << ano << QString() << uspesnyImport(s, 2)
            << QStringList{"000000000101|3|0|2025-02-14|1|CH|ZS|02|L|0000'0000\\77|CZ|000000000088|000000000055",
                           "000000000102|3|0|2025-03-01|2|CH||00|M||||"}
            << QStringList{prisun("000000000101", "2025-02-14|1|CH|L"), prisun("000000000102", "2025-03-01|2|CH|M")};
        // The goat module expects the same rows as the sheep one; only the receiving farm differs.
        QTest::newRow("kozy: úplné údaje")
            << "kozy_platny.xml" << false << "vstup" << false << ano << QString() << uspesnyImport(l, 2)
            << QStringList{"000000000101|3|0|2025-02-14|1|CH|ZS|02|L|0000'0000\\77|CZ|000000000088|000000000055",
                           "000000000102|3|0|2025-03-01|2|CH||00|M||||"}
            << QStringList{prisun("000000000101", "2025-02-14|1|CH|L"), prisun("000000000102", "2025-03-01|2|CH|M")};
        // The file gives 201 and 202 the other sex than they are stored with; the two goats each
        // add a refusal before the question and are left out of the count of 2.
        QTest::newRow("ovce: OVKY vymení pohlavia 1 a 2, kozy 3 a 4 vynechá a nepočíta")
            << "ovky_pohlavia.xml" << true << "vstup" << false << ano << QString()
            << uspesnyImport(s, 2, {inyDruh("000000000203", "koza"), inyDruh("000000000204", "koza")})
            << QStringList{"000000000201|3|0|2025-01-10|2||||||||", "000000000202|3|0|2025-01-10|1||||||||"}
            << QStringList{prisun("000000000201", "2025-01-10|2||"), prisun("000000000202", "2025-01-10|1||")};
        QTest::newRow("kozy: OVKY prijme 3 a 4, ovce 1 a 2 vynechá")
            << "ovky_pohlavia_kozy.xml" << false << "vstup" << false << ano << QString()
            << uspesnyImport(l, 2, {inyDruh("000000000201", "ovca"), inyDruh("000000000202", "ovca")})
            << QStringList{"000000000203|3|0|2025-01-10|2||||||||", "000000000204|3|0|2025-01-10|1||||||||"}
            << QStringList{prisun("000000000203", "2025-01-10|2||"), prisun("000000000204", "2025-01-10|1||")};
        // bez_druhu.xml names no species, so the folder "OV" is what lets the sheep module accept
        // it.
        QTest::newRow("ovce: bez DRUHZVIERAT v ceste s OV")
            << "bez_druhu.xml" << true << "OV" << false << ano << QString() << uspesnyImport(s, 1)
            << QStringList{"000000000301|3|0|2025-01-10|1||||||||"} << QStringList{prisun("000000000301", "2025-01-10|1||")};
        // The same file in "Ov-vstup" is refused with the structure error and no farms, so nothing
        // is written.
        QTest::newRow("ovce: bez DRUHZVIERAT v ceste bez OV")
            << "bez_druhu.xml" << true << "Ov-vstup" << false << ano << QString() << QStringList{chyba(Struktura)} << nic << nic;
        // Here the file itself is the sheep fixture, and the goat module refuses it even though
        // the folder is "KO".
        QTest::newRow("kozy: súbor oviec") << "ovce_platny.xml" << false << "KO" << false << ano << QString()
                                           << QStringList{chyba(Struktura)} << nic << nic;
        // The farms appear in the error, so the header was read before the missing date stopped
        // the import.
        QTest::newRow("bez DATUM") << "bez_datumu.xml" << true << "vstup" << false << ano << QString()
                                   << QStringList{chyba(Struktura, z, s)} << nic << nic;
        QTest::newRow("bez riadky") << "bez_riadkov.xml" << true << "vstup" << false << ano << QString()
                                    << QStringList{chyba(Struktura, z, s)} << nic << nic;
        QTest::newRow("prázdne riadky") << "prazdne_riadky.xml" << true << "vstup" << false << ano << QString()
                                        << QStringList{chyba(Struktura, z, s)} << nic << nic;
        // The open failure is shown alone, without the chyba frame and without farms.
        QTest::newRow("nie je XML") << "nie_xml.xml" << true << "vstup" << false << ano << QString()
                                    << QStringList{NieJeMozneOtvorit} << nic << nic;
        QTest::newRow("koreň nie je cehz") << "iny_koren.xml" << true << "vstup" << false << ano << QString()
                                           << QStringList{chyba(Struktura)} << nic << nic;
        // The unknown receiving farm is named both in the farm clause and in the reason.
        QTest::newRow("neznáma prijímajúca farma")
            << "neznama_farma.xml" << true << "vstup" << false << ano << QString()
            << QStringList{chyba(QStringLiteral("Farma číslo \"S99999\" nie je v databáze."), z, QStringLiteral("S99999"))}
            << nic << nic;
        // With no birth date the importer uses DATUM minus 42 days: 2026-04-20 minus 42 days is
        // 2026-03-09; the breeds are stored as "5 " and "12".
        QTest::newRow("bez DatNar 42 dní pred DATUM, plemená 5 a ' 12'")
            << "bez_datnar_plemena.xml" << true << "vstup" << false << ano << QString() << uspesnyImport(s, 1)
            << QStringList{"000000000701|3|0|2026-03-09|1|5 |12|01|||||"}
            << QStringList{prisun("000000000701", "2026-03-09|1|5 |")};
        // 801 already exists with no farm; only its farm, owner and production type (V) change,
        // while its movement records the file's own values. Because 801 is in this list,
        // importSuboru does not add Seed801.
        QTest::newRow("zviera bez farmy: len farma, majiteľ a druh produkcie")
            << "zviera_bez_farmy.xml" << true << "vstup" << false << ano << QString() << uspesnyImport(s, 2)
            << QStringList{"000000000801|3|0|2020-05-05|2|CH||00|V|000000000011|||", "000000000802|3|0|2025-01-11|1||||M||||"}
            << QStringList{prisun("000000000801", "2025-01-10|1|ZS|V"), prisun("000000000802", "2025-01-11|1||M")};
        // One animal already on a farm rejects the whole file; no register or movement row is
        // written.
        QTest::newRow("zviera na farme vráti celý import")
            << "zviera_na_farme.xml" << true << "vstup" << false << ano << QString()
            << QStringList{chyba(QStringLiteral("Chyba: Niektoré importované zvieratá sa už nachádzajú na farme!"), z, s)}
            << nic << nic;
        QTest::newRow("zviera dvakrát v súbore")
            << "dvakrat.xml" << true << "vstup" << false << ano << QString()
            << QStringList{chyba(QStringLiteral("Chyba: Zviera SK 000000001101 je v súbore uvedené viackrát!"), z, s)}
            << nic << nic;
        QTest::newRow("exponenciálna entita") << "entity_exponencialna.xml" << true << "vstup" << false << ano << QString()
                                              << QStringList{NieJeMozneOtvorit} << nic << nic;
        QTest::newRow("rekurzívna entita") << "entity_rekurzivna.xml" << true << "vstup" << false << ano << QString()
                                           << QStringList{NieJeMozneOtvorit} << nic << nic;
        // Answering No to the arrival question ends with the refusal and writes nothing.
        QTest::newRow("prísun nepovolený") << "ovce_platny.xml" << true << "vstup" << false << QList<int>{QMessageBox::No}
                                           << QString()
                                           << QStringList{otazkaPrisunu(z, s, 2), chyba(QStringLiteral("Nebol povolený prísun."), z, s)}
                                           << nic << nic;

        // Both animals carry the ICO of Beta, the header names Alfa.
        // The display name of a company without a person ends in the comma that would precede the municipality.
        const QString otazkaBeta = QStringLiteral(" Prisúvané zvieratá majú byť pridelené majiteľovi Beta , Je to správne? ");
        // The default Yes accepts Beta, so both animals get owner 42 and plain arrival movements.
        QTest::newRow("jedno IČO zvierat navrhne jeho majiteľa namiesto CIEL_ICO")
            << "jedno_ico.xml" << true << "vstup" << true << ano << QString()
            << QStringList{otazkaPrisunu(z, s, 2), otazkaBeta, uspech(z, s, 2), Prehlad}
            << QStringList{"000000001001|3|42|2025-01-10|1||||||||", "000000001002|3|42|2025-01-11|2||||||||"}
            << QStringList{"000000001001|3|42|18|2026-04-20|A10001|2025-01-10|1|||",
                           "000000001002|3|42|18|2026-04-20|A10001|2025-01-11|2|||"};
        // A correction movement: farm 3, owner 41, Udal_ID 10, no sending farm or birth date, the
        // sex as %1 and the note text; oprava.arg(1) fills the sex of 1001.
        const QString oprava = QStringLiteral("|3|41|10|2026-04-20|||%1|||oprava údajov zvier.");
        // Queued answers are taken from the first question on: the explicit Yes allows the arrival
        // and No declines Beta; the next question takes the default Yes and the picker returns
        // 11111111, owner 41, so each animal also gets a correction row.
        QTest::newRow("iný majiteľ z výberu zapíše opravu majiteľa")
            << "jedno_ico.xml" << true << "vstup" << true << QList<int>{QMessageBox::Yes, QMessageBox::No} << "11111111"
            << QStringList{otazkaPrisunu(z, s, 2), otazkaBeta,
                           QStringLiteral("Prisúvané zvieratá chceš prideliť jednému majiteľovi ? "),
                           QStringLiteral(" V nasledujúcom okne výber majiteľa prisúvaných zvierat !"), uspech(z, s, 2), Prehlad}
            << QStringList{"000000001001|3|41|2025-01-10|1||||||||", "000000001002|3|41|2025-01-11|2||||||||"}
            << QStringList{"000000001001|3|41|18|2026-04-20|A10001|2025-01-10|1|||",
                           "000000001001" + oprava.arg(1), "000000001002|3|41|18|2026-04-20|A10001|2025-01-11|2|||",
                           "000000001002" + oprava.arg(2)};
        // With nothing picked, a hint is shown, owner stays 0, and the correction rows are still
        // written, with owner 0.
        QTest::newRow("majiteľ nevybraný")
            << "jedno_ico.xml" << true << "vstup" << true << QList<int>{QMessageBox::Yes, QMessageBox::No} << QString()
            << QStringList{otazkaPrisunu(z, s, 2), otazkaBeta,
                           QStringLiteral("Prisúvané zvieratá chceš prideliť jednému majiteľovi ? "),
                           QStringLiteral(" V nasledujúcom okne výber majiteľa prisúvaných zvierat !"),
                           QStringLiteral("Pridelenie majiteľa prisúvaným zvieratam si môžeš urobiť v menu Súbor - "
                                          "Priradenie majiteľa zvieratám ."),
                           uspech(z, s, 2), Prehlad}
            << QStringList{"000000001001|3|0|2025-01-10|1||||||||", "000000001002|3|0|2025-01-11|2||||||||"}
            << QStringList{prisun("000000001001", "2025-01-10|1||"),
                           QStringLiteral("000000001001|3|0|10|2026-04-20|||1|||oprava údajov zvier."),
                           prisun("000000001002", "2025-01-11|2||"),
                           QStringLiteral("000000001002|3|0|10|2026-04-20|||2|||oprava údajov zvier.")};
    }

    void importSuboru()
    {
        QFETCH(QString, subor);
        QFETCH(bool, ovce);
        QFETCH(QString, priecinok);
        QFETCH(bool, majitelia);
        QFETCH(QList<int>, odpovede);
        QFETCH(QString, vyberIco);
        QFETCH(QStringList, registra);
        QFETCH(QStringList, pohyby);
        priprav(ovce, majitelia);
        // An empty vyberIco means the picker is closed with nothing chosen.
        m_vyberMajitela.ico = vyberIco.isEmpty() ? std::nullopt : std::optional<QString>(vyberIco);
        // Every answer is queued before the import starts; questions beyond the queue take the
        // default Yes.
        for (const int odpoved : odpovede)
            MessageService::pridajOdpoved(static_cast<QMessageBox::StandardButton>(odpoved));
        const QString cesta = kopia(subor, priecinok);
        QVERIFY(!cesta.isEmpty());

        m_import->importuj(cesta);

        // QTEST compares the recorded messages with the row's "spravy" column.
        QTEST(texty(), "spravy");
        QStringList ocakavanyRegister = registra;
        // 801 is added in its seeded form unless the row expects it to have been changed.
        if (!ocakavanyRegister.join(u';').contains(QStringLiteral("000000000801")))
            ocakavanyRegister << Seed801;
        // 902 sits on farm 7 and no row changes it, so it is always expected as seeded.
        ocakavanyRegister << Seed902;
        // Each string starts with its 12-digit number, so a string sort gives the same order as
        // ORDER BY JCCEHZ.
        ocakavanyRegister.sort();
        QCOMPARE(zRegistra(), ocakavanyRegister.join(u';'));
        QCOMPARE(zPohybov(), pohyby.join(u';'));
        // The overview is expected exactly when at least one movement was written.
        QCOMPARE(m_prehladZobrazeny, !pohyby.isEmpty());
        // The progress panel must be hidden again after every import, successful or refused.
        QVERIFY(m_panel->isHidden());
    }

    void dialogSuboru_data()
    {
        QTest::addColumn<bool>("vyber");
        QTest::newRow("zrušený dialóg nezmení nič, ani RegZvPom") << false;
        QTest::newRow("vybraný súbor sa naimportuje") << true;
    }

    void dialogSuboru()
    {
        QFETCH(bool, vyber);
        // A first import leaves RegZvPom holding 701 and some movements, so the cancelled case can
        // prove nothing of it is touched.
        priprav(true, false);
        m_import->importuj(kopia(QStringLiteral("bez_datnar_plemena.xml"), QStringLiteral("vstup")));
        const QString pohybyPred = zPohybov();
        MessageService::vymaz();
        // The species' import folder, converted to a platform path, is where the dialog should
        // open; it is created so it exists.
        const QString priecinok = Cesty::naPlatformu(dm().druh().priecinokImportu);
        QDir().mkpath(priecinok);
        const QString subor = kopia(QStringLiteral("ovce_platny.xml"), QStringLiteral("vstup"));
        QString nadpis, filter, adresar, navrh;
        // The zero-time timer fires only once the event loop of the modal dialog is running, so
        // the dialog can be found and inspected there.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            nadpis = dialog->windowTitle();
            filter = dialog->nameFilters().join(u';');
            adresar = dialog->directory().absolutePath();
            navrh = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            // Rejecting without selecting anything is the cancelled case.
            if (!vyber) {
                dialog->reject();
                return;
            }
            dialog->selectFile(subor);
            QMetaObject::invokeMethod(dialog, &QDialog::accept);
        });
        // Opens the file dialog; it returns after the timer has accepted or rejected it.
        m_import->ImportzXML1Click();
        QCOMPARE(nadpis, QStringLiteral("Výber XML dokumentu pre prísun od registrovaného chovateľa"));
        QCOMPARE(filter, QStringLiteral("súbory pre import zvierat (*.xml)"));
        QCOMPARE(adresar, QDir(priecinok).absolutePath());
        QCOMPARE(navrh, QStringLiteral("ShowReportOv.xml"));
        // After a real import RegZvPom holds only the new file's two animals; the earlier 701 is
        // gone.
        if (vyber) {
            QCOMPARE(texty(), uspesnyImport(QStringLiteral("S45218"), 2));
            QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT GROUP_CONCAT(JCCEHZ ORDER BY JCCEHZ) FROM RegZvPom")),
                     QStringLiteral("000000000101,000000000102"));
            return;
        }
        // A cancelled dialog shows nothing and leaves the movements and RegZvPom as the first
        // import left them.
        QVERIFY(texty().isEmpty());
        QCOMPARE(zPohybov(), pohybyPred);
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT GROUP_CONCAT(JCCEHZ) FROM RegZvPom")), QStringLiteral("000000000701"));
    }

    // Deterministic mutations of every test file: the reader neither crashes nor hangs, and a
    // refused file writes nothing.
    void mutacieSuborov()
    {
        priprav(true, false);
        const QString registerPred = zRegistra();
        // A fixed seed gives the same mutations on every run, so a failure can be repeated.
        QRandomGenerator nahoda(14);
        const QDir data(QFINDTESTDATA("data/import"));
        const QString cesta = m_koren + QStringLiteral("/mutacia.xml");
        int zapisane = 0;
        for (const QString &meno : data.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
            QFile zdroj(data.filePath(meno));
            QVERIFY(zdroj.open(QIODevice::ReadOnly));
            const QByteArray obsah = zdroj.readAll();
            for (int m = 0; m < 60; ++m) {
                QByteArray zmeneny = obsah;
                // qMax keeps the bound at least 1, since bounded(0) is not allowed for an empty
                // file.
                const int miesto = static_cast<int>(nahoda.bounded(qMax<qsizetype>(1, zmeneny.size())));
                // The length of a removed or repeated slice is between 1 and 39 bytes.
                const int dlzka = static_cast<int>(nahoda.bounded(1, 40));
                // Four kinds: replace one byte, remove a slice, insert a copy of the slice at the
                // same spot, or cut the rest of the file.
                switch (nahoda.bounded(4)) {
                case 0: zmeneny[miesto] = static_cast<char>(nahoda.bounded(256)); break;
                case 1: zmeneny.remove(miesto, dlzka); break;
                case 2: zmeneny.insert(miesto, zmeneny.mid(miesto, dlzka)); break;
                default: zmeneny.truncate(miesto); break;
                }
                // Every mutation goes through the reader alone; its result is ignored, only a
                // crash or hang would fail here.
                CitanieImportu::precitaj(zmeneny, cesta, true);
                // Only m of 0, 6, …, 54, ten of the sixty per file, go through the full import.
                if (m % 6 != 0)
                    continue;
                QFile subor(cesta);
                QVERIFY(subor.open(QIODevice::WriteOnly | QIODevice::Truncate));
                subor.write(zmeneny);
                subor.close();
                MessageService::vymaz();
                m_import->importuj(cesta);
                const bool naimportovane = texty().contains(Prehlad);
                // A mutation that still imports wrote data, so the database is reseeded before the
                // next one is compared.
                if (naimportovane) {
                    ++zapisane;
                    priprav(true, false);
                    continue;
                }
                // A refused file must leave no movement and a register equal to the one read
                // before the loop.
                QVERIFY2(zPohybov().isEmpty(), qPrintable(meno));
                QCOMPARE(zRegistra(), registerPred);
            }
        }
        // Mutations that keep a file whole still import.
        QVERIFY(zapisane > 0);
    }
};

QTEST_MAIN(TestImportZvierat)
#include "tst_importzvierat.moc"
