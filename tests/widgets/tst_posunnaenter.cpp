/*
 * Tests two event filters on a dialog of line edits built by OknoSPolami. PoziciaMaskEdit is
 * checked on clicks into masked fields: an empty field must get the caret at position 0 with
 * nothing selected, even on a double click, while a field holding text need not. A run without the
 * filter shows that the caret otherwise lands past 0. PosunNaEnter is checked installed on the
 * fields, on the dialog or on both: Return or keypad Enter moves focus one step along the
 * tab-focusable fields, and in a field given to vynechaj it reaches the default OK button instead.
 * A last test covers a non-default button and a table under sleduj.
 */
#include "core/Masky.h"
#include "support/OknoSPolami.h"
#include "widgets/PosunNaEnter.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Where posunNaEnter installs the filter; the data table stores it as an int and the test compares
// it back against these values.
enum Instalacia { NaPolia, NaOkno, NaPoliaAjOkno };

} // namespace

class TestPosunNaEnter : public QObject
{
    Q_OBJECT

private slots:
    void poziciaKurzora_data()
    {
        // maska is the input mask, napisane the text typed first, dvakrat asks for a double click,
        // and naZaciatok says whether the caret must end at 0.
        QTest::addColumn<QString>("maska");
        QTest::addColumn<QString>("napisane");
        QTest::addColumn<bool>("dvakrat");
        QTest::addColumn<bool>("naZaciatok");
        QTest::newRow("prázdne číslo") << Definicia(Maska::CisloZvierata).qt << "" << false << true;
        QTest::newRow("prázdne číslo, dvojklik") << Definicia(Maska::CisloZvierata).qt << "" << true << true;
        QTest::newRow("zadané číslo") << Definicia(Maska::CisloZvierata).qt << "123" << false << false;
        // A plain input mask with a space as its blank character, so an empty date field is all
        // blanks; typing "12" fills only the first digits.
        QTest::newRow("prázdny dátum") << "00.00.00; " << "" << false << true;
        QTest::newRow("zadaný dátum") << "00.00.00; " << "12" << false << false;
    }
    void poziciaKurzora()
    {
        QFETCH(QString, maska);
        QFETCH(QString, napisane);
        QFETCH(bool, dvakrat);
        QFETCH(bool, naZaciatok);
        OknoSPolami okno;
        // The first field only holds focus, so that the click on the second one brings focus in by
        // mouse.
        QLineEdit *ine = okno.pridajPole();
        QLineEdit *pole = okno.pridajPole();
        pole->setInputMask(maska);
        PoziciaMaskEdit pozicia;
        // The filter is installed before the window shows, so it sees the focus and mouse events
        // of the click.
        pole->installEventFilter(&pozicia);
        QVERIFY(okno.zobraz());
        napis(pole, napisane);
        ine->setFocus();

        klikni(pole, dvakrat);

        QVERIFY(pole->hasFocus());
        QCOMPARE(pole->cursorPosition() == 0, naZaciatok);
        // A double click would otherwise select a word, so this check holds for the dvakrat rows
        // too.
        QVERIFY(!pole->hasSelectedText());
    }

    // Without the filter a click far right leaves the caret there, so typing would start mid-mask.
    void poziciaKurzoraBezFiltra()
    {
        OknoSPolami okno;
        QLineEdit *pole = okno.pridajPole();
        NastavMasku(pole, Maska::CisloZvierata);
        QVERIFY(okno.zobraz());
        klikni(pole, false);
        // Control case: the mask alone does not move the caret back to 0.
        QVERIFY(pole->cursorPosition() > 0);
    }

