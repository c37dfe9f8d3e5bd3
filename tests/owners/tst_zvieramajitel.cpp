/*
 * Tests the dialog that assigns an owner to animals of the current farm. Each test drives the
 * dialog's animal picker, owner combo box, date picker and save button, then checks the rows
 * written to the register and movement tables. priprav gives every test the same start: an emptied
 * register, two owners, seven animals and a fresh window. cleanup destroys the window and drops
 * the trigger that one test adds. ponuka and polozky both build sorted "SK number" strings from
 * cislo, so the picker's offer can be compared with expected lists.
 */
#include "app/Okna.h"
#include "browse/TFormHlavny.h"
#include "core/MessageService.h"
#include "owners/TFormZvieraMajitel.h"
#include "support/Spravy.h"
#include "support/TestDatabaza.h"
#include "widgets/PoleDatumu.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/VyberZvierat.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using TestDatabaza::jednaHodnota;

namespace {

// Farm ids stored as Farma_ID. Animals 1 to 6 go to NasaFarma and animal 7 to InaFarma, so a
// window shown for InaFarma offers only animal 7.
constexpr int NasaFarma = 3;
constexpr int InaFarma = 7;

QString cislo(int n)
{
    // Pads n with zeros to 12 decimal digits, e.g. 7 becomes "000000000007". The same form is used
    // as JCCEHZ in inserts and in expected lists.
    return QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0'));
}

} // namespace

class TestZvieraMajitel : public QObject
{
    Q_OBJECT

    TDataModuleHlavny *m_dm = nullptr;
    // Reset first in priprav and in cleanup, so a test never works with a window built on an
    // earlier module.
    std::unique_ptr<TFormZvieraMajitel> m_okno;
    // Owner ids come from LAST_INSERT_ID when priprav inserts the owners, so expectations are
    // built from them rather than from fixed numbers.
    qint64 m_mraz = 0;
    qint64 m_kovac = 0;

    TDataModuleHlavny &dm() { return *m_dm; }
    TVyberZvierat &vyber() const { return *m_okno->VyberZvierat; }

    qint64 vlozMajitela(const QString &priezvisko, const QString &meno)
    {
        // Both owners get the same ICO_RC and Obec; only the names differ. The id is read with
        // LAST_INSERT_ID on the same module, so it must follow the insert directly.
        SqlPrikaz prikaz(QStringLiteral("INSERT INTO vlastnik (ICO_RC, Priezvisko, Meno, Obec) VALUES ('00012345', :p, :m, 'Detva')"));
        prikaz.nastav(QStringLiteral("p"), priezvisko);
        prikaz.nastav(QStringLiteral("m"), meno);
        dm().vykonaj(prikaz);
        return jednaHodnota(dm(), QStringLiteral("SELECT LAST_INSERT_ID()")).toLongLong();
    }

