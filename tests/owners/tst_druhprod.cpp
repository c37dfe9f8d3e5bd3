/*
 * Tests the window that changes the production type of chosen animals, and the summary window
 * grouped by type. `priprav` rebuilds a register of six animals with known types on the sheep or
 * goat database and creates a fresh window. `zobrazZMenu` or `pripravPoImporte` then fills the
 * animal offer, and `ponuka`, `vyberRadu` and `druhyRegistra` read or drive it. Saving is checked
 * both in the movements written to `pohyby` and in the register's `DruhProd` column. A window kept
 * between showings must keep its selection list.
 */
#include "core/MessageService.h"
#include "owners/TFormDruhProd.h"
#include "owners/TFormPrehladDP.h"
#include "support/Spravy.h"
#include "support/TestDatabaza.h"
#include "widgets/PoleDatumu.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/SkupinaPrepinacov.h"
#include "widgets/VyberZvierat.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using TestDatabaza::jednaHodnota;

namespace {

// Animals 1 to 5 are registered to farm 3 and animal 6 to farm 7; only farm 3 is passed to the
// window, so animal 6 must never be offered.
constexpr int NasaFarma = 3;
constexpr int InaFarma = 7;

QString cislo(int n)
{
    // Zero-pads to the 12-digit animal number: `cislo(7)` is "000000000007", so its last character
    // is the `n` that `priprav` keys on.
    return QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0'));
}

QStringList polozky(std::initializer_list<int> cisla)
{
    // Builds entries in the "state number" form that `ponuka` and the selection list use, such as
    // "SK 000000000003".
    QStringList vysledok;
    for (const int n : cisla)
        vysledok << QStringLiteral("SK ") + cislo(n);
    return vysledok;
}

} // namespace

class TestDruhProd : public QObject
{
    Q_OBJECT

    TDataModuleHlavny *m_dm = nullptr;
    std::unique_ptr<TFormDruhProd> m_okno;

    TDataModuleHlavny &dm() { return *m_dm; }
    TVyberZvierat &vyber() const { return *m_okno->VyberZvierat; }

    // Animals 1 and 2 for meat, 3 for milk, 4 with the blank (none), 5 without one, all on our
    // farm; 6 on another farm.
    void priprav(bool ovce)
    {
        // The old window is destroyed before the database module is switched and cleared.
        m_okno.reset();
        m_dm = &TestDatabaza::modul(ovce);
        TestDatabaza::vycistiRegister(dm());
        dm().vykonaj(QStringLiteral("TRUNCATE TABLE PohybyPom"));
        for (int n = 1; n <= 6; ++n)
            TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), cislo(n), n == 6 ? InaFarma : NasaFarma);
        // Sets the production type from the number's last digit: 1 and 2 get 'M', 3 gets 'L', 4 a
        // blank, and 5 and 6 NULL.
        dm().vykonaj(QStringLiteral("UPDATE RegZv SET DruhProd = CASE RIGHT(JCCEHZ, 1) WHEN '1' THEN 'M' WHEN '2' THEN 'M' "
                                    "WHEN '3' THEN 'L' WHEN '4' THEN ' ' ELSE NULL END"));
        MessageService::vymaz();
        m_okno = std::make_unique<TFormDruhProd>(dm());
    }

    void zobrazZMenu()
    {
        m_okno->pripravZMenu(NasaFarma);
        m_okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_okno.get()));
    }

    QStringList ponuka() const
    {
        // Reads the offer's rows and sorts them, so comparisons do not depend on the query's
        // order.
        const RiadkyDotazu &riadky = *vyber().PonukaZvierat();
        QStringList vysledok;
        for (int i = 0; i < riadky.pocet(); ++i)
            vysledok << riadky.hodnota(i, QStringLiteral("ZVStat")).toString() + u' '
                    + riadky.hodnota(i, QStringLiteral("JCCEHZ")).toString();
        vysledok.sort();
        return vysledok;
    }

    void vyberRadu(int od, int po)
    {
        vyber().MaskEditCisloMin->setText(cislo(od));
        vyber().MaskEditCisloMax->setText(cislo(po));
        // Fills the from/to number fields and presses the range button, which adds every offered
        // animal whose number falls in the range.
        QTest::mouseClick(vyber().ButtonVyberCisRada, Qt::LeftButton);
    }

    QString druhyRegistra()
    {
        // Gives the register as "digit:type" per animal in number order, with '-' for NULL; after
        // `priprav` it is "1:M,2:M,3:L,4: ,5:-,6:-".
        return jednaHodnota(dm(), QStringLiteral("SELECT GROUP_CONCAT(CONCAT(RIGHT(JCCEHZ, 1), ':', IFNULL(DruhProd, '-')) "
                                                 "ORDER BY JCCEHZ) FROM RegZv"));
    }