    void posunNaEnter_data()
    {
        QTest::addColumn<int>("instalacia");
        QTest::addColumn<int>("kluc");
        QTest::addColumn<QString>("odkial");
        QTest::addColumn<QString>("kam");
        QTest::addColumn<int>("stlaceniOk");
        const int navrat = Qt::Key_Return;
        QTest::newRow("na poliach: a→b") << int(NaPolia) << navrat << "a" << "b" << 0;
        QTest::newRow("na poliach: b→c mimo zastávky") << int(NaPolia) << navrat << "b" << "c" << 0;
        QTest::newRow("na poliach: Enter numerickej klávesnice") << int(NaPolia) << int(Qt::Key_Enter) << "a" << "b" << 0;
        QTest::newRow("na poliach: c→vynechané") << int(NaPolia) << navrat << "c" << "vynechane" << 0;
        QTest::newRow("na poliach: vynechané stlačí OK") << int(NaPolia) << navrat << "vynechane" << "vynechane" << 1;
        QTest::newRow("na okne: a→b") << int(NaOkno) << navrat << "a" << "b" << 0;
        QTest::newRow("na okne: b→c mimo zastávky") << int(NaOkno) << navrat << "b" << "c" << 0;
        QTest::newRow("na okne: vynechané stlačí OK") << int(NaOkno) << navrat << "vynechane" << "vynechane" << 1;
        QTest::newRow("na oboch: posun len o jedno") << int(NaPoliaAjOkno) << navrat << "a" << "b" << 0;
    }
    void posunNaEnter()
    {
        QFETCH(int, instalacia);
        QFETCH(int, kluc);
        QFETCH(QString, odkial);
        QFETCH(QString, kam);
        QFETCH(int, stlaceniOk);
        OknoSPolami okno;
        QList<QLineEdit *> polia;
        // Five fields in tab order a, b, mimoZastavky, c, vynechane; the data rows name them by
        // object name.
        for (const char *meno : {"a", "b", "mimoZastavky", "c", "vynechane"}) {
            polia.append(okno.pridajPole());
            polia.last()->setObjectName(QString::fromLatin1(meno));
        }
        // ClickFocus takes this field out of the tab chain, so Enter from b must land on c.
        okno.dialog.findChild<QLineEdit *>(QStringLiteral("mimoZastavky"))->setFocusPolicy(Qt::ClickFocus);
        auto *ok = new QPushButton(QStringLiteral("OK"), &okno.dialog);
        // As the default button it is clicked when Enter from vynechane reaches the dialog;
        // stlaceniOk counts that click.
        ok->setDefault(true);
        okno.rozlozenie->addWidget(ok);
        int stlacene = 0;
        connect(ok, &QPushButton::clicked, ok, [&stlacene] { ++stlacene; });

        PosunNaEnter posun;
        posun.vynechaj(okno.dialog.findChild<QLineEdit *>(QStringLiteral("vynechane")));
        // NaPolia and NaPoliaAjOkno put the filter on every field, and NaOkno and NaPoliaAjOkno
        // put it on the dialog, so the case with both checks that focus still moves only one step.
        if (instalacia != NaOkno) {
            for (QLineEdit *pole : polia)
                pole->installEventFilter(&posun);
        }
        if (instalacia != NaPolia)
            okno.dialog.installEventFilter(&posun);
        QVERIFY(okno.zobraz());

        auto *zaciatok = okno.dialog.findChild<QLineEdit *>(odkial);
        zaciatok->setFocus();
        // Key_Enter is the keypad key, so it is sent with KeypadModifier like a real keypad press.
        const Qt::KeyboardModifiers modifikatory = kluc == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(zaciatok, Qt::Key(kluc), modifikatory);

        QCOMPARE(QApplication::focusWidget()->objectName(), kam);
        QCOMPARE(stlacene, stlaceniOk);
    }

    // Enter presses a focused button that is not the default one, and keeps its meaning in a grid.
    void enterNaTlacidleAVMriezke()
    {
        OknoSPolami okno;
        QLineEdit *pole = okno.pridajPole();
        auto *hladaj = new QPushButton(QStringLiteral("&Vyhľadaj"), &okno.dialog);
        // Not auto-default, so gaining focus does not make it the button that Enter presses.
        hladaj->setAutoDefault(false);
        okno.rozlozenie->addWidget(hladaj);
        auto *mriezka = new QTableWidget(2, 2, &okno.dialog);
        okno.rozlozenie->addWidget(mriezka);
        int stlacene = 0;
        connect(hladaj, &QPushButton::clicked, hladaj, [&stlacene] { ++stlacene; });
        PosunNaEnter posun;
        // The filter is attached through sleduj on the dialog rather than installEventFilter on
        // each field.
        posun.sleduj(&okno.dialog);
        QVERIFY(okno.zobraz());

        napis(pole, QStringLiteral("123"));
        QTest::keyClick(pole, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), hladaj);
        // Enter in the field only moves focus to the button; it does not click it.
        QCOMPARE(stlacene, 0);
        QTest::keyClick(hladaj, Qt::Key_Return);
        QCOMPARE(stlacene, 1);
        QCOMPARE(QApplication::focusWidget(), hladaj);

        mriezka->setFocus();
        QTest::keyClick(mriezka, Qt::Key_Return);
        // The table keeps Enter for itself, so focus stays in it.
        QCOMPARE(QApplication::focusWidget(), mriezka);
    }
};

QTEST_MAIN(TestPosunNaEnter)
#include "tst_posunnaenter.moc"
