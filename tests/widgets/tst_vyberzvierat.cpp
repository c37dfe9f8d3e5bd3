// The animal selection driven offscreen by its controls, over offers read from the real database.
#include "core/MessageService.h"
#include "support/Spravy.h"
#include "support/TestDatabaza.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/PoleDatumu.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/VyberZvierat.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// The farm every window in these tests works on; the owner offer and nastavFarmu both use it.
constexpr int NasaFarma = 1;
// A second farm whose animals and movements must stay out of our farm's offers and filters.
constexpr int InaFarma = 2;

// The owner window's offer: the farm's animals without an owner, or only those in pohybypom.
const QString PonukaMajitela = QStringLiteral(
    "SELECT r.ZVStat, r.JCCEHZ, r.DatNar\nFROM RegZv r \nWHERE (r.Farma_ID =  :pFarmaId)  AND (r.Vlastnik_id=0)  "
    "AND ((:pVsetky) \n OR concat(r.ZvStat,r.JCCEHZ) IN (SELECT concat(p.ZvStat,p.JCCEHZ) FROM PohybyPom p))\n");

// Inserts one movement row for an SK animal on the given farm with event udalId on datum; zFarmy
// fills POCisFarmy and is an empty string when not given.
void pridajPohyb(TDataModuleHlavny &dm, int farmaId, int udalId, const QString &cislo, const QDate &datum,
                 const QString &zFarmy = {})
{
    // The state is fixed to 'SK', so only SK animals can get movements through this helper.
    SqlPrikaz prikaz(QStringLiteral("INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCCEHZ, DatUdal, POCisFarmy) "
                                    "VALUES (:f, :u, 'SK', :c, :d, :z)"));
    prikaz.nastav(QStringLiteral("f"), farmaId);
    prikaz.nastav(QStringLiteral("u"), udalId);
    prikaz.nastav(QStringLiteral("c"), cislo);
    prikaz.nastav(QStringLiteral("d"), datum);
    prikaz.nastav(QStringLiteral("z"), zFarmy);
    dm.vykonaj(prikaz);
}

// Sets the birth date of the SK animal with this number; the CZ animal with the same number keeps
// its own.
void nastavNarodenie(TDataModuleHlavny &dm, const QString &cislo, const QDate &datum)
{
    SqlPrikaz prikaz(QStringLiteral("UPDATE RegZv SET DatNar = :d WHERE ZVStat = 'SK' AND JCCEHZ = :c"));
    prikaz.nastav(QStringLiteral("d"), datum);
    prikaz.nastav(QStringLiteral("c"), cislo);
    dm.vykonaj(prikaz);
}

// A real double click is a click and then the double click (a widget's test double click alone
// has no press before it).
void klikni(QWidget *plocha, const QPoint &kde, bool dvakrat)
{
    // The press and release come first, so a double click sees the whole sequence a user makes.
    QTest::mouseClick(plocha, Qt::LeftButton, {}, kde);
    if (dvakrat)
        QTest::mouseDClick(plocha, Qt::LeftButton, {}, kde);
}

// An owning window: the selection and the offer it opens, reopened when the arrival filter changes.
struct Okno
{
    QDialog dialog;
    TVyberZvierat *vyber;
    QDate datumAkcie;  // DateTimePicker2 of the owning window

    // The selection is a child of dialog, so it is deleted together with the Okno.
    Okno(TDataModuleHlavny &dm, TVyberZvierat::Okno druh) : vyber(new TVyberZvierat(dm, druh, &dialog))
    {
        (new QVBoxLayout(&dialog))->addWidget(vyber);
        dialog.resize(1100, 700);
        // The farm is set before any offer opens, since the owner offer is bound to the same
        // NasaFarma.
        vyber->nastavFarmu(NasaFarma);
        // The lambda captures this, so an Okno must stay at one address while shown; oknoMajitela
        // keeps it in a unique_ptr. Turning the filter on reopens the offer with pVsetky false, so
        // only animals listed in PohybyPom remain; turning it off reopens all of them.
        QObject::connect(vyber, &TVyberZvierat::filterPrisunuZmeneny, &dialog,
                         [this](bool zapnuty, const QDate &datum) {
                             otvorPonukuMajitela(!zapnuty);
                             datumAkcie = datum;
                         });
    }

    // Binds both parameters of PonukaMajitela; with vsetky true and the register from pripravFarmu
    // this yields the five ownerless animals of NasaFarma.
    void otvorPonukuMajitela(bool vsetky)
    {
        SqlPrikaz prikaz(PonukaMajitela);
        prikaz.nastav(QStringLiteral("pFarmaId"), NasaFarma);
        prikaz.nastav(QStringLiteral("pVsetky"), vsetky);
        vyber->otvorPonuku(prikaz);
    }

