/*
 * Drives the new-departure window TFormOdsun against a test database the way a user would, and
 * reads its effects back from the widgets, MessageService and the pohyby and RegZv tables. Each
 * test seeds animals on farm A and opens the window with otvor. It then sets the event, date and
 * destination, either directly with a focus change afterwards or by key presses, and presses the
 * save button. Dialog answers are queued with MessageService::pridajOdpoved before saving, in the
 * order the dialogs appear. init empties the register, drops the trigger one test creates and
 * resets the scripted pickers, so every test starts from an empty farm.
 */
#include "app/Okna.h"
#include "browse/TFormHlavny.h"
#include "browse/TFrameFarma.h"
#include "core/MessageService.h"
#include "departures/TFormOdsun.h"
#include "support/HlavneOkno.h"
#include "support/Spravy.h"
#include "support/TestDatabaza.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/PoleDatumu.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/VyberFarmy.h"
#include "widgets/VyberMajitela.h"
#include "widgets/VyberZvierat.h"
#include "widgets/ZoznamCiselnika.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

using TestDatabaza::jednaHodnota;

namespace {

// These ids match the Farma_ID literals in the SQL below (3 in otvor and pridajNaFarmu, 7 in the
// RegZv count), so changing one means changing the other.
constexpr int FarmaA = 3;  // S45218
constexpr int FarmaB = 7;  // B00412, the own slaughterhouse

// Answers both picker interfaces with whatever the test stored beforehand, without showing any
// dialog; when nothing was stored the empty optional is returned, and init ensures that by
// resetting the object.
class SkriptovanyVyber : public VyberFarmy, public VyberMajitela
{
public:
    std::optional<VybranaFarma> farma;
    std::optional<QString> ico;
    std::optional<VybranaFarma> VyberFarmu(QWidget *) override { return farma; }
    std::optional<QString> VyberIcoMajitela(QWidget *) override { return ico; }
};

} // namespace

