/*
 * Tests the owners window in its two modes. In the keeping mode it is an editable grid with a data
 * navigator, shown without a modal loop by `zobrazUdrzbu`. In the picking mode it returns an
 * owner's id, run modally through `vyber`. The helpers type into grid cells the way a user does:
 * the first key opens the cell editor, later keys go into it, and Enter closes it. The tests then
 * check what was stored in `vlastnik` and what the `TabulkaMajitelov` model shows. `cleanup`
 * removes the triggers that `chybaDatabazy` creates to force database errors. The last test checks
 * that the main window's owner assignment action follows whether any owners exist.
 */
#include "app/Okna.h"
#include "browse/TFormHlavny.h"
#include "core/MessageService.h"
#include "owners/MriezkaMajitelov.h"
#include "owners/TFormMajitelia.h"
#include "owners/TabulkaMajitelov.h"
#include "support/Spravy.h"
#include "support/TestDatabaza.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using TestDatabaza::jednaHodnota;

namespace {

// A real double click is a click and then the double click (a widget's test double click alone
// has no press before it).
void dvojklik(QAbstractItemView *mriezka, const QModelIndex &index)
{
    // Clicks at the centre of the cell's visible rectangle so both events land on the same index.
    const QPoint bunka = mriezka->visualRect(index).center();
    QTest::mouseClick(mriezka->viewport(), Qt::LeftButton, {}, bunka);
    QTest::mouseDClick(mriezka->viewport(), Qt::LeftButton, {}, bunka);
}

void stlacZnak(QWidget *pole, QChar znak)
{
    // Sends the character as text with `Key_unknown` and no modifiers, so it is typed as is and
    // Slovak letters need no key code; `Click` gives a press and a release.
    QTest::sendKeyEvent(QTest::Click, pole, Qt::Key_unknown, QString(znak), Qt::NoModifier);
}

// Every owner column with a value of its own: Slovak letters, an apostrophe and a backslash.
QStringList hodnotySoZnakmi(const QString &zaklad)
{
    // One value per owner column, each prefixed by its index so no two are equal; for three
    // columns it would be "0…", "1…" and "2…".
    QStringList hodnoty;
    for (qsizetype i = 0; i < PoliaMajitela().size(); ++i)
        hodnoty << QString::number(i) + zaklad;
    return hodnoty;
}

} // namespace

