/*
 * Drives the new-arrival form TFormNovyPrisun against a test database, simulating focus moves,
 * typed keys and button clicks. Each test checks widget state, the messages MessageService
 * recorded, and the rows written to RegZv and pohyby. One HlavneOkno is built for the whole run.
 * Before each test, init clears the register, drops the failure trigger and resets the messages
 * and the scripted farm picker. Each test opens a fresh form through otvor, and cleanup destroys
 * it. SkriptovanyVyberFarmy replaces the interactive farm list with a preset answer and counts how
 * often the form asks.
 */
#include "app/Okna.h"
#include "arrivals/TFormNovyPrisun.h"
#include "browse/TFormHlavny.h"
#include "core/MessageService.h"
#include "support/HlavneOkno.h"
#include "support/Spravy.h"
#include "support/TestDatabaza.h"
#include "widgets/PoleDatumu.h"
#include "widgets/SkupinaPrepinacov.h"
#include "widgets/VyberFarmy.h"
#include "widgets/ZoznamCiselnika.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using TestDatabaza::jednaHodnota;

namespace {

// Farm ids in FarlLic; the title test expects code S45218 for FarmaA, and the menu test sets
// B00412 for FarmaB.
constexpr int FarmaA = 3;
constexpr int FarmaB = 7;

// The national farm list as the tests answer it.
class SkriptovanyVyberFarmy : public VyberFarmy
{
public:
    // An empty optional plays the user cancelling the list; volania lets tests check that the form
    // asked exactly once.
    std::optional<VybranaFarma> odpoved;
    int volania = 0;

    // The parent widget is ignored; each call returns the same preset answer.
    std::optional<VybranaFarma> VyberFarmu(QWidget *) override
    {
        ++volania;
        return odpoved;
    }
};

} // namespace