    // The owner window's offer with the arrival filter on and no arrivals.
    void otvorPrazdnuPonuku(TDataModuleHlavny &dm)
    {
        // With PohybyPom empty and pVsetky false, the IN clause matches nothing, so the offer has
        // no rows.
        dm.vykonaj(QStringLiteral("TRUNCATE TABLE PohybyPom"));
        otvorPonukuMajitela(false);
    }

    void otvorPonukuOdsunu(TDataModuleHlavny &dm)
    {
        // VytvorPohybyMax is called for the same farm right before the offer is opened; tests add
        // their movements with pridajPohyb before calling this.
        dm.VytvorPohybyMax(NasaFarma);
        SqlPrikaz prikaz(TDataModuleHlavny::ADOQueryZvierataSql);
        prikaz.nastav(QStringLiteral("FarmaId"), NasaFarma);
        vyber->otvorPonuku(prikaz);
    }

    bool zobraz()
    {
        dialog.show();
        // Waits for an active window, not only an exposed one, because tests check
        // QApplication::focusWidget and send keys that need focus.
        dialog.activateWindow();
        return QTest::qWaitForWindowActive(&dialog);
    }

    // Looks up a child by object name; a missing control stops the whole run with qFatal instead
    // of a null pointer failing later.
    template<typename T>
    T *ovladac(const char *meno) const
    {
        T *najdeny = dialog.findChild<T *>(QLatin1String(meno));
        if (!najdeny)
            qFatal("No control %s", meno);
        return najdeny;
    }

    QLineEdit *pole(const char *meno) const { return ovladac<QLineEdit>(meno); }
    void stlac(const char *meno) const { QTest::mouseClick(ovladac<QPushButton>(meno), Qt::LeftButton); }
    MriezkaDotazu *grid() const { return vyber->gridPonuky(); }
    // Row of the grid's current index, or -1 when there is none.
    int aktualnyRiadok() const { return grid()->currentIndex().row(); }
    // Builds "state number", e.g. "SK 000000000123", the same form ZoznamVybranych returns, so
    // expected lists can be built from offer rows.
    QString polozkaPonuky(int riadok) const
    {
        const RiadkyDotazu *ponuka = vyber->PonukaZvierat();
        return ponuka->hodnota(riadok, QStringLiteral("ZVStat")).toString() + u' '
            + ponuka->hodnota(riadok, QStringLiteral("JCCEHZ")).toString();
    }

    // Clicks the centre of the row's first cell in viewport coordinates; the row must be visible
    // for visualRect to give a point inside it.
    void klikniRiadok(int riadok, bool dvakrat) const
    {
        klikni(grid()->viewport(), grid()->visualRect(grid()->model()->index(riadok, 0)).center(), dvakrat);
    }

    void klikniPolozku(const char *zoznam, int index, bool dvakrat) const
    {
        auto *list = ovladac<QListWidget>(zoznam);
        klikni(list->viewport(), list->visualItemRect(list->item(index)).center(), dvakrat);
    }

    // Item texts in the list widget's display order.
    QStringList polozkyZoznamu(const char *zoznam) const
    {
        QStringList polozky;
        const auto *list = ovladac<QListWidget>(zoznam);
        for (int i = 0; i < list->count(); ++i)
            polozky << list->item(i)->text();
        return polozky;
    }
};

// The user tabs into a field and types over it.
void napis(QLineEdit *pole, const QString &text)
{
    // Focus arrives as if by Tab; selectAll and Backspace clear the field, masked ones included,
    // before the new text is typed.
    pole->setFocus(Qt::TabFocusReason);
    pole->selectAll();
    QTest::keyClick(pole, Qt::Key_Backspace);
    QTest::keyClicks(pole, text);
}

// The user leaves the field for the next one.
void opust(QLineEdit *pole)
{
    // Tab moves focus on, which runs the field's own leave check; kontrolaStatu relies on this.
    QTest::keyClick(pole, Qt::Key_Tab);
}

} // namespace