class TestMajitelia : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }
    // A fresh window is created in `init` for each test, so no mode or selection carries over.
    std::unique_ptr<TFormMajitelia> m_okno;

    // How the picker is left.
    enum Akcia { Tlacidlo, Dvojklik, Enter, Zatvorenie };

    TabulkaMajitelov &tabulka() const { return *m_okno->ADOQueryVlastnik(); }

    qint64 vlozMajitela(const QString &ico, const QString &priezvisko)
    {
        // The ICO and surname are bound as parameters, so test values need no quoting in SQL.
        SqlPrikaz prikaz(QStringLiteral("INSERT INTO vlastnik (ICO_RC, Priezvisko, Obec) VALUES (:pIco, :pPriezvisko, 'Detva')"));
        prikaz.nastav(QStringLiteral("pIco"), ico);
        prikaz.nastav(QStringLiteral("pPriezvisko"), priezvisko);
        dm().vykonaj(prikaz);
        return jednaHodnota(dm(), QStringLiteral("SELECT LAST_INSERT_ID()")).toLongLong();
    }

    int pocetMajitelov() { return jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM vlastnik")).toInt(); }

    void stlac(NavigatorDat::Tlacidlo tlacidlo)
    {
        QTest::mouseClick(m_okno->DBNavigatorMajitelia->tlacidlo(tlacidlo), Qt::LeftButton);
    }

    void prejdiNa(int riadok, int stlpec = 0)
    {
        // Moves the grid's current cell using a model index, so editing helpers act on that cell.
        m_okno->DBGridZoznamMajitelov->setCurrentIndex(tabulka().index(riadok, stlpec));
    }

    // The user types over the current cell: the first key opens it, the rest go into it.
    void napisDoBunky(const QString &text)
    {
        MriezkaMajitelov *mriezka = m_okno->DBGridZoznamMajitelov;
        // The first key opens the cell's editor and is taken as its first character; after it,
        // `indexWidget` returns the open editor.
        stlacZnak(mriezka, text.front());
        QWidget *bunka = mriezka->indexWidget(mriezka->currentIndex());
        // A key that opened no editor ends this helper early, and `QVERIFY` records the failure.
        QVERIFY(bunka);
        for (const QChar znak : text.mid(1))
            stlacZnak(bunka, znak);
    }

    // Enter in the open cell keeps its text in the row.
    void zatvorBunku()
    {
        MriezkaMajitelov *mriezka = m_okno->DBGridZoznamMajitelov;
        QTest::keyClick(mriezka->indexWidget(mriezka->currentIndex()), Qt::Key_Return);
        // Lets the queued commit from the closed editor reach the model before the test reads it.
        QCoreApplication::processEvents();
    }

    // Types every column of a row, each cell closed by Enter.
    void napisRiadok(int riadok, const QStringList &hodnoty)
    {
        // Grid columns are filled in order 0, 1, 2 and so on, and each cell is closed by Enter
        // before the next one is opened.
        for (int stlpec = 0; stlpec < hodnoty.size(); ++stlpec) {
            prejdiNa(riadok, stlpec);
            napisDoBunky(hodnoty.at(stlpec));
            zatvorBunku();
        }
    }

    QStringList riadokTabulky(int riadok) const
    {
        QStringList hodnoty;
        for (const PoleMajitela &pole : PoliaMajitela())
            hodnoty << tabulka().text(riadok, pole.pole);
        return hodnoty;
    }

    QStringList riadokDatabazy(qint64 vlastnikId)
    {
        QStringList hodnoty;
        for (const PoleMajitela &pole : PoliaMajitela())
            hodnoty << jednaHodnota(dm(), QStringLiteral("SELECT %1 FROM vlastnik WHERE Vlastnik_ID=%2").arg(pole.pole).arg(vlastnikId));
        return hodnoty;
    }

    // Shows the owners window in the keeping mode without a modal loop.
    void zobrazUdrzbu()
    {
        // `show()` opens the window without a modal loop, unlike `VyberIcoMajitela`, so the test
        // keeps control after it returns.
        m_okno->nastavRezim(TFormMajitelia::RezimUdrzby);
        m_okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_okno.get()));
    }

    // Opens the picker and lets the action run once the window is shown.
    std::optional<QString> vyber(const std::function<void()> &akcia)
    {
        // Queued before the modal call so it runs inside the picker's event loop; capturing by
        // reference is fine because `vyber` does not return until the loop ends.
        QTimer::singleShot(0, m_okno.get(), [&] {
            QVERIFY(QTest::qWaitForWindowExposed(m_okno.get()));
            akcia();
            // An action that did not close the window fails the test instead of hanging it.
            if (m_okno->isVisible()) {
                QWARN("the picker stayed open");
                m_okno->reject();
            }
        });
        // Blocks until the window closes; an empty optional means nothing was chosen.
        return m_okno->VyberIcoMajitela(nullptr);
    }

