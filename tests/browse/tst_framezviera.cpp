/*
 * Qt Test suite that drives a shown main window against the test database and checks the animal
 * frame: the fields it fills, its movement list, the movement type and date filters, and saving an
 * owner. Each test starts from the same data written by init: two owners, two register animals and
 * six movement rows. A test selects an animal through its node in the tree, which makes the frame
 * load it, then reads widgets or queries tables with jednaHodnota. MessageService collects the
 * messages the code would show, so the tests compare that list instead of waiting on dialogs.
 */
#include "browse/TFormHlavny.h"
#include "browse/TFrameZviera.h"
#include "core/MessageService.h"
#include "support/HlavneOkno.h"
#include "support/TestDatabaza.h"
#include "widgets/PoleDatumu.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/SkupinaPrepinacov.h"
#include "widgets/ZoznamCiselnika.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

using TestDatabaza::jednaHodnota;

namespace {

// Tree node text of the animal with state SK and number 000000000001; init gives it Vlastnik_ID 0
// on farm 3.
const QString kBezMajitela = QStringLiteral("SK 000000000001");
// The second animal, on farm 7, already has owner 9.
const QString kSMajitelom = QStringLiteral("SK 000000000002");

} // namespace

class TestFrameZviera : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }
    // Built anew in init and destroyed in cleanup, so no test sees widget state left by another.
    std::unique_ptr<HlavneOkno> m_hlavny;

    // The frame is reached through the window, so it is only valid while m_hlavny lives.
    TFrameZviera &zviera() { return *m_hlavny->FrameZviera; }
    const RiadkyDotazu &pohyby() { return zviera().pohyby(); }

    void vyberZviera(const QString &text)
    {
        // QVERIFY returns only from this helper; after a missing node the failure is recorded but
        // the calling test keeps running.
        QTreeWidgetItem *uzol = TFormHlavny::NajdiUzolVStrome(m_hlavny->TreeViewZvierata, text);
        QVERIFY(uzol);
        // Changing the current tree item is what makes the frame load the animal, its farm and its
        // movements.
        m_hlavny->TreeViewZvierata->setCurrentItem(uzol);
    }

    // The displayed code, farm and registration time of each movement shown.
    QStringList zobrazenePohyby()
    {
        QStringList riadky;
        // DatumEvid goes through TextHodnoty, which gives the "dd.MM.yyyy hh:mm:ss" form seen in
        // the expected rows.
        for (int i = 0; i < pohyby().pocet(); ++i)
            riadky << QStringLiteral("%1|%2|%3").arg(pohyby().hodnota(i, QStringLiteral("kod2")).toString(),
                                                     pohyby().hodnota(i, QStringLiteral("CisFarmy")).toString(),
                                                     TextHodnoty(pohyby().hodnota(i, QStringLiteral("DatumEvid"))));
        return riadky;
    }

    // A click on the box itself: the check box is wider than its box and text.
    static void klikni(QCheckBox *box)
    {
        // With a 20 px high box the click lands at (10, 10), inside the indicator at its left edge
        // rather than in the empty width on its right.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
    }

    // Every row added here belongs to animal 000000000001, whatever the farm, with sex '2' and
    // production 'L'; only the farm, event and the two dates vary.
    static void pridajPohyb(TDataModuleHlavny &dm, int farma, int udalost, const QString &datum, const QString &evidencia)
    {
        dm.vykonaj(QStringLiteral("INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal, DatumEvid, Pohlavie, DruhProd) "
                                  "VALUES (%1, %2, 'SK', '000000000001', '%3', '%4', '2', 'L')")
                       .arg(farma)
                       .arg(udalost)
                       .arg(datum, evidencia));
    }

