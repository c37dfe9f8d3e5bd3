/*
 * Tests PoleDatumu, a date line edit, by driving a shown dialog with real keys and mouse clicks.
 * The tests cover typed text, leaving by Tab or Enter, range and required checks, and refusals
 * that keep the focus and show one Critical box titled like the window. They also cover the
 * date-changed and left signals, the calendar popup opened four ways, read-only mode and width.
 * Okno places the field between two line edits, each filtered by PosunNaEnter. A test shows the
 * window, tabs in, types, presses a key and processes events, then compares text, date, error,
 * boxes and focus. MessageService is scripted for the run and cleared before each test, so texty()
 * holds only the current boxes.
 */
#include "core/MessageService.h"
#include "core/Zaznamy.h"
#include "widgets/PoleDatumu.h"
#include "widgets/PosunNaEnter.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Expected message for an unreadable date and for a required field left empty.
const QString kZlyDatum = QStringLiteral("Nesprávny dátum. Zadajte deň, mesiac a rok, napríklad 20.12.2026.");
const QString kNadpisOkna = QStringLiteral("Nový prísun");
// What an empty field shows: the separators, with blanks in place of the digits.
const QString kPrazdne = QStringLiteral("  .  .    ");

// A shown, active window with the date field between two other fields, Enter moving on as
// the windows set it up.
struct Okno
{
    // Members are built in declaration order: the dialog, then the layout on it, then posun before
    // any field installs it as a filter. Reordering them would use an object before it exists.
    QDialog dialog;
    QVBoxLayout *rozlozenie = new QVBoxLayout(&dialog);
    PosunNaEnter posun;
    // Focus starts here, so the Tab in napis lands in the date field.
    QLineEdit *predosle = pridaj(new QLineEdit);
    PoleDatumu *pole = pridaj(new PoleDatumu);
    // Where focus must land once the date is accepted.
    QLineEdit *dalsie = pridaj(new QLineEdit);

    template <typename Pole>
    Pole *pridaj(Pole *pole)
    {
        // Every field gets the Enter filter, which is what lets Return leave the field like Tab in
        // the zadanie rows.
        rozlozenie->addWidget(pole);
        pole->installEventFilter(&posun);
        return pole;
    }

    bool zobraz()
    {
        dialog.setWindowTitle(kNadpisOkna);
        dialog.show();
        dialog.activateWindow();
        // predosle gets the focus so that napis's Tab reaches the date field. The result is false
        // when the window never becomes active, and callers QVERIFY it.
        predosle->setFocus();
        return QTest::qWaitForWindowActive(&dialog);
    }

    // A key as the user presses it: to whatever has the keyboard, an open calendar included.
    void stlac(int kluc, Qt::KeyboardModifiers modifikatory = Qt::NoModifier)
    {
        // Sent to the window handle rather than to a widget, so Qt delivers the key to the focus
        // widget or to the active popup.
        QTest::keyClick(dialog.windowHandle(), Qt::Key(kluc), modifikatory);
    }

    // The user tabs into the date field and types.
    void napis(const QString &text)
    {
        stlac(Qt::Key_Tab);
        QVERIFY(pole->hasFocus());
        // Typed straight into the field; an empty text types nothing and only tabs in.
        QTest::keyClicks(pole, text);
    }
};

QStringList texty()
{
    QStringList texty;
    for (const Sprava &sprava : MessageService::zobrazene())
        texty << sprava.text;
    return texty;
}

QCalendarWidget *otvorenyKalendar()
{
    // Null when no popup is open or when the active popup is not a QCalendarWidget.
    return qobject_cast<QCalendarWidget *>(QApplication::activePopupWidget());
}

