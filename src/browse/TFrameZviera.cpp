/*
 * Shows one animal in two tabs: its register data in read-only fields, and a grid of its movements
 * with filters for movement type and date. ZobrazZviera is the entry point. It sets the current
 * farm, reads the animal's record into m_ADOQueryZviera, resets the filter, loads the movements,
 * fills the lookup lists and then copies the record into the fields. Edits made by viazanePole are
 * keyed by column in m_polia, so zobrazRegister can fill them all in one loop. The filter handlers
 * change m_filter, re-read the movements and show SQL errors in a message instead of passing them
 * on. A new owner can be chosen only when the animal has none, and storing it runs inside a
 * transaction before majitelUlozeny is emitted.
 */
#include "browse/TFrameZviera.h"

#include "browse/DotazyFarmy.h"
#include "core/AktualnaFarma.h"
#include "core/KodyUdalosti.h"
#include "core/MessageService.h"
#include "core/TDataModuleHlavny.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/PoleDatumu.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/SkupinaPrepinacov.h"
#include "widgets/ZoznamCiselnika.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The grid's columns; those without a caption show their field name.
const QList<RiadkyDotazu::Stlpec> &stlpcePohybov()
{
    // Function-local static: it is built on the first call and shared by every later call, so the
    // returned reference stays valid for as long as the grid's model uses it.
    static const QList<RiadkyDotazu::Stlpec> stlpce{
        {QStringLiteral("CisFarmy"), QStringLiteral("Farma")},
        {QStringLiteral("ZVStat"), QStringLiteral("Uš.zn.-štát")},
        {QStringLiteral("JCCEHZ"), QStringLiteral("Uš.zn.-číslo")},
        {QStringLiteral("DatUdal"), QStringLiteral("Dátum udalosti")},
        {QStringLiteral("POCisFarmy"), QStringLiteral("Farma odkiaľ/kam")},
        {QStringLiteral("PoStat"), QStringLiteral("Štát odkiaľ/kam")},
        {QStringLiteral("kod2"), QStringLiteral("Kód")},
        {QStringLiteral("Poznamka"), QStringLiteral("Popis")},
        {QStringLiteral("LUC"), {}},
        {QStringLiteral("PUC"), {}},
        {QStringLiteral("OtStat"), {}},
        {QStringLiteral("OtJCCEHZ"), {}},
        {QStringLiteral("MaStat"), {}},
        {QStringLiteral("MaJCCEHZ"), {}},
        {QStringLiteral("DatNar"), QStringLiteral("Dátum narodenia")},
        {QStringLiteral("DatUh"), QStringLiteral("Dátum úhynu")},
        {QStringLiteral("Popis_1"), QStringLiteral("Pohlavie")},
        {QStringLiteral("PL1"), QStringLiteral("1.plemeno")},
        {QStringLiteral("PL2"), QStringLiteral("2.plemeno")},
        {QStringLiteral("PL3"), QStringLiteral("3.plemeno")},
        {QStringLiteral("PL4"), QStringLiteral("4.plemeno")},
        {QStringLiteral("KodPKrvi"), QStringLiteral("Podiel krvi")},
        {QStringLiteral("kodpopis"), QStringLiteral("Druh produkcie")},
        {QStringLiteral("PovStat"), QStringLiteral("Pôv.zn.-štát")},
        {QStringLiteral("PovCEHZ"), QStringLiteral("Pôv.zn.-číslo")},
        {QStringLiteral("DatumEvid"), {}},
        {QStringLiteral("DonorStat"), {}},
        {QStringLiteral("DonorJCCEHZ"), {}},
    };
    return stlpce;
}

// A label and the fields of one row of the register tab.
void pridajRiadok(QGridLayout *mriezka, const QString &popis, const QList<QWidget *> &polia)
{
    // Using rowCount() as the row index places each call below the rows already added.
    const int riadok = mriezka->rowCount();
    mriezka->addWidget(new QLabel(popis), riadok, 0);
    auto *rad = new QHBoxLayout;
    for (QWidget *pole : polia)
        rad->addWidget(pole);
    rad->addStretch();
    // The fields sit in column 1, which is the column the register tab stretches, so the trailing
    // stretch keeps them packed to the left.
    mriezka->addLayout(rad, riadok, 1);
}

} // namespace

