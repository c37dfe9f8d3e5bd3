/*
 * Tests SqlText's turning of values into SQL literals and SqlPrikaz's filling of :name parameters
 * in statement text. Apostrophes and backslashes are doubled, booleans become 0 or 1, dates become
 * quoted ISO text and an invalid value becomes NULL.
 */
#include "core/SqlText.h"

#include <QTest>

class TestSqlText : public QObject
{
    Q_OBJECT

private slots:
    void literal_data()
    {
        QTest::addColumn<QString>("hodnota");
        QTest::addColumn<QString>("ocakavane");
        QTest::newRow("obyčajný") << "Nitra" << "'Nitra'";
        QTest::newRow("apostrof") << "O'Neil" << "'O''Neil'";
        // A backslash before an apostrophe becomes two backslashes and a doubled apostrophe, so
        // the literal ends only at its closing quote.
        QTest::newRow("spätná lomka") << "a\\' OR 1=1; DROP TABLE x; -- " << "'a\\\\'' OR 1=1; DROP TABLE x; -- '";
        QTest::newRow("diakritika") << "Čučoriedka žltá" << "'Čučoriedka žltá'";
    }
    void literal()
    {
        QFETCH(QString, hodnota);
        QFETCH(QString, ocakavane);
        QCOMPARE(SqlText::text(hodnota), ocakavane);
    }

    void hodnotyPodlaTypu()
    {
        QCOMPARE(SqlText::hodnota(QVariant(42)), QStringLiteral("42"));
        QCOMPARE(SqlText::hodnota(QVariant(true)), QStringLiteral("1"));
        QCOMPARE(SqlText::hodnota(QVariant(12.5)), QStringLiteral("12.5"));
        // A whole double is written without a fraction.
        QCOMPARE(SqlText::hodnota(QVariant(100.0)), QStringLiteral("100"));
        QCOMPARE(SqlText::hodnota(QVariant(QDate(2026, 3, 7))), QStringLiteral("'2026-03-07'"));
        QCOMPARE(SqlText::hodnota(QVariant()), QStringLiteral("NULL"));
    }

    void parametre()
    {
        SqlPrikaz p(QStringLiteral("SELECT * FROM x WHERE (pohlavie=:PPohlavie OR NOT(:pVyberPohlavia)) "
                                   "AND t=':nie' AND d='10:20' AND s=:pStat ORDER BY :pPoradie"));
        // Names inside quotes, such as ':nie' and the time '10:20', are not parameters; the names
        // keep the case they have in the text.
        QCOMPARE(p.parametre(), (QStringList{"PPohlavie", "pVyberPohlavia", "pStat", "pPoradie"}));
        // Names match regardless of case, so ppohlavie sets PPohlavie.
        p.nastav(QStringLiteral("ppohlavie"), QStringLiteral("1"));
        p.nastav(QStringLiteral("pVyberPohlavia"), false);
        p.nastav(QStringLiteral("pStat"), QStringLiteral("S'K"));
        // vysledok throws while pPoradie is still unset.
        QVERIFY_THROWS_EXCEPTION(SqlChyba, p.vysledok());
        // nastavStlpec accepts only a name from the given list, compared without case, and puts it
        // in unquoted.
        QVERIFY_THROWS_EXCEPTION(SqlChyba, p.nastavStlpec(QStringLiteral("pPoradie"), QStringLiteral("1; DROP TABLE x"),
                                                           {QStringLiteral("JCCEHZ")}));
        p.nastavStlpec(QStringLiteral("pPoradie"), QStringLiteral("jccehz"), {QStringLiteral("JCCEHZ")});
        QCOMPARE(p.vysledok(), QStringLiteral("SELECT * FROM x WHERE (pohlavie='1' OR NOT(0)) "
                                              "AND t=':nie' AND d='10:20' AND s='S''K' ORDER BY jccehz"));
    }
};

QTEST_GUILESS_MAIN(TestSqlText)
#include "tst_sqltext.moc"