// Clicks a day of the shown month. The grid also shows a few days of the months around it,
// so a day from the middle of the month appears only once.
void klikniNaDen(QCalendarWidget *kalendar, int den)
{
    // The day grid of QCalendarWidget is a QTableView child whose cells show day numbers; the
    // first matching cell, scanned row by row, is clicked.
    auto *mriezka = kalendar->findChild<QTableView *>();
    const QAbstractItemModel *dni = mriezka->model();
    for (int riadok = 0; riadok < dni->rowCount(); ++riadok) {
        for (int stlpec = 0; stlpec < dni->columnCount(); ++stlpec) {
            const QModelIndex bunka = dni->index(riadok, stlpec);
            if (bunka.data().toString() == QString::number(den)) {
                QTest::mouseClick(mriezka->viewport(), Qt::LeftButton, {}, mriezka->visualRect(bunka).center());
                return;
            }
        }
    }
    // Reached only when no cell shows the day, which fails the test.
    QFAIL("deň v kalendári chýba");
}

QToolButton *tlacidloKalendara(PoleDatumu *pole)
{
    // The first QToolButton child is taken as the calendar button.
    return pole->findChild<QToolButton *>();
}

QRect kurzor(const QLineEdit *pole)
{
    // The caret rectangle, in the field's own coordinates.
    return pole->inputMethodQuery(Qt::ImCursorRectangle).toRect();
}

int rokStorocia(int rok)
{
    // Puts a two-digit year into the current century: in 2026, 2026 / 100 * 100 = 2000, and 2000 +
    // 26 = 2026.
    return QDate::currentDate().year() / 100 * 100 + rok;
}

// Kept as int in the data rows and switched on in kalendar.
enum Otvorenie { Metodou, KlavesomF4, AltDole, Tlacidlom };

} // namespace

