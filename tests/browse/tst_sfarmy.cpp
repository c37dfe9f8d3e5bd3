/*
 * Tests the farm list window, which searches, sorts and picks farms from the farmy table, by
 * driving its widgets as a user would and comparing what the grid shows with direct SQL on the
 * test database. Every test gets a fresh window and a cleared message record from init. Searches
 * go through hladaj, which types the number, sets the name and its radio item and clicks the
 * search button. Picking goes through vyber, which queues the user's steps on a zero-delay timer
 * and then opens the window as a picker with VyberFarmu.
 */
#include "app/Okna.h"
#include "browse/HladanieFarmy.h"
#include "browse/TFormHlavny.h"
#include "browse/TFormSFarmy.h"
#include "core/MessageService.h"
#include "support/TestDatabaza.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/SkupinaPrepinacov.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>

using TestDatabaza::jednaHodnota;

// Each test slot works on its own window, so a search, sort or choice left by one test cannot
// reach the next.
class TestSFarmy : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }
    // Created in init and destroyed in cleanup, so it is valid only inside a test slot.
    std::unique_ptr<TFormSFarmy> m_okno;

    // Reads the listed farms straight from the grid's model, which these tests take to be a
    // RiadkyDotazu.
    const RiadkyDotazu &farmy() const { return *static_cast<RiadkyDotazu *>(m_okno->DBGridSFarmy->model()); }

    // Collects one field of every listed row, in grid order, as strings, so the result compares
    // directly with zDatabazy.
    QStringList stlpec(const QString &pole) const
    {
        QStringList hodnoty;
        for (int i = 0; i < farmy().pocet(); ++i)
            hodnoty << farmy().hodnota(i, pole).toString();
        return hodnoty;
    }

    // Takes the first column of each result row, in the order the SQL gives.
    QStringList zDatabazy(const QString &sql)
    {
        QStringList hodnoty;
        QSqlQuery q = dm().dotaz(sql);
        while (q.next())
            hodnoty << q.value(0).toString();
        return hodnoty;
    }

    // The number is typed key by key so the field's upper-casing applies, as cisloSaPiseVelkymi
    // checks. Item 1 of RadioGroupNazov searches the company name and item 0 the farm name.
    void hladaj(const QString &cislo, const QString &nazov, bool podniku)
    {
        QTest::keyClicks(m_okno->EditCislo, cislo);
        m_okno->EditNazov->setText(nazov);
        m_okno->RadioGroupNazov->polozka(podniku ? 1 : 0)->click();
        QTest::mouseClick(m_okno->BitBtnVyhladaj, Qt::LeftButton);
    }

    // Opens the picker and lets the action run once the window is shown.
    std::optional<VybranaFarma> vyber(const std::function<void()> &akcia, bool *vyberViditelny = nullptr)
    {
        // The lambda captures locals by reference, so it must run while vyber is still inside
        // VyberFarmu, where the zero-delay timer is meant to fire.
        QTimer::singleShot(0, m_okno.get(), [&] {
            // Read before the action, because the action closes the window.
            if (vyberViditelny)
                *vyberViditelny = !m_okno->BitBtnVyber->isHidden();
            akcia();
            // An action that did not close the window fails the test instead of hanging it.
            if (m_okno->isVisible()) {
                QWARN("the picker stayed open");
                m_okno->reject();
            }
        });
        // Holds the chosen farm, or is empty when the window closed without a choice.
        return m_okno->VyberFarmu(nullptr);
    }