// The new-departure window driven as the holder drives it, its effects read back from the server.
class TestOdsun : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }
    // Created once in initTestCase and shared by all tests; otvor resets its current farm each
    // time.
    std::unique_ptr<HlavneOkno> m_hlavny;
    // The same object is passed to the window as both the farm picker and the owner picker, so a
    // test sets its fields before clicking either picker button.
    SkriptovanyVyber m_vyber;
    // Only one window exists at a time; cleanup destroys it and otvor replaces it.
    std::unique_ptr<TFormOdsun> m_okno;

    // Points the main window's current farm at farm A, builds a fresh window over it and waits
    // until it is active, so that focus checks and key clicks reach it. A failed activation only
    // warns, leaving the focus comparisons to fail.
    TFormOdsun &otvor()
    {
        m_hlavny->aktualnaFarma().nastav(FarmaA, QStringLiteral("S45218"),
                                         jednaHodnota(dm(), QStringLiteral("SELECT Nazov FROM FarlLic WHERE Farma_ID=3")));
        // Animals must be seeded before this call, because the tests read the offer straight after
        // opening.
        m_okno = std::make_unique<TFormOdsun>(dm(), m_hlavny->aktualnaFarma(), m_hlavny->zmenaRegistra, m_vyber, m_vyber);
        // otvorenie and prikazHlavnehoOkna both rely on this field holding the id of the farm the
        // departure is made from.
        m_okno->AktualnaFarmaId = FarmaA;
        m_okno->show();
        m_okno->activateWindow();
        if (!QTest::qWaitForWindowActive(m_okno.get()))
            qWarning("the window did not become active");
        return *m_okno;
    }

    // An animal on farm A with its birth there, so that the offer lists it.
    void pridajNaFarmu(const QString &cislo, const QString &pohlavie = QStringLiteral("2"))
    {
        // pohlavie defaults to "2", as used for every lamb seeded here.
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), cislo, FarmaA, pohlavie);
        dm().vykonaj(QStringLiteral("UPDATE RegZv SET DatNar=CURDATE() - INTERVAL 60 DAY WHERE JCCEHZ='%1'").arg(cislo));
        // The seeded row has Udal_ID 1 and is dated 60 days back, so the counts with Udal_ID<>1 or
        // DatUdal=CURDATE() see only rows the save adds.
        dm().vykonaj(QStringLiteral("INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal) VALUES "
                                    "(3, 1, 'SK', '%1', CURDATE() - INTERVAL 60 DAY)").arg(cislo));
    }

    void pridajTriJahnata()
    {
        // The third number is the one the trigger in chybaPriUlozeniNechaZoznamAPolia rejects.
        for (const char *cislo : {"000000000001", "000000000002", "000000000003"})
            pridajNaFarmu(QLatin1String(cislo));
    }

    // Looks up the Udal_ID of the type 'O' event with code kod and selects it. Focus is given
    // first and then moved on, so whatever the window does when the box is left runs as it would
    // for a user.
    void zvolUdalost(const QString &kod)
    {
        m_okno->DBLookupComboBoxUdalost->setFocus();
        m_okno->DBLookupComboBoxUdalost->nastavHodnotu(
            jednaHodnota(dm(), QStringLiteral("SELECT Udal_ID FROM kodudal WHERE Kod='%1' AND Typ='O'").arg(kod)).toInt());
        m_okno->DateTimePickerDatumOdsunu->setFocus();
    }

    // The focus change matters: farmaKamPriOdchode shows "12" becoming "000012" only after the
    // field is left.
    void zadajFarmu(const QString &farma)
    {
        m_okno->EditFarmaKam->setFocus();
        m_okno->EditFarmaKam->setText(farma);
        m_okno->DateTimePickerDatumOdsunu->setFocus();
    }

    // Reads the first column of the first row as an int, which is 0 if the value does not convert.
    int pocet(const QString &sql) { return jednaHodnota(dm(), sql).toInt(); }
    // Only rows dated today, which excludes the seeded rows dated 60 days back.
    int pohybov() { return pocet(QStringLiteral("SELECT COUNT(*) FROM pohyby WHERE DatUdal=CURDATE()")); }

    // The key goes to whichever widget has focus now, so the result depends on the focus left by
    // the previous step.
    static void stlac(Qt::Key kluc) { QTest::keyClick(QApplication::focusWidget(), kluc); }
    // Presses Tab up to 60 times and reports whether pole got focus. A disabled widget, or one
    // outside the tab chain, is never reached.
    static bool tabAz(QWidget *pole)
    {
        for (int i = 0; i < 60 && QApplication::focusWidget() != pole; ++i)
            stlac(Qt::Key_Tab);
        return QApplication::focusWidget() == pole;
    }
    // Relies on the window moving focus forward on Return, as triJahnataNaBitunokKlavesnicou
    // shows; 20 presses is the cap.
    static bool enterAz(QWidget *pole)
    {
        for (int i = 0; i < 20 && QApplication::focusWidget() != pole; ++i)
            stlac(Qt::Key_Return);
        return QApplication::focusWidget() == pole;
    }