private slots:
    void cleanup() { m_okno.reset(); }

    void zobrazenieZMenu()
    {
        priprav(true);
        zobrazZMenu();
        // Only the five animals on our farm are offered; animal 6 is excluded by the farm.
        QCOMPARE(ponuka(), polozky({1, 2, 3, 4, 5}));
        QCOMPARE(vyber().LabelPocet1->text(), QStringLiteral("5"));
        QCOMPARE(m_okno->ComboBoxNovyDruhProd->count(), 5);
        QCOMPARE(m_okno->ComboBoxDruhProd->currentText(), m_okno->ComboBoxDruhProd->itemText(0));
        QVERIFY(m_okno->ComboBoxNovyDruhProd->currentText().contains(QStringLiteral(" - ")));
        QCOMPARE(m_okno->DateTimePicker2->datum(), QDate::currentDate());
        QCOMPARE(m_okno->RadioGroup1->ItemIndex(), 0);
        QVERIFY(!vyber().CheckBoxFilter->isChecked());
        QVERIFY(texty().isEmpty());
    }

    void ulozenie_data()
    {
        QTest::addColumn<bool>("ovce");
        // An empty string means the "L - …" item is chosen from the list; otherwise the text is
        // typed into the editable combo.
        QTest::addColumn<QString>("novyDruh");  // typed; empty: "L - ..." chosen from the list
        QTest::addColumn<QString>("kod");
        QTest::newRow("ovce, vybraný zo zoznamu") << true << QString() << "L";
        QTest::newRow("kozy, vybraný zo zoznamu") << false << QString() << "L";
        // Typed text whose first character is not a known code stores an empty type code.
        QTest::newRow("prvý znak nie je kód: prázdny kód") << true << "X - iný" << "";
    }

    void ulozenie()
    {
        QFETCH(bool, ovce);
        QFETCH(QString, novyDruh);
        QFETCH(QString, kod);
        priprav(ovce);
        zobrazZMenu();
        // Selects animals 3, 4 and 5 to test saving over an existing type, a blank type and a NULL
        // type.
        vyberRadu(3, 5);
        if (novyDruh.isEmpty())
            m_okno->ComboBoxNovyDruhProd->setCurrentIndex(m_okno->ComboBoxNovyDruhProd->findText(QStringLiteral("L - "), Qt::MatchStartsWith));
        else
            m_okno->ComboBoxNovyDruhProd->setEditText(novyDruh);
        m_okno->DateTimePicker2->nastavDatum(QDate(2026, 3, 15));
        QTest::mouseClick(m_okno->BitBtnUloz, Qt::LeftButton);

        QCOMPARE(texty(), QStringList{QStringLiteral("Vybraným zvieratám v počte 3 bol zmenený druh produkcie.")});
        // The note expected on every movement is read from the `kodudal` row of type 'P', code
        // '39'.
        const QString poznamka = jednaHodnota(dm(), QStringLiteral("SELECT Poznamka FROM kodudal WHERE Typ='P' AND Kod='39'"));
        QVERIFY(!poznamka.isEmpty());
        QStringList pohyby;
        // One movement per animal: farm 3, event 10, the chosen date, the number, the code, the
        // note, and a set `DatumEvid` shown as 1.
        for (const int n : {3, 4, 5})
            pohyby << QStringList{QString::number(NasaFarma), QStringLiteral("10"), QStringLiteral("2026-03-15"), cislo(n),
                                  kod, poznamka, QStringLiteral("1")}.join(u'|');
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', Farma_ID, Udal_ID, DatUdal, JCCEHZ, "
                                                   "DruhProd, Poznamka, DatumEvid IS NOT NULL) ORDER BY JCCEHZ) FROM pohyby")),
                 pohyby.join(u','));
        // Only animals 3 to 5 change; for the empty-code row the result is "3:,4:,5:".
        QCOMPARE(druhyRegistra(), QStringLiteral("1:M,2:M,3:%1,4:%1,5:%1,6:-").arg(kod));
        // A successful save empties the selection list and resets its counter.
        QVERIFY(vyber().ZoznamVybranych().isEmpty());
        QCOMPARE(vyber().LabelPocet2->text(), QStringLiteral("0"));
    }

    void prazdnyZoznam()
    {
        priprav(true);
        zobrazZMenu();
        QTest::mouseClick(m_okno->BitBtnUloz, Qt::LeftButton);
        QCOMPARE(texty(), QStringList{QStringLiteral("V zozname na priradenie druhu produkcie nie je ani jedno zviera.")});
        // An empty list only shows the message; no movement is written.
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM pohyby")), QStringLiteral("0"));
    }

    void vyberPodlaDruhu_data()
    {
        // Item 0 of the switch offers all of the farm's animals; item 1 offers only those without
        // a production type, the blank 4 and the NULL 5.
        QTest::addColumn<int>("ponukaVsetkych");  // the offer switch's item
        QTest::addColumn<QString>("druh");
        QTest::addColumn<QStringList>("ponuka");
        QTest::addColumn<QStringList>("vybrane");
        QTest::newRow("všetky zvieratá, mäso") << 0 << "M" << polozky({1, 2, 3, 4, 5}) << polozky({1, 2});
        QTest::newRow("všetky zvieratá, mlieko") << 0 << "L" << polozky({1, 2, 3, 4, 5}) << polozky({3});
        QTest::newRow("bez druhu produkcie, mäso nepridá nič") << 1 << "M" << polozky({4, 5}) << QStringList();
    }

    void vyberPodlaDruhu()
    {
        QFETCH(int, ponukaVsetkych);
        QFETCH(QString, druh);
        QFETCH(QStringList, ponuka);
        QFETCH(QStringList, vybrane);
        priprav(true);
        zobrazZMenu();
        QTest::mouseClick(m_okno->RadioGroup1->polozka(ponukaVsetkych), Qt::LeftButton);
        // Item 0's offer is already checked in `zobrazenieZMenu`, so only the narrowed offer is
        // compared here.
        if (ponukaVsetkych == 1)
            QCOMPARE(this->ponuka(), ponuka);
        m_okno->ComboBoxDruhProd->setCurrentIndex(m_okno->ComboBoxDruhProd->findText(druh + u' ', Qt::MatchStartsWith));
        QTest::mouseClick(m_okno->ButtonPodlaProdukcie, Qt::LeftButton);
        // The button is pressed twice, and the list must still hold each animal once, so adding by
        // type does not duplicate entries.
        QTest::mouseClick(m_okno->ButtonPodlaProdukcie, Qt::LeftButton);
        QCOMPARE(vyber().ZoznamVybranych(), vybrane);
        QCOMPARE(vyber().LabelPocet2->text(), QString::number(vybrane.size()));
    }

    void poImporte()
    {
        priprav(true);
        const QDate den(2026, 4, 20);
        // Arrivals from A10001 that day: 1 and 2; 3 from another farm, 4 another day.
        for (const auto &[n, datum, zFarmy] : {std::tuple{1, "2026-04-20", "A10001"}, std::tuple{2, "2026-04-20", "A10001"},
                                                std::tuple{3, "2026-04-20", "A10002"}, std::tuple{4, "2026-04-21", "A10001"}})
            dm().vykonaj(QStringLiteral("INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal, POCisFarmy) "
                                        "VALUES (%1, 18, 'SK', '%2', '%3', '%4')")
                             .arg(NasaFarma)
                             .arg(cislo(n), QLatin1String(datum), QLatin1String(zFarmy)));
        // Narrows the offer to arrivals (event 18) on the given day from the given source farm, so
        // only animals 1 and 2 qualify.
        m_okno->pripravPoImporte(NasaFarma, den, QStringLiteral("A10001"));
        m_okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_okno.get()));
        QVERIFY(vyber().CheckBoxFilter->isChecked());
        QCOMPARE(ponuka(), polozky({1, 2}));
        QCOMPARE(vyber().LabelPocet1->text(), QStringLiteral("2"));
        QCOMPARE(m_okno->DateTimePicker2->datum(), den);

        // The menu afterwards offers the whole farm again.
        m_okno->hide();
        zobrazZMenu();
        // Opening from the menu resets the import filter and the date set by the earlier import
        // opening.
        QVERIFY(!vyber().CheckBoxFilter->isChecked());
        QCOMPARE(ponuka(), polozky({1, 2, 3, 4, 5}));
        QCOMPARE(m_okno->DateTimePicker2->datum(), QDate::currentDate());
    }

    void zatvorenieBezUlozeniaZachovaZoznam()
    {
        priprav(true);
        zobrazZMenu();
        vyberRadu(1, 2);
        // Closing only hides the window. Because `m_okno` lives on, the next menu opening must
        // show the same two selected animals.
        QTest::mouseClick(m_okno->BitBtnKoniec, Qt::LeftButton);
        QVERIFY(!m_okno->isVisible());
        zobrazZMenu();
        QCOMPARE(vyber().ZoznamVybranych(), polozky({1, 2}));
        QCOMPARE(vyber().LabelPocet2->text(), QStringLiteral("2"));
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM pohyby")), QStringLiteral("0"));
    }

    // Enter in the window's own fields walks on; it never presses the selection component's
    // default button, which would choose the offer's current animal.
    void enterPosuvaNaDalsiePole()
    {
        priprav(true);
        zobrazZMenu();
        m_okno->activateWindow();
        m_okno->ComboBoxDruhProd->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Return on the first combo moves focus to the next control rather than to the selection
        // component's default button.
        QCOMPARE(QApplication::focusWidget(), m_okno->ButtonPodlaProdukcie);
        m_okno->ComboBoxNovyDruhProd->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), m_okno->DateTimePicker2);
        // Neither Return added an animal, which shows the default button was not pressed.
        QVERIFY(vyber().ZoznamVybranych().isEmpty());
    }

    void prehladPodlaDruhu_data()
    {
        QTest::addColumn<QString>("tlacidlo");
        QTest::addColumn<bool>("zmena");
        // The change button reports true through the flag passed by reference; Koniec leaves it
        // false.
        QTest::newRow("Zmena druhu produkcie") << "BitBtn1" << true;
        QTest::newRow("Koniec") << "BitBtnKoniec" << false;
    }

    void prehladPodlaDruhu()
    {
        QFETCH(QString, tlacidlo);
        QFETCH(bool, zmena);
        priprav(true);
        // The table is dropped by its lowercase name and recreated in mixed case, with five rows:
        // two 'M', one 'L', one blank and one 'Q'.
        dm().vykonaj(QStringLiteral("DROP TABLE IF EXISTS regzvpom"));
        dm().vykonaj(QStringLiteral("CREATE TABLE RegZvPom (ZVStat varchar(2) NOT NULL, JCCEHZ varchar(12) NOT NULL, "
                                    "DruhProd char(1)) DEFAULT CHARSET=utf8mb4"));
        dm().vykonaj(QStringLiteral("INSERT INTO RegZvPom VALUES ('SK', '1', 'M'), ('SK', '2', 'M'), ('SK', '3', 'L'), "
                                    "('SK', '4', ' '), ('SK', '5', 'Q')"));
        // Starts true so the check below shows that opening the summary resets the flag to false.
        bool zmenaDruhuProdukcie = true;
        TFormPrehladDP prehlad(dm(), zmenaDruhuProdukcie);
        prehlad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&prehlad));
        QVERIFY(!zmenaDruhuProdukcie);
        QStringList riadky;
        const RiadkyDotazu &r = *prehlad.ADOQueryPrehlad();
        for (int i = 0; i < r.pocet(); ++i)
            riadky << r.hodnota(i, QStringLiteral("drprod")).toString() + u'=' + r.hodnota(i, QStringLiteral("pocet")).toString();
        riadky.sort();
        const QString mlieko = jednaHodnota(dm(), QStringLiteral("SELECT popis FROM DruhProd WHERE kod='L'"));
        const QString maso = jednaHodnota(dm(), QStringLiteral("SELECT popis FROM DruhProd WHERE kod='M'"));
        // The blank and the 'Q' each come out as a separate row under the same label with count 1;
        // the known codes are labelled with their code and description.
        QCOMPARE(riadky, (QStringList{QStringLiteral("L - %1=1").arg(mlieko), QStringLiteral("M - %1=2").arg(maso),
                                      QStringLiteral("bez druhu produkcie=1"), QStringLiteral("bez druhu produkcie=1")}));
        QTest::mouseClick(prehlad.findChild<QPushButton *>(tlacidlo), Qt::LeftButton);
        QVERIFY(!prehlad.isVisible());
        QCOMPARE(zmenaDruhuProdukcie, zmena);
    }
};

QTEST_MAIN(TestDruhProd)
#include "tst_druhprod.moc"
