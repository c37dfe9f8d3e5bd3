/*
 * Qt Test cases for the own-farms window TFormNaseFarmy in its selection and editing modes, each
 * run against a fresh HlavneOkno whose current farm the window reads and changes. initTestCase
 * copies FarlLic into a temporary table once, and init restores FarlLic from it, so each test
 * starts with farms 3 (S45218) and 7 (B00412) whatever earlier tests saved. cleanup destroys the
 * form before the main window and drops the trigger that the failing-save test creates. The cases
 * cover choosing a farm and storing it in irpar, no current farm, no farms, row navigation, saving
 * details and the holder's date of birth, a rejected save, and the menu actions of Okna.
 */
#include "app/Okna.h"
#include "browse/TFormHlavny.h"
#include "browse/TFormNaseFarmy.h"
#include "browse/TFrameFarma.h"
#include "browse/TFrameZviera.h"
#include "browse/VstupyFarmy.h"
#include "core/MessageService.h"
#include "core/Zaznamy.h"
#include "support/HlavneOkno.h"
#include "support/Spravy.h"
#include "support/TestDatabaza.h"
#include "widgets/PoleDatumu.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using TestDatabaza::jednaHodnota;

namespace {

// Every column of an own farm's row, to see whether a save touched it.
QString celyRiadok(TDataModuleHlavny &dm, int farmaId)
{
    // Joins every column with '|', so comparing one string before and after a save shows whether
    // any column of that farm changed.
    return jednaHodnota(dm, QStringLiteral("SELECT CONCAT_WS('|', Farma_ID, CisFarmy, Nazov, Ulica, PCislo, PSC, Obec, "
                                           "DFirma, DrICO, DTitulPred, DMeno, DPriezvisko, DTiltulZa, DDatNar, DUlica, "
                                           "DPCislo, DPSC, DObec, DTelefon, DFax, DEmail) FROM FarlLic WHERE Farma_ID=%1")
                                .arg(farmaId));
}

// The user tabs into a date field and types over what it holds.
void napisDatum(PoleDatumu *pole, const QString &text)
{
    // Tab focus is used to copy a user tabbing in; the Backspace then clears what the field held
    // before the new text is typed.
    pole->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pole, Qt::Key_Backspace);
    QTest::keyClicks(pole, text);
}

} // namespace

class TestNaseFarmy : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }
    std::unique_ptr<HlavneOkno> m_hlavny;
    // Built from m_hlavny's current farm, so cleanup resets it before m_hlavny.
    std::unique_ptr<TFormNaseFarmy> m_okno;

    // Editing mode on the farm of the given row.
    void upravujRiadok(int riadok)
    {
        // Rows count from 0; each Dalsi click moves one row down, so row 1 is farm 7.
        QVERIFY(m_okno->ZobrazZoznamFariem(TFormNaseFarmy::RezimUpravy));
        for (int i = 0; i < riadok; ++i)
            QTest::mouseClick(m_okno->DBNavigatorNFarmy->tlacidlo(NavigatorDat::Dalsi), Qt::LeftButton);
    }

    // Typing and leaving fields need the window to have the keyboard.
    bool zobrazAktivne()
    {
        m_okno->show();
        m_okno->activateWindow();
        // Returns false if the window never becomes active; callers wrap the call in QVERIFY.
        return QTest::qWaitForWindowActive(m_okno.get());
    }