private slots:
    void initTestCase() { m_hlavny = std::make_unique<HlavneOkno>(dm()); }

    void init()
    {
        TestDatabaza::vycistiRegister(dm());
        // Dropped here because, left behind by chybaPriUlozeniNechaZoznamAPolia, it would reject
        // later inserts.
        dm().vykonaj(QStringLiteral("DROP TRIGGER IF EXISTS zlyhaj_tretie"));
        MessageService::vymaz();
        // Clears both scripted answers, so a picker returns an empty optional unless the test sets
        // one.
        m_vyber = {};
    }

    void cleanup() { m_okno.reset(); }

    void otvorenie()
    {
        pridajTriJahnata();
        TFormOdsun &okno = otvor();
        QVERIFY(okno.isModal());
        QCOMPARE(okno.windowTitle(), QStringLiteral("Nový odsun z farmy S45218 ") + m_hlavny->aktualnaFarma().AktualnaFarmaNazov());
        QCOMPARE(okno.LabelVelkonJahnata->text(), QStringLiteral("(jatočné jahňatá)"));
        // The event list holds every type 'O' event except code 70, and none is preselected.
        QCOMPARE(okno.DBLookupComboBoxUdalost->count(), pocet(QStringLiteral("SELECT COUNT(*) FROM kodudal WHERE Typ='O' AND Kod<>'70'")));
        QCOMPARE(okno.DBLookupComboBoxUdalost->currentIndex(), -1);
        // Destination countries exclude SK.
        QCOMPARE(okno.DBLookupComboBoxStatKam->count(), pocet(QStringLiteral("SELECT COUNT(*) FROM tabstat WHERE KodSt<>'SK'")));
        QCOMPARE(okno.VyberZvierat->PonukaZvierat()->pocet(), 3);
        QCOMPARE(okno.VyberZvierat->PonukaZvierat()->hodnota(0, QStringLiteral("DatUdal")).toDate(),
                 QDate::currentDate().addDays(-60));
        QCOMPARE(QApplication::focusWidget(), okno.VyberZvierat->gridPonuky());
        QCOMPARE(okno.DateTimePickerDatumOdsunu->datum(), QDate::currentDate());
        // By default the departure date may be at most tomorrow; automatickyPrisun shows the limit
        // growing to three days.
        QCOMPARE(okno.DateTimePickerDatumOdsunu->maximum(), QDate::currentDate().addDays(1));
        QCOMPARE(okno.DateTimePickerDatUh->maximum(), QDate::currentDate());
        QVERIFY(!okno.EditFarmaKam->isEnabled());
        QVERIFY(!okno.MaskEditICO->isEnabled());
        QVERIFY(!okno.DateTimePickerDatumOznaceniaZvierata->isVisible());
        QVERIFY(texty().isEmpty());

        // Built over the module returned for false, for which the label names kids instead of
        // lambs; the window is never shown.
        TFormOdsun kozy(TestDatabaza::modul(false), m_hlavny->aktualnaFarma(), m_hlavny->zmenaRegistra, m_vyber, m_vyber);
        QCOMPARE(kozy.LabelVelkonJahnata->text(), QStringLiteral("(jatočné kozľatá)"));
    }

    // Replaces pohybymax with a view holding only animal 2. The window still opens, reports
    // exactly one error message and offers only that one animal.
    void chybaPohybyMaxOknoOtvori()
    {
        pridajTriJahnata();
        dm().vykonaj(QStringLiteral("DROP TABLE IF EXISTS pohybymax"));
        dm().vykonaj(QStringLiteral("CREATE VIEW pohybymax AS SELECT ZVStat, JCCEHZ, DatUdal FROM pohyby WHERE JCCEHZ='000000000002'"));
        TFormOdsun &okno = otvor();
        // Dropped right after opening, so the message and the offer checked below come from the
        // opening itself.
        dm().vykonaj(QStringLiteral("DROP VIEW pohybymax"));
        QCOMPARE(texty().size(), 1);
        QVERIFY2(texty().first().startsWith(QStringLiteral("Chyba: ")), qPrintable(texty().first()));
        QVERIFY(okno.isVisible());
        QCOMPARE(okno.VyberZvierat->PonukaZvierat()->pocet(), 1);
    }

    // Code 00 enables the farm, picker and ICO fields and leaves the country disabled. A farm
    // entry enables DatUh, which defaults to today. Code 80 clears the farm and enables only the
    // country. Code 41 disables both.
    void udalostOtvoriPolia()
    {
        TFormOdsun &okno = otvor();
        zvolUdalost(QStringLiteral("00"));
        QVERIFY(okno.EditFarmaKam->isEnabled());
        QVERIFY(okno.SpeedButtonVyberFarmu->isEnabled());
        QVERIFY(okno.MaskEditICO->isEnabled());
        QVERIFY(!okno.DBLookupComboBoxStatKam->isEnabled());
        zadajFarmu(QStringLiteral("K12345"));
        QVERIFY(okno.DateTimePickerDatUh->isEnabled());
        QCOMPARE(okno.DateTimePickerDatUh->datum(), QDate::currentDate());

        zvolUdalost(QStringLiteral("80"));
        QVERIFY(okno.EditFarmaKam->text().isEmpty());
        QVERIFY(okno.DBLookupComboBoxStatKam->isEnabled());
        QVERIFY(!okno.MaskEditICO->isEnabled());
        QVERIFY(!okno.DateTimePickerDatUh->isEnabled());
        okno.DBLookupComboBoxStatKam->nastavHodnotu(QStringLiteral("CZ"));
        // Delete on the country box clears the selection to index -1.
        QTest::keyClick(okno.DBLookupComboBoxStatKam, Qt::Key_Delete);
        QCOMPARE(okno.DBLookupComboBoxStatKam->currentIndex(), -1);

        zvolUdalost(QStringLiteral("41"));
        QVERIFY(!okno.EditFarmaKam->isEnabled());
        QVERIFY(!okno.DBLookupComboBoxStatKam->isEnabled());
        QVERIFY(texty().isEmpty());
    }

    // With the checkbox ticked, the number range 101 to 103 yields three chosen entries although
    // no animals were seeded.
    void automatickyPrisun()
    {
        TFormOdsun &okno = otvor();
        okno.CheckBoxAutomatickyPrisun->click();
        TVyberZvierat &vyber = *okno.VyberZvierat;
        vyber.MaskEditCisloMin->setText(QStringLiteral("101"));
        vyber.MaskEditCisloMax->setText(QStringLiteral("103"));
        vyber.ButtonVyberCisRada->click();
        QCOMPARE(vyber.ZoznamVybranych().size(), 3);

        // Code 41 with the checkbox ticked shows one message and sends focus back to the event box
        // without showing the marking date.
        zvolUdalost(QStringLiteral("41"));
        QCOMPARE(texty(), QStringList{QStringLiteral("Pri voľbe veľkonočných jahniat môze byť len export/odsun na bitúnok/odsun na zbernú farmu !")});
        QCOMPARE(QApplication::focusWidget(), okno.DBLookupComboBoxUdalost);
        QVERIFY(!okno.DateTimePickerDatumOznaceniaZvierata->isVisible());
        zvolUdalost(QStringLiteral("00"));
        QVERIFY(okno.DateTimePickerDatumOznaceniaZvierata->isVisible());
        QVERIFY(okno.LabelDatumOznacenia->isVisible());
        // Code 00 with the checkbox ticked shows the marking date and widens the date limit from
        // one day to three.
        QCOMPARE(okno.DateTimePickerDatumOdsunu->maximum(), QDate::currentDate().addDays(3));

        // Unticked, the chosen list is emptied and the marking date goes.
        okno.CheckBoxAutomatickyPrisun->click();
        QVERIFY(vyber.ZoznamVybranych().isEmpty());
        QCOMPARE(vyber.LabelPocetZvierat->text(), QStringLiteral("0"));
        QVERIFY(!okno.DateTimePickerDatumOznaceniaZvierata->isVisible());
    }

    void farmaKamPriOdchode()
    {
        TFormOdsun &okno = otvor();
        // With code 71, short numbers are zero-padded to six digits, while "123456" gives one
        // message with no icon and keeps focus in the field.
        zvolUdalost(QStringLiteral("71"));
        zadajFarmu(QStringLiteral("12"));
        QCOMPARE(okno.EditFarmaKam->text(), QStringLiteral("000012"));
        QVERIFY(texty().isEmpty());
        zadajFarmu(QStringLiteral("123456"));
        QCOMPARE(texty().size(), 1);
        QCOMPARE(MessageService::zobrazene().first().ikona, QMessageBox::NoIcon);
        QCOMPARE(QApplication::focusWidget(), okno.EditFarmaKam);

        okno.EditFarmaKam->clear();
        okno.CheckBoxAutomatickyPrisun->setChecked(true);
        zvolUdalost(QStringLiteral("00"));
        MessageService::vymaz();
        // With the checkbox ticked and code 00, a malformed farm gives two messages in this order
        // and keeps focus in the field.
        zadajFarmu(QStringLiteral("sabcde"));
        QCOMPARE(texty(), (QStringList{QStringLiteral("Nekorektne uvedené označenie farmy !"),
                                       QStringLiteral("Pri voľbe veľkonočných jahniat môze byť len export/odsun na bitúnok/odsun na zbernú farmu !")}));
        QCOMPARE(QApplication::focusWidget(), okno.EditFarmaKam);
        MessageService::vymaz();
        // A destination equal to the current farm S45218 gives one message.
        zadajFarmu(QStringLiteral("S45218"));
        QCOMPARE(texty(), QStringList{QStringLiteral(" Zviera je už na tejto farme !")});
    }

    void vyberFarmyAKupujuceho()
    {
        TFormOdsun &okno = otvor();
        zvolUdalost(QStringLiteral("00"));
        // The picker values are copied into the fields, and focus lands on the farm field after
        // the farm pick.
        m_vyber.farma = VybranaFarma{QStringLiteral("S12345"), QStringLiteral("Farma")};
        m_vyber.ico = QStringLiteral("00012345");
        okno.SpeedButtonVyberFarmu->click();
        QCOMPARE(okno.EditFarmaKam->text(), QStringLiteral("S12345"));
        QCOMPARE(QApplication::focusWidget(), okno.EditFarmaKam);
        okno.SpeedButtonVyberMaj->click();
        QCOMPARE(okno.MaskEditICO->text(), QStringLiteral("00012345"));
        okno.MaskEditICO->setText(QStringLiteral("123"));
        okno.DateTimePickerDatumOdsunu->setFocus();
        // The ICO is zero-padded to eight digits once the field is left.
        QCOMPARE(okno.MaskEditICO->text(), QStringLiteral("00000123"));
    }

    void prazdnyZoznam()
    {
        TFormOdsun &okno = otvor();
        zvolUdalost(QStringLiteral("41"));
        // Saving with nothing chosen gives one message and writes no rows.
        okno.BitBtnUloz->click();
        QCOMPARE(texty(), QStringList{QStringLiteral("V zozname na odsun nie je ani jedno zviera.")});
        QCOMPARE(pohybov(), 0);
    }

    void zlyhanieKontrolyNechaZoznam()
    {
        pridajTriJahnata();
        TFormOdsun &okno = otvor();
        okno.VyberZvierat->ButtonVyberCelaFarma->click();
        zvolUdalost(QStringLiteral("41"));
        // Tomorrow is within the picker's limit but is rejected on save: one message titled
        // "Odsun", focus on the date, the list of three kept and no rows written.
        okno.DateTimePickerDatumOdsunu->nastavDatum(QDate::currentDate().addDays(1));
        okno.BitBtnUloz->click();
        QCOMPARE(texty(), QStringList{QStringLiteral("Nesprávny dátum odsunu zvieraťa !")});
        QCOMPARE(MessageService::zobrazene().first().nadpis, QStringLiteral("Odsun"));
        QCOMPARE(QApplication::focusWidget(), okno.DateTimePickerDatumOdsunu);
        QCOMPARE(okno.VyberZvierat->ZoznamVybranych().size(), 3);
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM pohyby WHERE Udal_ID<>1")), 0);
    }

    // The messages come once the rows are durable: another connection already sees them.
    void ulozenieSpravyPoPotvrdeni()
    {
        pridajTriJahnata();
        // A second connection sees only committed rows, so each count recorded with a message
        // shows what was durable when that message appeared.
        QSqlDatabase ine = QSqlDatabase::cloneDatabase(dm().db(), QStringLiteral("ine_spojenie"));
        ine.setDatabaseName(dm().druh().databaza);
        QVERIFY(ine.open());
        QStringList videne;
        // Runs for every message shown, pairing its text with the count seen from the other
        // connection.
        MessageService::nastavSledovanie([&](const Sprava &sprava) {
            QSqlQuery q(ine);
            q.exec(QStringLiteral("SELECT COUNT(*) FROM pohyby WHERE Udal_ID<>1"));
            q.next();
            videne << QStringLiteral("%1: %2").arg(q.value(0).toInt()).arg(sprava.text);
        });
        std::optional<DokladPremiestnenia> doklad;
        TFormOdsun &okno = otvor();
        // Capturing the document through this hook replaces the message dokladBezOknaPovie gets
        // when the hook is unset.
        okno.OtvorDokladPremiestnenia = [&](const DokladPremiestnenia &d) { doklad = d; };
        okno.VyberZvierat->ButtonVyberCelaFarma->click();
        zvolUdalost(QStringLiteral("00"));
        zadajFarmu(QStringLiteral("B00412"));
        okno.MaskEditICO->setText(QStringLiteral("00012345"));
        // Two OKs for the two information messages, then Yes to the document question.
        MessageService::pridajOdpoved(QMessageBox::Ok);
        MessageService::pridajOdpoved(QMessageBox::Ok);
        MessageService::pridajOdpoved(QMessageBox::Yes);
        okno.BitBtnUloz->click();
        // 6 = 3 departure rows plus 3 automatic arrival rows on B00412, all already visible at the
        // first message.
        QCOMPARE(videne, (QStringList{QStringLiteral("6: Odsun 3 zvierat bol vložený."),
                                      QStringLiteral("6: Automatický prísun 3 zvierat na vlastnú farmu bol vložený."),
                                      QStringLiteral("6: Chceš vytvoriť doklad premiestnenia  ? ")}));
        QCOMPARE(MessageService::zobrazene().last().nadpis, QStringLiteral("Nový odsun"));
        QVERIFY(doklad);
        QCOMPARE(doklad->datum, QDate::currentDate());
        QCOMPARE(doklad->farmaKam, QStringLiteral("B00412"));
        QCOMPARE(doklad->ico, QStringLiteral("00012345"));
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM RegZv WHERE Farma_ID=7")), 3);
        // Reset for the next departure: the list, the event and the offer.
        QVERIFY(okno.VyberZvierat->ZoznamVybranych().isEmpty());
        QCOMPARE(okno.DBLookupComboBoxUdalost->currentIndex(), -1);
        QVERIFY(okno.EditFarmaKam->text().isEmpty());
        // The offer is empty because all three animals left farm A.
        QCOMPARE(okno.VyberZvierat->PonukaZvierat()->pocet(), 0);
        ine.close();
    }

    // Destination S12345 is not farm B, so no arrival message appears. With
    // OtvorDokladPremiestnenia unset, answering Yes leads to a third message.
    void dokladBezOknaPovie()
    {
        pridajNaFarmu(QStringLiteral("000000000001"));
        TFormOdsun &okno = otvor();
        okno.VyberZvierat->ButtonVyberCelaFarma->click();
        zvolUdalost(QStringLiteral("00"));
        zadajFarmu(QStringLiteral("S12345"));
        MessageService::pridajOdpoved(QMessageBox::Ok);
        MessageService::pridajOdpoved(QMessageBox::Yes);
        okno.BitBtnUloz->click();
        QCOMPARE(texty(), (QStringList{QStringLiteral("Odsun 1 zvierat bol vložený."),
                                       QStringLiteral("Chceš vytvoriť doklad premiestnenia  ? "),
                                       QStringLiteral("Doklad premiestnenia zatiaľ nie je v programe k dispozícii.")}));
    }

    void chybaPriUlozeniNechaZoznamAPolia()
    {
        pridajTriJahnata();
        // Rejects only the third animal's new movement, not its seeded Udal_ID 1 row.
        dm().vykonaj(QStringLiteral("CREATE TRIGGER zlyhaj_tretie BEFORE INSERT ON pohyby FOR EACH ROW "
                                    "BEGIN IF NEW.JCCEHZ = '000000000003' AND NEW.Udal_ID <> 1 THEN SIGNAL SQLSTATE '45000' "
                                    "SET MESSAGE_TEXT = 'tretie odmietnuté'; END IF; END"));
        TFormOdsun &okno = otvor();
        okno.VyberZvierat->ButtonVyberCelaFarma->click();
        zvolUdalost(QStringLiteral("61"));
        okno.BitBtnUloz->click();
        // The server's message text is carried into the error shown.
        QCOMPARE(texty(), QStringList{QStringLiteral("Chyba: tretie odmietnuté QMYSQL: Unable to execute query")});
        // Nothing is written, not even the first two animals' rows. All three stay on farm A with
        // DatUh still NULL, and the list and the chosen event are kept.
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM pohyby WHERE Udal_ID<>1")), 0);
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM RegZv WHERE Farma_ID=3 AND DatUh IS NULL")), 3);
        QCOMPARE(okno.VyberZvierat->ZoznamVybranych().size(), 3);
        QCOMPARE(okno.DBLookupComboBoxUdalost->currentText().left(2), QStringLiteral("61"));
    }

    void triJahnataNaBitunokKlavesnicou()
    {
        pridajTriJahnata();
        // The tree is loaded before the save, so the lookup below shows whether the main window
        // followed the move.
        m_hlavny->NacitajStrom();
        TFormOdsun &okno = otvor();
        QVERIFY(tabAz(okno.VyberZvierat->ButtonVyberCelaFarma));
        stlac(Qt::Key_Space);
        QCOMPARE(okno.VyberZvierat->LabelPocetZvierat->text(), QStringLiteral("3"));
        QVERIFY(tabAz(okno.DBLookupComboBoxUdalost));
        // Typing the code into the event box selects that event. Return then moves focus to the
        // date and again to the farm field.
        QTest::keyClicks(okno.DBLookupComboBoxUdalost, QStringLiteral("00"));
        stlac(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), okno.DateTimePickerDatumOdsunu);
        stlac(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), okno.EditFarmaKam);
        // The farm is typed in lower case and the tree later shows B00412.
        QTest::keyClicks(okno.EditFarmaKam, QStringLiteral("b00412"));
        QVERIFY(enterAz(okno.BitBtnUloz));
        MessageService::pridajOdpoved(QMessageBox::Ok);
        MessageService::pridajOdpoved(QMessageBox::Ok);
        // No declines the document, so the window stays open until Escape closes it.
        MessageService::pridajOdpoved(QMessageBox::No);
        stlac(Qt::Key_Return);
        QCOMPARE(texty(), (QStringList{QStringLiteral("Odsun 3 zvierat bol vložený."),
                                       QStringLiteral("Automatický prísun 3 zvierat na vlastnú farmu bol vložený."),
                                       QStringLiteral("Chceš vytvoriť doklad premiestnenia  ? ")}));
        stlac(Qt::Key_Escape);
        QVERIFY(!okno.isVisible());

        QTreeWidgetItem *jahna = TFormHlavny::NajdiUzolVStrome(m_hlavny->TreeViewZvierata, QStringLiteral("SK 000000000003"));
        QVERIFY(jahna);
        QCOMPARE(jahna->parent()->text(0), QStringLiteral("Farma: B00412"));
        m_hlavny->FrameFarma->ZobrazFarmu(QStringLiteral("S45218"));
        // Both the tree and the farm frame show all three animals moved from S45218 to B00412.
        QCOMPARE(m_hlavny->FrameFarma->PocetZvieratNaFarme(), 0);
        m_hlavny->FrameFarma->ZobrazFarmu(QStringLiteral("B00412"));
        QCOMPARE(m_hlavny->FrameFarma->PocetZvieratNaFarme(), 3);
    }

    // Opens the window from the main window's toolbar button with farm B current, after checking
    // that the menu command and the button are enabled.
    void prikazHlavnehoOkna()
    {
        Okna okna(dm());
        okna.aktualnaFarma.nastav(FarmaB, QStringLiteral("B00412"), {});
        QAction *prikaz = okna.hlavny->akcia(QStringLiteral("&Nové odsuny"));
        QVERIFY(prikaz->isEnabled());
        QAction *tlacidlo = nullptr;
        for (QAction *a : okna.hlavny->ToolBarHlavny->actions())
            if (a->text() == QStringLiteral("Nový odsun"))
                tlacidlo = a;
        QVERIFY(tlacidlo && tlacidlo->isEnabled());
        bool modalne = false;
        // The window is modal, so trigger blocks until it closes. The zero-delay timer runs inside
        // its event loop, records the state and closes it with BitBtnKoniec; without that click
        // trigger would not return.
        QTimer::singleShot(0, okna.odsun.get(), [&] {
            modalne = okna.odsun->isModal() && okna.odsun->isVisible();
            okna.odsun->BitBtnKoniec->click();
        });
        tlacidlo->trigger();
        QVERIFY(modalne);
        QCOMPARE(okna.odsun->AktualnaFarmaId, FarmaB);
        QVERIFY(okna.odsun->windowTitle().startsWith(QStringLiteral("Nový odsun z farmy B00412")));
    }
};

// QTEST_MAIN builds the application and runs the private slots in order. The moc include is
// required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestOdsun)
#include "tst_odsun.moc"