private slots:
    void init()
    {
        // The trigger is dropped here too, so a test that stopped before cleanup cannot make later
        // owner updates fail.
        TestDatabaza::vycistiRegister(dm());
        dm().vykonaj(QStringLiteral("DROP TRIGGER IF EXISTS regzv_zamietni"));
        // Owner 5 is a person without a company name and owner 9 a company without a person's
        // name, so both ways of showing an owner are covered.
        dm().vykonaj(QStringLiteral("INSERT INTO vlastnik (Vlastnik_ID, PNazov, Priezvisko, Meno, Obec) VALUES "
                                    "(5, NULL, 'Novák', 'Ján', 'Detva'), (9, 'AGRO Hont s.r.o.', NULL, NULL, 'Šahy')"));
        dm().vykonaj(QStringLiteral(
            "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCCEHZ, LUC, PUC, OtStat, OtJCCEHZ, MaStat, MaJCCEHZ, DatNar, "
            "Pohlavie, PL1, PL2, KodPKrvi, DruhProd, PovZVStat, PovJCCEHZ) VALUES "
            "(3, 0, 'SK', '000000000001', '12', '13', 'SK', '000000000771', 'AT', '000000000772', '2023-12-01', "
            "'2', 'CI', 'ZV', '04', 'M', 'AT', '000000123456'), "
            "(7, 9, 'SK', '000000000002', NULL, NULL, NULL, NULL, NULL, NULL, NULL, '1', NULL, NULL, NULL, NULL, '', '')"));
        // Entered out of order: the two movements of 1 March are listed by registration time.
        pridajPohyb(dm(), 3, 1, QStringLiteral("2024-01-10"), QStringLiteral("2024-01-10 08:00:00"));
        // Traced: by DatumEvid this 10:00 row comes after the farm 7 row at 09:00 of the same day,
        // though it was inserted first.
        pridajPohyb(dm(), 3, 18, QStringLiteral("2024-03-01"), QStringLiteral("2024-03-01 10:00:00"));
        pridajPohyb(dm(), 7, 17, QStringLiteral("2024-03-01"), QStringLiteral("2024-03-01 09:00:00"));
        pridajPohyb(dm(), 7, 20, QStringLiteral("2024-05-01"), QStringLiteral("2024-05-02 07:30:00"));
        // Farm 99 is not one of the own farms, so this row must never appear in the list.
        pridajPohyb(dm(), 99, 20, QStringLiteral("2024-02-01"), QStringLiteral("2024-02-01 12:00:00"));
        // The second animal's only movement is on farm 99 and has no DatumEvid, which leaves that
        // animal with an empty list.
        dm().vykonaj(QStringLiteral("INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal) "
                                    "VALUES (99, 20, 'SK', '000000000002', '2024-02-01')"));
        // Cleared before and after showing the window, so messages raised while the window is
        // built and first shown are not counted by any test.
        MessageService::vymaz();
        m_hlavny = std::make_unique<HlavneOkno>(dm());
        m_hlavny->show();
        // Lets the show and any selection handling it queues finish before the test starts.
        QCoreApplication::processEvents();
        MessageService::vymaz();
    }

    void cleanup()
    {
        m_hlavny.reset();
        // Removes the trigger that chybaUlozeniaMajitelaSaVratiSpat installs, so the next test can
        // update RegZv again.
        dm().vykonaj(QStringLiteral("DROP TRIGGER IF EXISTS regzv_zamietni"));
    }

    void registerZvierata()
    {
        vyberZviera(kBezMajitela);
        QVERIFY(zviera().isVisibleTo(m_hlavny.get()));
        QCOMPARE(zviera().GroupBoxZviera->title(), QStringLiteral(" Zviera SK 000000000001"));
        QCOMPARE(m_hlavny->AktualnaFarmaId(), 3);
        // Selecting an animal also stores its farm 3 in irpar.
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT IRPar_ID FROM irpar")), QStringLiteral("3"));
        QCOMPARE(zviera().DBEditZvStat->text(), QStringLiteral("SK"));
        QCOMPARE(zviera().DBEditZvieraCislo->text(), QStringLiteral("000000000001"));
        QCOMPARE(zviera().pole(QStringLiteral("LUC"))->text(), QStringLiteral("12"));
        QCOMPARE(zviera().pole(QStringLiteral("MaJCCEHZ"))->text(), QStringLiteral("000000000772"));
        QCOMPARE(zviera().pole(QStringLiteral("PovZVStat"))->text(), QStringLiteral("AT"));
        QCOMPARE(zviera().pole(QStringLiteral("PovJCCEHZ"))->text(), QStringLiteral("000000123456"));
        QVERIFY(zviera().pole(QStringLiteral("PovJCCEHZ"))->isReadOnly());
        QCOMPARE(zviera().EditDatumNarodenia->text(), QStringLiteral("01.12.2023"));
        // Sex code '2' from RegZv shows as the first item, labelled "samec".
        QCOMPARE(zviera().DBRadioGroupPohlavie->ItemIndex(), 0);
        QCOMPARE(zviera().DBRadioGroupPohlavie->polozka(0)->text(), QStringLiteral("samec"));
        QCOMPARE(zviera().DBLookupComboBoxPlemeno1->currentText(), QStringLiteral("CI - cigája"));
        QCOMPARE(zviera().DBLookupComboBoxPlemeno2->currentText(),
                 jednaHodnota(dm(), QStringLiteral("SELECT CONCAT('ZV - ', nazov) FROM plemena WHERE kodpl12='ZV'")));
        // PL3 was not inserted, so the third breed list has no selection.
        QCOMPARE(zviera().DBLookupComboBoxPlemeno3->currentIndex(), -1);
        QCOMPARE(zviera().DBLookupComboBoxPodielKrvi->currentText(),
                 jednaHodnota(dm(), QStringLiteral("SELECT CONCAT(ciskod,' - ',pl1,'% ',pl2,'% ',pl3,'% ',pl4,'%') "
                                                   "FROM podkrvi WHERE ciskod='04'")));
        QCOMPARE(zviera().DBLookupComboBoxDruhProd->currentText(), QStringLiteral("M - mäso"));
        QVERIFY(zviera().DBLookupComboBoxPlemeno1->jeIbaNaCitanie());
        QCOMPARE(zviera().VlastnikZvierata(), 0);
    }

    void historiaNaVlastnychFarmach()
    {
        vyberZviera(kBezMajitela);
        // "88" shows as "97", "00" blank; the farm 99 is no own farm.
        QCOMPARE(zobrazenePohyby(), (QStringList{QStringLiteral("01|S45218|10.01.2024 08:00:00"),
                                                 QStringLiteral("97|B00412|01.03.2024 09:00:00"),
                                                 QStringLiteral("  |S45218|01.03.2024 10:00:00"),
                                                 QStringLiteral("40|B00412|02.05.2024 07:30:00")}));
        QCOMPARE(pohyby().hodnota(0, QStringLiteral("Popis_1")).toString(), QStringLiteral("samec"));
        QCOMPARE(pohyby().hodnota(0, QStringLiteral("kodpopis")).toString(), QStringLiteral("L - mlieko"));
        QCOMPARE(pohyby().hodnota(0, QStringLiteral("Poznamka")).toString(), QStringLiteral("narodenie"));
        // Column 3 shows the event date without its time.
        QCOMPARE(zviera().DBGridPohyby->model()->data(zviera().DBGridPohyby->model()->index(0, 3)).toString(),
                 QStringLiteral("10.01.2024"));
        QCOMPARE(zviera().DBGridPohyby->model()->headerData(16, Qt::Horizontal).toString(), QStringLiteral("Pohlavie"));

        vyberZviera(kSMajitelom);
        // Its one movement is on farm 99, so nothing is listed, while the current farm still
        // follows the animal to 7.
        QCOMPARE(pohyby().pocet(), 0);
        QCOMPARE(m_hlavny->AktualnaFarmaId(), 7);
    }

    void filterTypuPohybu_data()
    {
        QTest::addColumn<int>("polozka");
        QTest::addColumn<QStringList>("kody");
        // Item 0 shows all four rows; items 1 and 2 split them into 01, 97 and blank against 40,
        // in the same order.
        QTest::newRow("všetky pohyby") << 0 << QStringList{"01", "97", "  ", "40"};
        QTest::newRow("prísun") << 1 << QStringList{"01", "97", "  "};
        QTest::newRow("odsun") << 2 << QStringList{"40"};
    }

    void filterTypuPohybu()
    {
        QFETCH(int, polozka);
        QFETCH(QStringList, kody);
        vyberZviera(kBezMajitela);
        // Clicking the item alone applies the filter; no other call is needed.
        zviera().RadioGroupTypPohybu->polozka(polozka)->click();
        QStringList zobrazene;
        for (int i = 0; i < pohyby().pocet(); ++i)
            zobrazene << pohyby().hodnota(i, QStringLiteral("kod2")).toString();
        QCOMPARE(zobrazene, kody);
    }

    void filterDatumu()
    {
        vyberZviera(kBezMajitela);
        QCheckBox *filter = zviera().CheckBoxDatUdal;
        QCOMPARE(filter->text(), QStringLiteral("Filter vypnutý"));
        // The end date cannot go past today.
        QCOMPARE(zviera().DateTimePickerDo->maximum(), QDate::currentDate());
        zviera().DateTimePickerOd->nastavDatum(QDate(2024, 2, 15));
        zviera().DateTimePickerDo->nastavDatum(QDate(2024, 3, 31));
        // Setting dates while the filter is off changes nothing: all four rows stay.
        QCOMPARE(pohyby().pocet(), 4);

        klikni(filter);
        QCOMPARE(filter->text(), QStringLiteral("Zapnutý filter"));
        // 15 Feb to 31 Mar keeps only the two rows of 1 March.
        QCOMPARE(pohyby().pocet(), 2);
        // The pickers alone do not filter again; the type filter keeps the dates taken.
        zviera().DateTimePickerOd->nastavDatum(QDate(2024, 1, 1));
        QCOMPARE(pohyby().pocet(), 2);
        zviera().RadioGroupTypPohybu->polozka(1)->click();
        // Both 1 March rows are in item 1, so the dates taken at check time still give two rows.
        QCOMPARE(pohyby().pocet(), 2);

        klikni(filter);
        QCOMPARE(filter->text(), QStringLiteral("Vypnutý filter"));
        // Traced: dates off but type item 1 still on leaves 01, 97 and blank, so three rows.
        QCOMPARE(pohyby().pocet(), 3);

        // Showing the animal again resets every filter.
        klikni(filter);
        vyberZviera(kSMajitelom);
        vyberZviera(kBezMajitela);
        QCOMPARE(pohyby().pocet(), 4);
        QCOMPARE(zviera().RadioGroupTypPohybu->ItemIndex(), 0);
        QVERIFY(!filter->isChecked());
        // Reset restores the first label, which differs from the "Vypnutý filter" shown after
        // switching off.
        QCOMPARE(filter->text(), QStringLiteral("Filter vypnutý"));
        QCOMPARE(zviera().DateTimePickerOd->datum(), QDate::currentDate());
    }

    void filterDatumuPisanim_data()
    {
        QTest::addColumn<QString>("od");
        QTest::addColumn<QString>("po");
        QTest::addColumn<QString>("odmietnute");
        QTest::addColumn<int>("pocet");
        // Digits alone are taken as a date: 15022024 becomes 15 Feb 2024 and the result matches
        // filterDatumu.
        QTest::newRow("číslice") << "15022024" << "31032024" << QString() << 2;
        // 31 Feb is no date; the null po leaves the end field untouched, so only the start field
        // refuses.
        QTest::newRow("Od nie je dátum") << "31022024" << QString() << "DateTimePickerOd" << 4;
        // An empty, non-null po still clears the end field, which then refuses its empty text.
        QTest::newRow("Do prázdne") << "15022024" << "" << "DateTimePickerDo" << 4;
    }
    // A field that refuses its text keeps the filter off, says why and keeps the focus.
    void filterDatumuPisanim()
    {
        QFETCH(QString, od);
        QFETCH(QString, po);
        QFETCH(QString, odmietnute);
        QFETCH(int, pocet);
        // Focus checks and key events need the window active, hence the wait.
        m_hlavny->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_hlavny.get()));
        vyberZviera(kBezMajitela);
        const auto napis = [](PoleDatumu *pole, const QString &text) {
            pole->setFocus(Qt::TabFocusReason);
            QTest::keyClick(pole, Qt::Key_Backspace);
            QTest::keyClicks(pole, text);
        };
        napis(zviera().DateTimePickerOd, od);
        // A null po skips the end field altogether, unlike an empty one.
        if (!po.isNull())
            napis(zviera().DateTimePickerDo, po);
        klikni(zviera().CheckBoxDatUdal);
        QCoreApplication::processEvents();

        QCOMPARE(pohyby().pocet(), pocet);
        // An empty field name in the data means no field refuses and the filter must come on.
        const bool zapnuty = odmietnute.isEmpty();
        QCOMPARE(zviera().CheckBoxDatUdal->isChecked(), zapnuty);
        QCOMPARE(zviera().CheckBoxDatUdal->text(), zapnuty ? QStringLiteral("Zapnutý filter") : QStringLiteral("Vypnutý filter"));
        if (zapnuty) {
            QVERIFY(MessageService::zobrazene().isEmpty());
            return;
        }
        // The data names the refusing field by its object name.
        auto *pole = zviera().findChild<PoleDatumu *>(odmietnute);
        QVERIFY(!pole->chyba().isEmpty());
        QCOMPARE(MessageService::zobrazene().size(), 1);
        QCOMPARE(MessageService::zobrazene().first().text, pole->chyba());
        // Focus stays on the field that refused, so the user can correct it at once.
        QCOMPARE(QApplication::focusWidget(), pole);
    }

    void majitelLenPreZvieraBezMajitela_data()
    {
        QTest::addColumn<QString>("uzol");
        QTest::addColumn<bool>("upravitelny");
        QTest::addColumn<QString>("majitel");
        QTest::newRow("bez majiteľa") << kBezMajitela << true << QString();
        // The owner text joins the company name and town, as stored for owner 9.
        QTest::newRow("s majiteľom") << kSMajitelom << false << QStringLiteral("AGRO Hont s.r.o. , Šahy");
    }

    void majitelLenPreZvieraBezMajitela()
    {
        QFETCH(QString, uzol);
        QFETCH(bool, upravitelny);
        QFETCH(QString, majitel);
        vyberZviera(uzol);
        ZoznamCiselnika *zoznam = zviera().DBLookupComboBoxMajitel;
        QCOMPARE(!zoznam->jeIbaNaCitanie(), upravitelny);
        QCOMPARE(zoznam->currentText(), majitel);
        // Save stays disabled until the selection changes.
        QVERIFY(!zviera().ButtonUlozMaj->isEnabled());

        // On an editable list the key moves to another owner and enables saving; on a read-only
        // list the text must stay as it was.
        QTest::keyClick(zoznam, Qt::Key_Down);
        QCOMPARE(zviera().ButtonUlozMaj->isEnabled(), upravitelny);
        if (!upravitelny)
            QCOMPARE(zoznam->currentText(), majitel);
    }

    void ulozenieMajitela()
    {
        vyberZviera(kBezMajitela);
        ZoznamCiselnika *zoznam = zviera().DBLookupComboBoxMajitel;
        zoznam->setCurrentIndex(zoznam->findData(5));
        // Called directly after setCurrentIndex, as the list closing after a pick; the test then
        // expects the save button enabled.
        zviera().DBLookupComboBoxMajitelCloseUp();
        QVERIFY(zviera().ButtonUlozMaj->isEnabled());
        QTest::mouseClick(zviera().ButtonUlozMaj, Qt::LeftButton);
        QVERIFY(MessageService::zobrazene().isEmpty());
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT Vlastnik_ID FROM RegZv WHERE JCCEHZ='000000000001'")),
                 QStringLiteral("5"));
        // Only the selected animal's row changes; the other keeps owner 9.
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT Vlastnik_ID FROM RegZv WHERE JCCEHZ='000000000002'")),
                 QStringLiteral("9"));

        // The animal now has an owner: shown again, it cannot be changed here.
        vyberZviera(kSMajitelom);
        vyberZviera(kBezMajitela);
        QVERIFY(zviera().DBLookupComboBoxMajitel->jeIbaNaCitanie());
        QCOMPARE(zviera().DBLookupComboBoxMajitel->currentText(), QStringLiteral(" Novák Ján , Detva"));
    }

    void chybaUlozeniaMajitelaSaVratiSpat()
    {
        // Every update of RegZv now fails with SQLSTATE 45000 and this text, so the save below
        // cannot succeed.
        dm().vykonaj(QStringLiteral("CREATE TRIGGER regzv_zamietni BEFORE UPDATE ON RegZv FOR EACH ROW "
                                    "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'register je zamknutý'"));
        vyberZviera(kBezMajitela);
        ZoznamCiselnika *zoznam = zviera().DBLookupComboBoxMajitel;
        zoznam->setCurrentIndex(zoznam->findData(9));
        zviera().DBLookupComboBoxMajitelCloseUp();
        QTest::mouseClick(zviera().ButtonUlozMaj, Qt::LeftButton);

        QCOMPARE(MessageService::zobrazene().size(), 1);
        const Sprava &sprava = MessageService::zobrazene().first();
        QVERIFY2(sprava.text.startsWith(QStringLiteral("Chyba: ")) && sprava.text.contains(QStringLiteral("register je zamknutý")),
                 qPrintable(sprava.text));
        // The failure is shown once, as a critical message that begins with "Chyba: " and carries
        // the database text.
        QCOMPARE(sprava.ikona, QMessageBox::Critical);
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT Vlastnik_ID FROM RegZv WHERE JCCEHZ='000000000001'")),
                 QStringLiteral("0"));
        // After the failure the owner stays 0 and both the button and the list stay usable, so the
        // save can be tried again.
        QVERIFY(zviera().ButtonUlozMaj->isEnabled());
        QVERIFY(!zoznam->jeIbaNaCitanie());
    }
};

// QTEST_MAIN builds the application object the widgets need and runs each private slot, with init
// and cleanup around every test and each data row.
QTEST_MAIN(TestFrameZviera)
#include "tst_framezviera.moc"