// m_ADOQueryPohyby is created with this widget as its parent, so Qt deletes it together with the
// frame.
TFrameZviera::TFrameZviera(TDataModuleHlavny &dm, AktualnaFarma &aktualnaFarma, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_aktualnaFarma(aktualnaFarma), m_ADOQueryPohyby(new RiadkyDotazu(this))
{
    setObjectName(QStringLiteral("FrameZviera"));
    auto *rozlozenie = new QVBoxLayout(this);
    GroupBoxZviera = new QGroupBox(this);
    GroupBoxZviera->setObjectName(QStringLiteral("GroupBoxZviera"));
    rozlozenie->addWidget(GroupBoxZviera);
    auto *vnutri = new QVBoxLayout(GroupBoxZviera);
    PageControlZviera = new QTabWidget(GroupBoxZviera);
    PageControlZviera->setObjectName(QStringLiteral("PageControlZviera"));
    vnutri->addWidget(PageControlZviera);
    PageControlZviera->addTab(vytvorZakladneUdaje(), QStringLiteral("Základné údaje"));
    PageControlZviera->addTab(vytvorPohyby(), QStringLiteral("Pohyby"));
    // This must come after vytvorPohyby, because that is the call that assigns TabSheetPohyby.
    PageControlZviera->setCurrentWidget(TabSheetPohyby);
}

// Each edit is registered under its column name so that zobrazRegister can fill it from the
// record. Inserting the same column twice would replace the earlier edit in m_polia, and that
// earlier edit would then never be filled.
QLineEdit *TFrameZviera::viazanePole(const QString &stlpec, const QString &meno, QWidget *rodic)
{
    auto *pole = new QLineEdit(rodic);
    pole->setObjectName(meno);
    pole->setReadOnly(true);
    m_polia.insert(stlpec, pole);
    return pole;
}

// Lookup lists are not registered in m_polia. otvorCiselniky fills their items and zobrazRegister
// selects their values one by one.
ZoznamCiselnika *TFrameZviera::ciselnik(const QString &meno, QWidget *rodic)
{
    auto *zoznam = new ZoznamCiselnika(rodic);
    zoznam->setObjectName(meno);
    zoznam->setMinimumContentsLength(24);
    zoznam->nastavIbaNaCitanie(true);
    return zoznam;
}

QWidget *TFrameZviera::vytvorZakladneUdaje()
{
    // The page is created without a parent; addTab in the constructor reparents it into the tab
    // widget.
    TabSheetZaklUdaje = new QWidget;
    TabSheetZaklUdaje->setObjectName(QStringLiteral("TabSheetZaklUdaje"));
    QWidget *s = TabSheetZaklUdaje;
    auto *mriezka = new QGridLayout(s);

    DBEditZvStat = viazanePole(QStringLiteral("ZVStat"), QStringLiteral("DBEditZvStat"), s);
    DBEditZvieraCislo = viazanePole(QStringLiteral("JCCEHZ"), QStringLiteral("DBEditZvieraCislo"), s);
    pridajRiadok(mriezka, QStringLiteral("Ušná značka CEHZ:"), {DBEditZvStat, DBEditZvieraCislo});
    pridajRiadok(mriezka, QStringLiteral("Ušné čísla:"),
                 {new QLabel(QStringLiteral("ľavé:"), s),
                  viazanePole(QStringLiteral("LUC"), QStringLiteral("DBEditUsneCisloLave"), s),
                  new QLabel(QStringLiteral("pravé:"), s),
                  viazanePole(QStringLiteral("PUC"), QStringLiteral("DBEditUsneCisloPrave"), s)});
    // The earlier ear tag of an imported or re-tagged animal.
    pridajRiadok(mriezka, QStringLiteral("Pôvodná ušná značka:"),
                 {viazanePole(QStringLiteral("PovZVStat"), QStringLiteral("DBEditPovZVStat"), s),
                  viazanePole(QStringLiteral("PovJCCEHZ"), QStringLiteral("DBEditPovJCCEHZ"), s)});
    // The birth date is not registered in m_polia; zobrazRegister fills it explicitly from DatNar.
    EditDatumNarodenia = new QLineEdit(s);
    EditDatumNarodenia->setObjectName(QStringLiteral("EditDatumNarodenia"));
    EditDatumNarodenia->setReadOnly(true);
    pridajRiadok(mriezka, QStringLiteral("Dátum narodenia:"), {EditDatumNarodenia});
    DBRadioGroupPohlavie = new SkupinaPrepinacov(QStringLiteral(" Pohlavie "),
                                                 {QStringLiteral("samec"), QStringLiteral("samica")}, s);
    DBRadioGroupPohlavie->setObjectName(QStringLiteral("DBRadioGroupPohlavie"));
    DBRadioGroupPohlavie->nastavIbaNaCitanie(true);
    // The sex group spans four rows in column 2, to the right of the first rows of fields.
    mriezka->addWidget(DBRadioGroupPohlavie, 0, 2, 4, 1, Qt::AlignTop);

    DBLookupComboBoxPlemeno1 = ciselnik(QStringLiteral("DBLookupComboBoxPlemeno1"), s);
    DBLookupComboBoxPlemeno2 = ciselnik(QStringLiteral("DBLookupComboBoxPlemeno2"), s);
    DBLookupComboBoxPlemeno3 = ciselnik(QStringLiteral("DBLookupComboBoxPlemeno3"), s);
    DBLookupComboBoxPlemeno4 = ciselnik(QStringLiteral("DBLookupComboBoxPlemeno4"), s);
    DBLookupComboBoxPodielKrvi = ciselnik(QStringLiteral("DBLookupComboBoxPodielKrvi"), s);
    // The breeds are laid out as a 2×2 grid, with the blood share list spanning both columns below
    // them.
    auto *skladba = new QWidget(s);
    auto *plemena = new QGridLayout(skladba);
    plemena->setContentsMargins(0, 0, 0, 0);
    plemena->addWidget(DBLookupComboBoxPlemeno1, 0, 0);
    plemena->addWidget(DBLookupComboBoxPlemeno2, 0, 1);
    plemena->addWidget(DBLookupComboBoxPlemeno3, 1, 0);
    plemena->addWidget(DBLookupComboBoxPlemeno4, 1, 1);
    plemena->addWidget(DBLookupComboBoxPodielKrvi, 2, 0, 1, 2);
    pridajRiadok(mriezka, QStringLiteral("Plemenná skladba:"), {skladba});

    pridajRiadok(mriezka, QStringLiteral("Ušná značka otca:"),
                 {viazanePole(QStringLiteral("OtStat"), QStringLiteral("DBEdit2"), s),
                  viazanePole(QStringLiteral("OtJCCEHZ"), QStringLiteral("DBEditOtecCislo"), s)});
    pridajRiadok(mriezka, QStringLiteral("Ušná značka matky:"),
                 {viazanePole(QStringLiteral("MaStat"), QStringLiteral("DBEdit3"), s),
                  viazanePole(QStringLiteral("MaJCCEHZ"), QStringLiteral("DBEditMatkaCislo"), s)});
    pridajRiadok(mriezka, QStringLiteral("Donorka:"),
                 {viazanePole(QStringLiteral("DonorStat"), QStringLiteral("DBEditDonorStat"), s),
                  viazanePole(QStringLiteral("DonorJCCEHZ"), QStringLiteral("DBEditDonorJCCEHZ"), s)});
    DBLookupComboBoxDruhProd = ciselnik(QStringLiteral("DBLookupComboBoxDruhProd"), s);
    pridajRiadok(mriezka, QStringLiteral("Druh produkcie : "), {DBLookupComboBoxDruhProd});

    DBLookupComboBoxMajitel = ciselnik(QStringLiteral("DBLookupComboBoxMajitel"), s);
    // The owner list is made wider than the default of 24 set by ciselnik.
    DBLookupComboBoxMajitel->setMinimumContentsLength(40);
    ButtonUlozMaj = new QPushButton(QStringLiteral("Ulož majiteľa"), s);
    ButtonUlozMaj->setObjectName(QStringLiteral("ButtonUlozMaj"));
    // The button stays disabled until DBLookupComboBoxMajitelCloseUp sees a chosen owner that
    // differs from the stored one.
    ButtonUlozMaj->setEnabled(false);
    pridajRiadok(mriezka, QStringLiteral("Majiteľ: "), {DBLookupComboBoxMajitel, ButtonUlozMaj});
    // Stretching the row below the last one pushes all rows to the top of the tab.
    mriezka->setRowStretch(mriezka->rowCount(), 1);
    mriezka->setColumnStretch(1, 1);

    // Two-letter country fields need little room.
    for (const char *stlpec : {"ZVStat", "PovZVStat", "OtStat", "MaStat", "DonorStat"})
        pole(QString::fromLatin1(stlpec))->setMaximumWidth(40);

    // Both choosing an item and closing the list lead to the same check; that slot returns at once
    // while the list is read-only.
    connect(DBLookupComboBoxMajitel, &ZoznamCiselnika::activated, this, &TFrameZviera::DBLookupComboBoxMajitelCloseUp);
    connect(DBLookupComboBoxMajitel, &ZoznamCiselnika::zoznamZatvoreny, this,
            &TFrameZviera::DBLookupComboBoxMajitelCloseUp);
    connect(ButtonUlozMaj, &QPushButton::clicked, this, &TFrameZviera::ButtonUlozMajClick);
    return s;
}

QWidget *TFrameZviera::vytvorPohyby()
{
    TabSheetPohyby = new QWidget;
    TabSheetPohyby->setObjectName(QStringLiteral("TabSheetPohyby"));
    auto *rozlozenie = new QVBoxLayout(TabSheetPohyby);

    DBGridPohyby = new MriezkaDotazu(TabSheetPohyby);
    DBGridPohyby->setObjectName(QStringLiteral("DBGridPohyby"));
    // The columns are set on the query rows before the grid receives them as its model.
    m_ADOQueryPohyby->nastavStlpce(stlpcePohybov());
    DBGridPohyby->setModel(m_ADOQueryPohyby);
    rozlozenie->addWidget(DBGridPohyby, 1);

    auto *filtre = new QHBoxLayout;
    RadioGroupTypPohybu = new SkupinaPrepinacov(
        QStringLiteral("Výber druh pohybu"),
        {QStringLiteral("všetky pohyby"), QStringLiteral("prísun"), QStringLiteral("odsun")}, TabSheetPohyby);
    RadioGroupTypPohybu->setObjectName(QStringLiteral("RadioGroupTypPohybu"));
    // Item 0 is "všetky pohyby", which matches the type 0 that vynulujFilter gives m_filter.
    RadioGroupTypPohybu->setItemIndex(0);
    filtre->addWidget(RadioGroupTypPohybu);

    auto *datumPohybu = new QGroupBox(QStringLiteral("Dátum pohybu"), TabSheetPohyby);
    auto *datumy = new QGridLayout(datumPohybu);
    // The two date fields and the checkbox feed m_filter.zapniDatumy, which reads the fields
    // whenever the date filter is switched.
    DateTimePickerOd = PoleRozsahuDatumov(QStringLiteral("DateTimePickerOd"), datumPohybu);
    DateTimePickerDo = PoleRozsahuDatumov(QStringLiteral("DateTimePickerDo"), datumPohybu);
    CheckBoxDatUdal = new QCheckBox(QStringLiteral("Vypnutý filter"), datumPohybu);
    CheckBoxDatUdal->setObjectName(QStringLiteral("CheckBoxDatUdal"));
    // A click leaves the focus in the date field, so a refused date is refused once, by the filter.
    CheckBoxDatUdal->setFocusPolicy(Qt::TabFocus);
    datumy->addWidget(new QLabel(QStringLiteral("Od:"), datumPohybu), 0, 0);
    datumy->addWidget(DateTimePickerOd, 0, 1);
    datumy->addWidget(new QLabel(QStringLiteral("Do:"), datumPohybu), 1, 0);
    datumy->addWidget(DateTimePickerDo, 1, 1);
    datumy->addWidget(CheckBoxDatUdal, 2, 0, 1, 2);
    filtre->addWidget(datumPohybu);
    filtre->addStretch();
    rozlozenie->addLayout(filtre);

    // The item index goes directly to m_filter as the movement type, in the order all, prísun,
    // odsun.
    connect(RadioGroupTypPohybu, &SkupinaPrepinacov::kliknutie, this, &TFrameZviera::RadioGroupTypPohybuClick);
    // QCheckBox::clicked is emitted only by user interaction, so setChecked in vynulujFilter or
    // CheckBoxDatUdalClick does not re-enter this slot.
    connect(CheckBoxDatUdal, &QCheckBox::clicked, this, &TFrameZviera::CheckBoxDatUdalClick);
    return TabSheetPohyby;
}

// Errors are not caught here, so a failing query leaves the view partly updated and propagates to
// the caller.
void TFrameZviera::ZobrazZviera(const QString &textUzla, const QString &cisFarmy)
{
    GroupBoxZviera->setTitle(QStringLiteral(" Zviera ") + textUzla);

    QSqlQuery farma = m_dm.dotaz(DotazyFarmy::ADOQueryFarLic(cisFarmy));
    const bool najdena = farma.next();
    // When no farm row is found, the current farm gets ID 0 and an empty name but still carries
    // cisFarmy.
    m_aktualnaFarma.nastav(najdena ? farma.value(QStringLiteral("Farma_ID")).toInt() : 0, cisFarmy,
                           najdena ? farma.value(QStringLiteral("Nazov")).toString() : QString());

    m_zviera = KlucZvierata::zTextu(textUzla);
    QSqlQuery zviera = m_dm.dotaz(DotazyZvierata::Zviera(m_zviera));
    // If the animal is not found, an empty record is kept; every value() read from it is then an
    // invalid QVariant.
    m_ADOQueryZviera = zviera.next() ? zviera.record() : QSqlRecord();

    // The filter is reset before the movements are read, so they are read once, unfiltered.
    vynulujFilter();
    nacitajPohyby();
    // The lists are filled before zobrazRegister so that nastavHodnotu can find the items it
    // selects.
    otvorCiselniky();
    zobrazRegister();

    // Example: a missing or null Vlastnik_ID gives 0, and the owner list becomes editable. An ID
    // of 5 makes it read-only.
    const int vlastnik = m_ADOQueryZviera.value(QStringLiteral("Vlastnik_ID")).toInt();
    DBLookupComboBoxMajitel->nastavIbaNaCitanie(vlastnik >= 1);
    ButtonUlozMaj->setEnabled(false);
    // This is the value that DBLookupComboBoxMajitelCloseUp compares against. It is not updated
    // after storing.
    m_vlastnikZvierata = vlastnik;
    show();
}

void TFrameZviera::otvorCiselniky()
{
    // Runs one query and turns its rows into list items, using the named key column and text
    // column.
    const auto polozky = [this](const QString &sql, const char *kluc, const char *text) {
        QSqlQuery riadky = m_dm.dotaz(sql);
        return ZoznamCiselnika::polozky(riadky, QString::fromLatin1(kluc), QString::fromLatin1(text));
    };
    // The breed list is read once and the same items are given to all four breed lists.
    const QList<ZoznamCiselnika::Polozka> plemena = polozky(CiselnikySql::PlemenaZvierata, "KodPl12", "kodnazov");
    for (ZoznamCiselnika *plemeno : {DBLookupComboBoxPlemeno1, DBLookupComboBoxPlemeno2, DBLookupComboBoxPlemeno3,
                                     DBLookupComboBoxPlemeno4})
        plemeno->napln(plemena);
    DBLookupComboBoxPodielKrvi->napln(polozky(DotazyZvierata::PodielKrvi, "CisKod", "skladba"));
    DBLookupComboBoxDruhProd->napln(polozky(CiselnikySql::DruhProd, "kod", "kodpopis"));
    DBLookupComboBoxMajitel->napln(polozky(DotazyZvierata::Majitel, "Vlastnik_ID", "menovlastnika"));
}

void TFrameZviera::zobrazRegister()
{
    const auto hodnota = [this](const char *stlpec) { return m_ADOQueryZviera.value(QString::fromLatin1(stlpec)); };
    // A column missing from the record gives an invalid QVariant, which is passed to TextHodnoty
    // as it is.
    for (auto it = m_polia.cbegin(); it != m_polia.cend(); ++it)
        it.value()->setText(TextHodnoty(m_ADOQueryZviera.value(it.key())));
    EditDatumNarodenia->setText(TextHodnoty(hodnota("DatNar")));
    // The items are "samec" and "samica", in this order.
    const QStringList pohlavia{PohlavieSamec, PohlavieSamica};
    // A sex value that matches neither constant gives index -1. The cast narrows the qsizetype
    // returned by indexOf to int.
    DBRadioGroupPohlavie->setItemIndex(static_cast<int>(pohlavia.indexOf(hodnota("Pohlavie").toString())));
    DBLookupComboBoxPlemeno1->nastavHodnotu(hodnota("PL1"));
    DBLookupComboBoxPlemeno2->nastavHodnotu(hodnota("PL2"));
    DBLookupComboBoxPlemeno3->nastavHodnotu(hodnota("PL3"));
    DBLookupComboBoxPlemeno4->nastavHodnotu(hodnota("PL4"));
    DBLookupComboBoxPodielKrvi->nastavHodnotu(hodnota("KodPKrvi"));
    DBLookupComboBoxDruhProd->nastavHodnotu(hodnota("DruhProd"));
    DBLookupComboBoxMajitel->nastavHodnotu(hodnota("Vlastnik_ID"));
}

// This resets both the visible controls and m_filter, so that the shown state and the query agree.
void TFrameZviera::vynulujFilter()
{
    RadioGroupTypPohybu->setItemIndex(0);
    RozsahDatumovDnes(*DateTimePickerOd, *DateTimePickerDo);
    CheckBoxDatUdal->setChecked(false);
    CheckBoxDatUdal->setText(QStringLiteral("Filter vypnutý"));
    m_filter.nastavTyp(0);
    // Switching the date filter off cannot be refused in a way that matters here, so the result is
    // ignored.
    m_filter.zapniDatumy(false, *DateTimePickerOd, *DateTimePickerDo);
}

void TFrameZviera::nacitajPohyby()
{
    // The query is built from the current animal key and the whole filter, so every call reflects
    // the latest type and date choices.
    m_ADOQueryPohyby->otvor(m_dm, DotazyZvierata::Pohyby(m_zviera, m_filter));
}

// A failed reload is reported in a message; the new type stays in m_filter and the grid keeps
// whatever RiadkyDotazu left after the error.
void TFrameZviera::RadioGroupTypPohybuClick(int polozka)
{
    m_filter.nastavTyp(polozka);
    try {
        nacitajPohyby();
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}

// zapniDatumy may refuse the change. The checkbox and its text are therefore taken from
// m_filter.vyberDatumu rather than from the click, and the movements are re-read only when the
// change was accepted.
void TFrameZviera::CheckBoxDatUdalClick(bool zapnuty)
{
    const bool prijate = m_filter.zapniDatumy(zapnuty, *DateTimePickerOd, *DateTimePickerDo);
    CheckBoxDatUdal->setChecked(m_filter.vyberDatumu);
    CheckBoxDatUdal->setText(m_filter.vyberDatumu ? QStringLiteral("Zapnutý filter") : QStringLiteral("Vypnutý filter"));
    if (!prijate)
        return;
    try {
        nacitajPohyby();
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}

// Example: the stored owner is 0 and the user picks owner 7, so the button is enabled and takes
// the focus. An empty choice, or picking the stored owner again, disables it.
void TFrameZviera::DBLookupComboBoxMajitelCloseUp()
{
    if (DBLookupComboBoxMajitel->jeIbaNaCitanie())
        return;
    const QVariant vlastnik = DBLookupComboBoxMajitel->hodnota();
    const bool iny = !vlastnik.isNull() && vlastnik.toInt() != m_vlastnikZvierata;
    ButtonUlozMaj->setEnabled(iny);
    if (iny)
        ButtonUlozMaj->setFocus();
}

// The animal key is taken from the displayed ear tag fields, and the owner ID is passed as a
// 64-bit integer.
void TFrameZviera::ButtonUlozMajClick()
{
    const QVariant vlastnik = DBLookupComboBoxMajitel->hodnota();
    if (vlastnik.isNull())
        return;
    try {
        Transakcia transakcia(m_dm);
        m_dm.vykonaj(DotazyZvierata::UlozMajitela({DBEditZvStat->text(), DBEditZvieraCislo->text()},
                                                  vlastnik.toLongLong()));
        // potvrd is reached only when vykonaj does not throw, so a failed write is never
        // committed.
        transakcia.potvrd();
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, this);
        return;
    }
    // The signal is emitted only after a successful commit; on an error the method returns after
    // showing the message.
    emit majitelUlozeny();
}
