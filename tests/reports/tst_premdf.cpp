// The temporary-farm document window: the buyer's number of the day, the animals it lists, and
// the buyer table the printed document reads.
#include "core/AktualnaFarma.h"
#include "reports/FixturaHlasenia.h"
#include "reports/ReportEngine.h"
#include "reports/TFormPremDF.h"
#include "reports/ZostavaNaTlac.h"
#include "support/OknoSPolami.h"
#include "support/Spravy.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/PoleDatumu.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace FixturaHlasenia;
using TestDatabaza::jednaHodnota;

namespace {

// Kept apart from kDocasnaFarma so that buyer 7's two lambs carry different movement types; in the
// expected grid rows, animal 2 shows this code and animal 1 shows 71.
constexpr int kDocasnaFarmaSamica = 25;  // "72"
// Used only for animal 2's record. Its movement date is the selected day, so the cancellation view
// of buyer 7 on that day lists this record and nothing else.
constexpr int kZrusenieDocasnej = 17;    // "88"
// Every fixture record except animal 4's falls on this day, and vyber always puts it into the
// picker.
const QDate kDen(2026, 3, 5);

} // namespace

// Drives TFormPremDF through its widgets only. The print hook captures each prepared report, so
// the test can check the printed text and the report project without a printer.
class TestPremDF : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }
    // Set once in initTestCase and handed to every new window.
    AktualnaFarma m_farma;
    // Rebuilt in each init and destroyed in cleanup, so every test starts from a fresh window over
    // freshly cleared tables.
    std::unique_ptr<TFormPremDF> m_okno;
    // Holds one entry per print request, with the prepared text. An empty string marks a report
    // the engine could not prepare.
    QStringList m_tlacene;
    // Holds the engine's project at each print, in the same order as m_tlacene.
    QStringList m_projekty;

    TFormPremDF &okno() { return *m_okno; }

    // Waits for the window to be active, not merely exposed. cisloKupujuceho moves focus from
    // field to field, and that needs an active window.
    void zobraz()
    {
        okno().show();
        okno().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno()));
    }

    // Fills the three selection inputs and presses OK, which loads the grid. The date is always
    // kDen, so animal 4's next-day record never matches.
    void vyber(const QString &kupujuci, bool rusenie)
    {
        okno().DateTimePickerDatumPrem->nastavDatum(kDen);
        okno().EditFarmaKam->setText(kupujuci);
        okno().CheckBoxRusenie->setChecked(rusenie);
        QTest::mouseClick(okno().BitBtnOK, Qt::LeftButton);
    }

    // Flattens the grid model into one string per row, with the cells joined by spaces. A row then
    // reads like the expected lists in zvierata_data, where the date comes as day, month and
    // two-digit year.
    QStringList zvieratavMriezke()
    {
        QStringList riadky;
        const QAbstractItemModel *model = okno().DBGridPresun->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList bunky;
            for (int s = 0; s < model->columnCount(); ++s)
                bunky << model->index(r, s).data().toString();
            riadky << bunky.join(u' ');
        }
        return riadky;
    }