class TestPoleDatumu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MessageService::nastavSkriptovane(true);
    }

    void init()
    {
        MessageService::vymaz();
    }

    void zadanie_data()
    {
        // An invalid minimum or maximum leaves the default; datum is the date taken, invalid when
        // refused or empty; an empty sprava means accepted.
        QTest::addColumn<QString>("napisane");
        QTest::addColumn<int>("kluc");
        QTest::addColumn<QDate>("minimum");
        QTest::addColumn<QDate>("maximum");
        QTest::addColumn<bool>("povinny");
        QTest::addColumn<QString>("zobrazene");
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QString>("sprava");
        const int tab = Qt::Key_Tab;
        const int enter = Qt::Key_Return;
        const QDate bez;
        const QDate den(2026, 12, 20);
        const QDate maximum(2026, 12, 13);
        QTest::newRow("číslice bez bodiek") << "20122026" << tab << bez << bez << false << "20.12.2026" << den << "";
        QTest::newRow("s bodkami") << "20.12.2026" << tab << bez << bez << false << "20.12.2026" << den << "";
        QTest::newRow("dvojciferný rok") << "20.12.26" << tab << bez << bez << false
                                         << QStringLiteral("20.12.%1").arg(rokStorocia(26))
                                         << QDate(rokStorocia(26), 12, 20) << "";
        // A dot after a single digit completes that part with a leading zero: 1.2.2026 shows
        // 01.02.2026.
        QTest::newRow("bodka za jednou číslicou") << "1.2.2026" << tab << bez << bez << false << "01.02.2026"
                                                  << QDate(2026, 2, 1) << "";
        QTest::newRow("Enter ako Tab") << "20122026" << enter << bez << bez << false << "20.12.2026" << den << "";
        QTest::newRow("prázdne") << "" << tab << bez << bez << false << kPrazdne << bez << "";
        QTest::newRow("prázdne povinné") << "" << tab << bez << bez << true << kPrazdne << bez << kZlyDatum;
        QTest::newRow("31. február") << "31022026" << tab << bez << bez << false << "31.02.2026" << bez << kZlyDatum;
        QTest::newRow("31. február, Enter") << "31022026" << enter << bez << bez << false << "31.02.2026" << bez
                                            << kZlyDatum;
        // Seven digits leave the last year place blank, "20.12.202 ", which is refused.
        QTest::newRow("neúplný rok") << "2012202" << tab << bez << bez << false << "20.12.202 " << bez << kZlyDatum;
        QTest::newRow("bez roka") << "2012" << tab << bez << bez << false << "20.12.    " << bez << kZlyDatum;
        // With only a maximum set, the message shows the default minimum, 01.01.1900.
        QTest::newRow("po maxime") << "20122026" << tab << bez << maximum << false << "20.12.2026" << bez
                                   << "Dátum musí byť od 01.01.1900 do 13.12.2026.";
        QTest::newRow("pred minimom") << "31121999" << tab << QDate(2000, 1, 1) << maximum << false << "31.12.1999"
                                      << bez << "Dátum musí byť od 01.01.2000 do 13.12.2026.";
        // Both bounds are inclusive: a date exactly on the minimum or the maximum is accepted.
        QTest::newRow("na maxime") << "13122026" << tab << bez << maximum << false << "13.12.2026" << maximum << "";
        QTest::newRow("na minime") << "01012000" << tab << QDate(2000, 1, 1) << bez << false << "01.01.2000"
                                   << QDate(2000, 1, 1) << "";
    }
    void zadanie()
    {
        QFETCH(QString, napisane);
        QFETCH(int, kluc);
        QFETCH(QDate, minimum);
        QFETCH(QDate, maximum);
        QFETCH(bool, povinny);
        QFETCH(QString, zobrazene);
        QFETCH(QDate, datum);
        QFETCH(QString, sprava);
        Okno okno;
        if (minimum.isValid())
            okno.pole->nastavMinimum(minimum);
        if (maximum.isValid())
            okno.pole->nastavMaximum(maximum);
        okno.pole->nastavPovinny(povinny);
        QSignalSpy opustene(okno.pole, &PoleDatumu::opustene);
        QSignalSpy zmeneny(okno.pole, &PoleDatumu::datumZmeneny);
        QVERIFY(okno.zobraz());

        okno.napis(napisane);
        okno.stlac(kluc);
        // Lets events posted while the field was left run before the checks.
        QCoreApplication::processEvents();

        // A refusal keeps the focus in the field with no opustene and one box; acceptance moves
        // the focus to dalsie and emits opustene once.
        const bool odmietnute = !sprava.isEmpty();
        QCOMPARE(okno.pole->displayText(), zobrazene);
        QCOMPARE(okno.pole->datum(), datum);
        QCOMPARE(okno.pole->chyba(), sprava);
        QCOMPARE(texty(), odmietnute ? QStringList{sprava} : QStringList{});
        QCOMPARE(okno.pole->hasFocus(), odmietnute);
        QCOMPARE(okno.dalsie->hasFocus(), !odmietnute);
        QCOMPARE(opustene.count(), odmietnute ? 0 : 1);
        if (odmietnute) {
            const Sprava &zobrazena = MessageService::zobrazene().constFirst();
            QCOMPARE(zobrazena.nadpis, kNadpisOkna);
            QCOMPARE(zobrazena.ikona, QMessageBox::Critical);
            // Typing starts over the refused text.
            QCOMPARE(okno.pole->selectionLength(), okno.pole->displayText().size());
        }
        // The field starts empty, so any accepted date is a change and is emitted once, carrying
        // that date.
        QCOMPARE(zmeneny.count(), datum.isValid() ? 1 : 0);
        if (datum.isValid())
            QCOMPARE(zmeneny.constFirst().constFirst().toDate(), datum);
    }

    void vlastnaSpravaANadpis()
    {
        Okno okno;
        // The custom text and title replace kZlyDatum and the window title in the one box shown
        // for "3002".
        okno.pole->nastavSpravuZlehoDatumu(QStringLiteral("Nesprávny dátum narodenia."));
        okno.pole->nastavNadpisChyby(QStringLiteral("Dátum narodenia"));
        QVERIFY(okno.zobraz());
        okno.napis(QStringLiteral("3002"));
        okno.stlac(Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(MessageService::zobrazene().size(), 1);
        QCOMPARE(MessageService::zobrazene().constFirst().text, QStringLiteral("Nesprávny dátum narodenia."));
        QCOMPARE(MessageService::zobrazene().constFirst().nadpis, QStringLiteral("Dátum narodenia"));
    }

    // Taking the focus back passes through the next field; that field must not be checked.
    void odmietnutieNekontrolujeDalsiePole()
    {
        Okno okno;
        // A required second date field follows the first in tab order. One box (kZlyDatum alone)
        // and no opustene from it show that it was not checked on the way back.
        auto *druhy = okno.pridaj(new PoleDatumu);
        druhy->nastavPovinny(true);
        QWidget::setTabOrder(okno.pole, druhy);
        QSignalSpy druhyOpustene(druhy, &PoleDatumu::opustene);
        QVERIFY(okno.zobraz());

        okno.napis(QStringLiteral("31022026"));
        okno.stlac(Qt::Key_Tab);
        QCoreApplication::processEvents();

        QCOMPARE(texty(), QStringList{kZlyDatum});
        QVERIFY(okno.pole->hasFocus());
        QCOMPARE(druhyOpustene.count(), 0);
    }

    // Cancelling the window with the mouse leaves the field, but there is no field left to return to.
    void zrusenieOkna()
    {
        Okno okno;
        auto *zrusit = okno.pridaj(new QPushButton(QStringLiteral("Zrušiť")));
        QObject::connect(zrusit, &QPushButton::clicked, &okno.dialog, &QDialog::reject);
        QVERIFY(okno.zobraz());
        okno.napis(QStringLiteral("31022026"));
        // The click takes the focus away while invalid text is still in the field; the window must
        // close without any box.
        QTest::mouseClick(zrusit, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(!okno.dialog.isVisible());
        QCOMPARE(texty(), QStringList{});
    }

    // Another window taking the focus for a while is no leaving of the field.
    void ineOkno()
    {
        Okno okno;
        QSignalSpy opustene(okno.pole, &PoleDatumu::opustene);
        QVERIFY(okno.zobraz());
        okno.napis(QStringLiteral("31022026"));
        // A second dialog takes activation; the field must show no box, emit no opustene and have
        // the focus again once its window is active.
        QDialog ine;
        ine.show();
        ine.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ine));
        QCoreApplication::processEvents();

        QCOMPARE(texty(), QStringList{});
        QCOMPARE(opustene.count(), 0);
        okno.dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno.dialog));
        QVERIFY(okno.pole->hasFocus());
    }

    void zmenaDatumu_data()
    {
        QTest::addColumn<QString>("napisane");
        QTest::addColumn<QVariantList>("zmeny");
        // The field starts at 20.12.2026, so typing the same date emits nothing; the "\b" row
        // clears the field and emits one null date.
        QTest::newRow("ten istý dátum") << "20122026" << QVariantList{};
        QTest::newRow("iný dátum") << "21122026" << QVariantList{QDate(2026, 12, 21)};
        QTest::newRow("krátky zápis cez dátum") << "1.2.26" << QVariantList{QDate(rokStorocia(26), 2, 1)};
        QTest::newRow("vymazaný") << "\b" << QVariantList{QDate()};
    }
    void zmenaDatumu()
    {
        QFETCH(QString, napisane);
        QFETCH(QVariantList, zmeny);
        Okno okno;
        okno.pole->nastavDatum(QDate(2026, 12, 20));
        QSignalSpy opustene(okno.pole, &PoleDatumu::opustene);
        QSignalSpy zmeneny(okno.pole, &PoleDatumu::datumZmeneny);
        QVERIFY(okno.zobraz());

        okno.napis(napisane);
        okno.stlac(Qt::Key_Tab);

        QCOMPARE(opustene.count(), 1);
        QVariantList zmenene;
        // The first argument of each emission, kept in emission order.
        for (const QList<QVariant> &signal : zmeneny)
            zmenene << signal.constFirst();
        QCOMPARE(zmenene, zmeny);
    }

    void nastavenieDatumu_data()
    {
        QTest::addColumn<QDate>("nastaveny");
        QTest::addColumn<QString>("zobrazene");
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QString>("chyba");
        QTest::newRow("dátum") << QDate(2024, 3, 5) << "05.03.2024" << QDate(2024, 3, 5) << "";
        // PrazdnyDatum() displays as empty, just like a null QDate.
        QTest::newRow("prázdny dátum") << PrazdnyDatum() << kPrazdne << QDate() << "";
        QTest::newRow("null") << QDate() << kPrazdne << QDate() << "";
        // A date outside the default 1900–2099 range is shown as set, yet datum() is invalid and
        // chyba() holds the range message.
        QTest::newRow("mimo rozsahu, ukázaný ako je") << QDate(1850, 1, 1) << "01.01.1850" << QDate()
                                                      << "Dátum musí byť od 01.01.1900 do 31.12.2099.";
    }
    void nastavenieDatumu()
    {
        QFETCH(QDate, nastaveny);
        QFETCH(QString, zobrazene);
        QFETCH(QDate, datum);
        QFETCH(QString, chyba);
        PoleDatumu pole;
        pole.nastavDatum(QDate(2026, 12, 20));
        QSignalSpy zmeneny(&pole, &PoleDatumu::datumZmeneny);

        pole.nastavDatum(nastaveny);

        QCOMPARE(pole.displayText(), zobrazene);
        QCOMPARE(pole.datum(), datum);
        // jePrazdne is true only when the empty text is shown.
        QCOMPARE(pole.jePrazdne(), zobrazene == kPrazdne);
        QCOMPARE(pole.chyba(), chyba);
        // Setting the date from code never emits datumZmeneny, in any row.
        QCOMPARE(zmeneny.count(), 0);
    }

    void rozsah_data()
    {
        QTest::addColumn<QDate>("minimum");
        QTest::addColumn<QDate>("maximum");
        QTest::addColumn<QDate>("odTeraz");
        QTest::addColumn<QDate>("poTeraz");
        const QDate d2000(2000, 1, 1);
        const QDate d2026(2026, 12, 13);
        QTest::newRow("rozsah") << d2000 << d2026 << d2000 << d2026;
        // A minimum beyond the current maximum pulls the maximum up to it, and a maximum below the
        // minimum pulls the minimum down.
        QTest::newRow("minimum za maximom ho posunie") << QDate(2100, 1, 1) << QDate() << QDate(2100, 1, 1)
                                                       << QDate(2100, 1, 1);
        QTest::newRow("maximum pred minimom ho posunie") << QDate() << QDate(1800, 1, 1) << QDate(1800, 1, 1)
                                                         << QDate(1800, 1, 1);
    }
    void rozsah()
    {
        QFETCH(QDate, minimum);
        QFETCH(QDate, maximum);
        QFETCH(QDate, odTeraz);
        QFETCH(QDate, poTeraz);
        PoleDatumu pole;
        if (minimum.isValid() && maximum.isValid())
            pole.nastavRozsah(minimum, maximum);
        else if (minimum.isValid())
            pole.nastavMinimum(minimum);
        else
            pole.nastavMaximum(maximum);
        QCOMPARE(pole.minimum(), odTeraz);
        QCOMPARE(pole.maximum(), poTeraz);
    }

    void kalendar_data()
    {
        QTest::addColumn<int>("otvorenie");
        QTest::addColumn<QString>("napisane");
        QTest::addColumn<QDate>("maximum");
        // klavesy go into the open popup: Right then Return picks the next day. kliknutyDen 0
        // means no click; zmien is the expected count of datumZmeneny.
        QTest::addColumn<QList<int>>("klavesy");
        QTest::addColumn<int>("kliknutyDen");
        QTest::addColumn<QString>("zobrazene");
        QTest::addColumn<int>("zmien");
        const QDate bez;
        const QList<int> zajtra{Qt::Key_Right, Qt::Key_Return};
        QTest::newRow("F4, ďalší deň") << int(KlavesomF4) << "10122026" << bez << zajtra << 0 << "11.12.2026" << 1;
        QTest::newRow("Alt+Dole, ďalší deň") << int(AltDole) << "10122026" << bez << zajtra << 0 << "11.12.2026" << 1;
        QTest::newRow("tlačidlo v poli, ďalší deň") << int(Tlacidlom) << "10122026" << bez << zajtra << 0
                                                    << "11.12.2026" << 1;
        QTest::newRow("otvorKalendar, ďalší deň") << int(Metodou) << "10122026" << bez << zajtra << 0 << "11.12.2026"
                                                  << 1;
        QTest::newRow("kliknutie na deň") << int(KlavesomF4) << "10122026" << bez << QList<int>{} << 15
                                          << "15.12.2026" << 1;
        QTest::newRow("Escape nič nezmení") << int(KlavesomF4) << "10122026" << bez << QList<int>{Qt::Key_Escape} << 0
                                            << "10.12.2026" << 0;
        // With the maximum at 10.12, Right cannot move on. The field started empty, so confirming
        // 10.12 still counts as one change.
        QTest::newRow("za maximum nepustí") << int(KlavesomF4) << "10122026" << QDate(2026, 12, 10) << zajtra << 0
                                            << "10.12.2026" << 1;
        // Invalid text stays as typed after Escape, with no box.
        QTest::newRow("zlý text ostane bez správy") << int(KlavesomF4) << "31022026" << bez
                                                    << QList<int>{Qt::Key_Escape} << 0 << "31.02.2026" << 0;
    }
    void kalendar()
    {
        QFETCH(int, otvorenie);
        QFETCH(QString, napisane);
        QFETCH(QDate, maximum);
        QFETCH(QList<int>, klavesy);
        QFETCH(int, kliknutyDen);
        QFETCH(QString, zobrazene);
        QFETCH(int, zmien);
        Okno okno;
        if (maximum.isValid())
            okno.pole->nastavMaximum(maximum);
        QSignalSpy zatvoreny(okno.pole, &PoleDatumu::kalendarZatvoreny);
        QSignalSpy zmeneny(okno.pole, &PoleDatumu::datumZmeneny);
        QSignalSpy opustene(okno.pole, &PoleDatumu::opustene);
        QVERIFY(okno.zobraz());
        okno.napis(napisane);

        switch (otvorenie) {
        case Metodou: okno.pole->otvorKalendar(); break;
        case KlavesomF4: okno.stlac(Qt::Key_F4); break;
        case AltDole: okno.stlac(Qt::Key_Down, Qt::AltModifier); break;
        case Tlacidlom: QTest::mouseClick(tlacidloKalendara(okno.pole), Qt::LeftButton); break;
        }
        // Whichever way it is opened, the popup must be open and kalendarZatvoreny not yet
        // emitted.
        QVERIFY(otvorenyKalendar());
        QCOMPARE(zatvoreny.count(), 0);
        if (kliknutyDen)
            klikniNaDen(otvorenyKalendar(), kliknutyDen);
        for (int kluc : klavesy)
            okno.stlac(kluc);
        QCoreApplication::processEvents();

        // After closing, kalendarZatvoreny has fired exactly once and the focus is back in the
        // field, not passed on; there is no opustene and no box.
        QVERIFY(!otvorenyKalendar());
        QCOMPARE(zatvoreny.count(), 1);
        QCOMPARE(okno.pole->displayText(), zobrazene);
        QCOMPARE(zmeneny.count(), zmien);
        QVERIFY(okno.pole->hasFocus());
        QCOMPARE(opustene.count(), 0);
        QCOMPARE(texty(), QStringList{});
    }

    // An emptied field opens the calendar on today, not on the day it showed last.
    void kalendarPrazdnehoPola()
    {
        Okno okno;
        okno.pole->nastavDatum(QDate(2026, 12, 10));
        QVERIFY(okno.zobraz());
        // Empty text only tabs in; the first open and Escape make the calendar show 10.12 before
        // the field is emptied from code.
        okno.napis({});
        okno.stlac(Qt::Key_F4);
        okno.stlac(Qt::Key_Escape);
        okno.pole->nastavDatum(PrazdnyDatum());

        okno.stlac(Qt::Key_F4);
        // Return in the reopened calendar takes its current day, which must be today.
        okno.stlac(Qt::Key_Return);

        QCOMPARE(okno.pole->datum(), QDate::currentDate());
    }

    void ibaNaCitanie()
    {
        Okno okno;
        // An out-of-range date is set and the field made read-only. Its first action must be
        // disabled, and typing, F4 and otvorKalendar must all change nothing. Tab moves on with no
        // box and no opustene; making it editable again enables that action.
        okno.pole->nastavDatum(QDate(1850, 1, 1));
        okno.pole->setReadOnly(true);
        QSignalSpy opustene(okno.pole, &PoleDatumu::opustene);
        QVERIFY(okno.zobraz());
        QVERIFY(!okno.pole->actions().constFirst()->isEnabled());

        okno.napis(QStringLiteral("2012"));
        okno.stlac(Qt::Key_F4);
        QVERIFY(!otvorenyKalendar());
        okno.pole->otvorKalendar();
        QVERIFY(!otvorenyKalendar());
        okno.stlac(Qt::Key_Tab);
        QCoreApplication::processEvents();

        QCOMPARE(okno.pole->displayText(), QStringLiteral("01.01.1850"));
        QVERIFY(okno.dalsie->hasFocus());
        QCOMPARE(texty(), QStringList{});
        QCOMPARE(opustene.count(), 0);
        okno.pole->setReadOnly(false);
        QVERIFY(okno.pole->actions().constFirst()->isEnabled());
    }

    // At its minimum width the whole date shows, clear of the calendar button.
    void sirka()
    {
        Okno okno;
        okno.pole->nastavDatum(QDate(2028, 8, 28));
        QVERIFY(okno.zobraz());
        // Fixed to its own minimum width, and the layout is run again so the width applies before
        // measuring.
        okno.pole->setFixedWidth(okno.pole->minimumWidth());
        okno.rozlozenie->activate();
        okno.pole->setFocus();

        // Painting scrolls the text to the caret when it does not fit.
        okno.pole->setCursorPosition(0);
        okno.pole->grab();
        const int zaciatok = kurzor(okno.pole).left();
        okno.pole->end(false);
        okno.pole->grab();
        const QRect koniec = kurzor(okno.pole);

        // Nothing scrolled out at the left (a pixel for rounding); the caret, in the middle of
        // its rectangle, short of the button.
        const int posun = koniec.left() - zaciatok;
        // If the text scrolled at the left, the caret would travel less than the text's width; a
        // 1-pixel difference is allowed.
        QVERIFY2(qAbs(posun - okno.pole->fontMetrics().horizontalAdvance(okno.pole->text())) <= 1,
                 qPrintable(QString::number(posun)));
        // The caret's middle must lie left of the calendar button's left edge.
        QVERIFY(koniec.center().x() < tlacidloKalendara(okno.pole)->geometry().left());
    }

    void kliknutieDoPrazdneho()
    {
        Okno okno;
        QVERIFY(okno.zobraz());
        okno.dalsie->setFocus();
        // A click in the middle of an empty field gives it the focus with the cursor at 0, not
        // where the click was.
        QTest::mouseClick(okno.pole, Qt::LeftButton, {}, QPoint(okno.pole->width() / 2, okno.pole->height() / 2));
        QVERIFY(okno.pole->hasFocus());
        QCOMPARE(okno.pole->cursorPosition(), 0);
    }
};

// QTEST_MAIN makes a QApplication, which the widgets and popups here need.
QTEST_MAIN(TestPoleDatumu)
#include "tst_poledatumu.moc"