class TestNovyPrisun : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }
    // Lives for the whole test case and supplies both the current farm and the register-change
    // signal to every form.
    std::unique_ptr<HlavneOkno> m_hlavny;
    // Passed to each form by reference. It is declared before m_okno, so it is destroyed after the
    // form that holds it.
    SkriptovanyVyberFarmy m_vyber;
    std::unique_ptr<TFormNovyPrisun> m_okno;

    TFormNovyPrisun &otvor(int farma)
    {
        // The current farm's id, code and name are set from FarlLic before the form is built,
        // since the constructor receives this object.
        m_hlavny->aktualnaFarma().nastav(
            farma, jednaHodnota(dm(), QStringLiteral("SELECT CisFarmy FROM FarlLic WHERE Farma_ID=%1").arg(farma)),
            jednaHodnota(dm(), QStringLiteral("SELECT Nazov FROM FarlLic WHERE Farma_ID=%1").arg(farma)));
        m_okno = std::make_unique<TFormNovyPrisun>(dm(), m_hlavny->aktualnaFarma(), m_hlavny->zmenaRegistra, m_vyber);
        // The form also gets the farm id directly; menuOtvoriOknoSAktualnouFarmou checks that the
        // menu path sets it too.
        m_okno->AktualnaFarmaId = farma;
        m_okno->show();
        m_okno->activateWindow();
        // Focus assertions need an active window; a failure here only warns, and later focus
        // checks would then fail.
        if (!QTest::qWaitForWindowActive(m_okno.get()))
            qWarning("the window did not become active");
        // Drops any message raised while opening, so each test's message list starts empty.
        MessageService::vymaz();
        return *m_okno;
    }

    // The user picks the event and leaves the field.
    void zvolUdalost(const QString &kod)
    {
        // The form reacts when a field loses focus, so the value is set inside the field and focus
        // is then moved on to run that handling.
        m_okno->DBLookupComboBoxUdalost->setFocus();
        m_okno->DBLookupComboBoxUdalost->nastavHodnotu(
            jednaHodnota(dm(), QStringLiteral("SELECT Udal_ID FROM kodudal WHERE Kod='%1' AND Typ='P'").arg(kod)).toInt());
        m_okno->DateTimePickerDatumPrisunu->setFocus();
    }

    // The user types the ear-tag number and leaves the field.
    void zadajCislo(const QString &cislo)
    {
        // Leaving the number field triggers padding and the register lookup; setText alone would
        // not.
        m_okno->DBEditZvieraCislo->setFocus();
        m_okno->DBEditZvieraCislo->setText(cislo);
        m_okno->DBLookupComboBoxZvieraStat->setFocus();
    }

    // The fields of a valid birth of a male lamb "01".
    void zadajNarodenie(const QString &cislo)
    {
        // Code "01" presets a male; breed CI, share "00" and production M make the rest of a birth
        // valid to save.
        zvolUdalost(QStringLiteral("01"));
        zadajCislo(cislo);
        m_okno->DBLookupComboBoxPlemeno1->nastavHodnotu(QStringLiteral("CI"));
        m_okno->DBLookupComboBoxPodielKrvi->nastavHodnotu(QStringLiteral("00"));
        m_okno->DBLookupComboBoxDruhProd->nastavHodnotu(QStringLiteral("M"));
    }

    static void stlac(Qt::Key kluc, Qt::KeyboardModifiers modifikatory = Qt::NoModifier)
    {
        // Keys go to whatever widget has focus, so they follow the form's own focus chain.
        QTest::keyClick(QApplication::focusWidget(), kluc, modifikatory);
    }

    static void napis(const QString &text)
    {
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    // Enter until the focus reaches the field.
    static bool enterAz(QWidget *pole)
    {
        // Capped at 30 presses so a field that is never reached ends the loop; the caller then
        // sees false.
        for (int i = 0; i < 30 && QApplication::focusWidget() != pole; ++i)
            stlac(Qt::Key_Return);
        return QApplication::focusWidget() == pole;
    }

    // Returns 0 when the value is not numeric.
    int pocet(const QString &sql) { return jednaHodnota(dm(), sql).toInt(); }

private slots:
    void initTestCase()
    {
        m_hlavny = std::make_unique<HlavneOkno>(dm());
    }

    void init()
    {
        TestDatabaza::vycistiRegister(dm());
        // Also dropped here, because zlyhanieUlozeniaZachovaZadanie drops it only at its end and a
        // failed check would skip that.
        dm().vykonaj(QStringLiteral("DROP TRIGGER IF EXISTS zlyhaj_register"));
        MessageService::vymaz();
        // Resets both the preset answer and the call counter.
        m_vyber = {};
    }

    void cleanup()
    {
        // Destroying the form between tests keeps one test's focus and field state out of the
        // next.
        m_okno.reset();
    }

    void otvorenie()
    {
        TFormNovyPrisun &okno = otvor(FarmaA);
        QCOMPARE(okno.windowTitle(), QStringLiteral("Nový prísun (vrátane opravných kódov) na farmu S45218 ") + m_hlavny->aktualnaFarma().AktualnaFarmaNazov());
        QCOMPARE(QApplication::focusWidget(), okno.DBLookupComboBoxUdalost);
        QCOMPARE(okno.DBLookupComboBoxUdalost->currentIndex(), -1);
        // The event list holds every P-type code except 30.
        QCOMPARE(okno.DBLookupComboBoxUdalost->count(),
                 pocet(QStringLiteral("SELECT COUNT(*) FROM kodudal WHERE Typ='P' AND Kod<>'30'")));
        QCOMPARE(okno.DateTimePickerDatumPrisunu->datum(), QDate::currentDate());
        // Both pickers allow at most tomorrow.
        QCOMPARE(okno.DateTimePickerDatumPrisunu->maximum(), QDate::currentDate().addDays(1));
        QCOMPARE(okno.DateTimePickerDatumNarodenia->maximum(), QDate::currentDate().addDays(1));
        QVERIFY(!okno.DateTimePickerDatumOznacenia->isVisible());
        QVERIFY(!okno.LabelDatumOznacenia->isVisible());
        // The owner box is disabled while vlastnik is empty. It is enabled only after an owner is
        // inserted and FormShow runs again, so the list is read on show.
        QVERIFY(!okno.DBLookupComboBoxMajitel->isEnabled());
        QCOMPARE(okno.StatusBar->currentMessage(), QStringLiteral("Počet prísunov: 0"));
        QVERIFY(!okno.GroupBoxZobrazeniePrisunov->isEnabled());
        // Only columns 0 and 7 are checked as anchors of the grid layout.
        QCOMPARE(okno.DBGridPrisuny->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Uš.značka-štát"));
        QCOMPARE(okno.DBGridPrisuny->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Pohlavie"));

        dm().vykonaj(QStringLiteral("INSERT INTO vlastnik (Priezvisko, Meno) VALUES ('Mráz', 'Peter')"));
        okno.FormShow();
        QVERIFY(okno.DBLookupComboBoxMajitel->isEnabled());
    }

    void udalostNastaviPolia()
    {
        TFormNovyPrisun &okno = otvor(FarmaA);
        // The farm text typed before choosing "01" must be wiped when the code disables the field.
        okno.DBEditFarmaPrisunu->setText(QStringLiteral("S12345"));
        zvolUdalost(QStringLiteral("01"));
        QVERIFY(!okno.DBRadioGroupPohlavie->isEnabled());
        QVERIFY(!okno.DBEditFarmaPrisunu->isEnabled());
        QVERIFY(okno.DBEditFarmaPrisunu->text().isEmpty());
        QVERIFY(okno.DateTimePickerDatumOznacenia->isVisible());
        QVERIFY(okno.DBLookupComboBoxDruhProd->isEnabled());
        QCOMPARE(okno.DBLookupComboBoxZvieraStat->currentText(), QStringLiteral("SK"));

        okno.DBLookupComboBoxDruhProd->nastavHodnotu(QStringLiteral("M"));
        // Switching to "97" re-enables the farm and sex fields and disables production, clearing
        // the M chosen before, and hides the marking date, all without a message.
        zvolUdalost(QStringLiteral("97"));
        QVERIFY(okno.DBEditFarmaPrisunu->isEnabled());
        QVERIFY(okno.SpeedButtonNajdiFarmu->isEnabled());
        QVERIFY(okno.DBRadioGroupPohlavie->isEnabled());
        QVERIFY(!okno.DBLookupComboBoxDruhProd->isEnabled());
        QCOMPARE(okno.DBLookupComboBoxDruhProd->currentIndex(), -1);
        QVERIFY(!okno.DateTimePickerDatumOznacenia->isVisible());
        QVERIFY(texty().isEmpty());
    }

    void bezUdalostiSaNedaOdist()
    {
        TFormNovyPrisun &okno = otvor(FarmaA);
        // Leaving the event box with nothing chosen is refused, and focus is pulled back.
        okno.DBEditUsneCisloLave->setFocus();
        QCOMPARE(texty(), QStringList{QStringLiteral("Nekorektne uvedený kód udalosti !")});
        QCOMPARE(MessageService::zobrazene().first().nadpis, QStringLiteral("Prísun"));
        QCOMPARE(QApplication::focusWidget(), okno.DBLookupComboBoxUdalost);
    }

    // FarmaA is not accepted for codes 65 and 66. The refusal comes both on leaving the field and
    // again on save, and nothing is written.
    void bitunokMimoBitunku()
    {
        TFormNovyPrisun &okno = otvor(FarmaA);
        const QString mimoBitunku = QStringLiteral("Kód udalosti 65 a 66 sa môže použiť len pre bitúnok!");
        zvolUdalost(QStringLiteral("65"));
        QCOMPARE(texty(), QStringList{mimoBitunku});
        QCOMPARE(QApplication::focusWidget(), okno.DBLookupComboBoxUdalost);
        // The fields follow the code all the same; the save refuses it.
        QVERIFY(!okno.DateTimePickerDatumNarodenia->isEnabled());
        MessageService::vymaz();
        okno.BitBtnUlozClick();
        QCOMPARE(texty().last(), mimoBitunku);
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM pohyby")), 0);
    }

    // On FarmaB code 65 is accepted: birth date, breed and production are disabled, and the saved
    // animal has no birth date in either table.
    void bitunokNaFarmeB()
    {
        TFormNovyPrisun &okno = otvor(FarmaB);
        zvolUdalost(QStringLiteral("65"));
        QVERIFY(!okno.DateTimePickerDatumNarodenia->isEnabled());
        QVERIFY(!okno.DBLookupComboBoxPlemeno1->isEnabled());
        QVERIFY(!okno.DBLookupComboBoxDruhProd->isEnabled());
        zadajCislo(QStringLiteral("77"));
        // Sex index 0 is stored as Pohlavie "2".
        QCOMPARE(okno.DBRadioGroupPohlavie->ItemIndex(), 0);
        okno.BitBtnUlozClick();
        QCOMPARE(texty(), QStringList{QStringLiteral("Prísun bol vložený.")});
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT DatNar IS NULL FROM RegZv")), QStringLiteral("1"));
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT DatNar IS NULL FROM pohyby")), QStringLiteral("1"));
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT Pohlavie FROM RegZv")), QStringLiteral("2"));
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT Farma_ID FROM RegZv")), QStringLiteral("7"));
    }

    void cisloZvierata_data()
    {
        QTest::addColumn<QString>("zadane");
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<QString>("chyba");
        // Short numbers are padded with leading zeros to 12 digits. "0" and an empty entry are
        // refused, left as typed, and leave the state box empty; an accepted number sets it to SK.
        QTest::newRow("doplní nuly") << "123" << "000000000123" << "";
        QTest::newRow("dvanásť číslic") << "123456789012" << "123456789012" << "";
        QTest::newRow("nula") << "0" << "0" << "Nekorektne uvedené číslo CEHZ !";
        QTest::newRow("prázdne") << "" << "" << "Nekorektne uvedené číslo CEHZ !";
    }

    void cisloZvierata()
    {
        QFETCH(QString, zadane);
        QFETCH(QString, cislo);
        QFETCH(QString, chyba);
        TFormNovyPrisun &okno = otvor(FarmaA);
        zvolUdalost(QStringLiteral("00"));
        zadajCislo(zadane);
        QCOMPARE(okno.DBEditZvieraCislo->text(), cislo);
        QCOMPARE(texty(), chyba.isEmpty() ? QStringList{} : QStringList{chyba});
        QCOMPARE(okno.DBLookupComboBoxZvieraStat->currentText(), chyba.isEmpty() ? QStringLiteral("SK") : QString());
    }

    void pohlavieNarodeniaAOprava_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("odpoved");
        QTest::newRow("nie") << QMessageBox::No;
        QTest::newRow("áno") << QMessageBox::Yes;
    }

    // The sex is switched away from the male preset of "01". The save then asks whether to correct
    // it. No refuses the save with a second message; Yes saves it with Pohlavie "2".
    void pohlavieNarodeniaAOprava()
    {
        QFETCH(QMessageBox::StandardButton, odpoved);
        TFormNovyPrisun &okno = otvor(FarmaA);
        zadajNarodenie(QStringLiteral("501"));
        QCOMPARE(okno.DBRadioGroupPohlavie->ItemIndex(), 0);  // "samec" preset by code "01"
        okno.DBRadioGroupPohlavie->setItemIndex(1);
        // pridajOdpoved queues the answer for the next question the form asks.
        MessageService::pridajOdpoved(odpoved);
        okno.BitBtnUlozClick();
        const QString otazka = QStringLiteral("Pohlavie zvieraťa neodpovedá kódu prísunu. Opraviť pohlavie ? ");
        QCOMPARE(MessageService::zobrazene().first().text, otazka);
        QCOMPARE(MessageService::zobrazene().first().nadpis, QStringLiteral("Nový prísun"));
        if (odpoved == QMessageBox::No) {
            QCOMPARE(texty(), (QStringList{otazka, QStringLiteral("Nesprávne pohlavie zvieraťa !")}));
            QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM RegZv")), 0);
        } else {
            QCOMPARE(texty(), (QStringList{otazka, QStringLiteral("Prísun bol vložený.")}));
            QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT Pohlavie FROM RegZv")), QStringLiteral("2"));
        }
    }

    // A female on no farm entered as lamb "501" under code "01".
    void zvieraMimoFarmyAPohlavie()
    {
        // A registered female on no farm entered as a male lamb: the register fills the fields
        // and the sex is corrected on Yes.
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000501"), 0, QStringLiteral("1"));
        // The doubled quote is SQL escaping, so LUC holds A'1; the form must show it with a single
        // quote.
        dm().vykonaj(QStringLiteral("UPDATE RegZv SET PL1='ZV', KodPKrvi='00', LUC='A''1', DatNar='2026-01-05'"));
        TFormNovyPrisun &okno = otvor(FarmaA);
        zvolUdalost(QStringLiteral("01"));
        // Queued before the number, because the sex question comes as the number field is left.
        MessageService::pridajOdpoved(QMessageBox::Yes);
        zadajCislo(QStringLiteral("501"));
        QCOMPARE(texty(), QStringList{QStringLiteral("Pohlavie zvieraťa neodpovedá kódu prísunu. Opraviť pohlavie ? ")});
        QCOMPARE(okno.DBRadioGroupPohlavie->ItemIndex(), 0);
        QCOMPARE(okno.DBLookupComboBoxPlemeno1->hodnota().toString(), QStringLiteral("ZV"));
        QCOMPARE(okno.DBLookupComboBoxPodielKrvi->hodnota().toString(), QStringLiteral("00"));
        QCOMPARE(okno.DBEditUsneCisloLave->text(), QStringLiteral("A'1"));
        QCOMPARE(okno.DateTimePickerDatumNarodenia->datum(), QDate(2026, 1, 5));
        QCOMPARE(okno.stavRegistra(), QStringLiteral("1"));
    }

    // Under code "88", a short farm entry is padded to six digits ("12" becomes "000012") without
    // a message. "123456" is refused with one message and focus is returned to the farm field.
    void farmaPrisunu88()
    {
        TFormNovyPrisun &okno = otvor(FarmaA);
        zvolUdalost(QStringLiteral("88"));
        okno.DBEditFarmaPrisunu->setText(QStringLiteral("12"));
        // The exit handler is called directly instead of by moving focus.
        okno.DBEditFarmaPrisunuExit();
        QCOMPARE(okno.DBEditFarmaPrisunu->text(), QStringLiteral("000012"));
        QVERIFY(texty().isEmpty());

        okno.DBEditUsneCisloLave->setFocus();
        okno.DBEditFarmaPrisunu->setText(QStringLiteral("123456"));
        okno.DBEditFarmaPrisunuExit();
        QCOMPARE(texty().size(), 1);
        QVERIFY(texty().first().startsWith(QStringLiteral("Pri rušení premiestenia na dočas.farmu")));
        QCOMPARE(QApplication::focusWidget(), okno.DBEditFarmaPrisunu);
    }

    // Code "97" needs a departure to cancel. Without one, leaving the number and saving both show
    // the same message with no icon and put focus on the number.
    void zrusenieOmylom97()
    {
        const QString cislo = QStringLiteral("000000000501");
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), cislo, 0, QStringLiteral("2"));
        dm().vykonaj(QStringLiteral("UPDATE RegZv SET PL1='CI', KodPKrvi='00', DatNar='2025-01-01'"));
        TFormNovyPrisun &okno = otvor(FarmaA);
        zvolUdalost(QStringLiteral("97"));
        okno.DBEditFarmaPrisunu->setText(QStringLiteral("S12345"));
        zadajCislo(QStringLiteral("501"));
        const QString zrusenie = QStringLiteral("Neexistuje rušený odsun pre dané zviera. Nemôže byť vykonaný pohyb ZRUŠENIE OMYLOM...!");
        QCOMPARE(texty(), QStringList{zrusenie});
        MessageService::vymaz();
        okno.BitBtnUlozClick();
        QCOMPARE(texty(), QStringList{zrusenie});
        QCOMPARE(MessageService::zobrazene().first().ikona, QMessageBox::NoIcon);
        QCOMPARE(QApplication::focusWidget(), okno.DBEditZvieraCislo);

        // The departure row carries the farm code typed into DBEditFarmaPrisunu and today's date.
        // After it exists the save succeeds, marks Rusenie and puts the animal on farm 3.
        dm().vykonaj(QStringLiteral("INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal, POCisFarmy) "
                                    "SELECT 3, Udal_ID, 'SK', '%1', CURDATE(), 'S12345' FROM kodudal WHERE Kod='00' AND Typ='O'")
                         .arg(cislo));
        MessageService::vymaz();
        okno.BitBtnUlozClick();
        QCOMPARE(texty(), QStringList{QStringLiteral("Prísun bol vložený.")});
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT Rusenie FROM pohyby WHERE Udal_ID=16")), QStringLiteral("X"));
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT Farma_ID FROM RegZv")), QStringLiteral("3"));
    }

    // Code "39" on an animal already on FarmaA fills the birth date from the register.
    // NacitajPrisun still reports it empty because it was not changed. The register keeps its
    // date, the movement gets NULL, the untouched PUC stays and the backslash in LUC is stored as
    // typed.
    void opravaUdajovNezmenenyDatumNarodenia()
    {
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000501"), FarmaA, QStringLiteral("2"));
        dm().vykonaj(QStringLiteral("UPDATE RegZv SET PL1='CI', KodPKrvi='00', DatNar='2025-01-01', PUC='5'"));
        TFormNovyPrisun &okno = otvor(FarmaA);
        zvolUdalost(QStringLiteral("39"));
        zadajCislo(QStringLiteral("501"));
        QCOMPARE(okno.DateTimePickerDatumNarodenia->datum(), QDate(2025, 1, 1));
        QCOMPARE(okno.DBRadioGroupPohlavie->ItemIndex(), 0);
        okno.DBEditUsneCisloLave->setText(QStringLiteral("9\\9"));
        QVERIFY(JePrazdnyDatum(okno.NacitajPrisun().Zviera.DatNar));
        okno.BitBtnUlozClick();
        QCOMPARE(texty(), QStringList{QStringLiteral("Prísun bol vložený.")});
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT LUC FROM RegZv")), QStringLiteral("9\\9"));
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT PUC FROM RegZv")), QStringLiteral("5"));
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT DatNar FROM RegZv")), QStringLiteral("2025-01-01"));
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT DatNar IS NULL FROM pohyby")), QStringLiteral("1"));
    }

    void rodiciaAPlemeno()
    {
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000800"), FarmaA, QStringLiteral("2"));
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000900"), FarmaA, QStringLiteral("1"));
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000901"), FarmaA, QStringLiteral("1"));
        dm().vykonaj(QStringLiteral("UPDATE RegZv SET PL1='CI', KodPKrvi='00' WHERE JCCEHZ='000000000800'"));
        dm().vykonaj(QStringLiteral("UPDATE RegZv SET PL1='ZV', KodPKrvi='00' WHERE JCCEHZ='000000000900'"));
        // The mother's last lambing 100 days before today.
        dm().vykonaj(QStringLiteral("INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal, MaStat, MaJCCEHZ) "
                                    "VALUES (3, 2, 'SK', '000000000700', DATE_SUB(CURDATE(), INTERVAL 100 DAY), 'SK', '000000000900')"));
        TFormNovyPrisun &okno = otvor(FarmaA);
        zvolUdalost(QStringLiteral("01"));

        okno.DBEditOtecCislo->setText(QStringLiteral("901"));
        // A female given as father is refused with focus kept on the number, yet the state box is
        // set to SK.
        okno.DBEditOtecCisloExit();
        QCOMPARE(texty(), QStringList{QStringLiteral("Zviera uvedené ako otec je samica !")});
        QCOMPARE(QApplication::focusWidget(), okno.DBEditOtecCislo);
        QCOMPARE(okno.DBLookupComboBoxOtecStat->currentText(), QStringLiteral("SK"));

        MessageService::vymaz();
        okno.DBEditOtecCislo->setText(QStringLiteral("800"));
        okno.DBEditOtecCisloExit();
        okno.DBEditMatkaCislo->setText(QStringLiteral("900"));
        // The mother's lambing 100 days ago against today's default arrival date gives the
        // interval message with 100.
        okno.DBEditMatkaCisloExit();
        QCOMPARE(okno.DBEditMatkaCislo->text(), QStringLiteral("000000000900"));
        QCOMPARE(texty(), QStringList{QStringLiteral("Obdobie, ktoré uplynulo medzi práve hláseným a iným okotením u zvolenej "
                                                     "matky, je menej ako 150 dní ! (Uplynulo 100 dní.)")});
        QCOMPARE(okno.LabelVypocetPlemena->text(), QStringLiteral("Plemeno vypočítané podľa rodičov"));
        const QStringList plemena{okno.DBLookupComboBoxPlemeno1->hodnota().toString(),
                                  okno.DBLookupComboBoxPlemeno2->hodnota().toString()};
        // The two breeds may come in either order, so only their presence is checked.
        QVERIFY2(plemena.contains(QStringLiteral("CI")) && plemena.contains(QStringLiteral("ZV")), qPrintable(plemena.join(u',')));
        QCOMPARE(okno.DBLookupComboBoxPodielKrvi->hodnota().toString(), QStringLiteral("04"));

        // Entering the blood share restricts the list to the codes of two breeds.
        okno.DBLookupComboBoxPodielKrviEnter();
        // Opening the share list restricts it to four codes and keeps the computed "04".
        QCOMPARE(okno.DBLookupComboBoxPodielKrvi->count(), 4);
        QCOMPARE(okno.DBLookupComboBoxPodielKrvi->hodnota().toString(), QStringLiteral("04"));

        // Delete empties a breed.
        okno.DBLookupComboBoxPlemeno2->setFocus();
        // Delete on a focused breed box clears it to index -1. With one breed left, the share
        // recomputes to "00".
        QTest::keyClick(okno.DBLookupComboBoxPlemeno2, Qt::Key_Delete);
        QCOMPARE(okno.DBLookupComboBoxPlemeno2->currentIndex(), -1);
        okno.DBLookupComboBoxPodielKrviEnter();
        QCOMPARE(okno.DBLookupComboBoxPodielKrvi->hodnota().toString(), QStringLiteral("00"));
    }

    // Under code "00", entering an empty birth-date field copies the arrival date. A birth date
    // after the arrival is refused, and focus stays until it is corrected.
    void datumy()
    {
        TFormNovyPrisun &okno = otvor(FarmaA);
        zvolUdalost(QStringLiteral("00"));
        okno.DateTimePickerDatumPrisunu->nastavDatum(QDate(2026, 3, 10));
        okno.DateTimePickerDatumNarodenia->setFocus();
        QCOMPARE(okno.DateTimePickerDatumNarodenia->datum(), QDate(2026, 3, 10));
        okno.DateTimePickerDatumNarodenia->nastavDatum(QDate(2026, 3, 11));
        okno.DBEditUsneCisloLave->setFocus();
        QCOMPARE(texty(), QStringList{QStringLiteral("Dátum narodenia je väčší ako dátum prísunu!")});
        QCOMPARE(QApplication::focusWidget(), okno.DateTimePickerDatumNarodenia);

        // The focus stays until the date is right; a birth then moves the arrival to the birth date.
        okno.DateTimePickerDatumNarodenia->nastavDatum(QDate(2026, 3, 9));
        okno.DBEditUsneCisloLave->setFocus();
        MessageService::vymaz();
        zvolUdalost(QStringLiteral("02"));
        okno.DateTimePickerDatumNarodenia->setFocus();
        // After switching to "02", the birth date is again prefilled from the arrival date.
        QCOMPARE(okno.DateTimePickerDatumNarodenia->datum(), QDate(2026, 3, 10));
        okno.DateTimePickerDatumNarodenia->nastavDatum(QDate(2026, 3, 11));
        okno.DBEditUsneCisloLave->setFocus();
        // For "02", a later birth date moves the arrival date with it instead of being refused.
        QCOMPARE(okno.DateTimePickerDatumPrisunu->datum(), QDate(2026, 3, 11));
        QCOMPARE(okno.DateTimePickerDatumNarodenia->datum(), QDate(2026, 3, 11));
        QVERIFY(texty().isEmpty());
    }

    void datumPisanyCislicami()
    {
        TFormNovyPrisun &okno = otvor(FarmaA);
        zadajNarodenie(QStringLiteral("400"));
        const QDate zajtra = QDate::currentDate().addDays(1);
        const QDate vcera = QDate::currentDate().addDays(-1);
        okno.DateTimePickerDatumNarodenia->setFocus();
        okno.DateTimePickerDatumNarodenia->selectAll();
        // Eight digits without separators are read as day, month and year.
        napis(vcera.toString(QStringLiteral("ddMMyyyy")));
        stlac(Qt::Key_Tab);
        QCOMPARE(okno.DateTimePickerDatumNarodenia->datum(), vcera);
        QCOMPARE(okno.DateTimePickerDatumPrisunu->datum(), vcera);  // a birth arrives on its birth date

        // A date after tomorrow is refused as typed, on leaving and when saving.
        const QDate neskoro = zajtra.addDays(7);
        okno.DateTimePickerDatumPrisunu->setFocus();
        okno.DateTimePickerDatumPrisunu->selectAll();
        napis(neskoro.toString(QStringLiteral("dd.MM.yyyy")));
        MessageService::vymaz();
        stlac(Qt::Key_Tab);
        const QString rozsah = QStringLiteral("Dátum musí byť od 01.01.1900 do %1.").arg(zajtra.toString(QStringLiteral("dd.MM.yyyy")));
        // QTRY_COMPARE polls, because the message and refocus need not be present right after the
        // key event.
        QTRY_COMPARE(texty(), QStringList{rozsah});
        QTRY_COMPARE(QApplication::focusWidget(), okno.DateTimePickerDatumPrisunu);
        // The refused text stays in the field for the user to fix.
        QCOMPARE(okno.DateTimePickerDatumPrisunu->text(), neskoro.toString(QStringLiteral("dd.MM.yyyy")));
        MessageService::vymaz();
        // A mouse click on save, not the slot, so the leave handling of the date picker also runs;
        // the range message still comes only once.
        QTest::mouseClick(okno.BitBtnUloz, Qt::LeftButton);
        QCOMPARE(texty(), QStringList{rozsah});
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM pohyby")), 0);
    }

    // The picker's code goes into the farm field and focus moves there. A cancelled pick leaves
    // the previous text.
    void vyberFarmy()
    {
        TFormNovyPrisun &okno = otvor(FarmaA);
        zvolUdalost(QStringLiteral("00"));
        m_vyber.odpoved = VybranaFarma{QStringLiteral("S22222"), QStringLiteral("Farma")};
        okno.SpeedButtonNajdiFarmuClick();
        QCOMPARE(m_vyber.volania, 1);
        QCOMPARE(okno.DBEditFarmaPrisunu->text(), QStringLiteral("S22222"));
        QCOMPARE(QApplication::focusWidget(), okno.DBEditFarmaPrisunu);

        m_vyber.odpoved.reset();
        okno.SpeedButtonNajdiFarmuClick();
        QCOMPARE(okno.DBEditFarmaPrisunu->text(), QStringLiteral("S22222"));
    }

    // The trigger makes the RegZv insert fail. The save shows one critical message starting
    // "Chyba: " with the database text, writes no pohyby row and keeps every entered field.
    void zlyhanieUlozeniaZachovaZadanie()
    {
        dm().vykonaj(QStringLiteral("CREATE TRIGGER zlyhaj_register BEFORE INSERT ON RegZv FOR EACH ROW "
                                    "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'register odmietnutý'"));
        TFormNovyPrisun &okno = otvor(FarmaA);
        zadajNarodenie(QStringLiteral("501"));
        okno.BitBtnUlozClick();
        QCOMPARE(texty().size(), 1);
        QVERIFY2(texty().first().startsWith(QStringLiteral("Chyba: ")) && texty().first().contains(QStringLiteral("register odmietnutý")),
                 qPrintable(texty().first()));
        QCOMPARE(MessageService::zobrazene().first().ikona, QMessageBox::Critical);
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM pohyby")), 0);
        QCOMPARE(okno.DBEditZvieraCislo->text(), QStringLiteral("000000000501"));
        QCOMPARE(okno.DBLookupComboBoxPlemeno1->hodnota().toString(), QStringLiteral("CI"));
        // Dropped here so the next test can insert; init drops it again in case a check returned
        // early.
        dm().vykonaj(QStringLiteral("DROP TRIGGER zlyhaj_register"));
    }

    // Two lambs of one lambing entered with the keyboard alone, following the Enter focus chain.
    void dvaBaranciJednehoOkotuKlavesnicou()
    {
        TFormNovyPrisun &okno = otvor(FarmaA);
        QCOMPARE(QApplication::focusWidget(), okno.DBLookupComboBoxUdalost);
        napis(QStringLiteral("01"));
        stlac(Qt::Key_Return);
        // Enter on the event box accepts the typed "01" and moves to the arrival date; Enter there
        // skips to the state box, already preset to SK.
        QCOMPARE(QApplication::focusWidget(), okno.DateTimePickerDatumPrisunu);
        stlac(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), okno.DBLookupComboBoxZvieraStat);
        QCOMPARE(okno.DBLookupComboBoxZvieraStat->currentText(), QStringLiteral("SK"));
        stlac(Qt::Key_Return);
        napis(QStringLiteral("123"));
        stlac(Qt::Key_Return);
        QCOMPARE(okno.DBEditZvieraCislo->text(), QStringLiteral("000000000123"));
        QCOMPARE(QApplication::focusWidget(), okno.DBEditUsneCisloLave);
        napis(QStringLiteral("L'1"));
        // enterAz skips the fields between the ear tag and the father's state without typing in
        // them.
        QVERIFY(enterAz(okno.DBLookupComboBoxOtecStat));
        napis(QStringLiteral("SK"));
        stlac(Qt::Key_Return);
        napis(QStringLiteral("800"));
        stlac(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), okno.DBLookupComboBoxMatkaStat);
        stlac(Qt::Key_Return);
        napis(QStringLiteral("900"));
        // Mother 900 is not registered, so leaving her number asks the not-on-farm question,
        // answered Yes here.
        MessageService::pridajOdpoved(QMessageBox::Yes);  // "Matka nie je na farme. Je to správne  ? "
        stlac(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), okno.DBLookupComboBoxPlemeno1);
        napis(QStringLiteral("CI"));
        QVERIFY(enterAz(okno.DBLookupComboBoxPodielKrvi));
        QCOMPARE(okno.DBLookupComboBoxPodielKrvi->hodnota().toString(), QStringLiteral("00"));
        stlac(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), okno.DBLookupComboBoxDruhProd);
        napis(QStringLiteral("M"));
        // Enter in the production type does not move on and saves nothing; Alt+U saves.
        stlac(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), okno.DBLookupComboBoxDruhProd);
        stlac(Qt::Key_U, Qt::AltModifier);
        QTRY_COMPARE(texty(), (QStringList{QStringLiteral("Matka nie je na farme. Je to správne  ? "),
                                       QStringLiteral("Prísun bol vložený.")}));

        // The next lamb is prepared: the number plus one, the same breed and production type.
        QCOMPARE(QApplication::focusWidget(), okno.DBLookupComboBoxZvieraStat);
        // After a save the form prepares the next lamb: number plus one, while the ear tag and
        // mother are cleared. The grid count becomes 1.
        QCOMPARE(okno.DBEditZvieraCislo->text(), QStringLiteral("000000000124"));
        QCOMPARE(okno.DBEditUsneCisloLave->text(), QString());
        QCOMPARE(okno.DBEditMatkaCislo->text(), QString());
        QCOMPARE(okno.StatusBar->currentMessage(), QStringLiteral("Počet prísunov: 1"));
        MessageService::vymaz();
        // Two Enters move from state to number to ear tag, and the sex stays at the preset male.
        stlac(Qt::Key_Return);
        stlac(Qt::Key_Return);
        QCOMPARE(okno.DBRadioGroupPohlavie->ItemIndex(), 0);
        QVERIFY(enterAz(okno.DBLookupComboBoxDruhProd));
        stlac(Qt::Key_U, Qt::AltModifier);
        QTRY_COMPARE(texty(), QStringList{QStringLiteral("Prísun bol vložený.")});
        QCOMPARE(okno.StatusBar->currentMessage(), QStringLiteral("Počet prísunov: 2"));

        // The first nine columns are compared as text and the two dates separately as dates.
        QSqlQuery r = dm().dotaz(QStringLiteral("SELECT JCCEHZ, Farma_ID, Pohlavie, PL1, KodPKrvi, DruhProd, LUC, MaJCCEHZ, "
                                                "OtJCCEHZ, DatNar, DatOznacenia FROM RegZv ORDER BY JCCEHZ"));
        const QDate dnes = QDate::currentDate();
        // The second lamb has no ear tag, mother or father, so the father is cleared after a save
        // as well.
        const QList<QStringList> ocakavane{
            {"000000000123", "3", "2", "CI", "00", "M", "L'1", "000000000900", "000000000800"},
            {"000000000124", "3", "2", "CI", "00", "M", "", "", ""}};
        for (const QStringList &riadok : ocakavane) {
            QVERIFY(r.next());
            for (int i = 0; i < riadok.size(); ++i)
                QCOMPARE(r.value(i).toString(), riadok.at(i));
            QCOMPARE(r.value(9).toDate(), dnes);
            QCOMPARE(r.value(10).toDate(), dnes);
        }
        QVERIFY(!r.next());
        // Both saves write an event-1 movement on farm 3 dated today.
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM pohyby WHERE Udal_ID=1 AND Farma_ID=3 AND DatUdal=CURDATE()")), 2);
    }

    void ulozenieZPolaSChybou()
    {
        TFormNovyPrisun &okno = otvor(FarmaA);
        zvolUdalost(QStringLiteral("00"));
        okno.DBEditFarmaPrisunu->setFocus();
        // Typed lowercase is shown uppercase. The five-character code is refused by Alt+U from
        // inside the field, focus stays there and nothing is saved.
        napis(QStringLiteral("s4521"));
        QCOMPARE(okno.DBEditFarmaPrisunu->text(), QStringLiteral("S4521"));
        stlac(Qt::Key_U, Qt::AltModifier);
        QTRY_COMPARE(texty(), QStringList{QStringLiteral("Nekorektne uvedené označenie farmy !")});
        QCOMPARE(QApplication::focusWidget(), okno.DBEditFarmaPrisunu);
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM pohyby")), 0);
    }

    // Whatever leaving a field refuses, the save refuses too, even when the field was never
    // left; its message comes once.
    void ulozenieOdmietneCoPoleOdmietlo_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("hodnota");
        QTest::addColumn<QString>("sprava");
        QTest::newRow("číslo 0") << "01" << "DBEditZvieraCislo" << "0" << "Nekorektne uvedené číslo CEHZ !";
        QTest::newRow("matka je samec") << "01" << "DBEditMatkaCislo" << "800" << "Zviera uvedené ako matka je samec !";
        QTest::newRow("otec je samica") << "01" << "DBEditOtecCislo" << "900" << "Zviera uvedené ako otec je samica !";
        QTest::newRow("donorka je samec") << "11" << "DBEditDonorkaCislo" << "800" << "Zviera uvedené ako donorka je samec !";
    }

    // 800 is a male and 900 a female on farm 3. Row "11" changes the code after zadajNarodenie so
    // the donor field is in use.
    void ulozenieOdmietneCoPoleOdmietlo()
    {
        QFETCH(QString, kod);
        QFETCH(QString, pole);
        QFETCH(QString, hodnota);
        QFETCH(QString, sprava);
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000800"), FarmaA, QStringLiteral("2"));
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000900"), FarmaA, QStringLiteral("1"));
        TFormNovyPrisun &okno = otvor(FarmaA);
        zadajNarodenie(QStringLiteral("555"));
        zvolUdalost(kod);
        // The field is found by objectName, so each data row's name must match a QLineEdit child.
        auto *editor = okno.findChild<QLineEdit *>(pole);
        QVERIFY(editor);
        editor->setText(hodnota);  // typed in, never left
        // Focus is put on the event box, away from the edited field, so only the save's own checks
        // can catch the value.
        okno.DBLookupComboBoxUdalost->setFocus();
        MessageService::vymaz();
        QTest::mouseClick(okno.BitBtnUloz, Qt::LeftButton);
        QCOMPARE(texty(), QStringList{sprava});
        QCOMPARE(QApplication::focusWidget(), editor);
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM pohyby")), 0);
        // Still only the two seeded animals on farm 3, so nothing was saved.
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM RegZv WHERE Farma_ID=3")), 2);
    }

    // Animal 777 already sits on FarmaB. Saving with Alt+U while its number is still being edited
    // shows the refusal once, not once for leaving and again for saving.
    void ulozenieZCislaUkazeSpravuRaz()
    {
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000777"), FarmaB);
        TFormNovyPrisun &okno = otvor(FarmaA);
        zadajNarodenie(QStringLiteral("1"));
        MessageService::vymaz();
        okno.DBEditZvieraCislo->setFocus();
        okno.DBEditZvieraCislo->setText(QStringLiteral("777"));
        stlac(Qt::Key_U, Qt::AltModifier);
        QTRY_COMPARE(texty(), QStringList{QStringLiteral("Dané zviera je už prisunuté na farme B00412. Nemôžem ho prisunuť!")});
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM pohyby")), 0);
    }

    void enterNaTlacidleUlozUlozi()
    {
        TFormNovyPrisun &okno = otvor(FarmaA);
        zadajNarodenie(QStringLiteral("321"));
        // The holder is told of the save only once it is committed.
        QString transakciaPriSprave;
        // The observer runs as each message is shown and records whether a database transaction
        // was open at that moment.
        MessageService::nastavSledovanie([&](const Sprava &) {
            transakciaPriSprave = jednaHodnota(dm(), QStringLiteral("SELECT @@in_transaction"));
        });
        okno.BitBtnUloz->setFocus();
        stlac(Qt::Key_Return);
        QCOMPARE(texty(), QStringList{QStringLiteral("Prísun bol vložený.")});
        // Cleared so later tests do not query the database on every message.
        MessageService::nastavSledovanie({});
        QCOMPARE(transakciaPriSprave, QStringLiteral("0"));
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM RegZv WHERE JCCEHZ='000000000321' AND Farma_ID=3")), 1);
    }

    // The close button and Escape both close the form even though the empty event field would
    // refuse losing focus, and neither raises a message.
    void koniecZatvoriAjSChybnymPolom()
    {
        TFormNovyPrisun &okno = otvor(FarmaA);
        QCOMPARE(QApplication::focusWidget(), okno.DBLookupComboBoxUdalost);  // no event chosen: refused on leaving
        QTest::mouseClick(okno.BitBtnKoniec, Qt::LeftButton);
        QVERIFY(!okno.isVisible());
        QVERIFY(texty().isEmpty());

        // otvor replaces m_okno, destroying the previous form, so the second half reads the new
        // form through m_okno.
        otvor(FarmaA);
        stlac(Qt::Key_Escape);
        QVERIFY(!m_okno->isVisible());
        QVERIFY(texty().isEmpty());
    }

    void kurzorVPrazdnomCisle()
    {
        TFormNovyPrisun &okno = otvor(FarmaA);
        zvolUdalost(QStringLiteral("00"));
        // A click near the right edge of the empty father number must still leave the cursor at 0,
        // so the typed digits are not placed after empty space.
        QTest::mouseClick(okno.DBEditOtecCislo, Qt::LeftButton, {}, QPoint(okno.DBEditOtecCislo->width() - 5, 5));
        QCOMPARE(okno.DBEditOtecCislo->cursorPosition(), 0);
        napis(QStringLiteral("800"));
        QCOMPARE(okno.DBEditOtecCislo->text(), QStringLiteral("800"));
    }

    // An earlier lambing 149 days ago. The interval message is raised again each time the
    // mother-state popup closes and each time the birth-date calendar hides.
    void medziobdobiePoZatvoreniZoznamu()
    {
        dm().vykonaj(QStringLiteral("INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal, MaStat, MaJCCEHZ) "
                                    "VALUES (3, 1, 'SK', '000000000700', DATE_SUB(CURDATE(), INTERVAL 149 DAY), 'SK', '000000000900')"));
        TFormNovyPrisun &okno = otvor(FarmaA);
        zvolUdalost(QStringLiteral("02"));
        okno.DBLookupComboBoxMatkaStat->nastavHodnotu(QStringLiteral("SK"));
        okno.DBEditMatkaCislo->setText(QStringLiteral("000000000900"));
        const QString sprava = QStringLiteral("Obdobie, ktoré uplynulo medzi práve hláseným a iným okotením u zvolenej matky, "
                                              "je menej ako 150 dní ! (Uplynulo 149 dní.)");
        okno.DBLookupComboBoxMatkaStat->showPopup();
        okno.DBLookupComboBoxMatkaStat->hidePopup();
        QCOMPARE(texty(), QStringList{sprava});
        okno.DateTimePickerDatumNarodenia->otvorKalendar();
        okno.DateTimePickerDatumNarodenia->findChild<QCalendarWidget *>(QStringLiteral("kalendar"))->hide();
        QCOMPARE(texty(), (QStringList{sprava, sprava}));
        // Twins of the same day are no earlier lambing.
        MessageService::vymaz();
        // An arrival dated on the earlier lambing's day gives no message when the event popup
        // closes.
        okno.DateTimePickerDatumPrisunu->nastavDatum(QDate::currentDate().addDays(-149));
        okno.DBLookupComboBoxUdalost->hidePopup();
        QVERIFY(texty().isEmpty());
    }

    void menuOtvoriOknoSAktualnouFarmou()
    {
        // Okna builds the whole application, including the main window and its menu action.
        Okna okna(dm());
        okna.aktualnaFarma.nastav(FarmaB, QStringLiteral("B00412"), {});
        QAction *prikaz = okna.hlavny->akcia(QStringLiteral("&Nové prísuny"));
        QVERIFY(prikaz->isEnabled());
        bool modalne = false;
        // The single-shot timer fires inside the modal loop started by trigger. It records whether
        // the form is modal and visible, then closes it so trigger returns.
        QTimer::singleShot(0, okna.novyPrisun.get(), [&] {
            modalne = okna.novyPrisun->isModal() && okna.novyPrisun->isVisible();
            okna.novyPrisun->BitBtnKoniec->click();
        });
        prikaz->trigger();
        QVERIFY(modalne);
        QCOMPARE(okna.novyPrisun->AktualnaFarmaId, FarmaB);
        // The title ends with the farm code set on the shared current farm and a trailing space.
        QVERIFY(okna.novyPrisun->windowTitle().endsWith(QStringLiteral("B00412 ")));
    }

    void zatvorenieObnoviStrom()
    {
        TFormNovyPrisun &okno = otvor(FarmaA);
        // The animal is added after the form opened; closing the form must refresh the main
        // window's tree so the animal appears there.
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000501"), FarmaA);
        okno.BitBtnKoniec->click();
        QVERIFY(!okno.isVisible());
        QVERIFY(TFormHlavny::NajdiUzolVStrome(m_hlavny->TreeViewZvierata, QStringLiteral("SK 000000000501")));
    }
};

// A full application is needed here, since the tests show real widgets.
QTEST_MAIN(TestNovyPrisun)
#include "tst_novyprisun.moc"