// Tests of TVyberZvierat against the test database; init rebuilds the register before each test,
// so every test starts with the same animals and no messages.
class TestVyberZvierat : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }

    // Five animals without an owner on our farm, one with an owner, one on another farm.
    void pripravFarmu()
    {
        TestDatabaza::vycistiRegister(dm());
        // The CZ animal added next shares a number with SK 000000000123, so searches and ranges
        // must tell states apart.
        for (const char *cislo : {"000000000100", "000000000101", "000000000123", "000000001230"})
            TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QString::fromLatin1(cislo), NasaFarma);
        TestDatabaza::pridajZviera(dm(), QStringLiteral("CZ"), QStringLiteral("000000000123"), NasaFarma);
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000200"), NasaFarma);
        // This animal gets an owner, so the owner offer's Vlastnik_id=0 condition drops it.
        dm().vykonaj(QStringLiteral("UPDATE RegZv SET Vlastnik_ID = 5 WHERE JCCEHZ = '000000000200'"));
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000300"), InaFarma);
    }

    // Opens the owner window with every ownerless animal (five rows), waits until it is active and
    // clears messages raised while opening, so each test reads only its own.
    std::unique_ptr<Okno> oknoMajitela()
    {
        auto okno = std::make_unique<Okno>(dm(), TVyberZvierat::Okno::Majitel);
        okno->otvorPonukuMajitela(true);
        if (!okno->zobraz())
            qFatal("The window did not become active");
        MessageService::vymaz();
        return okno;
    }

