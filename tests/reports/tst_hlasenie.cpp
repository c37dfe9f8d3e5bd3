// The report-of-changes window driven as the holder drives it: the period it takes, the
// printed list and the type Z file, the confirmation, and what a confirmed report records.
#include "app/Okna.h"
#include "browse/TFormHlavny.h"
#include "core/AktualnaFarma.h"
#include "core/Zaznamy.h"
#include "reports/FixturaHlasenia.h"
#include "reports/OverenieDtd.h"
#include "reports/ReportEngine.h"
#include "reports/TFormHlasenie.h"
#include "reports/ZostavaNaTlac.h"
#include "support/Spravy.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/PoleDatumu.h"
#include "widgets/SkupinaPrepinacov.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace FixturaHlasenia;
using TestDatabaza::jednaHodnota;

// Registers both option types as metatypes so the QTest data columns of obdobie_data can hold them
// and QFETCH can read them back.
Q_DECLARE_METATYPE(VolbaHlasenia)
Q_DECLARE_METATYPE(StavHlasenia)

namespace {

// A fixed "now" passed to UrciObdobie, so every period that runs up to the present ends at
// 2026-12-12 15:30:00 however the clock stands.
const QDateTime kTeraz(QDate(2026, 12, 12), QTime(15, 30, 0));
// The takeover time in StavHlasenia: an od - do period may start on this day at 14:00 at the
// earliest, and a start on 9 March is rejected.
const QDateTime kPrevzatie(QDate(2026, 3, 10), QTime(14, 0, 0));

QDateTime polnoc(int rok, int mesiac, int den)
{
    return QDateTime(QDate(rok, mesiac, den), QTime(0, 0));
}

// Only the range and its two days are set; typ, the event date and the code keep their defaults,
// so these rows are type 0 with no code.
VolbaHlasenia odDo(QDate od, QDate po)
{
    VolbaHlasenia v;
    v.rozsah = VolbaHlasenia::OdDo;
    v.od = od;
    v.po = po;
    return v;
}

// Formats a period as "typ od - po" followed by the code, "+" when pokracuje and ">" when posuva.
// An empty code still leaves its space, so a repetition without flags ends in "08:00:00 ", and an
// empty optional gives "odmietnuté".
QString obdobie(const std::optional<ObdobieHlasenia> &o)
{
    if (!o)
        return QStringLiteral("odmietnuté");
    return QStringLiteral("%1 %2 - %3 %4%5%6")
        .arg(o->typ)
        .arg(o->od.toString("yyyy-MM-dd HH:mm:ss"), o->po.toString("yyyy-MM-dd HH:mm:ss"), o->kodUdal,
             o->pokracuje ? "+" : "", o->posuva ? ">" : "");
}

} // namespace

