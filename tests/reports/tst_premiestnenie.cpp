// The relocation document window driven as the holder drives it: the selection of the day's
// departures, the carrier, the printed document, the type P file, the receiving farm's file,
// the confirmation and what a confirmed document records in presun.
#include "app/Okna.h"
#include "browse/TFormHlavny.h"
#include "core/AktualnaFarma.h"
#include "departures/TFormOdsun.h"
#include "reports/FixturaPremiestnenia.h"
#include "reports/OverenieDtd.h"
#include "reports/ReportEngine.h"
#include "reports/SuborPrijimajucejFarmy.h"
#include "reports/TFormPremDF.h"
#include "reports/TFormPremiestnenie.h"
#include "reports/ZostavaNaTlac.h"
#include "support/OknoSPolami.h"
#include "support/Spravy.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/PoleDatumu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace FixturaHlasenia;
using namespace FixturaPremiestnenia;
using TestDatabaza::jednaHodnota;

// Drives TFormPremiestnenie over the relocation fixture. Answers to message boxes are queued in
// MessageService before each output, and prints go to m_tlacene instead of a printer.
class TestPremiestnenie : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }
    AktualnaFarma m_farma;
    // Passed to each window. In otvorenie, the destination button fills in kFarmaKam and kNazovKam
    // from it.
    VyberJednejFarmy m_vyberFarmy;
    std::unique_ptr<TFormPremiestnenie> m_okno;
    QStringList m_tlacene;
    // Holds the ini written in initTestCase. It must live as long as the test object, because
    // ZOLVAN_INI points into it.
    QTemporaryDir m_ini;

    TFormPremiestnenie &okno() { return *m_okno; }
    // Counts the rows recorded on confirmation.
    int vPresune() { return jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM presun")).toInt(); }
    // Counts the rows OK prepared for output. Confirmation empties this table; a refusal or a
    // failure leaves it as it was.
    int pripravene() { return jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM pohyby09por01")).toInt(); }
    // Paths inside the window's own output folders, which init empties before every test.
    QString suborCehz(const QString &meno) const { return m_okno->priecinokVystupu() + u'/' + meno; }
    QString suborPreFarmu(const QString &meno) const { return m_okno->priecinokPreFarmu() + u'/' + meno; }

    // The window shown for the day and farm of the fixture, the rows selected.
    void otvorAVyber(const QString &ico = {})
    {
        // An empty ico selects all three of the day's fixture rows, as icoVyberaRiadky shows.
        okno().DateTimePickerDatumPrem->nastavDatum(kDen);
        okno().MaskEditFarmaKam->setText(kFarmaKam);
        okno().MaskEditICO->setText(ico);
        okno().show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno()));
        QTest::mouseClick(okno().BitBtnOK, Qt::LeftButton);
    }

    // Queues the answers in the order the output asks its questions, then presses output. Clearing
    // first leaves texty() with only this output's messages.
    void vystup(std::initializer_list<QMessageBox::StandardButton> odpovede)
    {
        MessageService::vymaz();
        for (auto odpoved : odpovede)
            MessageService::pridajOdpoved(odpoved);
        QTest::mouseClick(okno().BitBtnVystup, Qt::LeftButton);
    }

    // The three boxes are the printed document, the register file and the receiving farm's file.
    void vyberForm(bool zostava, bool cehz, bool preFarmu)
    {
        okno().CheckBoxZostava->setChecked(zostava);
        okno().CheckBoxElForma->setChecked(cehz);
        okno().CheckBoxExportOdsun->setChecked(preFarmu);
    }