private slots:
    void initTestCase()
    {
        // The snapshot is a temporary table of this connection, taken once before any test edits
        // FarlLic.
        dm().vykonaj(QStringLiteral("CREATE TEMPORARY TABLE farllic_povodna SELECT * FROM FarlLic"));
    }

    void init()
    {
        TestDatabaza::vycistiRegister(dm());
        dm().vykonaj(QStringLiteral("DELETE FROM FarlLic"));
        // Restores the shipped farms, undoing the edits and deletions of the previous test.
        dm().vykonaj(QStringLiteral("INSERT INTO FarlLic SELECT * FROM farllic_povodna"));
        MessageService::vymaz();
        m_hlavny = std::make_unique<HlavneOkno>(dm());
        m_okno = std::make_unique<TFormNaseFarmy>(dm(), m_hlavny->aktualnaFarma());
    }

    void cleanup()
    {
        m_okno.reset();
        m_hlavny.reset();
        // IF EXISTS because only chybaPriUkladaniSaVratiSpat creates the trigger; left in place,
        // it would reject every later FarlLic update.
        dm().vykonaj(QStringLiteral("DROP TRIGGER IF EXISTS farllic_zamietni"));
    }

    void vyberOtvaraAktualnuFarmuAUkladaVybranu()
    {
        // A farm between the shipped ones, so no item's place tells its Farma_ID.
        dm().vykonaj(QStringLiteral("INSERT INTO FarlLic (Farma_ID, CisFarmy, Nazov) VALUES (5, 'T12345', 'Ovčín Kopanice')"));
        m_hlavny->aktualnaFarma().nastav(7, QStringLiteral("B00412"), {});
        QVERIFY(m_okno->ZobrazZoznamFariem(TFormNaseFarmy::RezimVyberu));
        QCOMPARE(m_okno->windowTitle(), QStringLiteral("Licenčné farmy - vyber aktualnej farmy"));
        QVERIFY(m_okno->GroupBoxZoznamFarmy->isHidden() && m_okno->DBNavigatorNFarmy->isHidden());
        QVERIFY(!m_okno->GroupBoxVyberFarmy->isHidden() && !m_okno->BitBtnOK->isHidden());
        // Farm 5 sits between 3 and 7 in the sorted ids.
        QCOMPARE(m_okno->ZoznamFarmaId, (QList<int>{3, 5, 7}));
        QCOMPARE(m_okno->ComboBoxNFarmy->itemText(1), QStringLiteral("T12345 Ovčín Kopanice"));
        // Index 2 is where 7 sits in ZoznamFarmaId, so the current farm is matched by its id.
        QCOMPARE(m_okno->ComboBoxNFarmy->currentIndex(), 2);
        QCOMPARE(m_okno->VybranaFarmaId, 7);
        QCOMPARE(m_okno->DBTextCisFarmy->text(), QStringLiteral("B00412"));

        m_okno->ComboBoxNFarmy->setFocus();
        // Key_Up moves from index 2 to 1, i.e. to farm 5, and the detail fields follow the choice.
        QTest::keyClick(m_okno->ComboBoxNFarmy, Qt::Key_Up);
        QCOMPARE(m_okno->VybranaFarmaId, 5);
        QCOMPARE(m_okno->pole(QStringLiteral("Nazov"))->text(), QStringLiteral("Ovčín Kopanice"));

        // The first save inserts the irpar row, the next one updates it.
        for (const int pocetRiadkov : {0, 1}) {
            // Before the first OK irpar is empty; after each OK it holds exactly one row for farm
            // 5.
            QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM irpar")).toInt(), pocetRiadkov);
            QTest::mouseClick(m_okno->BitBtnOK, Qt::LeftButton);
            QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT CONCAT(COUNT(*), ' ', MAX(IRPar_ID), ' ', MAX(CisFarmy)) FROM irpar")),
                     QStringLiteral("1 5 T12345"));
        }
        QCOMPARE(m_hlavny->AktualnaFarmaId(), 5);
        QCOMPARE(m_hlavny->AktualnaCisFarmy(), QStringLiteral("T12345"));
        QCOMPARE(m_hlavny->aktualnaFarma().AktualnaFarmaNazov(), QStringLiteral("Ovčín Kopanice"));
        // The main window's label, its current farm and that farm's name all follow the choice.
        QCOMPARE(m_hlavny->LabelVyber->text(), QStringLiteral("Aktuálna farma T12345 Ovčín Kopanice"));
        QVERIFY(MessageService::zobrazene().isEmpty());
    }

    void bezAktualnejFarmyNicNieJeVybrane()
    {
        // No current farm while irpar holds farm 3: the combo stays unselected, and OK changes
        // neither.
        m_hlavny->aktualnaFarma().nastav(0, {}, {});
        dm().vykonaj(QStringLiteral("INSERT INTO irpar (IRPar_ID, CisFarmy) VALUES (3, 'S45218')"));
        QVERIFY(m_okno->ZobrazZoznamFariem(TFormNaseFarmy::RezimVyberu));
        QCOMPARE(m_okno->ComboBoxNFarmy->currentIndex(), -1);
        QTest::mouseClick(m_okno->BitBtnOK, Qt::LeftButton);
        QCOMPARE(m_hlavny->AktualnaFarmaId(), 0);
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT IRPar_ID FROM irpar")), QStringLiteral("3"));
    }

    void bezVlastnychFariemSaVyberNeotvori()
    {
        Transakcia bezFariem(dm());
        // The farms are deleted inside bezFariem's scope; init restores them for the next test.
        dm().vykonaj(QStringLiteral("DELETE FROM FarlLic"));
        // Selection mode refuses to open with no farms and leaves the combo empty, while editing
        // mode still opens.
        QVERIFY(!m_okno->ZobrazZoznamFariem(TFormNaseFarmy::RezimVyberu));
        QCOMPARE(m_okno->ComboBoxNFarmy->count(), 0);
        QVERIFY(m_okno->ZobrazZoznamFariem(TFormNaseFarmy::RezimUpravy));
    }

    void upravaUkazujeVsetkyFarmy()
    {
        upravujRiadok(0);
        QCOMPARE(m_okno->windowTitle(), QStringLiteral("Licenčné farmy - zoznam fariem"));
        QVERIFY(!m_okno->GroupBoxZoznamFarmy->isHidden() && !m_okno->DBNavigatorNFarmy->isHidden());
        QVERIFY(m_okno->GroupBoxVyberFarmy->isHidden() && m_okno->BitBtnOK->isHidden());
        // Both shipped farms are listed in the grid; column 1 carries the farm name header.
        QCOMPARE(m_okno->DBGridNFarmy->model()->rowCount(), 2);
        QCOMPARE(m_okno->DBGridNFarmy->model()->headerData(1, Qt::Horizontal), QVariant(QStringLiteral("Názov farmy")));
        QCOMPARE(m_okno->DBTextCisFarmy->text(), QStringLiteral("S45218"));
        QVERIFY(m_okno->EditDatNar->jePrazdne());
        // Prvy is disabled on the first row and Dalsi on the last, as checked below.
        QVERIFY(!m_okno->DBNavigatorNFarmy->tlacidlo(NavigatorDat::Prvy)->isEnabled());

        QTest::mouseClick(m_okno->DBNavigatorNFarmy->tlacidlo(NavigatorDat::Posledny), Qt::LeftButton);
        QCOMPARE(m_okno->DBTextCisFarmy->text(), QStringLiteral("B00412"));
        QCOMPARE(m_okno->EditDatNar->datum(), QDate(1968, 4, 17));
        QCOMPARE(m_okno->DatumNarodeniaDrzitela, QDate(1968, 4, 17));
        QVERIFY(!m_okno->DBNavigatorNFarmy->tlacidlo(NavigatorDat::Dalsi)->isEnabled());
        QTest::mouseClick(m_okno->DBNavigatorNFarmy->tlacidlo(NavigatorDat::Predosly), Qt::LeftButton);
        QCOMPARE(m_okno->DBTextCisFarmy->text(), QStringLiteral("S45218"));
        // Choosing a grid row moves the detail fields too, not only the navigator.
        m_okno->DBGridNFarmy->setCurrentIndex(m_okno->DBGridNFarmy->model()->index(1, 0));
        QCOMPARE(m_okno->DBTextCisFarmy->text(), QStringLiteral("B00412"));
    }

    void ulozenieDetailovMeniLenTutoFarmu()
    {
        const QString inaFarma = celyRiadok(dm(), 3);
        upravujRiadok(1);
        // An apostrophe or backslash is stored as typed.
        const QString nazov = QStringLiteral("Bitúnok u Jana's \\ Detva");
        QLineEdit *nazovPole = m_okno->pole(QStringLiteral("Nazov"));
        nazovPole->setText(nazov);
        m_okno->pole(QStringLiteral("DEmail"))->setText(QStringLiteral("mraz@detva.sk"));
        QTest::mouseClick(m_okno->BitBtnUloz, Qt::LeftButton);

        QCOMPARE(texty(), QStringList{QStringLiteral("Zmeny boli uložené.")});
        QCOMPARE(MessageService::zobrazene().first().ikona, QMessageBox::Information);
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT Nazov FROM FarlLic WHERE Farma_ID=7")), nazov);
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT DEmail FROM FarlLic WHERE Farma_ID=7")),
                 QStringLiteral("mraz@detva.sk"));
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT DDatNar FROM FarlLic WHERE Farma_ID=7")),
                 QStringLiteral("1968-04-17"));
        // Farm 3's whole row is unchanged, so the save touched only the edited farm.
        QCOMPARE(celyRiadok(dm(), 3), inaFarma);
        // The rows are read again from the first one.
        QCOMPARE(m_okno->DBTextCisFarmy->text(), QStringLiteral("S45218"));
    }

    void datumNarodeniaDrzitela_data()
    {
        QTest::addColumn<QString>("zadany");
        QTest::addColumn<QString>("ulozeny");
        QTest::addColumn<QDate>("zobrazeny");
        // A null zadany leaves the field untouched; an empty one clears it, which stores
        // 1899-12-30 and shows an empty field; "5.3.1970" is stored as 1970-03-05.
        QTest::newRow("nezmenený") << QString() << QStringLiteral("1968-04-17") << QDate(1968, 4, 17);
        QTest::newRow("nový") << QStringLiteral("5.3.1970") << QStringLiteral("1970-03-05") << QDate(1970, 3, 5);
        QTest::newRow("prázdny") << QString("") << QStringLiteral("1899-12-30") << QDate();
    }

    void datumNarodeniaDrzitela()
    {
        QFETCH(QString, zadany);
        QFETCH(QString, ulozeny);
        QFETCH(QDate, zobrazeny);
        upravujRiadok(1);
        QVERIFY(zobrazAktivne());
        // isNull tells the untouched row apart from the empty-text row, which must still be typed
        // into.
        if (!zadany.isNull()) {
            napisDatum(m_okno->EditDatNar, zadany);
            QTest::keyClick(m_okno->EditDatNar, Qt::Key_Tab);
        }
        QTest::mouseClick(m_okno->BitBtnUloz, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(texty(), QStringList{QStringLiteral("Zmeny boli uložené.")});
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT DDatNar FROM FarlLic WHERE Farma_ID=7")), ulozeny);
        // The save rereads the rows from the first one, so Dalsi is what moves back to farm 7 to
        // read its stored date.
        QTest::mouseClick(m_okno->DBNavigatorNFarmy->tlacidlo(NavigatorDat::Dalsi), Qt::LeftButton);
        QCOMPARE(m_okno->EditDatNar->datum(), zobrazeny);
        QCOMPARE(m_okno->EditDatNar->jePrazdne(), !zobrazeny.isValid());
    }

    void zlyDatumNarodeniaSaOdmietne_data()
    {
        QTest::addColumn<bool>("opusteny");
        QTest::addColumn<int>("sprav");
        // Refused on leaving, and again by the save.
        QTest::newRow("pole opustené") << true << 2;
        QTest::newRow("uloženie priamo z poľa") << false << 1;
    }

    void zlyDatumNarodeniaSaOdmietne()
    {
        QFETCH(bool, opusteny);
        QFETCH(int, sprav);
        const QString povodny = celyRiadok(dm(), 7);
        upravujRiadok(1);
        QVERIFY(zobrazAktivne());
        m_okno->pole(QStringLiteral("DMeno"))->setText(QStringLiteral("Pavol"));
        // The eight digits appear as "31.02.1970", a day February does not have.
        napisDatum(m_okno->EditDatNar, QStringLiteral("31021970"));
        if (opusteny)
            QTest::keyClick(m_okno->EditDatNar, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QTest::mouseClick(m_okno->BitBtnUloz, Qt::LeftButton);
        QCoreApplication::processEvents();

        // QStringList(n, text) repeats the message text n times.
        QCOMPARE(texty(), QStringList(sprav, VstupyFarmy::SpravaZlyDatum));
        for (const Sprava &sprava : MessageService::zobrazene())
            QCOMPARE(sprava.ikona, QMessageBox::Critical);
        QCOMPARE(QApplication::focusWidget(), m_okno->EditDatNar);
        QCOMPARE(m_okno->DatumNarodeniaDrzitela, QDate(1968, 4, 17));
        // Even the DMeno edit is not saved, since the refused date stops the whole save.
        QCOMPARE(celyRiadok(dm(), 7), povodny);
        QCOMPARE(m_okno->EditDatNar->text(), QStringLiteral("31.02.1970"));
    }

    void navigatorUkladaViazanePolia()
    {
        upravujRiadok(1);
        // The navigator's save button stays disabled until a data-bound field changes.
        QPushButton *uloz = m_okno->DBNavigatorNFarmy->tlacidlo(NavigatorDat::Uloz);
        QVERIFY(!uloz->isEnabled());
        // The typed text is appended to the stored number, giving "0905 318 442 1".
        QTest::keyClicks(m_okno->pole(QStringLiteral("DTelefon")), QStringLiteral(" 1"));
        QVERIFY(uloz->isEnabled());
        m_okno->EditDatNar->setText(QStringLiteral("01.01.1990"));
        QTest::mouseClick(uloz, Qt::LeftButton);
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT DTelefon FROM FarlLic WHERE Farma_ID=7")),
                 QStringLiteral("0905 318 442 1"));
        // The date of birth is no data-bound field; the row stays displayed.
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT DDatNar FROM FarlLic WHERE Farma_ID=7")),
                 QStringLiteral("1968-04-17"));
        QCOMPARE(m_okno->DBTextCisFarmy->text(), QStringLiteral("B00412"));
        QVERIFY(!uloz->isEnabled());
    }

    void chybaPriUkladaniSaVratiSpat()
    {
        // The trigger rejects every update of FarlLic with its own message text, which the save
        // must report.
        dm().vykonaj(QStringLiteral("CREATE TRIGGER farllic_zamietni BEFORE UPDATE ON FarlLic FOR EACH ROW "
                                    "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'farma je zamknutá'"));
        const QString povodny = celyRiadok(dm(), 3);
        upravujRiadok(0);
        m_okno->pole(QStringLiteral("Obec"))->setText(QStringLiteral("Hriňová"));
        QTest::mouseClick(m_okno->BitBtnUloz, Qt::LeftButton);
        QCOMPARE(MessageService::zobrazene().size(), 1);
        const Sprava &sprava = MessageService::zobrazene().first();
        QVERIFY2(sprava.text.startsWith(QStringLiteral("Chyba: ")) && sprava.text.contains(QStringLiteral("farma je zamknutá")),
                 qPrintable(sprava.text));
        QCOMPARE(sprava.ikona, QMessageBox::Critical);
        // The failed save leaves the row unchanged, while the field keeps what was typed.
        QCOMPARE(celyRiadok(dm(), 3), povodny);
        QCOMPARE(m_okno->pole(QStringLiteral("Obec"))->text(), QStringLiteral("Hriňová"));
    }

    void zobrazenieSkryjePohladyHlavnehoOkna()
    {
        // Okna builds the main window and both own-farms windows on one database; showing
        // naseFarmy must hide the main window's farm and animal frames.
        Okna okna(dm());
        okna.hlavny->show();
        okna.hlavny->FrameFarma->show();
        QVERIFY(okna.naseFarmy->ZobrazZoznamFariem(TFormNaseFarmy::RezimUpravy));
        okna.naseFarmy->show();
        QVERIFY(okna.hlavny->FrameFarma->isHidden());
        QVERIFY(okna.hlavny->FrameZviera->isHidden());
    }

    void menuVyberFarmy()
    {
        Okna okna(dm());
        okna.hlavny->show();
        QCoreApplication::processEvents();
        MessageService::vymaz();
        okna.aktualnaFarma.nastav(7, QStringLiteral("B00412"), {});
        bool zobrazene = false;
        // The zero-time callback runs inside the window's own event loop, so trigger() below
        // returns only after it rejects the window; the visible OK button shows that it opened in
        // selection mode.
        QTimer::singleShot(0, okna.naseFarmy.get(), [&] {
            zobrazene = okna.naseFarmy->isVisible() && !okna.naseFarmy->BitBtnOK->isHidden();
            okna.naseFarmy->reject();
        });
        okna.hlavny->akcia(QStringLiteral("&Výber farmy"))->trigger();
        QVERIFY(zobrazene);
        // After the window closes, the main tree selects the current farm's node and shows its
        // frame.
        QCOMPARE(okna.hlavny->TreeViewZvierata->currentItem()->text(0), QStringLiteral("Farma: B00412"));
        QVERIFY(okna.hlavny->FrameFarma->isVisibleTo(okna.hlavny.get()));

        Transakcia bezFariem(dm());
        dm().vykonaj(QStringLiteral("DELETE FROM FarlLic"));
        // With no farms the window does not open; one critical message is shown instead.
        okna.hlavny->akcia(QStringLiteral("&Výber farmy"))->trigger();
        QCOMPARE(MessageService::zobrazene().size(), 1);
        const Sprava &sprava = MessageService::zobrazene().first();
        QCOMPARE(sprava.text, QStringLiteral("Nie sú evidované žiadne licenčné farmy !"));
        QCOMPARE(sprava.nadpis, QStringLiteral("Zoznam fariem"));
        QCOMPARE(sprava.ikona, QMessageBox::Critical);
    }

    void menuMojeFarmy()
    {
        Okna okna(dm());
        okna.hlavny->show();
        QCoreApplication::processEvents();
        okna.aktualnaFarma.nastav(7, QStringLiteral("B00412"), {});
        QString nadpis;
        QTimer::singleShot(0, okna.naseFarmy.get(), [&] {
            nadpis = okna.naseFarmy->windowTitle();
            okna.naseFarmy->reject();
        });
        okna.hlavny->akcia(QStringLiteral("&Moje farmy"))->trigger();
        // Moje farmy opens the window in editing mode, judged by its title.
        QCOMPARE(nadpis, QStringLiteral("Licenčné farmy - zoznam fariem"));
        // The current farm's view comes back when the window closes.
        QCOMPARE(okna.hlavny->TreeViewZvierata->currentItem()->text(0), QStringLiteral("Farma: B00412"));
        QVERIFY(okna.hlavny->FrameFarma->isVisibleTo(okna.hlavny.get()));
    }
};

QTEST_MAIN(TestNaseFarmy)
#include "tst_naseFarmy.moc"
