// The farm view driven through the main window, offscreen, against the real database.
#include "browse/TFormHlavny.h"
#include "browse/TFrameFarma.h"
#include "browse/VstupyFarmy.h"
#include "core/Cesty.h"
#include "core/MessageService.h"
#include "support/HlavneOkno.h"
#include "support/TestDatabaza.h"
#include "widgets/PoleDatumu.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/SkupinaPrepinacov.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

using TestDatabaza::jednaHodnota;

// Each private slot is one Qt Test case, run in declaration order with init before and cleanup
// after it; every case opens its own main window, so no widget state carries over, while FarlLic
// and the register are reset in the database itself.
class TestFrameFarma : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }
    // Created by otvorOkno and destroyed in cleanup; farma() dereferences it unchecked, so each
    // case must open the window before touching the frame.
    std::unique_ptr<HlavneOkno> m_okno;
    // Filled by the output callback installed in otvorOkno and emptied in init, so indexes and
    // last() refer only to outputs of the current case.
    QList<VystupFarmy> m_vystupy;
    // Both farm numbers are read from FarlLic in initTestCase, so the expected texts follow
    // whatever numbers the shipped rows hold.
    QString m_farmaA;  // Farma_ID 3, no holder's date of birth
    QString m_farmaB;  // Farma_ID 7, holder born 17.04.1968
    // Read once when the object is built; birth dates in pridajZvierata are offsets from it, so
    // the year filter keeps matching the same animals whatever the current year.
    const int m_rok = QDate::currentDate().year();

    TFrameFarma &farma() { return *m_okno->FrameFarma; }

    // The event is delivered straight to the widget, so its leave handling runs even when the
    // window does not hold the keyboard, unlike a real Tab.
    static void opustPole(QWidget *pole)
    {
        QFocusEvent odchod(QEvent::FocusOut);
        QApplication::sendEvent(pole, &odchod);
    }

    void otvorOkno()
    {
        m_okno = std::make_unique<HlavneOkno>(dm());
        m_okno->show();
        // Lets the events queued by show() be handled before the cases read widget sizes,
        // visibility or focus.
        QCoreApplication::processEvents();
        // Each output the frame hands over is kept in m_vystupy, so report names, parameters and
        // data set SQL can be checked after a button click.
        farma().nastavTlac([this](const VystupFarmy &vystup) { m_vystupy.append(vystup); });
        // Messages raised while the window was opening are dropped, so counts in the cases start
        // from zero.
        MessageService::vymaz();
    }

    // Typing and leaving fields need the window to have the keyboard.
    bool otvorAktivneOkno()
    {
        otvorOkno();
        m_okno->activateWindow();
        // Returns false if activation does not arrive in time; callers wrap it in QVERIFY so the
        // case stops rather than typing into an inactive window.
        return QTest::qWaitForWindowActive(m_okno.get());
    }

    // The user tabs into a date field and types over what it holds.
    static void napisDatum(PoleDatumu *pole, const QString &text)
    {
        pole->setFocus(Qt::TabFocusReason);
        // A single Backspace clears the field entered by Tab; with an empty text nothing more is
        // typed, which gives the blank-field cases.
        QTest::keyClick(pole, Qt::Key_Backspace);
        QTest::keyClicks(pole, text);
    }

    static QStringList texty()
    {
        QStringList vysledok;
        // Texts are kept in the order the messages were shown, so a case can compare the exact
        // sequence, e.g. the same refusal twice.
        for (const Sprava &sprava : MessageService::zobrazene())
            vysledok << sprava.text;
        return vysledok;
    }

    void vyberFarmu(const QString &cisFarmy)
    {
        // The node is looked up by its label "Farma: " plus the farm number; making it current is
        // what loads that farm into the frame.
        m_okno->TreeViewZvierata->setCurrentItem(
            TFormHlavny::NajdiUzolVStrome(m_okno->TreeViewZvierata, QStringLiteral("Farma: ") + cisFarmy));
        // Confirms the main window took the selection before any frame state is checked.
        QCOMPARE(m_okno->AktualnaCisFarmy(), cisFarmy);
    }

    // The field values of every row of a grid's data set.
    static QStringList hodnoty(const RiadkyDotazu *data, const QString &pole)
    {
        QStringList vysledok;
        for (int i = 0; i < data->pocet(); ++i)
            vysledok << TextHodnoty(data->hodnota(i, pole));
        return vysledok;
    }

    QStringList riadkySql(const QString &sql, const QString &pole)
    {
        QStringList vysledok;
        // Runs SQL taken from an output's data sets, which shows the report would receive the same
        // rows as the grid on screen.
        for (QSqlQuery q = dm().dotaz(sql); q.next();)
            vysledok << TextHodnoty(q.value(pole));
        return vysledok;
    }

    static QStringList nadpisy(const QTableView *mriezka)
    {
        QStringList vysledok;
        // Header texts in model column order, so cases can find columns by caption instead of by
        // position.
        for (int i = 0; i < mriezka->model()->columnCount(); ++i)
            vysledok << mriezka->model()->headerData(i, Qt::Horizontal).toString();
        return vysledok;
    }

    // Section 0 of the status bar carries the "Počet zvierat na farme: x / Počet vybraných zvierat
    // : y" line.
    QString stav() const { return m_okno->textStavu(0); }

    // Three animals on farm 3 (owners 5, 0 and 6; Pohlavie 1, 2, 1; production M, L, M) and one on
    // farm 7; the first is born two years back and the others last year, so a year filter on last
    // year leaves animals 2 and 3.
    void pridajZvierata()
    {
        dm().vykonaj(QStringLiteral(
            "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCCEHZ, Pohlavie, DatNar, DruhProd) VALUES "
            "(3, 5, 'SK', '000000000001', '1', '%1-03-01', 'M'), (3, 0, 'SK', '000000000002', '2', '%2-05-05', 'L'), "
            "(3, 6, 'SK', '000000000003', '1', '%2-07-07', 'M'), (7, 5, 'SK', '000000000004', '1', '%2-03-01', 'M')")
                         .arg(m_rok - 2)
                         .arg(m_rok - 1));
    }

    // Owners 5 and 6 match the Vlastnik_ID values in pridajZvierata: owner 5 holds animals 1 and
    // 4, owner 6 holds animal 3, and animal 2 has none.
    void pridajMajitelov()
    {
        dm().vykonaj(QStringLiteral("INSERT INTO vlastnik (Vlastnik_ID, Priezvisko, Meno, Obec) VALUES "
                                    "(5, 'Adamec', 'Ján', 'Detva'), (6, 'Bartoš', 'Eva', 'Očová')"));
    }

    // Six movements on farm 3 and one on farm 7; their DatUdal values are the six dates the date
    // filter cases expect, and animal 5 exists only here, not in RegZv.
    void pridajPohyby()
    {
        dm().vykonaj(QStringLiteral(
            "INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal, POCisFarmy, PoStat, Poznamka, DatumEvid) VALUES "
            "(3, 1, 'SK', '000000000001', '2024-01-10', '', '', 'narodenie', '2024-01-10 08:00:00'), "
            "(3, 18, 'SK', '000000000002', '2024-02-01', 'A10001', 'SK', 'prísun', '2024-02-01 08:00:00'), "
            "(3, 18, 'SK', '000000000003', '2024-02-02', 'B20002', 'SK', 'prísun', '2025-06-01 08:00:00'), "
            "(3, 34, 'AT', '000000000005', '2024-03-15', '', 'AT', 'import', '2025-03-15 08:00:00'), "
            "(3, 19, 'SK', '000000000001', '2024-04-30', 'A10001', 'SK', 'premiestnenie', '2024-04-30 08:00:00'), "
            "(3, 21, 'SK', '000000000002', '2024-05-01', '', '', 'úhyn', '2024-05-01 08:00:00'), "
            "(7, 1, 'SK', '000000000004', '2024-01-10', '', '', 'narodenie', '2024-01-10 08:00:00')"));
    }

