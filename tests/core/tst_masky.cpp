#include "core/CisloZvierata.h"
#include "core/Masky.h"
#include "widgets/PosunNaEnter.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

Q_DECLARE_METATYPE(Maska)

namespace {

// A shown, active window whose fields take focus, keys and clicks as a user's would.
struct Okno
{
    QDialog dialog;
    QVBoxLayout *rozlozenie = new QVBoxLayout(&dialog);

    QLineEdit *pridajPole()
    {
        auto *pole = new QLineEdit(&dialog);
        rozlozenie->addWidget(pole);
        return pole;
    }

    bool zobraz()
    {
        dialog.show();
        dialog.activateWindow();
        return QTest::qWaitForWindowActive(&dialog);
    }
};

// The user tabs into the field and types.
void napis(QLineEdit *pole, const QString &text)
{
    pole->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(pole, text);
}

void klikni(QLineEdit *pole, bool dvakrat)
{
    const QPoint vpravo(pole->width() - 4, pole->height() / 2);
    if (dvakrat)
        QTest::mouseDClick(pole, Qt::LeftButton, {}, vpravo);
    else
        QTest::mouseClick(pole, Qt::LeftButton, {}, vpravo);
}

enum Instalacia { NaPolia, NaOkno, NaPoliaAjOkno };

} // namespace

class TestMasky : public QObject
{
    Q_OBJECT

private slots:
    // An empty masked field is limited to the mask's length and shows blanks, as a MaskEdit does.
    void prazdnePole_data()
    {
        QTest::addColumn<Maska>("maska");
        QTest::addColumn<int>("dlzka");
        QTest::newRow("číslo zvieraťa") << Maska::CisloZvierata << 12;
        QTest::newRow("štát") << Maska::Stat << 2;
        QTest::newRow("farma") << Maska::Farma << 6;
        QTest::newRow("farma prísunu") << Maska::FarmaPrisunu << 6;
        QTest::newRow("farma kam") << Maska::FarmaKam << 6;
        QTest::newRow("IČO") << Maska::Ico << 10;
        QTest::newRow("ročník") << Maska::Rocnik << 4;
    }
    void prazdnePole()
    {
        QFETCH(Maska, maska);
        QFETCH(int, dlzka);
        QLineEdit pole;
        NastavMasku(&pole, maska);
        QCOMPARE(pole.maxLength(), dlzka);
        QCOMPARE(pole.text(), QString());
        QCOMPARE(pole.displayText(), QString(dlzka, u' '));
    }

    void pisanie_data()
    {
        QTest::addColumn<Maska>("maska");
        QTest::addColumn<QString>("napisane");
        QTest::addColumn<QString>("text");
        QTest::newRow("12 číslic") << Maska::CisloZvierata << "123456789012" << "123456789012";
        QTest::newRow("13 číslic") << Maska::CisloZvierata << "1234567890123" << "123456789012";
        QTest::newRow("kratšie číslo") << Maska::CisloZvierata << "123" << "123";
        QTest::newRow("písmená v čísle") << Maska::CisloZvierata << "12ab3" << "123";
        QTest::newRow("štát malými") << Maska::Stat << "sk" << "SK";
        QTest::newRow("číslica v štáte") << Maska::Stat << "s1k" << "SK";
        QTest::newRow("farma") << Maska::Farma << "b12345" << "B12345";
        QTest::newRow("písmeno na mieste číslice farmy") << Maska::Farma << "bb12345" << "B12345";
        QTest::newRow("farma prísunu kratšia") << Maska::FarmaPrisunu << "ab112" << "AB112";
        QTest::newRow("farma kam") << Maska::FarmaKam << "abc123" << "ABC123";
        QTest::newRow("IČO") << Maska::Ico << "123456789012" << "1234567890";
        QTest::newRow("písmená v IČO") << Maska::Ico << "12ab34" << "1234";
        QTest::newRow("ročník") << Maska::Rocnik << "20245" << "2024";
    }
    void pisanie()
    {
        QFETCH(Maska, maska);
        QFETCH(QString, napisane);
        QFETCH(QString, text);
        Okno okno;
        QLineEdit *pole = okno.pridajPole();
        NastavMasku(pole, maska);
        QVERIFY(okno.zobraz());
        napis(pole, napisane);
        QCOMPARE(pole->text(), text);
    }