// Each test runs on a cleared database with a window built fresh in init, while the ini file and
// the current farm are set once for the whole run.
class TestHlasenie : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }
    AktualnaFarma m_farma;
    std::unique_ptr<TFormHlasenie> m_okno;
    // One entry per print request, holding the prepared report's text or an empty string when the
    // engine could not prepare it.
    QStringList m_tlacene;
    // Holds the ini file that ZOLVAN_INI points to; it lives as long as the test object, so the
    // variable keeps pointing at an existing file.
    QTemporaryDir m_ini;

    TFormHlasenie &okno() { return *m_okno; }
    // Uses the real current date and not kTeraz, because the window names its file after the day
    // it writes it, e.g. "H S45218_2026.03.05_KO_.xml" when run on 5 March 2026.
    QString subor() const
    {
        return m_okno->priecinokVystupu() + QStringLiteral("/H S45218_%1_KO_.xml")
                                                 .arg(QDate::currentDate().toString("yyyy.MM.dd"));
    }
    // Counts the movements recorded for farm 3; a prepared but unconfirmed report leaves this at
    // 0.
    int zaznamenane() { return jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM hlaszmien WHERE Farma_id = 3")).toInt(); }
    // CONCAT_WS skips NULLs, so a farm that has never reported gives an empty string, which the
    // tests compare with QString().
    QString obdobieFarmy()
    {
        return jednaHodnota(dm(), QStringLiteral("SELECT CONCAT_WS(' / ', HlasOd, HlasDo) FROM FarlLic WHERE Farma_ID = 3"));
    }

    // Two movements since the last report: an import with a former ear tag and a birth with
    // reserved characters and no production type.
    void naplnAOtvor()
    {
        // The former ear tag 777 yields a second line under the import, shown from Austria with a
        // blank event code.
        pridaj(dm(), {kImportSamca, cislo(6), "2026-03-04", "2026-03-12 10:00:00", kFarma, 0, cislo(777)});
        // The eighth field is a single space, so the birth has no production type.
        const int narodenie = pridaj(dm(), {kNarodenie, cislo(1), "2026-03-05", "2026-03-10 10:00:00", kFarma, 0, {}, " "});
        // Reserved XML characters in the second breed; the grid must show them as they are and the
        // file must escape them.
        dm().vykonaj(QStringLiteral("UPDATE pohyby SET PL2 = '<&' WHERE id_pohybu = %1").arg(narodenie));
        m_okno->show();
    }

    // The queued answers are taken by the message boxes in the order they appear, e.g. Ok for the
    // notice of the saved file, then Yes or No for "Výstup je v poriadku ?".
    void vystup(std::initializer_list<QMessageBox::StandardButton> odpovede)
    {
        for (auto odpoved : odpovede)
            MessageService::pridajOdpoved(odpoved);
        QTest::mouseClick(okno().BitBtnVystup, Qt::LeftButton);
    }

private slots:
    // The ini file gives one species and a register address for the DTD; ZOLVAN_INI is set before
    // the first dm() call, so the module is created with this ini already in place.
    void initTestCase()
    {
        QFile ini(m_ini.filePath(QStringLiteral("ZolvanOK.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[druh zvierat]\ndruhzv=1\n[cehz]\ndtd=https://cehz.example\n");
        ini.close();
        qputenv("ZOLVAN_INI", QFile::encodeName(ini.fileName()));
        dm();
        m_farma.nastav(kFarma, kCisFarmy, QStringLiteral("Salaš Pod Poľanou"));
    }

    void init()
    {
        vycisti(dm());
        // Forgets earlier messages so texty() shows only those of the current test.
        MessageService::vymaz();
        m_tlacene.clear();
        m_okno = std::make_unique<TFormHlasenie>(dm(), m_farma);
        // A missing output folder is created by the output.
        QDir(m_okno->priecinokVystupu()).removeRecursively();
        // Replaces printing with a capture: the report is only prepared, its text kept in
        // m_tlacene, and the result tells the window whether preparing succeeded.
        m_okno->nastavTlac([this](ReportEngine &engine, const QString &report) {
            const auto zostava = engine.priprav(report);
            m_tlacene << (zostava ? zostava->text() : QString());
            return zostava != nullptr;
        });
    }

    // Destroying the window here means init builds a new one and no state carries over between
    // tests.
    void cleanup() { m_okno.reset(); }

    void obdobie_data()
    {
        QTest::addColumn<VolbaHlasenia>("volba");
        QTest::addColumn<StavHlasenia>("stav");
        QTest::addColumn<QString>("vysledok");
        // Last report from 1 January to 1 June 08:00, with the register taken over on 10 March at
        // 14:00.
        const StavHlasenia nahlasena{polnoc(2026, 1, 1), QDateTime(QDate(2026, 6, 1), QTime(8, 0)), kPrevzatie};
        // With no earlier report the period starts at the zero date 1899-12-30 and runs to kTeraz,
        // both continuing and shifting the farm's period.
        QTest::newRow("farma bez hlásenia: od nulového dátumu doteraz")
            << VolbaHlasenia{} << StavHlasenia{} << "0 1899-12-30 00:00:00 - 2026-12-12 15:30:00 +>";
        QTest::newRow("od posledného: od konca posledného doteraz")
            << VolbaHlasenia{} << nahlasena << "0 2026-06-01 08:00:00 - 2026-12-12 15:30:00 +>";
        VolbaHlasenia zopakovanie;
        zopakovanie.rozsah = VolbaHlasenia::Zopakovanie;
        QTest::newRow("zopakovanie: obdobie posledného, nič neposúva")
            << zopakovanie << nahlasena << "0 2026-01-01 00:00:00 - 2026-06-01 08:00:00 ";
        // Starting on the takeover day moves the start from midnight to 14:00; an end equal to
        // today ends at kTeraz and not at 23:59:59.
        QTest::newRow("od - do v deň prevzatia: od času prevzatia")
            << odDo(QDate(2026, 3, 10), QDate(2026, 12, 12)) << nahlasena << "0 2026-03-10 14:00:00 - 2026-12-12 15:30:00 >";
        QTest::newRow("od - do pred prevzatím: odmietnuté")
            << odDo(QDate(2026, 3, 9), QDate(2026, 12, 12)) << nahlasena << "odmietnuté";
        // An end day before today is closed at 23:59:59 of that day.
        QTest::newRow("od - do s koncom pred dneškom: do 23:59:59")
            << odDo(QDate(2026, 4, 1), QDate(2026, 4, 30)) << nahlasena << "0 2026-04-01 00:00:00 - 2026-04-30 23:59:59 >";
        QTest::newRow("od - do bez prevzatia: hocktorý deň")
            << odDo(QDate(2020, 1, 1), QDate(2026, 12, 12)) << StavHlasenia{} << "0 2020-01-01 00:00:00 - 2026-12-12 15:30:00 >";
        VolbaHlasenia kod;
        kod.typ = 1;
        kod.datumUdalosti = QDate(2026, 2, 1);
        kod.kodUdal = QStringLiteral("41");
        // Type 1 starts on the event day, carries code 41 and sets neither flag.
        QTest::newRow("typ 1: od dňa udalosti doteraz, s kódom")
            << kod << nahlasena << "1 2026-02-01 00:00:00 - 2026-12-12 15:30:00 41";
    }

    void obdobie()
    {
        QFETCH(VolbaHlasenia, volba);
        QFETCH(StavHlasenia, stav);
        QFETCH(QString, vysledok);
        QCOMPARE(::obdobie(UrciObdobie(volba, stav, kTeraz)), vysledok);
    }

    // Opening with a known last period: the start picker may not go past its end day, and the text
    // shows both bounds; opening leaves exactly one row in hlaszmien.
    void otvorenie()
    {
        dm().vykonaj(QStringLiteral("DELETE FROM hlaszmien"));
        dm().vykonaj(QStringLiteral("UPDATE FarlLic SET HlasOd = '2026-01-01 00:00:00', HlasDo = '2026-06-01 08:00:00' "
                                    "WHERE Farma_ID = 3"));
        okno().show();
        QCOMPARE(okno().windowTitle(), QStringLiteral("Hlásenie zmien oviec z farmy S45218 Salaš Pod Poľanou"));
        QCOMPARE(okno().RadioGroupTypHlasenia->ItemIndex(), 0);
        QVERIFY(okno().RadioButtonOdPosledneho->isChecked());
        QVERIFY(!okno().DateTimePickerOd->isEnabled() && !okno().DateTimePickerDo->isEnabled());
        QVERIFY(okno().GroupBoxPodlaDatumuZapisu->isEnabled() && !okno().GroupBoxUdalost->isEnabled());
        QVERIFY(okno().CheckBoxZostava->isChecked() && okno().CheckBoxElForma->isChecked());
        QCOMPARE(okno().DateTimePickerOd->maximum(), QDate(2026, 6, 1));
        QCOMPARE(okno().EditPosledneHlasenie->text(),
                 QStringLiteral("Posledné hlásenie od : 2026-01-01 00:00:00  do : 2026-06-01 08:00:00"));
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM hlaszmien")).toInt(), 1);

        // Od - do unlocks the pickers, and type 1 swaps the write-date group for the event group.
        okno().RadioButtonOdDo->click();
        QVERIFY(okno().DateTimePickerOd->isEnabled() && okno().DateTimePickerDo->isEnabled());
        okno().RadioGroupTypHlasenia->polozka(1)->click();
        QVERIFY(!okno().GroupBoxPodlaDatumuZapisu->isEnabled() && okno().GroupBoxUdalost->isEnabled());
        QVERIFY(okno().DateTimePickerDatUdal->isEnabled());
    }

    // Never reported: the file matches the expected one line by line and the DTD, the list is
    // printed, and Yes records the rows and sets the farm's period.
    void potvrdenyVystup()
    {
        naplnAOtvor();
        QTest::mouseClick(okno().BitBtnOK, Qt::LeftButton);
        // A file of the same name already exists; the comparison below proves the output replaces
        // it and does not append to it.
        QDir().mkpath(QFileInfo(subor()).path());
        QFile stary(subor());
        QVERIFY(stary.open(QIODevice::WriteOnly));
        stary.write("an earlier report of the day");
        stary.close();
        vystup({QMessageBox::Ok, QMessageBox::Yes});

        // The notice of the saved file comes first and the confirmation second, matching the order
        // of the answers Ok and Yes.
        QCOMPARE(texty(), (QStringList{QStringLiteral(" Súbor hlásení H S45218_%1_KO_.xml je uložený v adresári %2/")
                                           .arg(QDate::currentDate().toString("yyyy.MM.dd"), okno().priecinokVystupu()),
                                       QStringLiteral("Výstup je v poriadku ?")}));
        QCOMPARE(m_tlacene.size(), 1);
        QVERIFY(m_tlacene.first().contains(QStringLiteral("Hlásenie zmien oviec")));
        // The former tag 777 padded to 12 digits appears in the printed list as well.
        QVERIFY(m_tlacene.first().contains(QStringLiteral("000000000777")));
        QFile f(subor());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The expected file holds {DNES} for the header date as dd.MM.yyyy and {DEN} for the day
        // in the file name as yyyy.MM.dd.
        porovnajRiadky(f.readAll(), QFINDTESTDATA("data/hlasenie-z.xml"),
                       {{QStringLiteral("{DNES}"), QDate::currentDate().toString("dd.MM.yyyy")},
                        {QStringLiteral("{DEN}"), QDate::currentDate().toString("yyyy.MM.dd")}});
        QCOMPARE(chybyProtiDtd(subor(), QStringLiteral("ov-z.dtd")), QString());

        // Three prepared lines, the import, its former-tag line and the birth, give three recorded
        // rows.
        QCOMPARE(zaznamenane(), 3);
        // Only the start and the day of the end are fixed: the end carries the time of the output,
        // which the test cannot know.
        QVERIFY(obdobieFarmy().startsWith(QStringLiteral("1899-12-30 00:00:00 / %1").arg(QDate::currentDate().toString("yyyy-MM-dd"))));
        // A confirmed output empties pohyby03por01, whereas a failed recording leaves it filled.
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM pohyby03por01")).toInt(), 0);

        // The next report continues after this one: nothing is reported twice.
        QTest::mouseClick(okno().BitBtnOK, Qt::LeftButton);
        MessageService::vymaz();
        vystup({});
        QCOMPARE(texty(), QStringList{QStringLiteral("Nie sú žiadne dáta na výstup !")});
    }

    // Answering No records nothing and leaves the farm's period unset, but the prepared lines
    // remain, so a second output answered Yes records all three.
    void odpovedNieNicNezaznamena()
    {
        naplnAOtvor();
        QTest::mouseClick(okno().BitBtnOK, Qt::LeftButton);
        vystup({QMessageBox::Ok, QMessageBox::No});
        QCOMPARE(zaznamenane(), 0);
        QCOMPARE(obdobieFarmy(), QString());
        vystup({QMessageBox::Ok, QMessageBox::Yes});
        QCOMPARE(zaznamenane(), 3);
    }

    // The grid shows the prepared lines in report order, each value under its title (the
    // prepared table names some columns in lower case); a new opening shows nothing.
    void mriezkaUkazujePripraveneRiadky()
    {
        naplnAOtvor();
        QTest::mouseClick(okno().BitBtnOK, Qt::LeftButton);
        const QAbstractItemModel *model = okno().DBGridHlasenie->model();
        QCOMPARE(model->rowCount(), 3);
        QStringList nadpisy;
        for (int stlpec = 0; stlpec < model->columnCount(); ++stlpec)
            nadpisy << model->headerData(stlpec, Qt::Horizontal).toString();
        QCOMPARE(nadpisy.join(u'|'), QStringLiteral("Farma|Štát-zviera|Číslo zvieraťa|Kód udalosti|Dátum udalosti|Štát-matka|"
                                                    "Číslo matky|Štát-otec|Číslo otca|1.plemeno|2.plemeno|3.plemeno|"
                                                    "4.plemeno|Podiel krvi|Druh produkcie|List|Číslo riadku|Poradie|Dátum|Kód"));
        const auto riadok = [model](int r) {
            QStringList hodnoty;
            // Columns Farma, Štát-zviera, Číslo zvieraťa, Kód udalosti, List, Poradie and Kód,
            // picked by their index in the header list above.
            for (int stlpec : {0, 1, 2, 3, 15, 16, 19})
                hodnoty << model->index(r, stlpec).data().toString();
            return hodnoty.join(u'|');
        };
        // The import of 4 March comes before the birth of 5 March, and its former-tag line follows
        // directly as Poradie 2.
        QCOMPARE(riadok(0), QStringLiteral("S45218|SK|000000000006|81|1|1|1"));
        QCOMPARE(riadok(1), QStringLiteral("S45218|AT|000000000777|  |1|2|1"));
        QCOMPARE(riadok(2), QStringLiteral("S45218|SK|000000000001|02|1|3|1"));
        // Column 10 is the second breed, shown without escaping.
        QCOMPARE(model->index(2, 10).data().toString(), QStringLiteral("<&"));

        // Showing the window again clears the grid, so lines prepared for an earlier opening are
        // never output by mistake.
        okno().hide();
        okno().show();
        QCOMPARE(model->rowCount(), 0);
    }

    // With the file form off, no file is written and the notice of the saved file is not shown, so
    // Yes is the only answer needed, and the rows are still recorded.
    void lenZostava()
    {
        naplnAOtvor();
        QTest::mouseClick(okno().BitBtnOK, Qt::LeftButton);
        okno().CheckBoxElForma->setChecked(false);
        vystup({QMessageBox::Yes});
        QVERIFY(!QFile::exists(subor()));
        QCOMPARE(m_tlacene.size(), 1);
        QCOMPARE(texty(), QStringList{QStringLiteral("Výstup je v poriadku ?")});
        QCOMPARE(zaznamenane(), 3);
    }

    void chybajucaFormaAleboUdaje_data()
    {
        QTest::addColumn<bool>("forma");
        QTest::addColumn<QString>("sprava");
        // Both forms off fails before any data check; both on without pressing OK fails because
        // nothing is prepared.
        QTest::newRow("nič nezaškrtnuté") << false << "Nie je zadaná forma výstupu !";
        QTest::newRow("nepripravené") << true << "Nie sú žiadne dáta na výstup !";
    }

    void chybajucaFormaAleboUdaje()
    {
        QFETCH(bool, forma);
        QFETCH(QString, sprava);
        naplnAOtvor();
        okno().CheckBoxZostava->setChecked(forma);
        okno().CheckBoxElForma->setChecked(forma);
        vystup({});
        QCOMPARE(texty(), QStringList{sprava});
        // Both messages carry the window's short title.
        QCOMPARE(MessageService::zobrazene().first().nadpis, QStringLiteral("Hlásenie zmien ..."));
        QVERIFY(m_tlacene.isEmpty());
    }

    void posunObdobia_data()
    {
        QTest::addColumn<int>("rozsah");
        QTest::addColumn<QDate>("po");
        QTest::addColumn<QString>("obdobie");
        // The farm's period is March; a repetition keeps it unchanged whatever the pickers hold.
        QTest::newRow("zopakovanie nechá obdobie") << int(VolbaHlasenia::Zopakovanie) << QDate()
                                                   << "2026-03-01 00:00:00 / 2026-03-31 23:59:59";
        QTest::newRow("od - do končiace pred HlasDo nechá HlasDo")
            << int(VolbaHlasenia::OdDo) << QDate(2026, 3, 20) << "2026-03-01 00:00:00 / 2026-03-31 23:59:59";
        // An end after HlasDo moves only HlasDo, to the end day at 23:59:59, and keeps HlasOd.
        QTest::newRow("od - do končiace po HlasDo posunie iba HlasDo")
            << int(VolbaHlasenia::OdDo) << QDate(2026, 4, 30) << "2026-03-01 00:00:00 / 2026-04-30 23:59:59";
    }

    void posunObdobia()
    {
        QFETCH(int, rozsah);
        QFETCH(QDate, po);
        QFETCH(QString, obdobie);
        dm().vykonaj(QStringLiteral("UPDATE FarlLic SET HlasOd = '2026-03-01 00:00:00', HlasDo = '2026-03-31 23:59:59' "
                                    "WHERE Farma_ID = 3"));
        naplnAOtvor();
        (rozsah == VolbaHlasenia::OdDo ? okno().RadioButtonOdDo : okno().RadioButtonZopakovanie)->click();
        okno().DateTimePickerOd->nastavDatum(QDate(2026, 3, 1));
        okno().DateTimePickerDo->nastavDatum(po);
        QTest::mouseClick(okno().BitBtnOK, Qt::LeftButton);
        vystup({QMessageBox::Ok, QMessageBox::Yes});
        QCOMPARE(zaznamenane(), 3);
        QCOMPARE(obdobieFarmy(), obdobie);
        // The window's text shows the new period with "  do : " in place of " / "; replace changes
        // the fetched copy in place.
        QCOMPARE(okno().EditPosledneHlasenie->text(),
                 QStringLiteral("Posledné hlásenie od : %1").arg(obdobie.replace(QLatin1String(" / "), QLatin1String("  do : "))));
    }

    void predPrevzatimOdmietne()
    {
        // Records the takeover time of the register, which becomes the lowest date the start
        // picker allows.
        dm().vykonaj(QStringLiteral("UPDATE irpar SET HlasDo = '2026-03-10 14:00:00'"));
        naplnAOtvor();
        QCOMPARE(okno().DateTimePickerOd->minimum(), QDate(2026, 3, 10));
        okno().RadioButtonOdDo->click();
        // Lowers the picker's limit so that 9 March can be chosen at all, to reach the check that
        // OK makes itself.
        okno().DateTimePickerOd->nastavMinimum(QDate(2026, 3, 1));
        okno().DateTimePickerOd->nastavDatum(QDate(2026, 3, 9));
        QTest::mouseClick(okno().BitBtnOK, Qt::LeftButton);
        QCOMPARE(texty(), QStringList{QStringLiteral(" Do hlásenia môžu ísť iba pohyby po výbere databázy z CEHZ !")});
        // The rejection comes before any preparation: the report type stays NULL in irpar and no
        // pohyby07por02 table is created.
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM irpar WHERE TypHlas IS NULL")).toInt(), 1);
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SHOW TABLES LIKE 'pohyby07por02'")), QString());
    }

    // A statement of the recording that fails rolls back the rows already written to hlaszmien.
    void chybaPriZaznameNechaNic()
    {
        naplnAOtvor();
        QTest::mouseClick(okno().BitBtnOK, Qt::LeftButton);
        // The trigger makes every update of FarlLic fail with the given text, so the recording
        // fails after the hlaszmien rows have been written.
        dm().vykonaj(QStringLiteral("CREATE TRIGGER farllic_zlyha BEFORE UPDATE ON FarlLic FOR EACH ROW "
                                    "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'farma zamknutá'"));
        vystup({QMessageBox::Ok, QMessageBox::Yes});
        dm().vykonaj(QStringLiteral("DROP TRIGGER farllic_zlyha"));
        // The saved-file notice, the confirmation and the error, which carries the server's
        // message.
        QCOMPARE(texty().size(), 3);
        QVERIFY2(texty().last().startsWith(QStringLiteral("Chyba: ")) && texty().last().contains(QStringLiteral("farma zamknutá")),
                 qPrintable(texty().last()));
        QCOMPARE(zaznamenane(), 0);
        QCOMPARE(obdobieFarmy(), QString());
        // The failure keeps the prepared data in pohyby03por01, unlike a confirmed output.
        QVERIFY(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM pohyby03por01")).toInt() > 0);
    }

    void prikazVMenuOtvaraOkno()
    {
        Okna okna(dm());
        QAction *prikaz = okna.hlavny->akcia(QStringLiteral("&Hlásenie zmien "));
        QVERIFY(prikaz->isEnabled());
        // The reject is queued before the trigger, so the dialog the action opens is closed as
        // soon as events are processed and the test goes on.
        QTimer::singleShot(0, okna.hlasenie.get(), &QDialog::reject);
        prikaz->trigger();
        QVERIFY(okna.hlasenie->windowTitle().startsWith(QStringLiteral("Hlásenie zmien oviec z farmy")));
    }
};

QTEST_MAIN(TestHlasenie)
#include "tst_hlasenie.moc"