private slots:
    void initTestCase()
    {
        // The ini is written and ZOLVAN_INI set before dm() sets up the module, so every window
        // reads these settings.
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
        // A trigger left behind by chybaPriZaznameNechaNic after a failed check would break every
        // later insert into presun, so it is dropped before each test.
        dm().vykonaj(QStringLiteral("DROP TRIGGER IF EXISTS presun_zlyha"));
        MessageService::vymaz();
        m_tlacene.clear();
        // Built before the folder paths are read, since the window supplies them.
        m_okno = std::make_unique<TFormPremiestnenie>(dm(), m_farma, m_vyberFarmy);
        // Missing output folders are created by the output.
        QDir(m_okno->priecinokVystupu()).removeRecursively();
        // Removing both folders makes every output prove that it creates them.
        QDir(m_okno->priecinokPreFarmu()).removeRecursively();
        // Captures each prepared report's text. An empty entry stands for a report the engine
        // could not prepare.
        m_okno->nastavTlac([this](ReportEngine &engine, const QString &report) {
            const auto zostava = engine.priprav(report);
            m_tlacene << (zostava ? zostava->text() : QString());
            return zostava != nullptr;
        });
    }

    void cleanup() { m_okno.reset(); }

    void otvorenie()
    {
        // Showing the window must keep the destination but reset the cancellation and farm-file
        // boxes, while leaving the printed document and register file checked.
        okno().MaskEditFarmaKam->setText(kFarmaKam);
        okno().CheckBoxRusenie->setChecked(true);
        okno().CheckBoxExportOdsun->setChecked(true);
        okno().show();
        QCOMPARE(okno().windowTitle(), QStringLiteral("Doklad k premiestneniu oviec z farmy S45218 Salaš Pod Poľanou"));
        QVERIFY(okno().CheckBoxZostava->isChecked() && okno().CheckBoxElForma->isChecked());
        QVERIFY(!okno().CheckBoxExportOdsun->isChecked() && !okno().CheckBoxRusenie->isChecked());
        // The date can be at most tomorrow. The destination name is looked up from the number, and
        // the carrier list holds three entries with none selected.
        QCOMPARE(okno().DateTimePickerDatumPrem->maximum(), QDate::currentDate().addDays(1));
        QCOMPARE(okno().EditNazovFarmyKam->text(), kNazovKam);
        QCOMPARE(okno().ComboBoxPrepravca->count(), 3);
        QCOMPARE(okno().ComboBoxPrepravca->currentText(), QString());
        QVERIFY(okno().EditRegCisPrep->text().isEmpty() && okno().EditEvCisVoz->text().isEmpty());
        // Showing the window also writes the current farm's number into irpar.
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT CisFarmy FROM irpar")), kCisFarmy);

        okno().MaskEditFarmaKam->clear();
        okno().EditNazovFarmyKam->clear();
        // Clearing both fields first proves the button, not the earlier text, fills them.
        okno().ButtonFarmaKam->click();
        QCOMPARE(okno().MaskEditFarmaKam->text(), kFarmaKam);
        QCOMPARE(okno().EditNazovFarmyKam->text(), kNazovKam);
    }

    // The number is completed when the field is left, and the completed number selects the rows.
    void icoVyberaRiadky_data()
    {
        QTest::addColumn<QString>("napisane");
        QTest::addColumn<QString>("ico");
        QTest::addColumn<int>("riadkov");
        // The ICO is padded to eight digits when the field is left. The padded value filters the
        // day's rows: "1234" becomes "00001234" and selects 2 of the 3 rows, and an empty ICO
        // selects all of them.
        QTest::newRow("1234 sa doplní na 00001234") << "1234" << "00001234" << 2;
        QTest::newRow("prázdne IČO vyberie všetky") << "" << "" << 3;
        QTest::newRow("osemmiestne ostane") << "00009999" << "00009999" << 1;
    }

    void icoVyberaRiadky()
    {
        QFETCH(QString, napisane);
        QFETCH(QString, ico);
        QFETCH(int, riadkov);
        odsun(dm());
        okno().DateTimePickerDatumPrem->nastavDatum(kDen);
        okno().MaskEditFarmaKam->setText(kFarmaKam);
        okno().show();
        okno().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno()));
        napis(okno().MaskEditICO, napisane);
        // The tab-reason focus change to the trader field triggers the completion before OK is
        // pressed.
        okno().MaskEditObchodnik->setFocus(Qt::TabFocusReason);
        QCOMPARE(okno().MaskEditICO->text(), ico);
        QTest::mouseClick(okno().BitBtnOK, Qt::LeftButton);
        QCOMPARE(pripravene(), riadkov);
        QCOMPARE(okno().DBGridPresun->model()->rowCount(), riadkov);
    }

    void prepravca_data()
    {
        QTest::addColumn<QString>("napisane");
        QTest::addColumn<QString>("regCislo");
        QTest::addColumn<QString>("vozidlo");
        QTest::addColumn<QString>("doklad");  // carrier, number and vehicle in the document rows
        // Typing the beginning of a listed carrier's name selects it and fills in its numbers. A
        // name that is not listed clears both fields, but it still goes into the prepared rows.
        QTest::newRow("začiatok mena nájde prepravcu") << "AGRO" << "SK-T2-00126" << "LM315CT"
                                                       << "AGRO|SK-T2-00126|LM315CT";
        QTest::newRow("napísaný ručne, neevidovaný") << "Doprava Nová" << "" << "" << "Doprava Nová||";
    }

    void prepravca()
    {
        QFETCH(QString, napisane);
        QFETCH(QString, regCislo);
        QFETCH(QString, vozidlo);
        QFETCH(QString, doklad);
        odsun(dm());
        okno().show();
        // Selecting the first carrier fills both fields first, so the empty expectations of the
        // second row prove they get cleared.
        okno().ComboBoxPrepravca->setCurrentIndex(0);
        QVERIFY(!okno().EditRegCisPrep->text().isEmpty());
        okno().ComboBoxPrepravca->setEditText(napisane);
        QCOMPARE(okno().EditRegCisPrep->text(), regCislo);
        QCOMPARE(okno().EditEvCisVoz->text(), vozidlo);
        okno().DateTimePickerDatumPrem->nastavDatum(kDen);
        okno().MaskEditFarmaKam->setText(kFarmaKam);
        QTest::mouseClick(okno().BitBtnOK, Qt::LeftButton);
        // DISTINCT yields a single value only when every prepared row carries the same carrier
        // data.
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT DISTINCT CONCAT_WS('|', PrepMeno, PrepRegCis, PrepEvCisVoz) "
                                                   "FROM pohyby09por01")),
                 doklad);
    }

    // All three outputs and Yes: the files, the print and the record; an earlier file of the same
    // name is overwritten, and the next document of the day gets the next number.
    void potvrdenyVystup()
    {
        odsun(dm());
        okno().MaskEditObchodnik->setText(QStringLiteral("B00412"));
        otvorAVyber(QStringLiteral("00001234"));
        // The name contains characters that XML must escape, and the DTD check below must still
        // pass.
        okno().ComboBoxPrepravca->setEditText(QStringLiteral("Doprava Šťastný & syn <Detva>"));
        // OK is pressed again after the carrier is typed, so the prepared rows pick up the new
        // name.
        QTest::mouseClick(okno().BitBtnOK, Qt::LeftButton);
        okno().CheckBoxExportOdsun->setChecked(true);
        // The names are built from the type letter, the farm, the destination with the ICO, the
        // day in yyyy.MM.dd, and a suffix. P goes to the register folder and E to the receiving
        // farm's folder.
        const QString menoP = QStringLiteral("P S45218 A14065_00001234 2026.03.05_KO_.xml");
        const QString menoE = QStringLiteral("E S45218 A14065_00001234 2026.03.05_OV_.xml");
        // A file already under the P name lets the comparison below show that the output
        // overwrites it.
        QDir().mkpath(okno().priecinokVystupu());
        QFile stary(suborCehz(menoP));
        QVERIFY(stary.open(QIODevice::WriteOnly));
        stary.write("an earlier document of the day");
        stary.close();

        // Ok to the register-file message, Ok to the farm-file message, then Yes to the
        // confirmation question.
        vystup({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Yes});

        // The messages come in this order: register file, farm file, then the question.
        QCOMPARE(texty(), (QStringList{
                              QStringLiteral(" Súbor \"%1 pre CEHZ je uložený v adresári %2/\"").arg(menoP, okno().priecinokVystupu()),
                              QStringLiteral(" Súbor \"%1\" pre farmu, kde sa zvieratá premiestňujú, je uložený v adresári \"%2/\"")
                                  .arg(menoE, okno().priecinokPreFarmu()),
                              QStringLiteral("Výstup je v poriadku ?")}));
        QCOMPARE(m_tlacene.size(), 1);
        for (const char *text : {"Doklad k premiestneniu oviec", "000000000001", "000000000002", "Salaš Za Vrchom",
                                 "B00412", "00001234"})
            QVERIFY2(m_tlacene.first().contains(QString::fromUtf8(text)), qPrintable(m_tlacene.first()));
        // Animal 3 was excluded by the ICO, so it appears in neither the print nor the files.
        QVERIFY(!m_tlacene.first().contains(QStringLiteral("000000000003")));

        QFile p(suborCehz(menoP));
        QVERIFY(p.open(QIODevice::ReadOnly));
        // The file carries the day it was made, so {DNES} in the expected file is replaced with
        // today's date.
        porovnajRiadky(p.readAll(), QFINDTESTDATA("data/premiestnenie-p.xml"),
                       {{QStringLiteral("{DNES}"), QDate::currentDate().toString("dd.MM.yyyy")}});
        QCOMPARE(chybyProtiDtd(suborCehz(menoP), QStringLiteral("ov-p.dtd")), QString());
        QVERIFY(QFile::exists(suborPreFarmu(menoE)));

        // Each recorded row holds document number 1 (the first of the day), the ICO, the trader,
        // its row number within the document and the animal number.
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(' ', KOD, CielVlastnik, OBCH_REG_CISLO, "
                                                   "RIADOK, REG_CISLO_ZV) ORDER BY RIADOK SEPARATOR ', ') FROM presun")),
                 QStringLiteral("1 00001234 B00412 1 000000000001, 1 00001234 B00412 2 000000000002"));
        // Confirmation empties the prepared table, the helper table and the grid.
        QCOMPARE(pripravene(), 0);
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM pohybypom")).toInt(), 0);
        QCOMPARE(okno().DBGridPresun->model()->rowCount(), 0);

        // Selecting again and confirming numbers the second document of the day 2, so presun then
        // holds codes 1 and 2.
        QTest::mouseClick(okno().BitBtnOK, Qt::LeftButton);
        vystup({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Yes});
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT GROUP_CONCAT(DISTINCT KOD ORDER BY KOD) FROM presun")),
                 QStringLiteral("1,2"));
    }

    void odpovedNieNicNezaznamena()
    {
        odsun(dm());
        otvorAVyber();
        // By default there is only one file message, so one Ok comes before the answer No. No
        // leaves presun empty and all three rows prepared, and a repeated output answered Yes
        // records all of them.
        vystup({QMessageBox::Ok, QMessageBox::No});
        QCOMPARE(vPresune(), 0);
        QCOMPARE(pripravene(), 3);
        vystup({QMessageBox::Ok, QMessageBox::Yes});
        QCOMPARE(vPresune(), 3);
    }

    // The receiving farm's file alone is no document for the register: nothing is asked or recorded.
    void lenSuborPreFarmu()
    {
        odsun(dm());
        otvorAVyber();
        vyberForm(false, false, true);
        // With the farm file alone there is one message and no question, so no answers are queued.
        vystup({});
        QCOMPARE(texty().size(), 1);
        QVERIFY2(texty().first().startsWith(QStringLiteral(" Súbor \"E S45218 A14065_00001234 2026.03.05_OV_.xml\"")),
                 qPrintable(texty().first()));
        QVERIFY(m_tlacene.isEmpty());
        QCOMPARE(vPresune(), 0);
        QCOMPARE(pripravene(), 3);
    }

    // A cancellation takes the day's arrivals "97" whatever the number says, is marked R, and the
    // receiving farm's file lists no animals (only departures "00" carry them).
    void zrusenieBezZvierat()
    {
        // Each of the two animals is registered and given a cancellation record dated kDen and
        // entered two days later.
        for (int i = 1; i <= 2; ++i) {
            TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), cislo(i), kFarma);
            pridaj(dm(), {kZrusenie97, cislo(i), "2026-03-05", "2026-03-07 10:00:00", kFarma, 0, {}, "M", kFarmaKam});
        }
        okno().CheckBoxRusenie->setChecked(true);
        okno().DateTimePickerDatumPrem->nastavDatum(kDen);
        okno().MaskEditFarmaKam->setText(kFarmaKam);
        okno().MaskEditICO->setText(QStringLiteral("00005555"));
        okno().show();
        // Checked again after show, because showing the window clears this box.
        okno().CheckBoxRusenie->setChecked(true);
        QTest::mouseClick(okno().BitBtnOK, Qt::LeftButton);
        QCOMPARE(pripravene(), 2);
        okno().CheckBoxExportOdsun->setChecked(true);
        vystup({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Yes});

        // The register file of a cancellation takes the letter R and the typed ICO.
        const QString menoP = QStringLiteral("R S45218 A14065_00005555 2026.03.05_KO_.xml");
        QCOMPARE(chybyProtiDtd(suborCehz(menoP), QStringLiteral("ov-p.dtd")), QString());
        QFile p(suborCehz(menoP));
        QVERIFY(p.open(QIODevice::ReadOnly));
        // The file is written with four-space indentation and CRLF line endings.
        QVERIFY(p.readAll().contains("    <RUSENIE>1</RUSENIE>\r\n"));
        // The receiving farm's file name has empty parts before the ICO in a cancellation. On
        // failure, the window's messages are printed.
        QFile e(suborPreFarmu(QStringLiteral("E  _00005555 2026.03.05_OV_.xml")));
        QVERIFY2(e.open(QIODevice::ReadOnly), qPrintable(texty().join(u'|')));
        QDomDocument xml;
        QVERIFY(xml.setContent(&e));
        QCOMPARE(xml.documentElement().firstChildElement(QStringLiteral("CIEL_REG_CISLO")).text(), kFarmaKam);
        QVERIFY(xml.documentElement().firstChildElement(QStringLiteral("riadky")).firstChildElement().isNull());
        // presun marks a cancellation with X, while the file carries 1.
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT GROUP_CONCAT(DISTINCT RUSENIE) FROM presun")), QStringLiteral("X"));
    }

    void rokDatumu_data()
    {
        QTest::addColumn<QString>("datumUd");
        QTest::addColumn<QString>("datum");
        // The day, month and two-digit year are separated by runs of spaces. Going by these three
        // rows, 05 and 70 map into the 2000s and 71 maps into the 1900s.
        QTest::newRow("05 je 2005") << "05        03        05" << "2005-03-05";
        QTest::newRow("70 je 2070") << "31        12        70" << "2070-12-31";
        QTest::newRow("71 je 1971") << "01        01        71" << "1971-01-01";
    }

    void rokDatumu()
    {
        QFETCH(QString, datumUd);
        QFETCH(QString, datum);
        QCOMPARE(SuborPrijimajucejFarmy::datum(datumUd), datum);
    }

    // The insert into presun fails halfway: nothing of it stays, and the rows stay prepared.
    void chybaPriZaznameNechaNic()
    {
        odsun(dm());
        otvorAVyber();
        // The trigger refuses only the third row, so two inserts succeed before the failure. An
        // empty presun afterwards shows that those two were undone too.
        dm().vykonaj(QStringLiteral("CREATE TRIGGER presun_zlyha BEFORE INSERT ON presun FOR EACH ROW "
                                    "BEGIN IF NEW.RIADOK = 3 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = "
                                    "'presun zamknutý'; END IF; END"));
        vystup({QMessageBox::Ok, QMessageBox::Yes});
        // Dropped at once so that the checks below and later tests can insert into presun again.
        dm().vykonaj(QStringLiteral("DROP TRIGGER presun_zlyha"));
        // The failure reaches the user as a message that starts with "Chyba: " and contains the
        // database's error text.
        QVERIFY2(texty().last().startsWith(QStringLiteral("Chyba: ")) && texty().last().contains(QStringLiteral("zamknutý")),
                 qPrintable(texty().last()));
        QCOMPARE(vPresune(), 0);
        QCOMPARE(pripravene(), 3);
    }

    void chybajucaFormaAleboUdaje_data()
    {
        QTest::addColumn<bool>("forma");
        QTest::addColumn<QString>("sprava");
        // With no box checked, output stops at the missing form. With boxes checked but no OK
        // pressed, it stops for lack of prepared rows.
        QTest::newRow("nič nezaškrtnuté") << false << "Nie je zadaná forma výstupu !";
        QTest::newRow("bez Výber OK") << true << "Nie sú žiadne dáta na výstup !";
    }

    void chybajucaFormaAleboUdaje()
    {
        QFETCH(bool, forma);
        QFETCH(QString, sprava);
        odsun(dm());
        okno().show();
        vyberForm(forma, forma, forma);
        vystup({});
        QCOMPARE(texty(), QStringList{sprava});
        // Both refusals use this dialog title.
        QCOMPARE(MessageService::zobrazene().first().nadpis, QStringLiteral("Doklad premiestnenia ..."));
        QVERIFY(m_tlacene.isEmpty());
    }

    // The menu opens it for today without a destination; a departure "00" opens it prefilled.
    void otvaraMenuAOdsun()
    {
        // Okna builds the main window and the dialogs it opens, all over the same module.
        Okna okna(dm());
        okna.aktualnaFarma.nastav(kFarma, kCisFarmy, QStringLiteral("Salaš Pod Poľanou"));
        okna.premiestnenie->MaskEditFarmaKam->setText(kFarmaKam);
        okna.premiestnenie->EditNazovFarmyKam->setText(kNazovKam);
        QAction *menu = okna.hlavny->akcia(QStringLiteral("&Doklad k premiesteniu"));
        QVERIFY(menu->isEnabled());
        // The zero-delay reject closes the modal dialog once its event loop runs, which lets
        // trigger return so its state can be checked.
        QTimer::singleShot(0, okna.premiestnenie.get(), &QDialog::reject);
        menu->trigger();
        // Opening from the menu resets the date to today and clears the destination filled in just
        // above.
        QCOMPARE(okna.premiestnenie->DateTimePickerDatumPrem->datum(), QDate::currentDate());
        QCOMPARE(okna.premiestnenie->MaskEditFarmaKam->text(), QString());
        QCOMPARE(okna.premiestnenie->EditNazovFarmyKam->text(), QString());

        QAction *docasna = okna.hlavny->akcia(QStringLiteral("&Premiestnenie na dočasnú farmu"));
        QVERIFY(docasna->isEnabled());
        QTimer::singleShot(0, okna.premDF.get(), &QDialog::reject);
        docasna->trigger();
        // The other menu item opens the temporary-farm window, identified here by its title.
        QCOMPARE(okna.premDF->windowTitle(), QStringLiteral("Doklad k premiestneniu na dočasnú farmu"));

        // Okna must wire the departure window's callback to this dialog.
        QVERIFY(okna.odsun->OtvorDokladPremiestnenia);
        QTimer::singleShot(0, okna.premiestnenie.get(), &QDialog::reject);
        // The departure passes the day, the destination and the ICO. The destination name is
        // looked up from the number.
        okna.odsun->OtvorDokladPremiestnenia({kDen, kFarmaKam, QStringLiteral("00001234")});
        QCOMPARE(okna.premiestnenie->DateTimePickerDatumPrem->datum(), kDen);
        QCOMPARE(okna.premiestnenie->MaskEditFarmaKam->text(), kFarmaKam);
        QCOMPARE(okna.premiestnenie->EditNazovFarmyKam->text(), kNazovKam);
        QCOMPARE(okna.premiestnenie->MaskEditICO->text(), QStringLiteral("00001234"));
    }
};

QTEST_MAIN(TestPremiestnenie)
#include "tst_premiestnenie.moc"