    // The windows complete the ear-tag number when the field is left.
    void opustenieCisla_data()
    {
        QTest::addColumn<QString>("napisane");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zobrazene");
        QTest::newRow("kratšie číslo") << "123" << "000000000123" << "000000000123";
        QTest::newRow("celé číslo") << "123456789012" << "123456789012" << "123456789012";
        QTest::newRow("prázdne") << "" << "" << QString(12, u' ');
    }
    void opustenieCisla()
    {
        QFETCH(QString, napisane);
        QFETCH(QString, text);
        QFETCH(QString, zobrazene);
        Okno okno;
        QLineEdit *cislo = okno.pridajPole();
        QLineEdit *dalsie = okno.pridajPole();
        NastavMasku(cislo, Maska::CisloZvierata);
        connect(cislo, &QLineEdit::editingFinished, cislo, [cislo] {
            QString doplnene = cislo->text();
            DoplnCislo(doplnene);
            cislo->setText(doplnene);
        });
        QVERIFY(okno.zobraz());
        napis(cislo, napisane);
        QTest::keyClick(cislo, Qt::Key_Tab);
        QVERIFY(dalsie->hasFocus());
        QCOMPARE(cislo->text(), text);
        QCOMPARE(cislo->displayText(), zobrazene);
    }

    void poziciaKurzora_data()
    {
        QTest::addColumn<QString>("maska");
        QTest::addColumn<QString>("napisane");
        QTest::addColumn<bool>("dvakrat");
        QTest::addColumn<bool>("naZaciatok");
        QTest::newRow("prázdne číslo") << Definicia(Maska::CisloZvierata).qt << "" << false << true;
        QTest::newRow("prázdne číslo, dvojklik") << Definicia(Maska::CisloZvierata).qt << "" << true << true;
        QTest::newRow("zadané číslo") << Definicia(Maska::CisloZvierata).qt << "123" << false << false;
        QTest::newRow("prázdny dátum") << "00.00.00; " << "" << false << true;
        QTest::newRow("zadaný dátum") << "00.00.00; " << "12" << false << false;
    }
    void poziciaKurzora()
    {
        QFETCH(QString, maska);
        QFETCH(QString, napisane);
        QFETCH(bool, dvakrat);
        QFETCH(bool, naZaciatok);
        Okno okno;
        QLineEdit *ine = okno.pridajPole();
        QLineEdit *pole = okno.pridajPole();
        pole->setInputMask(maska);
        PoziciaMaskEdit pozicia;
        pole->installEventFilter(&pozicia);
        QVERIFY(okno.zobraz());
        napis(pole, napisane);
        ine->setFocus();

        klikni(pole, dvakrat);

        QVERIFY(pole->hasFocus());
        QCOMPARE(pole->cursorPosition() == 0, naZaciatok);
        QVERIFY(!pole->hasSelectedText());
    }

    // Without the filter a click far right leaves the caret there, so typing would start mid-mask.
    void poziciaKurzoraBezFiltra()
    {
        Okno okno;
        QLineEdit *pole = okno.pridajPole();
        NastavMasku(pole, Maska::CisloZvierata);
        QVERIFY(okno.zobraz());
        klikni(pole, false);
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
        Okno okno;
        QList<QLineEdit *> polia;
        for (const char *meno : {"a", "b", "mimoZastavky", "c", "vynechane"}) {
            polia.append(okno.pridajPole());
            polia.last()->setObjectName(QString::fromLatin1(meno));
        }
        okno.dialog.findChild<QLineEdit *>(QStringLiteral("mimoZastavky"))->setFocusPolicy(Qt::ClickFocus);
        auto *ok = new QPushButton(QStringLiteral("OK"), &okno.dialog);
        ok->setDefault(true);
        okno.rozlozenie->addWidget(ok);
        int stlacene = 0;
        connect(ok, &QPushButton::clicked, ok, [&stlacene] { ++stlacene; });

        PosunNaEnter posun;
        posun.vynechaj(okno.dialog.findChild<QLineEdit *>(QStringLiteral("vynechane")));
        if (instalacia != NaOkno) {
            for (QLineEdit *pole : polia)
                pole->installEventFilter(&posun);
        }
        if (instalacia != NaPolia)
            okno.dialog.installEventFilter(&posun);
        QVERIFY(okno.zobraz());

        auto *zaciatok = okno.dialog.findChild<QLineEdit *>(odkial);
        zaciatok->setFocus();
        const Qt::KeyboardModifiers modifikatory = kluc == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(zaciatok, Qt::Key(kluc), modifikatory);

        QCOMPARE(QApplication::focusWidget()->objectName(), kam);
        QCOMPARE(stlacene, stlaceniOk);
    }
};

QTEST_MAIN(TestMasky)
#include "tst_masky.moc"
