/*
 * Tests the animal-number helpers: zero-padding a number to twelve characters in two variants,
 * splitting a state-and-number key out of list text, recognising an empty date, and clearing
 * animal and movement records with Vynuluj. The anonymous helpers fill every field of a TZviera
 * with a non-empty value, call Vynuluj, and check that each field is back in its empty form. A
 * text field that is not listed in textyZvierata is neither filled nor checked. The movement check
 * is a template, so the arrival and departure records share it, and the departure test adds its
 * owner field on top.
 */
#include "core/CisloZvierata.h"
#include "core/SqlText.h"
#include "core/Zaznamy.h"

#include <QTest>

namespace {

// Every text of the animal except the production type, whose emptied value is a blank.
QList<QString *> textyZvierata(TZviera &z)
{
    // The pointers point into z, so the list is only valid while z lives; vypln and overVynulovane
    // both walk this one list, which keeps the fill and the check in step.
    return {&z.ZVStat, &z.JCCEHZ, &z.PovStat, &z.PovCEHZ, &z.OtStat, &z.OtJCCEHZ, &z.MaStat, &z.MaJCCEHZ,
            &z.DonorStat, &z.DonorJCCEHZ, &z.LUC, &z.PUC, &z.Pohlavie, &z.PL1, &z.PL2, &z.PL3, &z.PL4,
            &z.KodPKrvi};
}

void vypln(TZviera &z)
{
    for (QString *text : textyZvierata(z))
        *text = QStringLiteral("X");
    // Each non-text field also gets a non-empty value, so a Vynuluj that skipped one would fail in
    // overVynulovane.
    z.DatNar = QDate(2024, 3, 1);
    z.Vlastnik_ID = 7;
    z.DruhProd = QStringLiteral("M");
    z.DatOznacenia = QDate(2024, 3, 5);
}

void overVynulovane(TZviera &z)
{
    for (QString *text : textyZvierata(z))
        QVERIFY(text->isEmpty());
    // The cleared production type is a single space rather than empty, which is why DruhProd is
    // kept out of textyZvierata.
    QCOMPARE(z.DruhProd, QStringLiteral(" "));
    QCOMPARE(z.Vlastnik_ID, 0);
    // The zero date is written into SQL as a date, not as an empty text.
    QCOMPARE(SqlText::datum(z.DatNar), QStringLiteral("'1899-12-30'"));
    QCOMPARE(SqlText::datum(z.DatOznacenia), QStringLiteral("'1899-12-30'"));
}

template <class Pohyb>
void overVynulovaniePohybu(Pohyb &pohyb)
{
    // Any non-zero id and non-empty texts would do here; they only have to differ from the cleared
    // values.
    pohyb.Udal_ID = 18;
    pohyb.DatUdal = QDate(2024, 4, 2);
    pohyb.POCisFarmy = QStringLiteral("A12345");
    pohyb.PoStat = QStringLiteral("CZ");
    vypln(pohyb.Zviera);

    pohyb.Vynuluj();

    QCOMPARE(pohyb.Udal_ID, 0);
    // The cleared event date does not have to be an invalid QDate, because JePrazdnyDatum also
    // accepts the zero date.
    QVERIFY(JePrazdnyDatum(pohyb.DatUdal));
    QVERIFY(pohyb.POCisFarmy.isEmpty());
    QVERIFY(pohyb.PoStat.isEmpty());
    overVynulovane(pohyb.Zviera);
}

} // namespace

