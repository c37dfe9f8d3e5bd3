/*
 * Checks the input masks that NastavMasku puts on line edits and the ear-tag completion done by
 * DoplnCislo. The tests cover an empty field's maximum length and blank display, and which typed
 * characters each mask keeps. Letters are upper-cased, and characters beyond the mask's length or
 * in the wrong position are dropped. Every test is data-driven, one row per mask or typed string.
 * The typing tests type into fields of an OknoSPolami window, which must be shown first.
 */
#include "core/CisloZvierata.h"
#include "core/Masky.h"
#include "support/OknoSPolami.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

// Lets Maska values be columns of QTest data tables and be read back with QFETCH.
Q_DECLARE_METATYPE(Maska)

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
        // displayText shows a blank for each mask position while text() stays empty, e.g. 12
        // spaces for the ear-tag number.
        QCOMPARE(pole.displayText(), QString(dlzka, u' '));
    }

    void pisanie_data()
    {
        QTest::addColumn<Maska>("maska");
        QTest::addColumn<QString>("napisane");
        QTest::addColumn<QString>("text");
        QTest::newRow("12 číslic") << Maska::CisloZvierata << "123456789012" << "123456789012";
        // Typing past the mask's length drops the extra characters, so the 13th digit is not kept.
        QTest::newRow("13 číslic") << Maska::CisloZvierata << "1234567890123" << "123456789012";
        QTest::newRow("kratšie číslo") << Maska::CisloZvierata << "123" << "123";
        QTest::newRow("písmená v čísle") << Maska::CisloZvierata << "12ab3" << "123";
        QTest::newRow("štát malými") << Maska::Stat << "sk" << "SK";
        QTest::newRow("číslica v štáte") << Maska::Stat << "s1k" << "SK";
        QTest::newRow("farma") << Maska::Farma << "b12345" << "B12345";
        // The second b falls on a digit position and is rejected, yet the digits after it still
        // fill the field.
        QTest::newRow("písmeno na mieste číslice farmy") << Maska::Farma << "bb12345" << "B12345";
        QTest::newRow("farma prísunu kratšia") << Maska::FarmaPrisunu << "ab112" << "AB112";
        QTest::newRow("farma kam") << Maska::FarmaKam << "abc123" << "ABC123";
        // The IČO mask takes 10 digits, so 12 typed give 1234567890.
        QTest::newRow("IČO") << Maska::Ico << "123456789012" << "1234567890";
        QTest::newRow("písmená v IČO") << Maska::Ico << "12ab34" << "1234";
        QTest::newRow("ročník") << Maska::Rocnik << "20245" << "2024";
    }
    void pisanie()
    {
        QFETCH(Maska, maska);
        QFETCH(QString, napisane);
        QFETCH(QString, text);
        OknoSPolami okno;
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
        // An empty number is not padded with zeros; the mask still shows 12 blanks.
        QTest::newRow("prázdne") << "" << "" << QString(12, u' ');
    }
    void opustenieCisla()
    {
        QFETCH(QString, napisane);
        QFETCH(QString, text);
        QFETCH(QString, zobrazene);
        OknoSPolami okno;
        QLineEdit *cislo = okno.pridajPole();
        QLineEdit *dalsie = okno.pridajPole();
        NastavMasku(cislo, Maska::CisloZvierata);
        // On editingFinished the text is completed by DoplnCislo and written back, e.g. 123
        // becomes 000000000123.
        connect(cislo, &QLineEdit::editingFinished, cislo, [cislo] {
            QString doplnene = cislo->text();
            DoplnCislo(doplnene);
            cislo->setText(doplnene);
        });
        QVERIFY(okno.zobraz());
        napis(cislo, napisane);
        // Tab moves focus to the second field, which fires editingFinished on the number field;
        // the hasFocus check confirms the focus really left.
        QTest::keyClick(cislo, Qt::Key_Tab);
        QVERIFY(dalsie->hasFocus());
        QCOMPARE(cislo->text(), text);
        QCOMPARE(cislo->displayText(), zobrazene);
    }

};

QTEST_MAIN(TestMasky)
#include "tst_masky.moc"