    // Two owners; animals 1 to 5 on our farm without an owner, 6 there with one, 7 on another farm.
    void priprav(TDataModuleHlavny &modul)
    {
        m_okno.reset();
        m_dm = &modul;
        TestDatabaza::vycistiRegister(dm());
        // Emptied together with the register so nothing from an earlier test is left in it.
        dm().vykonaj(QStringLiteral("TRUNCATE TABLE PohybyPom"));
        m_mraz = vlozMajitela(QStringLiteral("Mráz"), QStringLiteral("Peter"));
        m_kovac = vlozMajitela(QStringLiteral("Kováč"), QStringLiteral("Ján"));
        for (int n = 1; n <= 6; ++n)
            TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), cislo(n), NasaFarma);
        // Animal 6 gets Mráz as owner, which keeps it out of the offer; the offer therefore lists
        // only 1 to 5 (see zobrazenie).
        dm().vykonaj(QStringLiteral("UPDATE RegZv SET Vlastnik_ID=%1 WHERE JCCEHZ='%2'").arg(m_mraz).arg(cislo(6)));
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), cislo(7), InaFarma);
        // Clears the recorded messages so each test sees only those its own clicks produce.
        MessageService::vymaz();
        m_okno = std::make_unique<TFormZvieraMajitel>(dm());
    }

    void zobraz(int farma)
    {
        // Set before show, because the offer and the fate of the selected list depend on the farm
        // at show time (see zoznamInejFarmySaVyprazdni).
        m_okno->AktualnaFarmaId = farma;
        m_okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_okno.get()));
    }

    QStringList ponuka() const
    {
        const RiadkyDotazu &riadky = *vyber().PonukaZvierat();
        QStringList polozky;
        for (int i = 0; i < riadky.pocet(); ++i)
            polozky << riadky.hodnota(i, QStringLiteral("ZVStat")).toString() + u' '
                    + riadky.hodnota(i, QStringLiteral("JCCEHZ")).toString();
        // Sorted so comparisons do not depend on the order in which the picker's query returns
        // rows.
        polozky.sort();
        return polozky;
    }

    static QStringList polozky(std::initializer_list<int> cisla)
    {
        QStringList vysledok;
        for (const int n : cisla)
            vysledok << QStringLiteral("SK ") + cislo(n);
        return vysledok;
    }

    void vyberRadu(int od, int po)
    {
        // Fills both ends of the range and clicks the range button; e.g. vyberRadu(1, 3) moves
        // animals 1 to 3 into the selected list.
        vyber().MaskEditCisloMin->setText(cislo(od));
        vyber().MaskEditCisloMax->setText(cislo(po));
        QTest::mouseClick(vyber().ButtonVyberCisRada, Qt::LeftButton);
    }

    void zapis() { QTest::mouseClick(m_okno->BitBtnUloz, Qt::LeftButton); }

    // The owner of each animal of the register, by number.
    QString majiteliaRegistra()
    {
        // Gives e.g. "1:0,2:0,...,6:<Mráz id>,7:0". RIGHT(JCCEHZ, 1) keeps only the last digit,
        // which is enough because the numbers stop at 7.
        return jednaHodnota(dm(), QStringLiteral("SELECT GROUP_CONCAT(CONCAT(RIGHT(JCCEHZ, 1), ':', Vlastnik_ID) ORDER BY JCCEHZ) FROM RegZv"));
    }

    QString povodniMajitelia() const
    {
        // The register exactly as priprav leaves it; used to prove that a refused or failed save
        // changed nothing.
        return QStringLiteral("1:0,2:0,3:0,4:0,5:0,6:%1,7:0").arg(m_mraz);
    }

    // Counts only Udal_ID 10 rows, the kind priradenie expects the save to write.
    int pocetPohybov() { return jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM pohyby WHERE Udal_ID=10")).toInt(); }

private slots:
    void init() { priprav(TestDatabaza::modul()); }

    void cleanup()
    {
        m_okno.reset();
        // Drops the trigger from chybaVTretomVratiVsetko so later updates of RegZv are not
        // refused. IF EXISTS is needed because most tests never create it.
        dm().vykonaj(QStringLiteral("DROP TRIGGER IF EXISTS regzv_zamietni"));
    }

    void zobrazenie()
    {
        zobraz(NasaFarma);
        QCOMPARE(m_okno->windowTitle(), QStringLiteral("Pridelenie majiteľa zvieratám"));
        QCOMPARE(ponuka(), polozky({1, 2, 3, 4, 5}));
        QCOMPARE(vyber().LabelPocet1->text(), QStringLiteral("5"));
        QCOMPARE(m_okno->ComboBoxVlastnik->count(), 2);
        // Without a company the name begins with the blank that would follow it.
        QCOMPARE(m_okno->ComboBoxVlastnik->itemText(0), QStringLiteral(" Mráz Peter , Detva"));
        QCOMPARE(m_okno->ComboBoxVlastnik->currentText(), QStringLiteral(" Mráz Peter , Detva"));
        // The assignment date starts at today.
        QCOMPARE(m_okno->DateTimePicker2->datum(), QDate::currentDate());
        QVERIFY(!vyber().CheckBoxFilter->isChecked());
        QVERIFY(texty().isEmpty());
    }

    void priradenie_data()
    {
        QTest::addColumn<bool>("ovce");
        QTest::addColumn<QString>("majitel");  // typed; empty: the second owner chosen from the list
        QTest::addColumn<bool>("kovac");
        // kovac true means the expected owner is the second list item; the "Mrá" row expects Mráz,
        // matched by the start of his name.
        QTest::newRow("ovce, vybraný zo zoznamu") << true << QString() << true;
        QTest::newRow("ovce, napísaný začiatok mena") << true << QStringLiteral("Mrá") << false;
        QTest::newRow("kozy, vybraný zo zoznamu") << false << QString() << true;
    }

    void priradenie()
    {
        QFETCH(bool, ovce);
        QFETCH(QString, majitel);
        QFETCH(bool, kovac);
        // Goat rows prepare the module from modul(false) again, because init has already prepared
        // the default module.
        if (!ovce)
            priprav(TestDatabaza::modul(false));
        const qint64 vlastnik = kovac ? m_kovac : m_mraz;
        // A fixed date keeps the expected DatUdal a literal.
        const QDate datum(2026, 3, 15);
        zobraz(NasaFarma);
        vyberRadu(1, 3);
        QCOMPARE(vyber().ZoznamVybranych(), polozky({1, 2, 3}));
        if (majitel.isEmpty())
            m_okno->ComboBoxVlastnik->setCurrentIndex(1);
        else
            m_okno->ComboBoxVlastnik->setEditText(majitel);
        m_okno->DateTimePicker2->nastavDatum(datum);
        // The message comes once everything is stored.
        QString transakciaPriSprave;
        // Runs when the message is shown and records @@in_transaction. "0" proves the transaction
        // was already finished when the user saw the result.
        MessageService::nastavSledovanie([&](const Sprava &) {
            transakciaPriSprave = jednaHodnota(dm(), QStringLiteral("SELECT @@in_transaction"));
        });
        zapis();
        // Stops watching so later messages run no query.
        MessageService::nastavSledovanie({});

        QCOMPARE(texty(), QStringList{QStringLiteral("Vybraným zvieratám v počte 3 bol pridelený majiteľ.")});
        QCOMPARE(MessageService::zobrazene().constFirst().ikona, QMessageBox::Information);
        QCOMPARE(transakciaPriSprave, QStringLiteral("0"));
        // Each movement's Poznamka must equal this code's note. It is checked non-empty so that
        // the comparison cannot match two empty values.
        const QString poznamka = jednaHodnota(dm(), QStringLiteral("SELECT Poznamka FROM kodudal WHERE Typ='P' AND Kod='39'"));
        QVERIFY(!poznamka.isEmpty());
        QStringList pohyby;
        // One expected row per animal: farm, owner, event 10, date, state, number, note and 1 for
        // a set DatumEvid. They are joined with '|' and ',' just as CONCAT_WS and GROUP_CONCAT
        // join them.
        for (const int n : {1, 2, 3})
            pohyby << QStringList{QString::number(NasaFarma), QString::number(vlastnik), QStringLiteral("10"),
                                  QStringLiteral("2026-03-15"), QStringLiteral("SK"), cislo(n), poznamka, QStringLiteral("1")}
                          .join(u'|');
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', Farma_ID, Vlastnik_ID, Udal_ID, DatUdal, "
                                                   "ZVStat, JCCEHZ, Poznamka, DatumEvid IS NOT NULL) ORDER BY JCCEHZ) FROM pohyby")),
                 pohyby.join(u','));
        QCOMPARE(majiteliaRegistra(),
                 QStringLiteral("1:%1,2:%1,3:%1,4:0,5:0,6:%2,7:0").arg(vlastnik).arg(m_mraz));
        // After a successful save the newly owned animals leave the offer, and the selected list
        // and its count are emptied.
        QCOMPARE(ponuka(), polozky({4, 5}));
        QCOMPARE(vyber().LabelPocet1->text(), QStringLiteral("2"));
        QVERIFY(vyber().ZoznamVybranych().isEmpty());
        QCOMPARE(vyber().ListBoxVybraneZvierata->count(), 0);
        QCOMPARE(vyber().LabelPocet2->text(), QStringLiteral("0"));
    }

    void chybaVTretomVratiVsetko()
    {
        zobraz(NasaFarma);
        vyberRadu(1, 3);
        const QStringList vybrane = vyber().ZoznamVybranych();
        QCOMPARE(vybrane.size(), 3);
        // The third animal's register row refuses the owner, after two whole animals were written.
        dm().vykonaj(QStringLiteral("CREATE TRIGGER regzv_zamietni BEFORE UPDATE ON RegZv FOR EACH ROW "
                                    "IF NEW.JCCEHZ = '%1' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'zviero je zamknuté'; END IF")
                         .arg(vybrane.at(2).mid(3)));
        zapis();
        QCOMPARE(MessageService::zobrazene().size(), 1);
        const Sprava &sprava = MessageService::zobrazene().constFirst();
        QVERIFY2(sprava.text.startsWith(QStringLiteral("Chyba: ")) && sprava.text.contains(QStringLiteral("zviero je zamknuté")),
                 qPrintable(sprava.text));
        QCOMPARE(sprava.ikona, QMessageBox::Critical);
        // Nothing of the first two animals remains: no movements and unchanged owners. The
        // selection and the offer also stay as they were.
        QCOMPARE(pocetPohybov(), 0);
        QCOMPARE(majiteliaRegistra(), povodniMajitelia());
        QCOMPARE(vyber().ZoznamVybranych(), vybrane);
        QCOMPARE(ponuka(), polozky({1, 2, 3, 4, 5}));
    }

    void filterPodlaPrisunu()
    {
        const QDate den(2026, 5, 4);
        // Arrivals from A10001 on that day: 1 and 2; 3 from another farm, 4 on another day,
        // 5 recorded on another own farm.
        const QList<std::tuple<int, QString, QString, int>> prisuny{
            {1, QStringLiteral("2026-05-04"), QStringLiteral("A10001"), NasaFarma},
            {2, QStringLiteral("2026-05-04"), QStringLiteral("A10001"), NasaFarma},
            {3, QStringLiteral("2026-05-04"), QStringLiteral("A10002"), NasaFarma},
            {4, QStringLiteral("2026-05-05"), QStringLiteral("A10001"), NasaFarma},
            {5, QStringLiteral("2026-05-04"), QStringLiteral("A10001"), InaFarma},
        };
        // Udal_ID 18 rows carry POCisFarmy, the farm number the filter compares with
        // MaskEditFarma.
        for (const auto &[n, datum, zFarmy, farma] : prisuny)
            dm().vykonaj(QStringLiteral("INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal, POCisFarmy) "
                                        "VALUES (%1, 18, 'SK', '%2', '%3', '%4')")
                             .arg(farma)
                             .arg(cislo(n), datum, zFarmy));
        zobraz(NasaFarma);
        vyber().DateTimePicker1->nastavDatum(den);
        vyber().MaskEditFarma->setText(QStringLiteral("A10001"));
        // Turning the filter on limits the offer to animals 1 and 2 and copies the filter day into
        // the assignment date.
        QTest::mouseClick(vyber().CheckBoxFilter, Qt::LeftButton);
        QVERIFY(vyber().CheckBoxFilter->isChecked());
        QCOMPARE(ponuka(), polozky({1, 2}));
        QCOMPARE(vyber().LabelPocet1->text(), QStringLiteral("2"));
        QCOMPARE(m_okno->DateTimePicker2->datum(), den);

        QTest::mouseClick(vyber().ButtonVyberVsetky, Qt::LeftButton);
        zapis();
        // DISTINCT shows that every written movement carries the filter day, not today.
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT GROUP_CONCAT(DISTINCT DatUdal) FROM pohyby WHERE Udal_ID=10")),
                 QStringLiteral("2026-05-04"));
        // Reopened with the filter still on: nothing of that arrival is left without an owner.
        QCOMPARE(ponuka(), QStringList());

        // Turning the filter off shows the remaining unowned animals 3 to 5, and the date returns
        // to today.
        QTest::mouseClick(vyber().CheckBoxFilter, Qt::LeftButton);
        QCOMPARE(ponuka(), polozky({3, 4, 5}));
        QCOMPARE(m_okno->DateTimePicker2->datum(), QDate::currentDate());

        // Shown again, the filter starts off.
        QTest::mouseClick(vyber().CheckBoxFilter, Qt::LeftButton);
        m_okno->hide();
        zobraz(NasaFarma);
        QVERIFY(!vyber().CheckBoxFilter->isChecked());
        QCOMPARE(ponuka(), polozky({3, 4, 5}));
    }

    void odmietnutie_data()
    {
        QTest::addColumn<int>("vybranych");
        QTest::addColumn<QString>("majitel");  // null: the first owner, as the window offers him
        QTest::addColumn<QString>("sprava");
        const QString neznamy = QStringLiteral("Zadaný majiteľ nie je v zozname majiteľov. Vyber majiteľa zo zoznamu.");
        // With no animal selected, the empty-list message comes even though the default owner is
        // valid.
        QTest::newRow("prázdny zoznam") << 0 << QString() << "V zozname na priradenie majiteľa nie je ani jedno zviera.";
        QTest::newRow("neznámy majiteľ") << 2 << QStringLiteral("Novák") << neznamy;
        // "Peter" occurs inside " Mráz Peter , Detva" but not at its start, so it matches no
        // owner.
        QTest::newRow("časť mena, nie začiatok") << 2 << QStringLiteral("Peter") << neznamy;
        // QString("") is not null, so odmietnutie clears the edit text instead of keeping the
        // default owner.
        QTest::newRow("prázdny text majiteľa") << 2 << QString("") << neznamy;
    }

    void odmietnutie()
    {
        QFETCH(int, vybranych);
        QFETCH(QString, majitel);
        QFETCH(QString, sprava);
        zobraz(NasaFarma);
        if (vybranych > 0)
            vyberRadu(1, vybranych);
        // A null majitel keeps the owner the window preselects; any other value, even empty, is
        // typed in.
        if (!majitel.isNull())
            m_okno->ComboBoxVlastnik->setEditText(majitel);
        zapis();
        QCOMPARE(texty(), QStringList{sprava});
        QCOMPARE(pocetPohybov(), 0);
        QCOMPARE(majiteliaRegistra(), povodniMajitelia());
        // A refused save leaves the selection as it was.
        QCOMPARE(vyber().ZoznamVybranych().size(), vybranych);
    }

    void zoznamInejFarmySaVyprazdni()
    {
        zobraz(NasaFarma);
        vyberRadu(1, 2);
        m_okno->hide();
        // The list survives closing the window.
        zobraz(NasaFarma);
        QCOMPARE(vyber().ZoznamVybranych(), polozky({1, 2}));
        m_okno->hide();
        // Shown for another farm, the selection is emptied and only that farm's animal 7 is
        // offered.
        zobraz(InaFarma);
        QVERIFY(vyber().ZoznamVybranych().isEmpty());
        QCOMPARE(vyber().LabelPocet2->text(), QStringLiteral("0"));
        QCOMPARE(ponuka(), polozky({7}));
    }

    void menuOtvoriPriradenieAktualnejFarmy()
    {
        Okna okna(dm());
        okna.hlavny->show();
        QCoreApplication::processEvents();
        // The farm changes after the main window is shown, so the menu action must use the farm
        // current when it is triggered.
        okna.aktualnaFarma.nastav(InaFarma, QStringLiteral("B00412"), {});
        QAction *priradenie = okna.hlavny->akcia(QStringLiteral("&Priradenie majiteľa zvieratám"));
        QVERIFY(priradenie->isEnabled());
        int farma = 0;
        QStringList ponukaOkna;
        // The zero-delay timer fires inside the dialog's own event loop while trigger is still
        // running. It records the farm and the offer, then reject lets trigger return before the
        // checks below.
        QTimer::singleShot(0, okna.zvieraMajitel.get(), [&] {
            farma = okna.zvieraMajitel->AktualnaFarmaId;
            const RiadkyDotazu &riadky = *okna.zvieraMajitel->VyberZvierat->PonukaZvierat();
            for (int i = 0; i < riadky.pocet(); ++i)
                ponukaOkna << riadky.hodnota(i, QStringLiteral("JCCEHZ")).toString();
            okna.zvieraMajitel->reject();
        });
        priradenie->trigger();
        QCOMPARE(farma, InaFarma);
        QCOMPARE(ponukaOkna, QStringList{cislo(7)});
    }
};

QTEST_MAIN(TestZvieraMajitel)
#include "tst_zvieramajitel.moc"