private slots:
    void initTestCase()
    {
        // Calling dm() here makes the shared module get set up before the first test runs.
        dm();
        m_farma.nastav(kFarma, kCisFarmy, QStringLiteral("Salaš Pod Poľanou"));
    }

    void init()
    {
        // Tables and queued messages are cleared before the window is built, so nothing from an
        // earlier test reaches it.
        vycisti(dm());
        MessageService::vymaz();
        m_tlacene.clear();
        m_projekty.clear();
        m_okno = std::make_unique<TFormPremDF>(dm(), m_farma);
        // Records the project and the prepared text of each print. It reports success only when
        // the engine returned a report.
        m_okno->nastavTlac([this](ReportEngine &engine, const QString &report) {
            m_projekty << engine.projekt();
            const auto zostava = engine.priprav(report);
            m_tlacene << (zostava ? zostava->text() : QString());
            return zostava != nullptr;
        });
        // Two lambs to buyer 7 of the day, one to buyer 8, one to buyer 7 a day later, and the
        // cancellation of one relocation to buyer 7.
        pridaj(dm(), {kDocasnaFarma, cislo(1), "2026-03-05", "2026-03-05 10:00:00", kFarma, 0, {}, "M", "000007"});
        // Same day and buyer as animal 1 but with the other movement type, so buyer 7's day list
        // holds two rows with different codes.
        pridaj(dm(), {kDocasnaFarmaSamica, cislo(2), "2026-03-05", "2026-03-05 10:00:00", kFarma, 0, {}, "M", "000007"});
        // Buyer 8 on the same day. This row must show up only when buyer 8 is selected.
        pridaj(dm(), {kDocasnaFarma, cislo(3), "2026-03-05", "2026-03-05 10:00:00", kFarma, 0, {}, "M", "000008"});
        // Buyer 7 one day later, so the date excludes it from buyer 7's list for kDen.
        pridaj(dm(), {kDocasnaFarma, cislo(4), "2026-03-06", "2026-03-06 10:00:00", kFarma, 0, {}, "M", "000007"});
        // The movement date is kDen but the entry time is two days later. The expected "05 03 26"
        // row shows the window selects and displays by the movement date.
        pridaj(dm(), {kZrusenieDocasnej, cislo(2), "2026-03-05", "2026-03-07 10:00:00", kFarma, 0, {}, "M", "000007"});
    }

    void cleanup() { m_okno.reset(); }

    void otvorenie()
    {
        // Fields filled before show must be reset by showing it: the cancellation box unchecked,
        // the date set to today and capped at today, the buyer fields empty and the grid empty.
        okno().EditFarmaKam->setText(QStringLiteral("000007"));
        okno().EditPriezvisko->setText(QStringLiteral("Horváth"));
        okno().CheckBoxRusenie->setChecked(true);
        zobraz();
        QCOMPARE(okno().windowTitle(), QStringLiteral("Doklad k premiestneniu na dočasnú farmu"));
        QVERIFY(!okno().CheckBoxRusenie->isChecked());
        QCOMPARE(okno().DateTimePickerDatumPrem->datum(), QDate::currentDate());
        QCOMPARE(okno().DateTimePickerDatumPrem->maximum(), QDate::currentDate());
        QVERIFY(okno().EditFarmaKam->text().isEmpty() && okno().EditPriezvisko->text().isEmpty());
        QCOMPARE(okno().DBGridPresun->model()->rowCount(), 0);
        // Checked here because the buyer-table row in vystupKupujuceho carries a title of exactly
        // fifteen characters.
        QCOMPARE(okno().EditTitul->maxLength(), 15);
    }

    // When focus leaves the field, the buyer number is padded with leading zeros to six digits. A
    // number with six significant digits is refused with a message, stays as typed and keeps
    // focus. For example, "7" becomes "000007", while "012345" has five significant digits and is
    // kept.
    void cisloKupujuceho_data()
    {
        QTest::addColumn<QString>("napisane");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sprava");
        QTest::newRow("7 sa doplní na 000007") << "7" << "000007" << false;
        QTest::newRow("123456 je odmietnuté a ostane") << "123456" << "123456" << true;
        QTest::newRow("012345 ostane") << "012345" << "012345" << false;
    }

    void cisloKupujuceho()
    {
        QFETCH(QString, napisane);
        QFETCH(QString, text);
        QFETCH(bool, sprava);
        zobraz();
        napis(okno().EditFarmaKam, napisane);
        // A tab-reason focus change to the next field is what triggers the completion or the
        // refusal.
        okno().EditPriezvisko->setFocus(Qt::TabFocusReason);
        QCOMPARE(okno().EditFarmaKam->text(), text);
        QCOMPARE(texty(), sprava ? QStringList{QStringLiteral("Pri premiestení na dočas.farmu sa udáva len číslo kupujúceho "
                                                              "v rámci dňa, ktoré môže mať max. 5 význam. číslic!")}
                                 : QStringList{});
        // Focus stays on the buyer field in the refusal case and only there.
        QCOMPARE(okno().focusWidget() == okno().EditFarmaKam, sprava);
    }

    void zvierata_data()
    {
        QTest::addColumn<QString>("kupujuci");
        QTest::addColumn<bool>("rusenie");
        QTest::addColumn<QStringList>("riadky");
        // For buyer 7 on kDen: animals 1 and 2 but not animal 4, which falls on the next day.
        // Buyer 8 gets animal 3 only. With cancellation checked, buyer 7 gets only the
        // cancellation record of animal 2.
        QTest::newRow("premiestnenia kupujúceho v deň") << "000007" << false
            << QStringList{"SK 000000000001 71 05 03 26", "SK 000000000002 72 05 03 26"};
        QTest::newRow("iný kupujúci") << "000008" << false << QStringList{"SK 000000000003 71 05 03 26"};
        QTest::newRow("rušenie: iba kód 88") << "000007" << true << QStringList{"SK 000000000002 88 05 03 26"};
    }

    void zvierata()
    {
        QFETCH(QString, kupujuci);
        QFETCH(bool, rusenie);
        QFETCH(QStringList, riadky);
        zobraz();
        vyber(kupujuci, rusenie);
        QCOMPARE(zvieratavMriezke(), riadky);
    }

    // The buyer as typed, an apostrophe and a full-width title included, in the table and on the
    // print; printed twice, the same buyer twice.
    void vystupKupujuceho()
    {
        zobraz();
        vyber(QStringLiteral("000007"), false);
        okno().EditMeno->setText(QStringLiteral("Ľubomír"));
        okno().EditPriezvisko->setText(QStringLiteral("Ďurčo-Šťastný"));
        okno().EditTitul->setText(QStringLiteral("Ing. arch. PhD."));
        okno().EditCisloOP->setText(QStringLiteral("EA123456"));
        okno().EditRodCislo->setText(QStringLiteral("800101/1234"));
        okno().EditObec->setText(QStringLiteral("Detva"));
        okno().EditUlica->setText(QStringLiteral("Nábrežie O'Connora"));
        okno().EditPopCislo->setText(QStringLiteral("12/A"));
        okno().EditPSC->setText(QStringLiteral("96212"));
        // Two output presses must still leave a single buyer row and print identical text both
        // times.
        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(okno().BitBtnVystup, Qt::LeftButton);

        QCOMPARE(texty(), QStringList{});
        // The buyer table holds the farm number followed by the typed fields in form order, and
        // exactly one row.
        QSqlQuery dvor = dm().dotaz(QStringLiteral("SELECT * FROM dvor"));
        QVERIFY(dvor.next());
        QStringList hodnoty;
        for (int i = 0; i < dvor.record().count(); ++i)
            hodnoty << dvor.value(i).toString();
        QCOMPARE(hodnoty.join(u'|'), QStringLiteral("S45218|Ľubomír|Ďurčo-Šťastný|Ing. arch. PhD.|EA123456|800101/1234|"
                                                    "Detva|Nábrežie O'Connora|12/A|96212"));
        QVERIFY(!dvor.next());
        // The table's collation has to belong to utf8mb4, so that the accented letters and the
        // apostrophe come back unchanged.
        QVERIFY(jednaHodnota(dm(), QStringLiteral("SELECT CCSA.CHARACTER_SET_NAME FROM information_schema.TABLES T JOIN "
                                                  "information_schema.COLLATION_CHARACTER_SET_APPLICABILITY CCSA ON "
                                                  "CCSA.COLLATION_NAME = T.TABLE_COLLATION WHERE T.TABLE_SCHEMA = DATABASE() "
                                                  "AND T.TABLE_NAME = 'Dvor'"))
                    .startsWith(QStringLiteral("utf8mb4")));

        // One print per press, both with the same text.
        QCOMPARE(m_tlacene.size(), 2);
        QCOMPARE(m_tlacene.at(0), m_tlacene.at(1));
        for (const char *text : {"Ing. arch. PhD. Ľubomír Ďurčo-Šťastný", "Nábrežie O'Connora 12/A, 96212 Detva",
                                 "800101/1234", "000000000001", "000000000002"})
            QVERIFY2(m_tlacene.first().contains(QString::fromUtf8(text)), qPrintable(m_tlacene.first()));
        // Animal 3 belongs to buyer 8, so it must not appear on buyer 7's print.
        QVERIFY(!m_tlacene.first().contains(QStringLiteral("000000000003")));
        // The sheep installation's project file, whichever the species.
        QVERIFY(m_projekty.first().endsWith(QStringLiteral("/ZuzireZu/Zostavy.rav")));
    }
};

QTEST_MAIN(TestPremDF)
#include "tst_premdf.moc"