private slots:
    void init()
    {
        // Clears the shown messages so that the count at the end of hladanie covers only the
        // current test.
        MessageService::vymaz();
        m_okno = std::make_unique<TFormSFarmy>(dm());
    }

    void cleanup() { m_okno.reset(); }

    void hladanie_data()
    {
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<QString>("nazov");
        QTest::addColumn<bool>("podniku");
        // SQL condition on farmy. "1" keeps every farm, as when nothing is searched or nothing was
        // found.
        QTest::addColumn<QString>("podmienka");  // which farms are listed
        // An empty value makes the LIKE pattern just '%', so the current row is the lowest
        // CisFarmy of the list.
        QTest::addColumn<QString>("zaciatok");   // the current row is the first of them starting so
        QTest::addColumn<bool>("sprava");

        // With nothing entered, the whole table is listed and no message is shown.
        QTest::newRow("nič") << "" << "" << false << "1" << "" << false;
        QTest::newRow("číslo") << "B00" << "" << false << "1" << "B00" << false;
        // A name alone is trimmed before the search, so the surrounding blanks are dropped.
        QTest::newRow("časť názvu malými písmenami") << "" << "  bitúnok " << false << "LOCATE('bitúnok', Nazov)" << ""
                                                   << false;
        QTest::newRow("názov podniku") << "" << "agro" << true << "LOCATE('agro', NazovP)" << "" << false;
        QTest::newRow("číslo a názov") << "E" << "salaš" << false << "LOCATE('salaš', Nazov)" << "E" << false;
        // With a number the name is taken as typed, the leading blank included.
        QTest::newRow("číslo a názov s medzerou") << "L" << " farma" << false << "LOCATE(' farma', Nazov)" << "L"
                                                  << false;
        // No farm matches X9, so the list stays whole, the current row is its first and one
        // message is shown.
        QTest::newRow("nijaká farma s číslom") << "X9" << "" << false << "1" << "" << true;
        // The name narrows the list, no listed farm starts with B, so the message appears and the
        // first found farm stays current.
        QTest::newRow("číslo mimo nájdených") << "B" << "salaš" << false << "LOCATE('salaš', Nazov)" << "" << true;
        // The apostrophe is doubled in the expected condition, so the search must find names that
        // contain it rather than break the SQL.
        QTest::newRow("apostrof v názve") << "" << "Jana's" << false << "LOCATE('Jana''s', Nazov)" << "" << false;
    }

    void hladanie()
    {
        QFETCH(QString, cislo);
        QFETCH(QString, nazov);
        QFETCH(bool, podniku);
        QFETCH(QString, podmienka);
        QFETCH(QString, zaciatok);
        QFETCH(bool, sprava);
        m_okno->show();
        hladaj(cislo, nazov, podniku);

        // The same FROM and WHERE feed both the expected list and the expected current row.
        const QString vyber = QStringLiteral("FROM farmy WHERE ") + podmienka;
        // The grid is expected in CisFarmy order because a new window sorts by item 0.
        QCOMPARE(stlpec(QStringLiteral("CisFarmy")), zDatabazy(QStringLiteral("SELECT CisFarmy ") + vyber + " ORDER BY CisFarmy"));
        // Example "B00": the expected value is SELECT MIN(CisFarmy) FROM farmy WHERE 1 AND
        // CisFarmy LIKE 'B00%', the lowest number starting with B00.
        QCOMPARE(m_okno->hodnotaAktualnehoRiadku(QStringLiteral("CisFarmy")),
                 jednaHodnota(dm(), QStringLiteral("SELECT MIN(CisFarmy) ") + vyber + " AND CisFarmy LIKE '" + zaciatok + "%'"));
        // Exactly one message when the row expects one, none otherwise.
        QCOMPARE(MessageService::zobrazene().size(), sprava ? 1 : 0);
        if (sprava) {
            QCOMPARE(MessageService::zobrazene().first().text, QStringLiteral("Daná farma nie je v databáze!"));
            QCOMPARE(MessageService::zobrazene().first().ikona, QMessageBox::NoIcon);
        }
    }

    void cisloSaPiseVelkymi()
    {
        QTest::keyClicks(m_okno->EditCislo, QStringLiteral("b004"));
        // Lowercase letters typed into the number field come out uppercase.
        QCOMPARE(m_okno->EditCislo->text(), QStringLiteral("B004"));
    }

    void triedenie_data()
    {
        // Index of the item in RadioGroupTriedenie, paired with the column it sorts by.
        QTest::addColumn<int>("polozka");
        QTest::addColumn<QString>("stlpec");
        QTest::newRow("čísla farmy") << 0 << "CisFarmy";
        QTest::newRow("názvu farmy") << 1 << "Nazov";
        QTest::newRow("názvu podniku") << 2 << "NazovP";
        QTest::newRow("názvu obce") << 3 << "Obec";
    }

    void triedenie()
    {
        QFETCH(int, polozka);
        QFETCH(QString, stlpec);
        m_okno->show();
        m_okno->RadioGroupTriedenie->polozka(polozka)->click();
        // Only the sort column is compared, so the order of rows that tie on it does not matter.
        QCOMPARE(this->stlpec(stlpec), zDatabazy(QStringLiteral("SELECT %1 FROM farmy ORDER BY %1").arg(stlpec)));

        // The last search is kept in the new order.
        hladaj({}, QStringLiteral("salaš"), false);
        // (polozka + 1) % 4 is always a different item, for example 3 gives 0, so clicking it and
        // then the original item re-sorts twice.
        m_okno->RadioGroupTriedenie->polozka((polozka + 1) % 4)->click();
        m_okno->RadioGroupTriedenie->polozka(polozka)->click();
        QCOMPARE(this->stlpec(stlpec),
                 zDatabazy(QStringLiteral("SELECT %1 FROM farmy WHERE LOCATE('salaš', Nazov) ORDER BY %1").arg(stlpec)));
    }

    void triedenieLenPodlaPovolenychStlpcov()
    {
        // Builds the search statement without a window.
        HladanieFarmy hladanie;
        hladanie.triedenie = QStringLiteral("CisFarmy; DROP TABLE farmy");
        // A sort value that is not an allowed column throws SqlChyba instead of ending up in the
        // statement.
        QVERIFY_THROWS_EXCEPTION(SqlChyba, hladanie.prikaz());
        hladanie.triedenie = QStringLiteral("NazovP");
        hladanie.nazov = QStringLiteral(" agro ");
        hladanie.nazovPodniku = true;
        // The name is trimmed and searched in nazovp because nazovPodniku is set, and the order
        // follows the allowed column.
        QCOMPARE(hladanie.prikaz().vysledok(),
                 QStringLiteral("select CisFarmy, Nazov, NazovP, obec, ulica, pcislo,PSC from farmy where "
                                "locate('agro',nazovp) order by NazovP"));
    }

    void aktivaciaZacinaOdZaciatku()
    {
        // The window is changed in every way before being hidden: number, name, name radio and
        // sort.
        m_okno->show();
        hladaj(QStringLiteral("L"), QStringLiteral("farma"), true);
        m_okno->RadioGroupTriedenie->polozka(3)->click();
        m_okno->hide();
        m_okno->show();
        // Showing the window again empties both fields and returns both radio groups to item 0 and
        // the list to every farm by number.
        QVERIFY(m_okno->EditCislo->text().isEmpty() && m_okno->EditNazov->text().isEmpty());
        QCOMPARE(m_okno->RadioGroupNazov->ItemIndex(), 0);
        QCOMPARE(m_okno->RadioGroupTriedenie->ItemIndex(), 0);
        QCOMPARE(stlpec(QStringLiteral("CisFarmy")), zDatabazy(QStringLiteral("SELECT CisFarmy FROM farmy ORDER BY CisFarmy")));
        // The seventh selected column, PSC, is headed "PSČ".
        QCOMPARE(farmy().headerData(6, Qt::Horizontal), QVariant(QStringLiteral("PSČ")));
    }

    void vyberTlacidlomAlboDvojklikom_data()
    {
        QTest::addColumn<bool>("dvojklik");
        QTest::newRow("Výber") << false;
        QTest::newRow("dvojklik") << true;
    }

    void vyberTlacidlomAlboDvojklikom()
    {
        QFETCH(bool, dvojklik);
        bool vyberViditelny = false;
        const std::optional<VybranaFarma> farma = vyber(
            [&] {
                // B00412 is a full number, so its farm becomes the current row.
                hladaj(QStringLiteral("B00412"), {}, false);
                if (dvojklik) {
                    QTableView *mriezka = m_okno->DBGridSFarmy;
                    // Centre of the current cell, in viewport coordinates, where both clicks land.
                    const QPoint bunka = mriezka->visualRect(mriezka->currentIndex()).center();
                    QTest::mouseClick(mriezka->viewport(), Qt::LeftButton, {}, bunka);
                    QTest::mouseDClick(mriezka->viewport(), Qt::LeftButton, {}, bunka);
                } else {
                    QTest::mouseClick(m_okno->BitBtnVyber, Qt::LeftButton);
                }
            },
            &vyberViditelny);
        // In picker mode the pick button is shown.
        QVERIFY(vyberViditelny);
        QVERIFY(farma);
        QCOMPARE(farma->CisFarmy, QStringLiteral("B00412"));
        QCOMPARE(farma->Nazov, QStringLiteral("Bitúnok oviec a kôz Detva"));
    }

    void koniecVratiPrazdnyVyber()
    {
        // Picks the current row right after opening, so some farm is returned.
        const auto prva = vyber([&] { QTest::mouseClick(m_okno->BitBtnVyber, Qt::LeftButton); });
        QVERIFY(prva);
        // The earlier choice does not survive the next opening.
        const auto druha = vyber([&] {
            hladaj(QStringLiteral("E"), {}, false);
            QTest::mouseClick(m_okno->BitBtnZavriet, Qt::LeftButton);
        });
        QVERIFY(!druha);
        // Closing also clears the number kept from the earlier choice.
        QVERIFY(m_okno->VybranaCisFarmy.isEmpty());
    }

    void prezeranieZMenu()
    {
        // The application's windows, so the window is reached through the main window's menu.
        Okna okna(dm());
        bool vyberSkryty = false;
        // The checks must run from this timer: they hold only if trigger returns after the window
        // has closed, by which time the timer has fired.
        QTimer::singleShot(0, okna.sFarmy.get(), [&] {
            // Opened for browsing, the window is visible with the pick button hidden.
            vyberSkryty = okna.sFarmy->isVisible() && okna.sFarmy->BitBtnVyber->isHidden();
            QTest::mouseClick(okna.sFarmy->BitBtnZavriet, Qt::LeftButton);
        });
        okna.hlavny->akcia(QStringLiteral("&Farmy SR"))->trigger();
        QVERIFY(vyberSkryty);
        QVERIFY(!okna.sFarmy->isVisible());
    }
};

QTEST_MAIN(TestSFarmy)
#include "tst_sfarmy.moc"