private slots:
    void init()
    {
        TestDatabaza::vycistiRegister(dm());
        MessageService::vymaz();
        m_okno = std::make_unique<TFormMajitelia>(dm());
    }

    void cleanup()
    {
        m_okno.reset();
        // Dropped even after a failed test, so a leftover trigger cannot fail the next test.
        for (const char *spustac : {"vlastnik_vloz", "vlastnik_uprav", "vlastnik_vymaz"})
            dm().vykonaj(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(spustac)));
    }

    void doplnenieIco_data()
    {
        QTest::addColumn<bool>("novy");
        QTest::addColumn<QString>("zadane");
        QTest::addColumn<QString>("ulozene");
        // Each case runs for a new row and for an edited one. Input shorter than 8 digits is
        // trimmed and zero-padded to 8: "12345" becomes "00012345" and " 7 " becomes "00000007"; 8
        // and 9 digits stay as they are.
        const QList<std::tuple<const char *, QString, QString>> pripady{
            {"päť číslic", QStringLiteral("12345"), QStringLiteral("00012345")},
            {"jedna číslica s medzerami", QStringLiteral(" 7 "), QStringLiteral("00000007")},
            {"osem číslic", QStringLiteral("12345678"), QStringLiteral("12345678")},
            {"deväť číslic", QStringLiteral("123456789"), QStringLiteral("123456789")},
        };
        for (const bool novy : {true, false})
            for (const auto &[nazov, zadane, ulozene] : pripady)
                QTest::newRow(qPrintable(QString::fromUtf8(nazov) + (novy ? " pri vložení" : " pri oprave")))
                    << novy << zadane << ulozene;
    }

    void doplnenieIco()
    {
        QFETCH(bool, novy);
        QFETCH(QString, zadane);
        QFETCH(QString, ulozene);
        if (!novy)
            vlozMajitela(QStringLiteral("11"), QStringLiteral("Mráz"));
        zobrazUdrzbu();
        if (novy)
            stlac(NavigatorDat::Vloz);
        prejdiNa(0);
        napisDoBunky(zadane);
        // Posted with the cell still open.
        stlac(NavigatorDat::Uloz);
        QCOMPARE(texty(), QStringList());
        // `GROUP_CONCAT` over all owners equals the single expected value only when one row
        // exists.
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT GROUP_CONCAT(ICO_RC) FROM vlastnik")), ulozene);
        QCOMPARE(tabulka().text(0, QStringLiteral("ICO_RC")), ulozene);
        // -1 means no row is still in editing after the save.
        QCOMPARE(tabulka().upravovanyRiadok(), -1);
    }

    void opustenieRiadkuHoUlozi()
    {
        vlozMajitela(QStringLiteral("00000001"), QStringLiteral("Mráz"));
        vlozMajitela(QStringLiteral("00000002"), QStringLiteral("Kováč"));
        zobrazUdrzbu();
        prejdiNa(0, 4);
        napisDoBunky(QStringLiteral("Mrázová"));
        // Closing the cell only changes the row in the model; the database keeps the old surname
        // until the row is left.
        zatvorBunku();
        QCOMPARE(pocetMajitelov(), 2);
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT Priezvisko FROM vlastnik WHERE ICO_RC='00000001'")),
                 QStringLiteral("Mráz"));
        stlac(NavigatorDat::Dalsi);
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT Priezvisko FROM vlastnik WHERE ICO_RC='00000001'")),
                 QStringLiteral("Mrázová"));
        // Moving to the next row both saves the edited row and advances the current row to 1.
        QCOMPARE(m_okno->DBGridZoznamMajitelov->currentIndex().row(), 1);
    }

    void zrusenieNechaTabulku_data()
    {
        QTest::addColumn<bool>("novy");
        QTest::addColumn<bool>("klavesom");
        QTest::newRow("vloženie, tlačidlo Zrušenie opravy") << true << false;
        QTest::newRow("vloženie, Escape") << true << true;
        QTest::newRow("oprava, tlačidlo Zrušenie opravy") << false << false;
        QTest::newRow("oprava, Escape") << false << true;
    }

    void zrusenieNechaTabulku()
    {
        QFETCH(bool, novy);
        QFETCH(bool, klavesom);
        vlozMajitela(QStringLiteral("00000001"), QStringLiteral("Mráz"));
        zobrazUdrzbu();
        if (novy)
            QTest::keyClick(m_okno->DBGridZoznamMajitelov, Qt::Key_Insert);
        prejdiNa(0, 4);
        napisDoBunky(QStringLiteral("Hrušovský"));
        zatvorBunku();
        // Row 0 is in editing, with unsaved changes.
        QCOMPARE(tabulka().upravovanyRiadok(), 0);
        // Escape outside a cell drops the row's changes; the window stays open.
        if (klavesom)
            QTest::keyClick(m_okno->DBGridZoznamMajitelov, Qt::Key_Escape);
        else
            stlac(NavigatorDat::Zrus);
        QVERIFY(m_okno->isVisible());
        QCOMPARE(tabulka().upravovanyRiadok(), -1);
        QCOMPARE(tabulka().pocet(), 1);
        QCOMPARE(tabulka().text(0, QStringLiteral("Priezvisko")), QStringLiteral("Mráz"));
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT GROUP_CONCAT(Priezvisko) FROM vlastnik")), QStringLiteral("Mráz"));
    }

    void znakyPreziju_data()
    {
        QTest::addColumn<bool>("novy");
        QTest::newRow("vloženie") << true;
        QTest::newRow("oprava") << false;
    }

    void znakyPreziju()
    {
        QFETCH(bool, novy);
        // 0 stands for a new row; its id is read after saving with `MAX(Vlastnik_ID)`.
        const qint64 povodny = novy ? 0 : vlozMajitela(QStringLiteral("00000001"), QStringLiteral("Mráz"));
        // Slovak letters, an apostrophe and a backslash must survive the SQL save and the reload
        // unchanged.
        const QStringList hodnoty = hodnotySoZnakmi(QStringLiteral("Šťáva'\\ľ"));
        zobrazUdrzbu();
        if (novy)
            stlac(NavigatorDat::Vloz);
        napisRiadok(0, hodnoty);
        stlac(NavigatorDat::Uloz);
        QCOMPARE(texty(), QStringList());
        const qint64 id = novy ? jednaHodnota(dm(), QStringLiteral("SELECT MAX(Vlastnik_ID) FROM vlastnik")).toLongLong()
                               : povodny;
        QCOMPARE(riadokDatabazy(id), hodnoty);
        // Reloading from the database must show the same values, so the model was not showing only
        // what was typed.
        stlac(NavigatorDat::Obnov);
        QCOMPARE(tabulka().pocet(), 1);
        QCOMPARE(riadokTabulky(0), hodnoty);
    }

    void vyber_data()
    {
        QTest::addColumn<int>("akcia");
        QTest::addColumn<QString>("ico");
        QTest::newRow("tlačidlo Výber majiteľa") << int(Tlacidlo) << "00000002";
        QTest::newRow("dvojklik na riadok") << int(Dvojklik) << "00000002";
        QTest::newRow("Enter v mriežke") << int(Enter) << "00000002";
        QTest::newRow("zatvorenie bez výberu") << int(Zatvorenie) << QString();
    }

    void vyber()
    {
        QFETCH(int, akcia);
        QFETCH(QString, ico);
        vlozMajitela(QStringLiteral("00000001"), QStringLiteral("Mráz"));
        vlozMajitela(QStringLiteral("00000002"), QStringLiteral("Kováč"));
        // A choice of an earlier opening is not returned again.
        m_okno->VybranyMajitel = QStringLiteral("00000001");
        bool rezimVyberu = false;
        const std::optional<QString> vybrany = vyber([&] {
            // The picking mode shows and enables the select button and hides and disables the
            // navigator.
            rezimVyberu = !m_okno->BitBtnVyber->isHidden() && m_okno->BitBtnVyber->isEnabled()
                && m_okno->DBNavigatorMajitelia->isHidden() && !m_okno->DBNavigatorMajitelia->isEnabled();
            // Row 1 is the second owner inserted; its expected ICO is "00000002".
            prejdiNa(1, 3);
            MriezkaMajitelov *mriezka = m_okno->DBGridZoznamMajitelov;
            switch (akcia) {
            case Tlacidlo: QTest::mouseClick(m_okno->BitBtnVyber, Qt::LeftButton); break;
            case Dvojklik: dvojklik(mriezka, mriezka->currentIndex()); break;
            case Enter: QTest::keyClick(mriezka, Qt::Key_Return); break;
            case Zatvorenie: m_okno->reject(); break;
            }
        });
        QVERIFY(rezimVyberu);
        QCOMPARE(vybrany.has_value(), !ico.isEmpty());
        if (vybrany)
            QCOMPARE(*vybrany, ico);
    }

    void dvojklikVUdrzbeZatvoriOkno()
    {
        vlozMajitela(QStringLiteral("00000001"), QStringLiteral("Mráz"));
        zobrazUdrzbu();
        // The keeping mode is the reverse of the picking mode: select button hidden, navigator
        // shown.
        QVERIFY(m_okno->BitBtnVyber->isHidden() && !m_okno->DBNavigatorMajitelia->isHidden());
        dvojklik(m_okno->DBGridZoznamMajitelov, tabulka().index(0, 1));
        QVERIFY(!m_okno->isVisible());
        // A double click in the keeping mode also stores the owner's ICO in `VybranyMajitel`, and
        // closes the window.
        QCOMPARE(m_okno->VybranyMajitel, QStringLiteral("00000001"));
    }

    void vymazanie_data()
    {
        QTest::addColumn<int>("zvierat");
        QTest::addColumn<int>("pohybov");
        QTest::addColumn<bool>("potvrdene");
        QTest::addColumn<QString>("odmietnutie");
        // The confirmation question always comes first; a refusal message follows only when
        // animals or movements refer to the owner.
        QTest::newRow("nepoužitý majiteľ") << 0 << 0 << true << QString();
        QTest::newRow("otázka zodpovedaná Nie") << 0 << 0 << false << QString();
        QTest::newRow("zvieratá v registri")
            << 2 << 0 << true
            << "Majiteľa nemôžem vymazať, odkazujú naň zvieratá alebo pohyby.\nPočet zvierat: 2\nPočet pohybov: 0";
        QTest::newRow("len pohyby")
            << 0 << 3 << true
            << "Majiteľa nemôžem vymazať, odkazujú naň zvieratá alebo pohyby.\nPočet zvierat: 0\nPočet pohybov: 3";
    }

    void vymazanie()
    {
        QFETCH(int, zvierat);
        QFETCH(int, pohybov);
        QFETCH(bool, potvrdene);
        QFETCH(QString, odmietnutie);
        const qint64 inyMajitel = vlozMajitela(QStringLiteral("00000001"), QStringLiteral("Mráz"));
        const qint64 majitel = vlozMajitela(QStringLiteral("00000002"), QStringLiteral("Kováč"));
        // Animals and movements of another owner do not count.
        for (int i = 1; i <= 3; ++i) {
            dm().vykonaj(QStringLiteral("INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCCEHZ) VALUES (3, %1, 'SK', '%2')")
                             .arg(i <= zvierat ? majitel : inyMajitel)
                             .arg(i, 12, 10, QLatin1Char('0')));
            dm().vykonaj(QStringLiteral("INSERT INTO pohyby (Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCCEHZ) VALUES (3, %1, 10, 'SK', '%2')")
                             .arg(i <= pohybov ? majitel : inyMajitel)
                             .arg(i, 12, 10, QLatin1Char('0')));
        }
        zobrazUdrzbu();
        // Row 1 is the second owner, the one being deleted.
        prejdiNa(1);
        MessageService::pridajOdpoved(potvrdene ? QMessageBox::Yes : QMessageBox::No);
        stlac(NavigatorDat::Vymaz);

        QStringList ocakavane{QStringLiteral("Vymazať záznam?")};
        if (!odmietnutie.isEmpty())
            ocakavane << odmietnutie;
        QCOMPARE(texty(), ocakavane);
        // The owner is deleted only if the question is answered Yes and nothing refers to it.
        const bool vymazany = potvrdene && odmietnutie.isEmpty();
        QCOMPARE(pocetMajitelov(), vymazany ? 1 : 2);
        QCOMPARE(tabulka().pocet(), vymazany ? 1 : 2);
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM vlastnik WHERE Vlastnik_ID=%1").arg(majitel)),
                 vymazany ? QStringLiteral("0") : QStringLiteral("1"));
    }

    void chybaDatabazy_data()
    {
        QTest::addColumn<QString>("udalost");
        QTest::addColumn<QString>("spustac");
        QTest::newRow("vloženie") << "INSERT" << "vlastnik_vloz";
        QTest::newRow("oprava, opustenie riadku") << "UPDATE" << "vlastnik_uprav";
        QTest::newRow("vymazanie") << "DELETE" << "vlastnik_vymaz";
    }

    void chybaDatabazy()
    {
        QFETCH(QString, udalost);
        QFETCH(QString, spustac);
        vlozMajitela(QStringLiteral("00000001"), QStringLiteral("Mráz"));
        vlozMajitela(QStringLiteral("00000002"), QStringLiteral("Kováč"));
        const QString povodne = jednaHodnota(dm(), QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', ICO_RC, Priezvisko)) FROM vlastnik"));
        // The trigger rejects the chosen statement on `vlastnik` with `SQLSTATE` '45000' and its
        // own message text, which the error report must contain.
        dm().vykonaj(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON vlastnik FOR EACH ROW "
                                    "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'majiteľ je zamknutý'")
                         .arg(spustac, udalost));
        zobrazUdrzbu();
        if (udalost == QLatin1String("DELETE")) {
            MessageService::pridajOdpoved(QMessageBox::Yes);
            stlac(NavigatorDat::Vymaz);
        } else {
            if (udalost == QLatin1String("INSERT"))
                stlac(NavigatorDat::Vloz);
            prejdiNa(0, 4);
            napisDoBunky(QStringLiteral("Hrušovský"));
            // A new row is saved by the save button; an edited row is saved by moving to the next
            // row.
            stlac(udalost == QLatin1String("INSERT") ? NavigatorDat::Uloz : NavigatorDat::Dalsi);
        }
        const Sprava &sprava = MessageService::zobrazene().constLast();
        QVERIFY2(sprava.text.startsWith(QStringLiteral("Chyba: ")) && sprava.text.contains(QStringLiteral("majiteľ je zamknutý")),
                 qPrintable(sprava.text));
        QCOMPARE(sprava.ikona, QMessageBox::Critical);
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', ICO_RC, Priezvisko)) FROM vlastnik")), povodne);
        // A failed save or delete keeps the current row on row 0.
        QCOMPARE(m_okno->DBGridZoznamMajitelov->currentIndex().row(), 0);
        if (udalost == QLatin1String("DELETE")) {
            QCOMPARE(tabulka().pocet(), 2);
            return;
        }
        // The row stays in editing with what was typed, and goes in once the database takes it.
        QCOMPARE(tabulka().upravovanyRiadok(), 0);
        QCOMPARE(tabulka().text(0, QStringLiteral("Priezvisko")), QStringLiteral("Hrušovský"));
        dm().vykonaj(QStringLiteral("DROP TRIGGER %1").arg(spustac));
        stlac(NavigatorDat::Uloz);
        QCOMPARE(tabulka().upravovanyRiadok(), -1);
        QCOMPARE(jednaHodnota(dm(), QStringLiteral("SELECT COUNT(*) FROM vlastnik WHERE Priezvisko='Hrušovský'")),
                 QStringLiteral("1"));
    }

    void priradenieVMenuSledujeMajitelov()
    {
        Okna okna(dm());
        QAction *priradenie = okna.hlavny->akcia(QStringLiteral("&Priradenie majiteľa zvieratám"));
        okna.hlavny->show();
        QCoreApplication::processEvents();
        // With no owners when the window is shown, the assignment action is disabled.
        QVERIFY(!priradenie->isEnabled());

        // An owner entered in the owners window, opened from the menu in the keeping mode.
        bool rezimUdrzby = false;
        // Runs inside the owners window's modal loop once the menu action opens it. It records the
        // mode and inserts a row with the surname set straight in the model at column 4.
        QTimer::singleShot(0, okna.majitelia.get(), [&] {
            TFormMajitelia &majitelia = *okna.majitelia;
            rezimUdrzby = majitelia.BitBtnVyber->isHidden() && !majitelia.BitBtnVyber->isEnabled()
                && !majitelia.DBNavigatorMajitelia->isHidden() && majitelia.DBNavigatorMajitelia->isEnabled();
            QTest::mouseClick(majitelia.DBNavigatorMajitelia->tlacidlo(NavigatorDat::Vloz), Qt::LeftButton);
            majitelia.ADOQueryVlastnik()->setData(majitelia.ADOQueryVlastnik()->index(0, 4), QStringLiteral("Mráz"));
            majitelia.reject();
        });
        okna.hlavny->akcia(QStringLiteral("M&ajitelia"))->trigger();
        QVERIFY(rezimUdrzby);
        // Closing with `reject()` still stores the pending new row, so one owner exists
        // afterwards.
        QCOMPARE(pocetMajitelov(), 1);
        // The action becomes enabled once the owners window closes with an owner in the table.
        QVERIFY(priradenie->isEnabled());

        // The last owner deleted.
        QTimer::singleShot(0, okna.majitelia.get(), [&] {
            MessageService::pridajOdpoved(QMessageBox::Yes);
            QTest::mouseClick(okna.majitelia->DBNavigatorMajitelia->tlacidlo(NavigatorDat::Vymaz), Qt::LeftButton);
            okna.majitelia->reject();
        });
        okna.hlavny->akcia(QStringLiteral("M&ajitelia"))->trigger();
        QCOMPARE(pocetMajitelov(), 0);
        QVERIFY(!priradenie->isEnabled());

        // Owners present when the main window is shown.
        vlozMajitela(QStringLiteral("00000001"), QStringLiteral("Mráz"));
        Okna druhe(dm());
        QAction *druhePriradenie = druhe.hlavny->akcia(QStringLiteral("&Priradenie majiteľa zvieratám"));
        // A new main window starts with the action disabled, even though an owner exists.
        QVERIFY(!druhePriradenie->isEnabled());
        druhe.hlavny->show();
        QCoreApplication::processEvents();
        // Showing the main window updates the action from the owners now in the database.
        QVERIFY(druhePriradenie->isEnabled());
    }
};

QTEST_MAIN(TestMajitelia)
#include "tst_majitelia.moc"