class TestCisloZvierata : public QObject
{
    Q_OBJECT

private slots:
    void doplnenie_data()
    {
        QTest::addColumn<QString>("vstup");
        QTest::addColumn<QString>("doplnCislo");
        QTest::addColumn<QString>("doplnCisloHladania");
        // Inputs shorter than twelve characters are padded with leading zeros up to twelve, for
        // example "123" gets nine zeros; twelve or more characters, and an empty input, are left
        // as they are.
        QTest::newRow("123") << "123" << "000000000123" << "000000000123";
        QTest::newRow("jedna číslica") << "7" << "000000000007" << "000000000007";
        QTest::newRow("11 znakov") << "12345678901" << "012345678901" << "012345678901";
        QTest::newRow("12 číslic") << "123456789012" << "123456789012" << "123456789012";
        QTest::newRow("13 znakov") << "1234567890123" << "1234567890123" << "1234567890123";
        QTest::newRow("prázdne") << "" << "" << "";
        QTest::newRow("len medzery masky") << QString(12, u' ') << QString(12, u' ') << QString(12, u' ');
        // For short inputs DoplnCislo pads the trimmed text (" 123 " gives nine zeros then 123),
        // while DoplnCisloHladania pads the text as given (seven zeros then " 123 "); a text of
        // twelve characters or more stays unchanged in both, spaces included.
        QTest::newRow("medzery okolo") << " 123 " << "000000000123" << "0000000 123 ";
        QTest::newRow("12 číslic s medzerami") << " 123456789012 " << " 123456789012 " << " 123456789012 ";
    }
    void doplnenie()
    {
        QFETCH(QString, vstup);
        QFETCH(QString, doplnCislo);
        QFETCH(QString, doplnCisloHladania);
        QString text = vstup;
        DoplnCislo(text);
        QCOMPARE(text, doplnCislo);
        text = vstup;
        DoplnCisloHladania(text);
        QCOMPARE(text, doplnCisloHladania);
    }

    void klucZvierata_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stat");
        QTest::addColumn<QString>("cislo");
        // In these rows the first word is the state when a second word follows, the second word is
        // the number and anything after it is ignored; a single word is taken as the number with
        // no state.
        QTest::newRow("zoznam") << "SK 000000000123" << "SK" << "000000000123";
        QTest::newRow("text za číslom") << "CZ 000000000456 samica" << "CZ" << "000000000456";
        QTest::newRow("bez štátu") << "000000000123" << "" << "000000000123";
        QTest::newRow("prázdny") << "" << "" << "";
    }
    void klucZvierata()
    {
        QFETCH(QString, text);
        QFETCH(QString, stat);
        QFETCH(QString, cislo);
        const KlucZvierata kluc = KlucZvierata::zTextu(text);
        QCOMPARE(kluc.stat, stat);
        QCOMPARE(kluc.cislo, cislo);
        // The key must survive a round trip: the text() of a parsed key parses back to the same
        // number.
        QCOMPARE(KlucZvierata::zTextu(kluc.text()).cislo, cislo);
    }

    void prazdnyDatum_data()
    {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<bool>("prazdny");
        // An invalid QDate and the zero date both count as empty; the day after the zero date is
        // already a real date.
        QTest::newRow("bez dátumu") << QDate() << true;
        QTest::newRow("nulový dátum") << QDate(1899, 12, 30) << true;
        QTest::newRow("deň po ňom") << QDate(1899, 12, 31) << false;
        QTest::newRow("skutočný") << QDate(2024, 1, 1) << false;
    }
    void prazdnyDatum()
    {
        QFETCH(QDate, datum);
        QFETCH(bool, prazdny);
        QCOMPARE(JePrazdnyDatum(datum), prazdny);
    }

    void vynulujZviera()
    {
        TZviera zviera;
        vypln(zviera);
        zviera.Vynuluj();
        overVynulovane(zviera);
    }

    void vynulujPrisun()
    {
        TPrisun prisun;
        overVynulovaniePohybu(prisun);
    }

    void vynulujOdsun()
    {
        TOdsun odsun;
        // OVlastnik is set before the shared check so that the departure's own field is also shown
        // to be cleared by Vynuluj.
        odsun.OVlastnik = QStringLiteral("12345678");
        overVynulovaniePohybu(odsun);
        QVERIFY(odsun.OVlastnik.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCisloZvierata)
#include "tst_cislozvierata.moc"