private slots:
    void initTestCase()
    {
        // Set once for the run; the tests read the shown message texts back through texty().
        MessageService::nastavSkriptovane(true);
    }

    void init()
    {
        pripravFarmu();
        MessageService::vymaz();
    }

    void ponukaAPocet()
    {
        const auto okno = oknoMajitela();
        // LabelPocet1 counts the offer, LabelPocet2 the chosen list, and the grid starts on row 0.
        QCOMPARE(okno->vyber->PonukaZvierat()->pocet(), 5);
        QCOMPARE(okno->ovladac<QLabel>("LabelPocet1")->text(), QStringLiteral("5"));
        QCOMPARE(okno->ovladac<QLabel>("LabelPocet2")->text(), QStringLiteral("0"));
        QCOMPARE(okno->grid(), okno->ovladac<MriezkaDotazu>("DBGridPonuka"));
        QCOMPARE(okno->aktualnyRiadok(), 0);
    }

    void pridanieAOdobratie_data()
    {
        // Each step is a word and an optional row or item number, e.g. "klik 2" clicks offer row
        // 2.
        QTest::addColumn<QStringList>("kroky");
        QTest::addColumn<QList<int>>("riadky");  // the offer rows chosen, in the list's order
        QTest::addColumn<QStringList>("spravy");

        const QList<int> vsetky{0, 1, 2, 3, 4};
        QTest::newRow("pridaj zviera: aktuálny riadok mriežky") << QStringList{"klik 2", "pridaj"} << QList<int>{2}
                                                                << QStringList();
        QTest::newRow("dvojklik na mriežku pridá") << QStringList{"dvojklik 1"} << QList<int>{1} << QStringList();
        QTest::newRow("to isté druhý raz: správa a nič")
            << QStringList{"klik 1", "pridaj", "pridaj"} << QList<int>{1}
            << QStringList{"Dané zviera je už vybraté."};
        // Row 2 is chosen alone first, then all: the rest follow in offer order and the second
        // "vsetky" adds none.
        QTest::newRow("všetky dvakrát: každé raz, vybraté skôr ostane prvé")
            << QStringList{"klik 2", "pridaj", "vsetky", "vsetky"} << QList<int>{2, 0, 1, 3, 4} << QStringList();
        // Without a marked item in the list, removing leaves all five.
        QTest::newRow("odober bez označenia nič nezmení") << QStringList{"vsetky", "odober"} << vsetky
                                                          << QStringList();
        // Item 1 of the list is offer row 1 here, since "vsetky" filled the list in offer order.
        QTest::newRow("odober označené") << QStringList{"vsetky", "oznac 1", "odober"} << QList<int>{0, 2, 3, 4}
                                         << QStringList();
        QTest::newRow("dvojklik na zoznam odoberie") << QStringList{"vsetky", "dvojklikZoznam 3"}
                                                     << QList<int>{0, 1, 2, 4} << QStringList();
        QTest::newRow("odober všetky") << QStringList{"vsetky", "odoberVsetky"} << QList<int>() << QStringList();
        // The empty offer comes from otvorPrazdnuPonuku; adding from it gives no message, unlike
        // adding a duplicate.
        QTest::newRow("z prázdnej ponuky nič a bez správy") << QStringList{"prazdnaPonuka", "pridaj"} << QList<int>()
                                                            << QStringList();
        QTest::newRow("odobraté sa dá pridať znova")
            << QStringList{"klik 1", "pridaj", "oznac 0", "odober", "pridaj"} << QList<int>{1} << QStringList();
    }

    void pridanieAOdobratie()
    {
        QFETCH(QStringList, kroky);
        QFETCH(QList<int>, riadky);
        const auto okno = oknoMajitela();
        for (const QString &krok : kroky) {
            const QStringList casti = krok.split(u' ');
            // Steps without a number give an empty part, which toInt turns into 0.
            const int cislo = casti.value(1).toInt();
            if (casti.at(0) == QLatin1String("klik"))
                okno->klikniRiadok(cislo, false);
            else if (casti.at(0) == QLatin1String("dvojklik"))
                okno->klikniRiadok(cislo, true);
            else if (casti.at(0) == QLatin1String("pridaj"))
                okno->stlac("ButtonVyberZviera");
            else if (casti.at(0) == QLatin1String("vsetky"))
                okno->stlac("ButtonVyberVsetky");
            else if (casti.at(0) == QLatin1String("oznac"))
                okno->klikniPolozku("ListBoxVybraneZvierata", cislo, false);
            else if (casti.at(0) == QLatin1String("dvojklikZoznam"))
                okno->klikniPolozku("ListBoxVybraneZvierata", cislo, true);
            else if (casti.at(0) == QLatin1String("odober"))
                okno->stlac("ButtonOdoberZviera");
            else if (casti.at(0) == QLatin1String("odoberVsetky"))
                okno->stlac("ButtonOdoberVsetky");
            else if (casti.at(0) == QLatin1String("prazdnaPonuka"))
                okno->otvorPrazdnuPonuku(dm());
            else
                QFAIL(qPrintable(krok));
        }
        // Expected entries are read from the offer rows, so the test follows the offer's order
        // rather than fixed numbers.
        QStringList ocakavane;
        for (int riadok : riadky)
            ocakavane << okno->polozkaPonuky(riadok);
        // The selection's list, the list widget and the count label must all agree.
        QCOMPARE(okno->vyber->ZoznamVybranych(), ocakavane);
        QCOMPARE(okno->polozkyZoznamu("ListBoxVybraneZvierata"), ocakavane);
        QCOMPARE(okno->ovladac<QLabel>("LabelPocet2")->text(), QString::number(ocakavane.size()));
        QTEST(texty(), "spravy");
    }

    void vyprazdnenieZoznamu()
    {
        const auto okno = oknoMajitela();
        okno->stlac("ButtonVyberVsetky");
        // Clearing must empty the list, the widget and the count together.
        okno->vyber->vyprazdniZoznam();
        QVERIFY(okno->vyber->ZoznamVybranych().isEmpty());
        QVERIFY(okno->polozkyZoznamu("ListBoxVybraneZvierata").isEmpty());
        QCOMPARE(okno->ovladac<QLabel>("LabelPocet2")->text(), QStringLiteral("0"));
        // The offer reopened keeps the chosen list.
        okno->stlac("ButtonVyberVsetky");
        // With pVsetky true the reopened offer has the same five rows.
        okno->otvorPonukuMajitela(true);
        QCOMPARE(okno->vyber->ZoznamVybranych().size(), 5);
    }

    // Each bulk button is pressed once from the same set-up, in which every button alone selects
    // the same four SK animals.
    void prechodPonukouNechaAktualnyRiadok_data()
    {
        QTest::addColumn<QString>("tlacidlo");
        QTest::newRow("Celá farma") << "ButtonVyberCelaFarma";
        QTest::newRow("Čiselná rada") << "ButtonVyberCisRada";
        QTest::newRow("Ročník narodenia") << "ButtonVyberRocnik";
        QTest::newRow("Dátum prísunu") << "ButtonDatumPrisunu";
    }

    void prechodPonukouNechaAktualnyRiadok()
    {
        QFETCH(QString, tlacidlo);
        const QDate dnes = QDate::currentDate();
        for (const char *cislo : {"000000000100", "000000000101", "000000000123", "000000001230"}) {
            // All four SK animals get a movement three days back and a birth date last year, so
            // the arrival-date and year buttons both reach each of them; the CZ animal gets
            // neither.
            pridajPohyb(dm(), NasaFarma, 18, QString::fromLatin1(cislo), dnes.addDays(-3));
            nastavNarodenie(dm(), QString::fromLatin1(cislo), QDate(dnes.year() - 1, 4, 1));
        }
        Okno okno(dm(), TVyberZvierat::Okno::Odsun);
        okno.otvorPonukuOdsunu(dm());
        // The arrival range is set from today before the window shows; the "Dátum prísunu" row
        // expects it to take in the movement three days back.
        okno.vyber->vychodzieDatumyPrisunu(dnes);
        QVERIFY(okno.zobraz());
        // setText puts values straight into the range and year fields, without the typing path
        // napis uses.
        okno.pole("MaskEditCisloMin")->setText(QStringLiteral("1"));
        okno.pole("MaskEditCisloMax")->setText(QStringLiteral("999999"));
        okno.pole("MaskEditRocnik")->setText(QString::number(dnes.year() - 1));
        // Row 2 is made current first, so the test can tell that a bulk selection leaves the
        // current row in place.
        okno.klikniRiadok(2, false);

        okno.stlac(qPrintable(tlacidlo));
        QCOMPARE(okno.vyber->ZoznamVybranych().size(), 4);
        QCOMPARE(okno.aktualnyRiadok(), 2);
        QVERIFY(texty().isEmpty());
    }

    void vyhladanie_data()
    {
        QTest::addColumn<QString>("stat");
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<QString>("najdene");  // the animal the grid moves to; empty: not found
        QTest::addColumn<QString>("statPotom");
        QTest::addColumn<QString>("cisloPotom");

        // "123" is padded to twelve digits; an empty state is filled with SK; "CZ" must find the
        // CZ animal rather than the SK one with the same number; SK 300 is on InaFarma, outside
        // the offer.
        QTest::newRow("123 ako začiatok doplneného čísla") << "SK" << "123" << "SK 000000000123" << "SK"
                                                           << "000000000123";
        QTest::newRow("prázdny štát je SK") << "" << "1230" << "SK 000000001230" << "SK" << "000000001230";
        QTest::newRow("iný štát") << "CZ" << "123" << "CZ 000000000123" << "CZ" << "000000000123";
        QTest::newRow("nenájdené: mriežka ostane") << "SK" << "300" << "" << "SK" << "000000000300";
    }

    void vyhladanie()
    {
        QFETCH(QString, stat);
        QFETCH(QString, cislo);
        QFETCH(QString, najdene);
        const auto okno = oknoMajitela();
        // Row 1 is made current first, so a failed search can be seen leaving it there.
        okno->klikniRiadok(1, false);
        napis(okno->pole("MaskEditZvieraStat"), stat);
        napis(okno->pole("MaskEditZvieraCislo"), cislo);
        okno->stlac("ButtonVyhladaj");

        // Both fields are rewritten after the search, number padded and state filled, whether the
        // animal is found or not.
        QTEST(okno->pole("MaskEditZvieraStat")->text(), "statPotom");
        QTEST(okno->pole("MaskEditZvieraCislo")->text(), "cisloPotom");
        if (najdene.isEmpty()) {
            QCOMPARE(okno->aktualnyRiadok(), 1);
            QCOMPARE(texty(), QStringList{"Nenašiel som zviera so zadaným číslom."});
        } else {
            QCOMPARE(okno->polozkaPonuky(okno->aktualnyRiadok()), najdene);
            QVERIFY(texty().isEmpty());
        }
        // Searching only moves the grid; it never adds to the chosen list.
        QVERIFY(okno->vyber->ZoznamVybranych().isEmpty());
    }

    void ciselnaRada()
    {
        const auto okno = oknoMajitela();
        // Lowercase "sk" is turned into "SK", and both bounds are padded to twelve digits before
        // selecting.
        napis(okno->pole("EditStat"), QStringLiteral("sk"));
        napis(okno->pole("MaskEditCisloMin"), QStringLiteral("101"));
        napis(okno->pole("MaskEditCisloMax"), QStringLiteral("1230"));
        okno->stlac("ButtonVyberCisRada");
        QCOMPARE(okno->pole("EditStat")->text(), QStringLiteral("SK"));
        QCOMPARE(okno->pole("MaskEditCisloMin")->text(), QStringLiteral("000000000101"));
        QCOMPARE(okno->pole("MaskEditCisloMax")->text(), QStringLiteral("000000001230"));
        QStringList vybrane = okno->vyber->ZoznamVybranych();
        vybrane.sort();
        // Both bounds are included: SK 101, 123 and 1230; SK 100 lies below, and CZ 000000000123
        // is left out by the state. Sorted because this test does not check the order.
        QCOMPARE(vybrane, QStringList({"SK 000000000101", "SK 000000000123", "SK 000000001230"}));
        QCOMPARE(okno->ovladac<QLabel>("LabelPocet2")->text(), QStringLiteral("3"));

        // An empty "do" stops the range in its field.
        okno->pole("MaskEditCisloMax")->clear();
        napis(okno->pole("MaskEditCisloMin"), QStringLiteral("100"));
        okno->stlac("ButtonVyberCisRada");
        QCOMPARE(texty(), QStringList{"Nie je správne zadané číslo do."});
        QCOMPARE(QApplication::focusWidget(), okno->pole("MaskEditCisloMax"));
        // The three chosen earlier stay; the failed range adds nothing.
        QCOMPARE(okno->vyber->ZoznamVybranych().size(), 3);
    }

    void kontrolaStatu_data()
    {
        QTest::addColumn<QString>("stat");
        QTest::addColumn<QString>("potom");
        QTest::addColumn<bool>("prijaty");

        // A known code typed in lowercase comes back uppercased, empty is accepted, and an unknown
        // code is uppercased too but rejected.
        QTest::newRow("známy štát malými písmenami") << "cz" << "CZ" << true;
        QTest::newRow("prázdny") << "" << "" << true;
        QTest::newRow("neznámy štát") << "qq" << "QQ" << false;
    }

    void kontrolaStatu()
    {
        QFETCH(QString, stat);
        QFETCH(bool, prijaty);
        const auto okno = oknoMajitela();
        QLineEdit *editStat = okno->pole("EditStat");
        napis(editStat, stat);
        opust(editStat);
        QTEST(editStat->text(), "potom");
        QCOMPARE(texty(), prijaty ? QStringList() : QStringList{"Nenašiel som štát so zadanou skratkou"});
        // Focus stays in EditStat exactly when the code is rejected.
        QCOMPARE(QApplication::focusWidget() == editStat, !prijaty);
    }

    void enterPosunieFokus_data()
    {
        QTest::addColumn<QString>("pole");
        // Each editable field of the selection; DateTimePicker1 is also reached as a QLineEdit by
        // its name.
        for (const char *pole : {"EditStat", "MaskEditCisloMin", "MaskEditCisloMax", "MaskEditZvieraStat",
                                 "MaskEditZvieraCislo", "DateTimePicker1", "MaskEditFarma"})
            QTest::newRow(pole) << pole;
    }

    void enterPosunieFokus()
    {
        QFETCH(QString, pole);
        const auto okno = oknoMajitela();
        auto *editor = okno->pole(qPrintable(pole));
        editor->setFocus(Qt::TabFocusReason);
        QTest::keyClick(editor, Qt::Key_Return);
        // Return must move focus to another control of the same dialog, not out of the window.
        QVERIFY(QApplication::focusWidget() != editor);
        QVERIFY(okno->dialog.isAncestorOf(QApplication::focusWidget()));
    }

    void klikDoPrazdnejMasky_data()
    {
        QTest::addColumn<QString>("pole");
        for (const char *pole : {"MaskEditCisloMin", "MaskEditCisloMax", "MaskEditZvieraStat", "MaskEditZvieraCislo",
                                 "MaskEditFarma"})
            QTest::newRow(pole) << pole;
    }

    void klikDoPrazdnejMasky()
    {
        QFETCH(QString, pole);
        const auto okno = oknoMajitela();
        auto *editor = okno->pole(qPrintable(pole));
        // Clicks 4 pixels from the right edge, halfway down, into a field still empty after
        // opening.
        QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(editor->width() - 4, editor->height() / 2));
        // The caret goes to the first position of the empty mask, not to where the mouse was.
        QCOMPARE(editor->cursorPosition(), 0);
    }

    void filterPrisunu()
    {
        // Only the first two movements match the day, the farm of origin, the event and our farm;
        // each of the others differs in one of these, as marked.
        const QDate den(2026, 3, 10);
        const QString farma = QStringLiteral("A12345");
        pridajPohyb(dm(), NasaFarma, 18, QStringLiteral("000000000100"), den, farma);
        pridajPohyb(dm(), NasaFarma, 18, QStringLiteral("000000000123"), den, farma);
        pridajPohyb(dm(), NasaFarma, 18, QStringLiteral("000000000101"), den.addDays(1), farma);  // another day
        pridajPohyb(dm(), NasaFarma, 18, QStringLiteral("000000001230"), den, QStringLiteral("B00001"));  // farm
        pridajPohyb(dm(), InaFarma, 18, QStringLiteral("000000000101"), den, farma);  // arrived elsewhere
        pridajPohyb(dm(), NasaFarma, 1, QStringLiteral("000000001230"), den, farma);  // another event
        const auto okno = oknoMajitela();
        // One animal is chosen before the filter is used, so the test can check that the chosen
        // list survives both reopenings.
        okno->stlac("ButtonVyberZviera");
        const QStringList vybrane = okno->vyber->ZoznamVybranych();

        // Date and farm are set before the click; the filtered offer below is expected to match
        // this day and this farm.
        okno->vyber->DateTimePicker1->nastavDatum(den);
        napis(okno->pole("MaskEditFarma"), farma);
        auto *filter = okno->ovladac<QCheckBox>("CheckBoxFilter");
        QCOMPARE(filter->text(), QStringLiteral("Vypnutý filter"));
        QTest::mouseClick(filter, Qt::LeftButton);

        QVERIFY(okno->vyber->filterPrisunuZapnuty());
        QCOMPARE(filter->text(), QStringLiteral("Zapnutý filter"));
        QStringList ponuka;
        for (int riadok = 0; riadok < okno->vyber->PonukaZvierat()->pocet(); ++riadok)
            ponuka << okno->polozkaPonuky(riadok);
        ponuka.sort();
        // Sorted because only the set of rows is checked: SK 100 and SK 123.
        QCOMPARE(ponuka, QStringList({"SK 000000000100", "SK 000000000123"}));
        QCOMPARE(okno->ovladac<QLabel>("LabelPocet1")->text(), QStringLiteral("2"));
        // The date sent with filterPrisunuZmeneny on turning on is the filter day, stored by the
        // lambda in Okno.
        QCOMPARE(okno->datumAkcie, den);
        QCOMPARE(okno->vyber->ZoznamVybranych(), vybrane);

        QTest::mouseClick(filter, Qt::LeftButton);
        QCOMPARE(filter->text(), QStringLiteral("Vypnutý filter"));
        // Turning the filter off reopens all five ownerless animals.
        QCOMPARE(okno->ovladac<QLabel>("LabelPocet1")->text(), QStringLiteral("5"));
        // Turning the filter off sends today's date.
        QCOMPARE(okno->datumAkcie, QDate::currentDate());
        QVERIFY(texty().isEmpty());
    }

    void automatickaRada_data()
    {
        QTest::addColumn<bool>("automaticky");
        QTest::addColumn<QStringList>("vybrane");
        QTest::addColumn<QStringList>("spravy");

        // With automatic arrival, numbers in 299..301 are chosen as typed, not from the offer; SK
        // 300 belongs to InaFarma and is refused with a message. Without it only the offer counts,
        // and the offer has no animal in that range.
        QTest::newRow("automatický prísun: čísla samotné, okrem čísla na inej farme")
            << true << QStringList{"SK 000000000299", "SK 000000000301"}
            << QStringList{"Dané zviera SK000000000300 je na inej licenčnej(vašej) farme. Nemôžem ho odsunuť!"};
        QTest::newRow("bez automatického prísunu: len ponuka") << false << QStringList() << QStringList();
    }

    void automatickaRada()
    {
        QFETCH(bool, automaticky);
        QFETCH(QStringList, vybrane);
        Okno okno(dm(), TVyberZvierat::Okno::Odsun);
        okno.otvorPonukuOdsunu(dm());
        QVERIFY(okno.zobraz());
        // Set before the range is typed and the button pressed.
        okno.vyber->nastavAutomatickyPrisun(automaticky);
        napis(okno.pole("MaskEditCisloMin"), QStringLiteral("299"));
        napis(okno.pole("MaskEditCisloMax"), QStringLiteral("301"));
        // Clears messages from opening and typing, so only the range's messages are compared.
        MessageService::vymaz();
        okno.stlac("ButtonVyberCisRada");
        QCOMPARE(okno.vyber->ZoznamVybranych(), vybrane);
        // Chosen list, automatic-arrival list, ListBoxVyber and LabelPocetZvierat must all agree.
        QCOMPARE(okno.vyber->ZoznamAutoPrisun(), vybrane);
        QCOMPARE(okno.polozkyZoznamu("ListBoxVyber"), vybrane);
        QCOMPARE(okno.ovladac<QLabel>("LabelPocetZvierat")->text(), QString::number(vybrane.size()));
        QTEST(texty(), "spravy");

        // Removing from the chosen list keeps the automatic-arrival list.
        okno.stlac("ButtonOdoberVsetky");
        QCOMPARE(okno.vyber->ZoznamAutoPrisun(), vybrane);
    }

    void pridanieOknomPodlaStlpca()
    {
        // Two animals get production kind 'M'; the offer query below has no farm filter, so it
        // lists the whole register ordered by number.
        dm().vykonaj(QStringLiteral("UPDATE RegZv SET DruhProd = 'M' WHERE JCCEHZ IN ('000000000101', '000000001230')"));
        Okno okno(dm(), TVyberZvierat::Okno::DruhProd);
        okno.vyber->otvorPonuku(
            SqlPrikaz(QStringLiteral("SELECT r.ZvStat, r.JCCEHZ, r.DatNar, r.druhprod FROM RegZv r ORDER BY r.JCCEHZ")));
        QVERIFY(okno.zobraz());
        // Row 0 is chosen by hand first; if it were also 'M', removeDuplicates would keep it once
        // in the expected list.
        okno.klikniRiadok(0, false);
        okno.stlac("ButtonVyberZviera");
        // Adds every offer row whose DruhProd equals druh, passing that row test as the predicate
        // to pridajRiadkyPonuky.
        const auto vyber = [&okno](const char *druh) {
            okno.vyber->pridajRiadkyPonuky([&okno, druh](int riadok) {
                return okno.vyber->PonukaZvierat()->hodnota(riadok, QStringLiteral("DruhProd")).toString()
                    == QLatin1String(druh);
            });
        };
        vyber("M");
        // The second pass must add no duplicates.
        vyber("M");
        QStringList ocakavane{okno.polozkaPonuky(0), "SK 000000000101", "SK 000000001230"};
        ocakavane.removeDuplicates();
        QCOMPARE(okno.vyber->ZoznamVybranych(), ocakavane);
        QCOMPARE(okno.polozkyZoznamu("ListBoxVybraneZvierata"), ocakavane);
        QCOMPARE(okno.ovladac<QLabel>("LabelPocet2")->text(), QString::number(ocakavane.size()));
        // Adding by predicate leaves the grid's current row where it was.
        QCOMPARE(okno.aktualnyRiadok(), 0);
    }

    void rocnikADatumPrisunu_data()
    {
        QTest::addColumn<QString>("tlacidlo");
        QTest::addColumn<QString>("rocnik");
        QTest::addColumn<QString>("rocnikPotom");
        QTest::addColumn<QStringList>("vybrane");
        QTest::addColumn<QStringList>("spravy");

        const QDate dnes = QDate::currentDate();
        const QString predRokom = QString::number(dnes.year() - 1);
        // A two-digit year is expanded to last year's four digits; with the births set in
        // rocnikADatumPrisunu, SK 100 (1 January) and SK 123 (31 December) fall in it, while SK
        // 101, born the year before, does not.
        QTest::newRow("ročník dvojciferne") << "ButtonVyberRocnik" << predRokom.right(2) << predRokom
                                            << QStringList{"SK 000000000100", "SK 000000000123"} << QStringList();
        // "98" becomes 1998, more than twenty years back, so it is rejected with a message and
        // nothing is chosen.
        QTest::newRow("98 je 1998, viac ako 20 rokov dozadu")
            << "ButtonVyberRocnik" << "98" << "1998" << QStringList()
            << QStringList{"Zadaný ročník narodenia je nesprávny "};
        // Date button with the year field empty: SK 100 on day -365, SK 101 today and SK 123 at
        // -30 are inside, while SK 1230 at -366 is out.
        QTest::newRow("dátum prísunu: oba krajné dni")
            << "ButtonDatumPrisunu" << "" << ""
            << QStringList{"SK 000000000100", "SK 000000000101", "SK 000000000123"} << QStringList();
    }

    void rocnikADatumPrisunu()
    {
        QFETCH(QString, tlacidlo);
        QFETCH(QString, rocnik);
        QFETCH(QStringList, vybrane);
        const QDate dnes = QDate::currentDate();
        const int predRokom = dnes.year() - 1;
        // Latest movements: a year back (the first day), today (the last day), and before the range.
        pridajPohyb(dm(), NasaFarma, 18, QStringLiteral("000000000100"), dnes.addDays(-365));
        // SK 101 has an arrival before the range and, under another event, its newest movement
        // today; the date row expects it chosen.
        pridajPohyb(dm(), NasaFarma, 18, QStringLiteral("000000000101"), dnes.addDays(-400));
        pridajPohyb(dm(), NasaFarma, 10, QStringLiteral("000000000101"), dnes);
        pridajPohyb(dm(), NasaFarma, 18, QStringLiteral("000000000123"), dnes.addDays(-30));
        pridajPohyb(dm(), NasaFarma, 18, QStringLiteral("000000001230"), dnes.addDays(-366));
        nastavNarodenie(dm(), QStringLiteral("000000000100"), QDate(predRokom, 1, 1));
        nastavNarodenie(dm(), QStringLiteral("000000000123"), QDate(predRokom, 12, 31));
        nastavNarodenie(dm(), QStringLiteral("000000000101"), QDate(predRokom - 1, 12, 31));
        Okno okno(dm(), TVyberZvierat::Okno::Odsun);
        okno.otvorPonukuOdsunu(dm());
        // The arrival range is derived from today before showing; the data rows expect it to run
        // from day -365 to today.
        okno.vyber->vychodzieDatumyPrisunu(dnes);
        QVERIFY(okno.zobraz());
        napis(okno.pole("MaskEditRocnik"), rocnik);
        // Clears messages raised while typing the year, so only the button's messages are
        // compared.
        MessageService::vymaz();

        okno.stlac(qPrintable(tlacidlo));
        // The year field is rewritten with the expanded year, or stays empty for the date row.
        QTEST(okno.pole("MaskEditRocnik")->text(), "rocnikPotom");
        QStringList zoradene = okno.vyber->ZoznamVybranych();
        zoradene.sort();
        QCOMPARE(zoradene, vybrane);
        QTEST(texty(), "spravy");
    }
};

QTEST_MAIN(TestVyberZvierat)
#include "tst_vyberzvierat.moc"