private slots:
    void initTestCase()
    {
        // Both numbers are read before any case changes FarlLic.
        m_farmaA = jednaHodnota(dm(), QStringLiteral("SELECT CisFarmy FROM FarlLic WHERE Farma_ID=3"));
        m_farmaB = jednaHodnota(dm(), QStringLiteral("SELECT CisFarmy FROM FarlLic WHERE Farma_ID=7"));
        // A temporary table lasts as long as the connection, so this copy of the shipped rows
        // serves every later init.
        dm().vykonaj(QStringLiteral("CREATE TEMPORARY TABLE farllic_povodne AS SELECT * FROM FarlLic"));
    }

    void init()
    {
        // Every test starts from the shipped own farms.
        dm().vykonaj(QStringLiteral("DELETE FROM FarlLic"));
        // Deleting first keeps the copy from landing on top of rows that are still there, so edits
        // from save cases never leak into the next case.
        dm().vykonaj(QStringLiteral("INSERT INTO FarlLic SELECT * FROM farllic_povodne"));
        TestDatabaza::vycistiRegister(dm());
        // Outputs from the previous case are dropped so m_vystupy.size() counts only this case.
        m_vystupy.clear();
    }

    void cleanup()
    {
        // Destroying the window also drops the output callback that captures this object, before
        // the next case installs a new one.
        m_okno.reset();
    }

    void zobrazenieFarmy()
    {
        pridajZvierata();
        otvorOkno();
        // The Pohyby tab is made current before the farm is chosen, so the check below shows that
        // choosing a farm returns to the first tab.
        farma().PageControlFarma->setCurrentIndex(2);
        vyberFarmu(m_farmaA);

        QVERIFY(farma().isVisible());
        QCOMPARE(farma().PageControlFarma->currentIndex(), 0);
        QStringList zalozky;
        for (int i = 0; i < farma().PageControlFarma->count(); ++i)
            zalozky << farma().PageControlFarma->widget(i)->objectName() + u'=' + farma().PageControlFarma->tabText(i);
        QCOMPARE(zalozky, (QStringList{"TabSheetZaklUdaje=Základné údaje", "TabSheetZvierata=Zvieratá",
                                       "TabSheetPohyby=Pohyby", "TabSheetIndRegister=Individuálny register"}));
        QCOMPARE(farma().GroupBoxFarma->title(), QStringLiteral("Farma %1 Salaš Pod Poľanou").arg(m_farmaA));
        QCOMPARE(m_okno->AktualnaFarmaId(), 3);
        QCOMPARE(farma().DBEditCisloFarmy->text(), m_farmaA);
        QVERIFY(farma().DBEditCisloFarmy->isReadOnly());
        QCOMPARE(farma().DBEditFirmaNazov->text(), QStringLiteral("AGRO Podpoľanie s.r.o."));
        // Farm 3 has no holder's date of birth, so the field is blank and DatumNarodenia gives
        // PrazdnyDatum rather than some stored value.
        QVERIFY(farma().EditDatNar->jePrazdne());
        QCOMPARE(farma().DatumNarodenia(), PrazdnyDatum());

        // Animal 4 sits on farm 7, so farm 3 counts 3 and the selection without filters counts the
        // same.
        QCOMPARE(farma().PocetZvieratNaFarme(), 3);
        QCOMPARE(stav(), QStringLiteral("Počet zvierat na farme: 3 / Počet vybraných zvierat : 3"));
        QCOMPARE(hodnoty(farma().ADOQueryZvierata, "JCCEHZ"), (QStringList{"000000000001", "000000000002", "000000000003"}));
        QCOMPARE(hodnoty(farma().ADOQueryZvierata, "Popis"), (QStringList{"samica", "samec", "samica"}));

        for (QCheckBox *box : {farma().CheckBoxDatUdal, farma().CheckBoxKodUdal, farma().CheckBoxMajitel, farma().CheckBoxDruhProd}) {
            QVERIFY(!box->isChecked());
            QCOMPARE(box->text(), QStringLiteral("Filter vypnutý"));
        }
        // Both pickers start on today and cannot go past it; the "Do po dnešku" row of the date
        // filter cases depends on this maximum.
        for (PoleDatumu *datum : {farma().DateTimePickerOd, farma().DateTimePickerDo}) {
            QCOMPARE(datum->datum(), QDate::currentDate());
            QCOMPARE(datum->maximum(), QDate::currentDate());
        }
        // Both lists hold one item per table row; the event list starts with no current text.
        QCOMPARE(farma().ComboBoxKodUdal->count(), jednaHodnota(dm(), "SELECT COUNT(*) FROM kodudal").toInt());
        QCOMPARE(farma().ComboBoxKodUdal->currentText(), QString());
        QCOMPARE(farma().ComboBoxStat->count(), jednaHodnota(dm(), "SELECT COUNT(*) FROM tabstat").toInt());
        // The first state item is "KodSt - NazST" of the first row the query returns.
        QCOMPARE(farma().ComboBoxStat->itemText(0), jednaHodnota(dm(), "SELECT CONCAT(KodSt,' - ',NazST) FROM TABSTAT"));
        QVERIFY(farma().ComboBoxDruhProd->findText(QStringLiteral("M - mäso")) >= 0);
        // No owners: the owner filter cannot be used.
        QCOMPARE(farma().ComboBoxMajitel->count(), 0);
        for (QWidget *w : std::initializer_list<QWidget *>{farma().GroupBoxMajitel, farma().ComboBoxMajitel, farma().CheckBoxMajitel})
            QVERIFY(!w->isEnabled());

        // Owners are added after the window opened; choosing farm B shows the owner list is
        // reloaded on each farm choice.
        pridajMajitelov();
        vyberFarmu(m_farmaB);
        QCOMPARE(farma().GroupBoxFarma->title(), QStringLiteral("Farma %1 Bitúnok oviec a kôz Detva").arg(m_farmaB));
        QCOMPARE(farma().EditDatNar->datum(), QDate(1968, 4, 17));
        QCOMPARE(farma().DatumNarodenia(), QDate(1968, 4, 17));
        QCOMPARE(stav(), QStringLiteral("Počet zvierat na farme: 1 / Počet vybraných zvierat : 1"));
        QCOMPARE(farma().ComboBoxMajitel->count(), 2);
        // The item text has a leading space and a space before the comma; the prefix " Ada" used
        // in the owner filter case relies on this form.
        QCOMPARE(farma().ComboBoxMajitel->itemText(0), QStringLiteral(" Adamec Ján , Detva"));
        QVERIFY(farma().GroupBoxMajitel->isEnabled() && farma().CheckBoxMajitel->isEnabled());
    }

    void mriezkyANadpisy()
    {
        otvorOkno();
        vyberFarmu(m_farmaA);
        // Only the leading columns are compared, so columns added at the end of a grid do not
        // break this.
        QCOMPARE(nadpisy(farma().DBGridZoznam).mid(0, 5),
                 (QStringList{"Ušná značka-štát", "Ušná značka-číslo", "Pohlavie", "LUC", "PUC"}));
        QCOMPARE(nadpisy(farma().DBGridPohyby).mid(0, 4),
                 (QStringList{"Uš.zn.-štát", "Ušná značka-číslo", "Popis udalosti", "Dátum udalosti"}));
        QCOMPARE(nadpisy(farma().DBGridIR).mid(0, 4), (QStringList{"riadok", "Farma", "Uš.zn.-štát", "Uš.zn.-číslo"}));
        // The last register column still shows its raw field name.
        QCOMPARE(nadpisy(farma().DBGridIR).last(), QStringLiteral("DatOznacenia"));
    }

    void datumyVMriezkach()
    {
        pridajPohyby();
        otvorOkno();
        vyberFarmu(m_farmaA);
        farma().PageControlFarma->setCurrentIndex(3);
        const QAbstractItemModel *model = farma().DBGridIR->model();
        // Columns are found by caption, so a change in column order does not move the checked
        // cells.
        const auto stlpec = [&](const QString &nadpis) { return nadpisy(farma().DBGridIR).indexOf(nadpis); };
        // Registration times show as dates; an animal without a register row shows the birth
        // date of its arrival, here none.
        QCOMPARE(model->index(1, stlpec("Uš.zn.-číslo")).data().toString(), QStringLiteral("000000000001"));
        // Row 1 is animal 000000000001 because the register lists row 4 (animal 5) first; its
        // arrival is the birth movement of 2024-01-10 and its departure the move of 2024-04-30.
        QCOMPARE(model->index(1, stlpec("Dátum prísunu")).data().toString(), QStringLiteral("10.01.2024"));
        QCOMPARE(model->index(1, stlpec("Dátum odsunu")).data().toString(), QStringLiteral("30.04.2024"));
        // DatumEvid "2024-01-10 08:00:00" shows as "10.01.2024", the time of day dropped.
        QCOMPARE(model->index(1, stlpec("DatumEvid")).data().toString(), QStringLiteral("10.01.2024"));
        QCOMPARE(model->index(1, stlpec("Dátum narodenia")).data().toString(), QString());
    }

    void celkovyPocetOstavaDoNovehoVyberu()
    {
        pridajZvierata();
        otvorOkno();
        vyberFarmu(m_farmaA);
        // Added straight to the database after the farm was shown, so only a fresh query can see
        // it.
        TestDatabaza::pridajZviera(dm(), "SK", "000000000009", 3);
        farma().RadioGroupVyberPohlavie->polozka(1)->click();
        // The selection picks up animal 9 on requery while the farm total keeps the 3 counted when
        // the farm was shown.
        QCOMPARE(stav(), QStringLiteral("Počet zvierat na farme: 3 / Počet vybraných zvierat : 3"));
        farma().RadioGroupVyberPohlavie->polozka(0)->click();
        QCOMPARE(stav(), QStringLiteral("Počet zvierat na farme: 3 / Počet vybraných zvierat : 4"));
    }

    void ulozenieZakladnychUdajov()
    {
        otvorOkno();
        vyberFarmu(m_farmaA);
        // The apostrophe shows the name reaches the database intact through the save.
        farma().DBEditNazov->setText(QStringLiteral("Salaš U Jano'vcov"));
        farma().DBEditMeno->setText(QStringLiteral("Ján"));
        // The holder is told of the save once it is committed.
        QString transakciaPriSprave;
        // The observer runs as each message is shown and records whether the connection is still
        // inside a transaction at that moment.
        MessageService::nastavSledovanie(
            [&](const Sprava &) { transakciaPriSprave = jednaHodnota(dm(), QStringLiteral("SELECT @@in_transaction")); });
        QTest::mouseClick(farma().BitBtnUloz, Qt::LeftButton);

        // The observer is removed so it cannot run for later messages in other cases.
        MessageService::nastavSledovanie({});
        // "0" means the commit had finished before the holder saw the message.
        QCOMPARE(transakciaPriSprave, QStringLiteral("0"));
        QCOMPARE(MessageService::zobrazene().size(), 1);
        QCOMPARE(MessageService::zobrazene().first().text, QStringLiteral("Zmeny boli uložené."));
        QCOMPARE(MessageService::zobrazene().first().ikona, QMessageBox::Information);
        // A blank date of birth is stored as the zero date.
        QCOMPARE(jednaHodnota(dm(), "SELECT CONCAT(Nazov, '|', DMeno, '|', DDatNar) FROM FarlLic WHERE Farma_ID=3"),
                 QStringLiteral("Salaš U Jano'vcov|Ján|1899-12-30"));
        QCOMPARE(farma().DBEditNazov->text(), QStringLiteral("Salaš U Jano'vcov"));

        // Shown again, the zero date is blank and stays so through another save.
        vyberFarmu(m_farmaB);
        // Choosing another farm and back reloads farm 3 from the database, so the form shows what
        // was stored.
        vyberFarmu(m_farmaA);
        QVERIFY(farma().EditDatNar->jePrazdne());
        farma().DBEditObec->setText(QStringLiteral("Hriňová"));
        QTest::mouseClick(farma().BitBtnUloz, Qt::LeftButton);
        QCOMPARE(jednaHodnota(dm(), "SELECT CONCAT(Obec, '|', DDatNar) FROM FarlLic WHERE Farma_ID=3"),
                 QStringLiteral("Hriňová|1899-12-30"));

        // A real date survives a save of other fields.
        vyberFarmu(m_farmaB);
        farma().DBEditTelefon->setText(QStringLiteral("0905 000 111"));
        QTest::mouseClick(farma().BitBtnUloz, Qt::LeftButton);
        QCOMPARE(jednaHodnota(dm(), "SELECT CONCAT(DTelefon, '|', DDatNar, '|', DMeno) FROM FarlLic WHERE Farma_ID=7"),
                 QStringLiteral("0905 000 111|1968-04-17|Peter"));
    }

    void chybaPriUkladani()
    {
        otvorOkno();
        vyberFarmu(m_farmaB);
        const QString nazov = jednaHodnota(dm(), "SELECT Nazov FROM FarlLic WHERE Farma_ID=7");
        farma().DBEditObec->setText(QStringLiteral("Nová Obec"));
        // A 101-character name makes the database refuse the update; the message names the column.
        farma().DBEditNazov->setText(QString(101, u'x'));
        QTest::mouseClick(farma().BitBtnUloz, Qt::LeftButton);

        QCOMPARE(MessageService::zobrazene().size(), 1);
        const Sprava &sprava = MessageService::zobrazene().first();
        QVERIFY2(sprava.text.startsWith(QStringLiteral("Chyba: ")) && sprava.text.contains(QStringLiteral("Nazov")),
                 qPrintable(sprava.text));
        QCOMPARE(sprava.ikona, QMessageBox::Critical);
        // Neither the name nor the new village is stored, so the failed save wrote nothing of the
        // row.
        QCOMPARE(jednaHodnota(dm(), "SELECT CONCAT(Nazov, '|', Obec) FROM FarlLic WHERE Farma_ID=7"), nazov + "|Detva");
        // The user's edits stay in the form after the failure, so nothing typed is lost.
        QCOMPARE(farma().DBEditNazov->text(), QString(101, u'x'));
        QCOMPARE(farma().DBEditObec->text(), QStringLiteral("Nová Obec"));
    }

    void datumNarodeniaDrzitela_data()
    {
        // napisany is the typed text, opusteny whether Tab leaves the field before the save,
        // spravy the expected messages in order, ulozeny the stored date or empty when nothing may
        // be written, drzany the date the frame holds afterwards.
        QTest::addColumn<QString>("napisany");
        QTest::addColumn<bool>("opusteny");
        QTest::addColumn<QStringList>("spravy");
        QTest::addColumn<QString>("ulozeny");
        QTest::addColumn<QDate>("drzany");
        const QString zly = VstupyFarmy::SpravaZlyDatum;
        const QStringList ulozene{QStringLiteral("Zmeny boli uložené.")};
        const QDate povodny(1968, 4, 17);
        // Eight digits are read as ddMMyyyy: "01021970" becomes 1 February 1970, the same as the
        // dotted "1.2.1970" in the next row.
        QTest::newRow("nový dátum, pole opustené") << "01021970" << true << ulozene << "1970-02-01" << QDate(1970, 2, 1);
        QTest::newRow("nový dátum uložený priamo z poľa") << "1.2.1970" << false << ulozene << "1970-02-01"
                                                          << QDate(1970, 2, 1);
        // A cleared field saves as the zero date 1899-12-30 and the frame holds PrazdnyDatum.
        QTest::newRow("vymazaný je prázdny dátum") << "" << true << ulozene << "1899-12-30" << PrazdnyDatum();
        // Refused on leaving and again by the save; nothing is written.
        QTest::newRow("zlý dátum, pole opustené") << "31132000" << true << QStringList{zly, zly} << QString() << povodny;
        // Saved without leaving, the 31st of February is refused only by the save, so one message.
        QTest::newRow("zlý dátum uložený priamo z poľa") << "31022000" << false << QStringList{zly} << QString()
                                                         << povodny;
        // Four digits are not a full date, so the save refuses and the original date stays.
        QTest::newRow("neúplný dátum") << "0102" << false << QStringList{zly} << QString() << povodny;
    }
    void datumNarodeniaDrzitela()
    {
        QFETCH(QString, napisany);
        QFETCH(bool, opusteny);
        QFETCH(QStringList, spravy);
        QFETCH(QString, ulozeny);
        QFETCH(QDate, drzany);
        QVERIFY(otvorAktivneOkno());
        vyberFarmu(m_farmaB);
        const QString riadok = QStringLiteral("SELECT CONCAT(DTelefon, '|', DDatNar) FROM FarlLic WHERE Farma_ID=7");
        const QString povodnyRiadok = jednaHodnota(dm(), riadok);
        // The phone is changed too, so an unchanged row below proves the whole save was refused,
        // not only the date.
        farma().DBEditTelefon->setText(QStringLiteral("0905 000 111"));

        napisDatum(farma().EditDatNar, napisany);
        if (opusteny)
            QTest::keyClick(farma().EditDatNar, Qt::Key_Tab);
        // Lets the field's leave handling and any message it raises run before the save button is
        // clicked.
        QCoreApplication::processEvents();
        QTest::mouseClick(farma().BitBtnUloz, Qt::LeftButton);
        QCoreApplication::processEvents();

        QCOMPARE(texty(), spravy);
        QCOMPARE(farma().DatumNarodenia(), drzany);
        // An empty ulozeny marks the refused rows: the row stays as it was, every message is
        // Critical and the date field gets the focus back.
        if (ulozeny.isEmpty()) {
            QCOMPARE(jednaHodnota(dm(), riadok), povodnyRiadok);
            for (const Sprava &sprava : MessageService::zobrazene())
                QCOMPARE(sprava.ikona, QMessageBox::Critical);
            QCOMPARE(QApplication::focusWidget(), farma().EditDatNar);
        } else {
            QCOMPARE(jednaHodnota(dm(), riadok), QStringLiteral("0905 000 111|") + ulozeny);
        }
    }

    void filtrePohlaviaARoku()
    {
        pridajZvierata();
        otvorOkno();
        vyberFarmu(m_farmaA);
        farma().PageControlFarma->setCurrentIndex(1);
        // Option 1 keeps Pohlavie 1, i.e. animals 1 and 3; the report later calls this choice
        // "samice".
        farma().RadioGroupVyberPohlavie->polozka(1)->click();
        QCOMPARE(hodnoty(farma().ADOQueryZvierata, "JCCEHZ"), (QStringList{"000000000001", "000000000003"}));
        QCOMPARE(stav(), QStringLiteral("Počet zvierat na farme: 3 / Počet vybraných zvierat : 2"));

        // Text that is not a year is refused on leaving with a Warning, focus stays in the field
        // and the earlier filter stays, still 2 rows.
        farma().EditRok->setText(QStringLiteral("abc"));
        opustPole(farma().EditRok);
        QCOMPARE(MessageService::zobrazene().size(), 1);
        QCOMPARE(MessageService::zobrazene().first().text, QStringLiteral("Zadaný ročník narodenia je nesprávny "));
        QCOMPARE(MessageService::zobrazene().first().ikona, QMessageBox::Warning);
        QCOMPARE(m_okno->focusWidget(), farma().EditRok);
        QCOMPARE(farma().ADOQueryZvierata->pocet(), 2);

        // Two digits widen to the year; the grid takes the focus.
        farma().EditRok->setText(QString::number(m_rok - 1).right(2));
        opustPole(farma().EditRok);
        QCOMPARE(farma().EditRok->text(), QString::number(m_rok - 1));
        QCOMPARE(hodnoty(farma().ADOQueryZvierata, "JCCEHZ"), QStringList{"000000000003"});
        QCOMPARE(stav(), QStringLiteral("Počet zvierat na farme: 3 / Počet vybraných zvierat : 1"));
        QCOMPARE(m_okno->focusWidget(), farma().DBGridZoznam);

        // A rejected year keeps the filter that was on.
        farma().EditRok->setText(QString::number(m_rok - 21));
        opustPole(farma().EditRok);
        QCOMPARE(MessageService::zobrazene().size(), 2);
        QCOMPARE(farma().ADOQueryZvierata->pocet(), 1);

        // The animals report carries the sex and year choices as parameters; its data set SQL is
        // run below to check it gives the same single animal.
        QTest::mouseClick(farma().BitBtn1, Qt::LeftButton);
        QCOMPARE(m_vystupy.size(), 1);
        const VystupFarmy &vystup = m_vystupy.first();
        QCOMPARE(vystup.report, QStringLiteral("ReportZvierata"));
        // The project path is taken from the database kind and converted for the platform by
        // Cesty.
        QCOMPARE(vystup.projekt, Cesty::naPlatformu(dm().druh().projektZostav));
        QCOMPARE(vystup.parametre, (QMap<QString, QString>{{"pPohlavie", "samice"}, {"pRokNar", QString::number(m_rok - 1)},
                                                           {"pMajitel", "bez výberu"}}));
        QCOMPARE(vystup.dataSety.keys(), (QStringList{"RvDataSetConnectionHlavicka", "RvDataSetConnectionZvierata"}));
        QCOMPARE(vystup.dataSety.value("RvDataSetConnectionHlavicka"), QStringLiteral("select * from irparhlav;"));
        QCOMPARE(riadkySql(vystup.dataSety.value("RvDataSetConnectionZvierata"), "JCCEHZ"), QStringList{"000000000003"});

        // Leaving an empty year field drops the year filter, shown in the report as "všetky
        // ročníky".
        farma().EditRok->clear();
        opustPole(farma().EditRok);
        // Option 2 keeps Pohlavie 2, so only animal 2, reported as "samce".
        farma().RadioGroupVyberPohlavie->polozka(2)->click();
        QCOMPARE(hodnoty(farma().ADOQueryZvierata, "JCCEHZ"), QStringList{"000000000002"});
        QTest::mouseClick(farma().BitBtn1, Qt::LeftButton);
        QCOMPARE(m_vystupy.last().parametre.value("pPohlavie"), QStringLiteral("samce"));
        QCOMPARE(m_vystupy.last().parametre.value("pRokNar"), QStringLiteral("všetky ročníky"));
    }

    void filtreMajitelaADruhuProdukcie()
    {
        pridajMajitelov();
        pridajZvierata();
        otvorOkno();
        vyberFarmu(m_farmaA);

        // Choosing alone does nothing; the check box applies the owner found by the text.
        farma().ComboBoxMajitel->setCurrentIndex(1);
        QCOMPARE(farma().ADOQueryZvierata->pocet(), 3);
        farma().CheckBoxMajitel->click();
        QCOMPARE(farma().CheckBoxMajitel->text(), QStringLiteral("Filter zapnutý"));
        QCOMPARE(hodnoty(farma().ADOQueryZvierata, "JCCEHZ"), QStringList{"000000000003"});
        QCOMPARE(stav(), QStringLiteral("Počet zvierat na farme: 3 / Počet vybraných zvierat : 1"));
        QTest::mouseClick(farma().BitBtn1, Qt::LeftButton);
        QCOMPARE(m_vystupy.last().parametre.value("pMajitel"), QStringLiteral(" Bartoš Eva , Očová"));

        // A prefix of the list text finds the owner.
        farma().ComboBoxMajitel->setEditText(QStringLiteral(" Ada"));
        // The first click turns the filter off and the second on again, which is how new list text
        // is applied.
        farma().CheckBoxMajitel->click();
        farma().CheckBoxMajitel->click();
        // Owner 5 also owns animal 4, but that one sits on farm 7, so only animal 1 shows.
        QCOMPARE(hodnoty(farma().ADOQueryZvierata, "JCCEHZ"), QStringList{"000000000001"});

        // No owner matches: the animals without an owner.
        farma().ComboBoxMajitel->setEditText(QStringLiteral("Nikto"));
        // The filter was on, so this click turns it off and all 3 animals return.
        farma().CheckBoxMajitel->click();
        QCOMPARE(farma().CheckBoxMajitel->text(), QStringLiteral("Filter vypnutý"));
        QCOMPARE(farma().ADOQueryZvierata->pocet(), 3);
        farma().CheckBoxMajitel->click();
        // With no owner matching "Nikto", switching the filter on keeps animal 2, the one with
        // Vlastnik_ID 0.
        QCOMPARE(hodnoty(farma().ADOQueryZvierata, "JCCEHZ"), QStringList{"000000000002"});
        QTest::mouseClick(farma().BitBtn1, Qt::LeftButton);
        QCOMPARE(m_vystupy.last().parametre.value("pMajitel"), QStringLiteral("bez výberu"));
        // The owner filter is turned off so the production cases below start from all three
        // animals.
        farma().CheckBoxMajitel->click();

        farma().ComboBoxDruhProd->setEditText(QStringLiteral("M"));
        farma().CheckBoxDruhProd->click();
        QCOMPARE(farma().CheckBoxDruhProd->text(), QStringLiteral("Filter zapnutý"));
        // Production M covers animals 1 and 3; animal 2 has L.
        QCOMPARE(hodnoty(farma().ADOQueryZvierata, "JCCEHZ"), (QStringList{"000000000001", "000000000003"}));
        farma().ComboBoxDruhProd->setEditText(QStringLiteral("Z"));
        farma().CheckBoxDruhProd->click();
        farma().CheckBoxDruhProd->click();
        // No animal has production Z, so the selection is empty while the farm total stays 3.
        QCOMPARE(farma().ADOQueryZvierata->pocet(), 0);
        QCOMPARE(stav(), QStringLiteral("Počet zvierat na farme: 3 / Počet vybraných zvierat : 0"));
    }

    void filtrePohybov()
    {
        pridajPohyby();
        otvorOkno();
        vyberFarmu(m_farmaA);
        farma().PageControlFarma->setCurrentIndex(2);
        // The label counts only farm 3's six movements; farm 7's birth row is not included.
        QCOMPARE(farma().LabelPocPoh->text(), QStringLiteral("Počet pohybov: 6"));

        farma().RadioGroupTyp->polozka(2)->click();
        QCOMPARE(hodnoty(farma().ADOQueryPohyby, "kpopis"),
                 (QStringList{"00 Odsun registrovanému držiteľovi (premiestnenie)", "41 Úhyn"}));
        // The move shows the code "  " (two spaces) while the death shows "41".
        QCOMPARE(hodnoty(farma().ADOQueryPohyby, "kod"), (QStringList{"  ", "41"}));
        QCOMPARE(farma().LabelPocPoh->text(), QStringLiteral("Počet pohybov: 2"));
        farma().RadioGroupTyp->polozka(0)->click();

        // Both bounds count; the pickers alone do nothing.
        farma().DateTimePickerOd->nastavDatum(QDate(2024, 2, 2));
        farma().DateTimePickerDo->nastavDatum(QDate(2024, 4, 30));
        QCOMPARE(farma().ADOQueryPohyby->pocet(), 6);
        farma().CheckBoxDatUdal->click();
        QCOMPARE(farma().CheckBoxDatUdal->text(), QStringLiteral("Filter zapnutý"));
        // 02.02, 15.03 and 30.04 fall in the range; equal bounds count, so 2 February and 30 April
        // are kept.
        QCOMPARE(hodnoty(farma().ADOQueryPohyby, "DatUdal").size(), 3);
        QCOMPARE(farma().LabelPocPoh->text(), QStringLiteral("Počet pohybov: 3"));
        QTest::mouseClick(farma().BitBtn2, Qt::LeftButton);
        // The parameter text begins with a space and uses dd.MM.yyyy.
        QCOMPARE(m_vystupy.last().parametre.value("pDatPohybu"), QStringLiteral(" od 02.02.2024 do 30.04.2024"));
        farma().CheckBoxDatUdal->click();

        // The farm typed into the event group acts only with the event filter.
        QTest::keyClicks(farma().EditCisloFarmy, QStringLiteral("a10001"));
        // Lowercase typing comes out as uppercase in the farm field.
        QCOMPARE(farma().EditCisloFarmy->text(), QStringLiteral("A10001"));
        farma().RadioGroupTyp->polozka(0)->click();
        // Clicking the type option requeries, yet the typed farm changes nothing while the event
        // filter is off.
        QCOMPARE(farma().ADOQueryPohyby->pocet(), 6);
        farma().ComboBoxKodUdal->setEditText(QStringLiteral("00 Prísun"));
        farma().ComboBoxStat->setEditText(QStringLiteral("SK - Slovensko"));
        farma().CheckBoxKodUdal->click();
        QCOMPARE(farma().CheckBoxKodUdal->text(), QStringLiteral("Filter zapnutý"));
        // Both arrivals are of this event and country, but only animal 2's came from A10001;
        // animal 3's came from B20002.
        QCOMPARE(hodnoty(farma().ADOQueryPohyby, "JCCEHZ"), QStringList{"000000000002"});
        QTest::mouseClick(farma().BitBtn2, Qt::LeftButton);
        const VystupFarmy &vystup = m_vystupy.last();
        QCOMPARE(vystup.report, QStringLiteral("ReportPohyby"));
        QCOMPARE(vystup.parametre,
                 (QMap<QString, QString>{{"pTyp", "všetky"}, {"pDatPohybu", "bez výberu dátumu"},
                                         {"pKod", "00 Prísun, farma od/kam: A10001, štát od/kam: SK - Slovensko"}}));
        QCOMPARE(riadkySql(vystup.dataSety.value("RvDataSetConnectionPohyby"), "JCCEHZ"), QStringList{"000000000002"});
        QCOMPARE(vystup.dataSety.value("RvDataSetConnectionHlavicka"), QStringLiteral("select * from irparhlav;"));

        // Without farm and country, the event alone; an empty event text takes the first event.
        farma().EditCisloFarmy->clear();
        farma().ComboBoxStat->setEditText(QString());
        farma().CheckBoxKodUdal->click();
        farma().CheckBoxKodUdal->click();
        // With farm and country empty, both arrivals match, animals 2 and 3.
        QCOMPARE(hodnoty(farma().ADOQueryPohyby, "JCCEHZ"), (QStringList{"000000000002", "000000000003"}));
        farma().ComboBoxKodUdal->setEditText(QString());
        farma().CheckBoxKodUdal->click();
        farma().CheckBoxKodUdal->click();
        QCOMPARE(hodnoty(farma().ADOQueryPohyby, "kpopis"), QStringList{"01 Narodenie baránka"});
        QTest::mouseClick(farma().BitBtn2, Qt::LeftButton);
        // With the empty event text the report parameter is an empty string, not "bez výberu".
        QCOMPARE(m_vystupy.last().parametre.value("pKod"), QString());
        farma().CheckBoxKodUdal->click();
        QTest::mouseClick(farma().BitBtn2, Qt::LeftButton);
        QCOMPARE(m_vystupy.last().parametre.value("pKod"), QStringLiteral("bez výberu"));

        // Showing the farm again resets the filters.
        farma().RadioGroupTyp->polozka(1)->click();
        vyberFarmu(m_farmaB);
        vyberFarmu(m_farmaA);
        QCOMPARE(farma().RadioGroupTyp->ItemIndex(), 0);
        QCOMPARE(farma().ADOQueryPohyby->pocet(), 6);
    }

    void filterDatumuPisanim_data()
    {
        // od and po are typed into the From and To fields; a null po leaves To untouched;
        // odmietnute is the objectName of the field expected to refuse, empty when both are
        // accepted; datumy the dates expected in the grid.
        QTest::addColumn<QString>("od");
        QTest::addColumn<QString>("po");
        QTest::addColumn<QString>("odmietnute");
        QTest::addColumn<QStringList>("datumy");
        // All six movement dates of farm 3, what the grid shows while the filter stays off.
        const QStringList vsetky{"10.01.2024", "01.02.2024", "02.02.2024", "15.03.2024", "30.04.2024", "01.05.2024"};
        // Tomorrow in the typed ddMMyyyy form, one day past the pickers' maximum of today.
        const QString zajtra = QDate::currentDate().addDays(1).toString(QStringLiteral("ddMMyyyy"));
        QTest::newRow("číslice, obe hranice platia") << "02022024" << "30042024" << QString()
                                                     << QStringList{"02.02.2024", "15.03.2024", "30.04.2024"};
        QTest::newRow("s bodkami, jeden deň") << "15.03.2024" << "15.03.2024" << QString() << QStringList{"15.03.2024"};
        // The 31st of February is no date, so From refuses and To is never typed.
        QTest::newRow("Od nie je dátum") << "31022024" << QString() << "DateTimePickerOd" << vsetky;
        // The empty text leaves only the Backspace, so From is blank and refuses.
        QTest::newRow("Od prázdne") << "" << QString() << "DateTimePickerOd" << vsetky;
        QTest::newRow("Do po dnešku") << "02022024" << zajtra << "DateTimePickerDo" << vsetky;
    }
    // A field that refuses its text keeps the filter off, says why and keeps the focus.
    void filterDatumuPisanim()
    {
        QFETCH(QString, od);
        QFETCH(QString, po);
        QFETCH(QString, odmietnute);
        QFETCH(QStringList, datumy);
        pridajPohyby();
        QVERIFY(otvorAktivneOkno());
        vyberFarmu(m_farmaA);
        farma().PageControlFarma->setCurrentIndex(2);

        napisDatum(farma().DateTimePickerOd, od);
        // QString() differs from "" here: only a null po skips typing into To.
        if (!po.isNull())
            napisDatum(farma().DateTimePickerDo, po);
        // On the box itself: the check box is wider than its box and text.
        const int stred = farma().CheckBoxDatUdal->height() / 2;
        QTest::mouseClick(farma().CheckBoxDatUdal, Qt::LeftButton, {}, QPoint(stred, stred));
        // Lets the field leave handling and the filter requery finish before the grid is read.
        QCoreApplication::processEvents();

        // The movements come in no particular order.
        QStringList zobrazene = hodnoty(farma().ADOQueryPohyby, "DatUdal");
        zobrazene.sort();
        datumy.sort();
        QCOMPARE(zobrazene, datumy);
        QCOMPARE(farma().LabelPocPoh->text(), QStringLiteral("Počet pohybov: %1").arg(datumy.size()));
        // An empty odmietnute means both fields accepted their text and the filter must be on.
        const bool zapnuty = odmietnute.isEmpty();
        QCOMPARE(farma().CheckBoxDatUdal->isChecked(), zapnuty);
        QCOMPARE(farma().CheckBoxDatUdal->text(), zapnuty ? QStringLiteral("Filter zapnutý") : QStringLiteral("Filter vypnutý"));
        if (zapnuty) {
            QCOMPARE(texty(), QStringList{});
            return;
        }
        // The refusing field is found by the objectName from the data row; its own error text must
        // be the only message shown.
        auto *pole = farma().findChild<PoleDatumu *>(odmietnute);
        QVERIFY(!pole->chyba().isEmpty());
        QCOMPARE(texty(), QStringList{pole->chyba()});
        QCOMPARE(MessageService::zobrazene().first().ikona, QMessageBox::Critical);
        QCOMPARE(QApplication::focusWidget(), pole);
    }

    void individualnyRegister()
    {
        pridajPohyby();
        // Animals 1 and 2 are on no farm (Farma_ID 0) and animal 3 is on farm 3; animal 5 has no
        // RegZv row at all.
        dm().vykonaj(QStringLiteral("INSERT INTO RegZv (Farma_ID, ZVStat, JCCEHZ, Pohlavie) VALUES (0, 'SK', '000000000001', '1'), "
                                    "(3, 'SK', '000000000003', '1'), (0, 'SK', '000000000002', '2')"));
        otvorOkno();
        vyberFarmu(m_farmaA);
        // The menu action opens the register tab directly.
        m_okno->akcia(QStringLiteral("&Individuálny register"))->trigger();
        QCOMPARE(farma().PageControlFarma->currentIndex(), 3);
        // Row 4, animal 5 from the import, is listed first in the default order.
        QCOMPARE(hodnoty(farma().ADOQueryRegister, "riadok"), (QStringList{"4", "1", "2", "3"}));
        QCOMPARE(hodnoty(farma().ADOQueryRegister, "JCCEHZ"),
                 (QStringList{"000000000005", "000000000001", "000000000002", "000000000003"}));

        farma().RadioGroupVyber->polozka(1)->click();
        QCOMPARE(hodnoty(farma().ADOQueryRegister, "riadok"), (QStringList{"1", "2", "3", "4"}));
        farma().RadioGroupVyber->polozka(2)->click();
        QCOMPARE(hodnoty(farma().ADOQueryRegister, "riadok"), (QStringList{"1", "2", "4", "3"}));

        // An eight-digit number is padded; a blank country means "SK".
        QTest::keyClicks(farma().EditCisloZvierata, QStringLiteral("00000002"));
        // The eight typed digits are padded on leaving to twelve, e.g. "00000002" becomes
        // "000000000002".
        opustPole(farma().EditCisloZvierata);
        QCOMPARE(farma().EditCisloZvierata->text(), QStringLiteral("000000000002"));
        farma().CheckBoxCisloZvierata->click();
        QCOMPARE(farma().CheckBoxCisloZvierata->text(), QStringLiteral("Filter zapnutý"));
        QCOMPARE(hodnoty(farma().ADOQueryRegister, "JCCEHZ"), QStringList{"000000000002"});
        farma().EditStatZvierata->setText(QStringLiteral("at"));
        opustPole(farma().EditStatZvierata);
        QCOMPARE(farma().EditStatZvierata->text(), QStringLiteral("AT"));
        farma().EditCisloZvierata->setText(QStringLiteral("5"));
        opustPole(farma().EditCisloZvierata);
        // Called directly, as leaving the panel would; this is where the new country and number
        // are applied to the running filter.
        farma().PanelCisloZvierataExit();
        // "5" pads to "000000000005" and together with country AT finds the imported animal.
        QCOMPARE(hodnoty(farma().ADOQueryRegister, "JCCEHZ"), QStringList{"000000000005"});
        farma().CheckBoxCisloZvierata->click();
        QCOMPARE(farma().CheckBoxCisloZvierata->text(), QStringLiteral("Filter vypnutý"));
        QCOMPARE(farma().ADOQueryRegister->pocet(), 4);

        // Removed animals: no register row, or on no farm.
        farma().CheckBoxVyradeneZvierata->click();
        // Animals 1 and 2 are on no farm and animal 5 has no register row; animal 3, on farm 3,
        // drops out.
        QCOMPARE(hodnoty(farma().ADOQueryRegister, "JCCEHZ"), (QStringList{"000000000001", "000000000002", "000000000005"}));
        QTest::mouseClick(farma().BitBtnVytvorVystup, Qt::LeftButton);
        const VystupFarmy &vystup = m_vystupy.last();
        QCOMPARE(vystup.report, QStringLiteral("ReportRegister"));
        QVERIFY(vystup.parametre.isEmpty());
        QCOMPARE(vystup.dataSety.keys(), (QStringList{"RvDataSetConnectionHlavicka", "RvDataSetRegister"}));
        // The report's data set gives rows 1, 2 and 4, the same animals the grid shows.
        QCOMPARE(riadkySql(vystup.dataSety.value("RvDataSetRegister"), "riadok"), (QStringList{"1", "2", "4"}));

        // Shown again: rebuilt, numbered from 1, filters reset.
        farma().PageControlFarma->setCurrentIndex(0);
        // Leaving the tab and coming back rebuilds the register and clears every filter.
        farma().PageControlFarma->setCurrentIndex(3);
        QCOMPARE(hodnoty(farma().ADOQueryRegister, "riadok"), (QStringList{"4", "1", "2", "3"}));
        QVERIFY(!farma().CheckBoxVyradeneZvierata->isChecked());
        QCOMPARE(farma().RadioGroupVyber->ItemIndex(), 0);
        QVERIFY(farma().EditCisloZvierata->text().isEmpty() && farma().EditStatZvierata->text().isEmpty());
        // After the rebuild the work table pohyby18por01 is numbered from 1 again.
        QCOMPARE(jednaHodnota(dm(), "SELECT MIN(riadok) FROM pohyby18por01"), QStringLiteral("1"));
    }

    void panelCislaAEnter()
    {
        pridajPohyby();
        otvorOkno();
        m_okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_okno.get()));
        vyberFarmu(m_farmaA);

        farma().PageControlFarma->setCurrentIndex(1);
        farma().EditRok->setFocus();
        // Return moves the focus on from the year field.
        QTest::keyClick(farma().EditRok, Qt::Key_Return);
        QVERIFY(QApplication::focusWidget() != farma().EditRok);
        farma().PageControlFarma->setCurrentIndex(2);
        // Return must move the focus away from each of these movement filter fields in turn; the
        // objectName in the failure names the field that kept it.
        for (QWidget *pole : std::initializer_list<QWidget *>{farma().DateTimePickerOd, farma().ComboBoxKodUdal,
                                                               farma().EditCisloFarmy, farma().ComboBoxStat,
                                                               farma().CheckBoxKodUdal}) {
            pole->setFocus();
            QCOMPARE(QApplication::focusWidget(), pole);
            QTest::keyClick(pole, Qt::Key_Return);
            QVERIFY2(QApplication::focusWidget() != pole, qPrintable(pole->objectName()));
        }

        farma().PageControlFarma->setCurrentIndex(3);
        // The number filter is on but the number field is still empty, so no register row matches.
        farma().CheckBoxCisloZvierata->click();
        farma().EditCisloZvierata->setFocus();
        QTest::keyClicks(farma().EditCisloZvierata, QStringLiteral("1"));
        // Typing "1" alone does not requery; the count stays 0 until the field is left.
        QCOMPARE(farma().ADOQueryRegister->pocet(), 0);
        // Enter leaves the number field and the panel; the filter applies.
        QTest::keyClick(farma().EditCisloZvierata, Qt::Key_Return);
        QVERIFY(!farma().PanelCisloZvierata->isAncestorOf(QApplication::focusWidget()));
        // Leaving by Return pads "1" to twelve digits and applies the filter, leaving animal 1.
        QCOMPARE(farma().EditCisloZvierata->text(), QStringLiteral("000000000001"));
        QCOMPARE(hodnoty(farma().ADOQueryRegister, "JCCEHZ"), QStringList{"000000000001"});
    }
};

// Creates the application object the widgets need and runs every private slot; the moc include
// below is required because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestFrameFarma)
#include "tst_framefarma.moc"
