// The controls of the farm view and their places on the four tabs.
#include "browse/TFrameFarma.h"

#include "browse/VstupyFarmy.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/PoleDatumu.h"
#include "widgets/Pomenovanie.h"
#include "widgets/PosunNaEnter.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/SkupinaPrepinacov.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Animal grid columns as field and header pairs. RiadkyFarmy finds a column's field by its
// position in this list, so the order must match the order nastavStlpce gives the model; column 2
// is "Popis".
const QList<RiadkyDotazu::Stlpec> stlpceZvierat{
    {"ZVStat", "Ušná značka-štát"}, {"JCCEHZ", "Ušná značka-číslo"}, {"Popis", "Pohlavie"}, {"LUC", {}},
    {"PUC", {}}, {"OtStat", "Otec-štát"}, {"OtJCCEHZ", "Otec-číslo"}, {"MaStat", "Matka-štát"},
    {"MaJCCEHZ", "Matka-čislo"}, {"DatNar", "Dátum narodenia"}, {"DatUh", "Dátum úhynu"}, {"PL1", "1.plemeno"},
    {"PL2", "2.plemeno"}, {"PL3", "3.plemeno"}, {"PL4", "4.plemeno"}, {"KodPKrvi", "Kód podielu krvi"},
    {"kodpopis", "Druh produkcie"}, {"ET", "Embryotransfér"}, {"Import", {}}, {"PovZVStat", "Pôv.uš.značka-štát"},
    {"PovJCCEHZ", "Pôv.uš.značka-číslo"}, {"DonorStat", "Donorka-štát"}, {"DonorJCCEHZ", "Donorka-číslo"},
};

// Movement grid columns. Field names are used exactly as the query returns them, including the
// lower-case "popis" and "pl1".
const QList<RiadkyDotazu::Stlpec> stlpcePohybov{
    {"ZVStat", "Uš.zn.-štát"}, {"JCCEHZ", "Ušná značka-číslo"}, {"kpopis", "Popis udalosti"},
    {"DatUdal", "Dátum udalosti"}, {"POCisFarmy", "Farma odkiaľ/kam"}, {"POStat", "Štát odkiaľ/kam"},
    {"popis", "Pohlavie"}, {"MaStat", "Matka-štát"}, {"Majccehz", "Matka-číslo"}, {"OtStat", "Otec-štát"},
    {"OtJCCEHZ", "Otec-číslo"}, {"pl1", "1.plemeno"}, {"pl2", "2.plemeno"}, {"pl3", "3.plemeno"},
    {"pl4", "4.plemeno"}, {"KodPKrvi", "Kód podielu krvi"}, {"kodpopis", "Druh produkcie"},
    {"PovStat", "Pôv.uš.značka-štát"}, {"PovCEHZ", "Pôv.uš.značka-číslo"},
};

// Individual register columns, in the order RiadkyFarmy uses to map view columns to fields.
const QList<RiadkyDotazu::Stlpec> stlpceRegistra{
    {"riadok", {}}, {"CisFarmy", "Farma"}, {"ZVStat", "Uš.zn.-štát"}, {"JCCEHZ", "Uš.zn.-číslo"},
    {"DatNar", "Dátum narodenia"}, {"PopisPohl", "Pohlavie"}, {"PL1", "1.plemeno"}, {"PL2", "2.plemeno"},
    {"PL3", "3.plemeno"}, {"PL4", "4.plemeno"}, {"KodPKrvi", "Podiel krvi"}, {"kodpopis", "Druh produkcie"},
    {"DatUdal", "Dátum prísunu"}, {"POCisFarmy", "Farma prísunu"}, {"PoStat", "Štát prísunu"},
    {"Poznamka", "Prísun-poznámka"}, {"ODatUdal", "Dátum odsunu"}, {"OFarma", "Farma odsunu"},
    {"OStat", "Štát odsunu"}, {"OPoznamka", "Odsun-poznámka"}, {"MaStat", {}}, {"MaJCCEHZ", {}}, {"OtStat", {}},
    {"OtJCCEHZ", {}}, {"DatumEvid", {}}, {"DatOznacenia", {}},
};

// Group box with its title and an object name set through pomenuj.
QGroupBox *skupina(const QString &nazov, const QString &popis, QWidget *rodic)
{
    return pomenuj(new QGroupBox(popis, rodic), nazov);
}

// The box starts unchecked. Its text is replaced by popisFiltra or nastavFilterVypnuty in
// TFrameFarma.cpp once the filter is used or reset.
QCheckBox *filterVypnuty(const QString &nazov, QWidget *rodic)
{
    return pomenuj(new QCheckBox(QStringLiteral("Vypnutý filter"), rodic), nazov);
}

// Makes an editable list whose typed text is matched by prefix in TFrameFarma.cpp.
QComboBox *zoznam(const QString &nazov, QWidget *rodic)
{
    auto *combo = pomenuj(new QComboBox(rodic), nazov);
    // The user may type the beginning of an item; the filters match by it.
    combo->setEditable(true);
    // Typed text stays in the edit only and is never added as a new item, so the lists keep only
    // what the queries returned.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

// Output button, taking its icon from the parent's style.
QPushButton *tlacidloVystupu(const QString &nazov, QWidget *rodic)
{
    auto *tlacidlo = pomenuj(new QPushButton(QStringLiteral("Vytvor výstup"), rodic), nazov);
    tlacidlo->setIcon(rodic->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    return tlacidlo;
}

// The farm view shows registration times as their dates.
class RiadkyFarmy : public RiadkyDotazu
{
public:
    // Keeps its own copy of the column list so data() can map a view column back to its field
    // name.
    RiadkyFarmy(const QList<Stlpec> &stlpce, QObject *rodic) : RiadkyDotazu(rodic), m_stlpce(stlpce)
    {
        nastavStlpce(stlpce);
    }

    // Only the display text of date-time values changes: such a value shows just its date through
    // TextHodnoty. Other roles and other value types are answered by RiadkyDotazu.
    QVariant data(const QModelIndex &index, int rola) const override
    {
        if (rola == Qt::DisplayRole && index.isValid()) {
            // QList::value returns a default Stlpec for a column beyond the list, so an unknown
            // column reads with an empty field name rather than going out of range.
            const QVariant hodnotaPola = hodnota(index.row(), m_stlpce.value(index.column()).pole);
            if (hodnotaPola.typeId() == QMetaType::QDateTime)
                return TextHodnoty(hodnotaPola.toDateTime().date());
        }
        return RiadkyDotazu::data(index, rola);
    }

private:
    QList<Stlpec> m_stlpce;
};

// The first button is chosen at creation, so ItemIndex reads 0 and not -1 before any click.
SkupinaPrepinacov *skupinaPrepinacov(const QString &nazov, const QString &popis, const QStringList &polozky, QWidget *rodic)
{
    auto *skupina = pomenuj(new SkupinaPrepinacov(popis, polozky, rodic), nazov);
    skupina->setItemIndex(0);
    return skupina;
}

// The grid is a MriezkaDotazu showing the given model; callers keep it as a QTableView.
QTableView *mriezka(const QString &nazov, RiadkyDotazu *model, QWidget *rodic)
{
    auto *tabulka = pomenuj(new MriezkaDotazu(rodic), nazov);
    tabulka->setModel(model);
    return tabulka;
}

// A field with its label before it.
template <typename Pole>
Pole *pridajPole(QGridLayout *mriezka, int riadok, int stlpec, Pole *pole, const QString &popis)
{
    mriezka->addWidget(new QLabel(popis, pole->parentWidget()), riadok, stlpec);
    mriezka->addWidget(pole, riadok, stlpec + 1);
    return pole;
}

// Makes a named QLineEdit under rodic and places it with its label.
QLineEdit *pridajPole(QWidget *rodic, QGridLayout *mriezka, int riadok, int stlpec, const QString &nazov,
                      const QString &popis)
{
    return pridajPole(mriezka, riadok, stlpec, pomenuj(new QLineEdit(rodic), nazov), popis);
}

} // namespace

void TFrameFarma::vytvorZakladneUdaje()
{
    auto *strana = TabSheetZaklUdaje;
    auto *rozlozenie = new QVBoxLayout(strana);

    auto *farma = new QGridLayout;
    // The register number cannot be edited, but it is listed in m_dbEdity, so its shown text still
    // goes into the texts that udajeZEditov hands to the save.
    DBEditCisloFarmy = pridajPole(strana, farma, 0, 0, QStringLiteral("DBEditCisloFarmy"), QStringLiteral("Register:"));
    DBEditCisloFarmy->setReadOnly(true);
    DBEditNazov = pridajPole(strana, farma, 1, 0, QStringLiteral("DBEditNazov"), QStringLiteral("Názov:"));
    DBEditNazov->setToolTip(QStringLiteral("názov aktuálnej farmy"));
    rozlozenie->addLayout(farma);

    auto *adresa = skupina(QStringLiteral("GroupBoxAdresa"), QStringLiteral("Adresa:"), strana);
    auto *adresaMriezka = new QGridLayout(adresa);
    DBEditUlica = pridajPole(adresa, adresaMriezka, 0, 0, QStringLiteral("DBEditUlica"), QStringLiteral("Ulica:"));
    DBEditPCislo = pridajPole(adresa, adresaMriezka, 0, 2, QStringLiteral("DBEditPCislo"), QStringLiteral("Popis.číslo:"));
    DBEditPSC = pridajPole(adresa, adresaMriezka, 1, 0, QStringLiteral("DBEditPSC"), QStringLiteral("PSČ:"));
    DBEditObec = pridajPole(adresa, adresaMriezka, 1, 2, QStringLiteral("DBEditObec"), QStringLiteral("Obec:"));
    rozlozenie->addWidget(adresa);

    auto *drzitel = skupina(QStringLiteral("GroupBoxDrzitel"), QStringLiteral("Držiteľ farmy:"), strana);
    auto *drzitelRozlozenie = new QVBoxLayout(drzitel);
    drzitelRozlozenie->addWidget(new QLabel(
        QStringLiteral("(vyplňte buď právnickú alebo fyzickú osobu, podľa toho kto je držiteľom farmy)"), drzitel));

    auto *pravnicka = skupina(QStringLiteral("GroupBoxPravnickaOsoba"), QStringLiteral("Právnická osoba : "), drzitel);
    auto *pravnickaMriezka = new QGridLayout(pravnicka);
    DBEditFirmaNazov = pridajPole(pravnicka, pravnickaMriezka, 0, 0, QStringLiteral("DBEditFirmaNazov"), QStringLiteral("Názov : "));
    DBEditICO = pridajPole(pravnicka, pravnickaMriezka, 0, 2, QStringLiteral("DBEditICO"), QStringLiteral("IČO : "));
    drzitelRozlozenie->addWidget(pravnicka);

    auto *fyzicka = skupina(QStringLiteral("GroupBoxFyzickaOsoba"), QStringLiteral("Fyzická osoba : "), drzitel);
    auto *fyzickaMriezka = new QGridLayout(fyzicka);
    DBEditTitulPred = pridajPole(fyzicka, fyzickaMriezka, 0, 0, QStringLiteral("DBEditTitulPred"), QStringLiteral("Titul pred: "));
    DBEditMeno = pridajPole(fyzicka, fyzickaMriezka, 0, 2, QStringLiteral("DBEditMeno"), QStringLiteral("Meno:"));
    DBEditPriezvisko = pridajPole(fyzicka, fyzickaMriezka, 1, 0, QStringLiteral("DBEditPriezvisko"), QStringLiteral("Priezvisko:"));
    DBEditTitulZa = pridajPole(fyzicka, fyzickaMriezka, 1, 2, QStringLiteral("DBEditTitulZa"), QStringLiteral("Titul za:"));
    // The date of birth is not in m_dbEdity. It reaches the save through m_datumNarodenia, set by
    // EditDatNarExit.
    EditDatNar = pridajPole(fyzickaMriezka, 2, 0, VstupyFarmy::PoleDatumuNarodenia(fyzicka),
                            QStringLiteral("Dátum narodenia (DD.MM.RRRR) : "));
    drzitelRozlozenie->addWidget(fyzicka);

    auto *adresaDrzitela = skupina(QStringLiteral("GroupBoxAdresaDrzitela"), QStringLiteral("Adresa držiteľa : "), drzitel);
    auto *adresaDrzitelaMriezka = new QGridLayout(adresaDrzitela);
    DBEditDUlica = pridajPole(adresaDrzitela, adresaDrzitelaMriezka, 0, 0, QStringLiteral("DBEditDUlica"), QStringLiteral("Ulica:"));
    DBEditDPCislo = pridajPole(adresaDrzitela, adresaDrzitelaMriezka, 0, 2, QStringLiteral("DBEditDPCislo"), QStringLiteral("Popis.číslo:"));
    DBEditDPSC = pridajPole(adresaDrzitela, adresaDrzitelaMriezka, 1, 0, QStringLiteral("DBEditDPSC"), QStringLiteral("PSČ:"));
    DBEditDObec = pridajPole(adresaDrzitela, adresaDrzitelaMriezka, 1, 2, QStringLiteral("DBEditDObec"), QStringLiteral("Obec:"));
    DBEditTelefon = pridajPole(adresaDrzitela, adresaDrzitelaMriezka, 2, 0, QStringLiteral("DBEditTelefon"), QStringLiteral("Telefón:"));
    DBEditFax = pridajPole(adresaDrzitela, adresaDrzitelaMriezka, 2, 2, QStringLiteral("DBEditFax"), QStringLiteral("Fax:"));
    DBEditEMail = pridajPole(adresaDrzitela, adresaDrzitelaMriezka, 3, 0, QStringLiteral("DBEditEMail"), QStringLiteral("E Mail:"));
    drzitelRozlozenie->addWidget(adresaDrzitela);
    rozlozenie->addWidget(drzitel);

    // The save button is named through pomenuj and gets the style's standard save icon.
    BitBtnUloz = pomenuj(new QPushButton(QStringLiteral("Ulož zmeny detailov farmy"), strana), QStringLiteral("BitBtnUloz"));
    BitBtnUloz->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    // A click leaves the focus in the date of birth, so a refused date is refused once, by the save.
    BitBtnUloz->setFocusPolicy(Qt::TabFocus);
    rozlozenie->addWidget(BitBtnUloz, 0, Qt::AlignLeft);
    rozlozenie->addStretch(1);

    // Pairs each edit with its column. zobrazUdajeFarmy reads these columns from the farm record
    // and udajeZEditov writes the edits back under the same names, so a wrong column name shows an
    // empty field and saves under that name.
    m_dbEdity = {
        {DBEditCisloFarmy, QStringLiteral("CisFarmy")}, {DBEditNazov, QStringLiteral("Nazov")},
        {DBEditUlica, QStringLiteral("Ulica")},         {DBEditPCislo, QStringLiteral("PCislo")},
        {DBEditPSC, QStringLiteral("PSC")},             {DBEditObec, QStringLiteral("Obec")},
        {DBEditFirmaNazov, QStringLiteral("DFirma")},   {DBEditICO, QStringLiteral("DrICO")},
        {DBEditTitulPred, QStringLiteral("DTitulPred")}, {DBEditMeno, QStringLiteral("DMeno")},
        {DBEditPriezvisko, QStringLiteral("DPriezvisko")}, {DBEditTitulZa, QStringLiteral("DTiltulZa")},
        {DBEditDUlica, QStringLiteral("DUlica")},       {DBEditDPCislo, QStringLiteral("DPCislo")},
        {DBEditDPSC, QStringLiteral("DPSC")},           {DBEditDObec, QStringLiteral("DObec")},
        {DBEditTelefon, QStringLiteral("DTelefon")},    {DBEditFax, QStringLiteral("DFax")},
        {DBEditEMail, QStringLiteral("DEmail")},
    };
}

void TFrameFarma::vytvorZvierata()
{
    auto *strana = TabSheetZvierata;
    auto *rozlozenie = new QVBoxLayout(strana);
    auto *filtre = new QHBoxLayout;

    // The order of the choices is what RadioGroupVyberPohlavieClick maps to "0", female and male.
    RadioGroupVyberPohlavie = skupinaPrepinacov(QStringLiteral("RadioGroupVyberPohlavie"), QStringLiteral("pohlavie"),
                                             {QStringLiteral("všetky"), QStringLiteral("samice"), QStringLiteral("samce")}, strana);
    filtre->addWidget(RadioGroupVyberPohlavie);

    auto *rok = skupina(QStringLiteral("GroupBoxRokNar"), QStringLiteral("rok narodenia"), strana);
    auto *rokRozlozenie = new QVBoxLayout(rok);
    EditRok = pomenuj(new QLineEdit(rok), QStringLiteral("EditRok"));
    // The year edit accepts at most four characters; VyhodnotRokNarodenia judges the text on
    // leave.
    EditRok->setMaxLength(4);
    rokRozlozenie->addWidget(EditRok);
    rokRozlozenie->addStretch(1);
    filtre->addWidget(rok);

    GroupBoxMajitel = skupina(QStringLiteral("GroupBoxMajitel"), QStringLiteral("Majiteľ"), strana);
    auto *majitel = new QVBoxLayout(GroupBoxMajitel);
    ComboBoxMajitel = zoznam(QStringLiteral("ComboBoxMajitel"), GroupBoxMajitel);
    CheckBoxMajitel = filterVypnuty(QStringLiteral("CheckBoxMajitel"), GroupBoxMajitel);
    majitel->addWidget(ComboBoxMajitel);
    majitel->addWidget(CheckBoxMajitel);
    // The owner group takes twice the spare width of the production-type group.
    filtre->addWidget(GroupBoxMajitel, 2);

    GroupBoxDruhProd = skupina(QStringLiteral("GroupBoxDruhProd"), QStringLiteral("Druh produkcie"), strana);
    auto *druhProd = new QVBoxLayout(GroupBoxDruhProd);
    ComboBoxDruhProd = zoznam(QStringLiteral("ComboBoxDruhProd"), GroupBoxDruhProd);
    CheckBoxDruhProd = filterVypnuty(QStringLiteral("CheckBoxDruhProd"), GroupBoxDruhProd);
    druhProd->addWidget(ComboBoxDruhProd);
    druhProd->addWidget(CheckBoxDruhProd);
    filtre->addWidget(GroupBoxDruhProd, 1);

    BitBtn1 = tlacidloVystupu(QStringLiteral("BitBtn1"), strana);
    filtre->addWidget(BitBtn1, 0, Qt::AlignBottom);
    rozlozenie->addLayout(filtre);

    // The model is owned by the frame, not by the grid, and the handlers in TFrameFarma.cpp
    // re-open it directly.
    ADOQueryZvierata = new RiadkyFarmy(stlpceZvierat, this);
    DBGridZoznam = mriezka(QStringLiteral("DBGridZoznam"), ADOQueryZvierata, strana);
    rozlozenie->addWidget(DBGridZoznam, 1);
}

void TFrameFarma::vytvorPohyby()
{
    auto *strana = TabSheetPohyby;
    auto *rozlozenie = new QVBoxLayout(strana);
    auto *filtre = new QHBoxLayout;

    // These choices give RadioGroupTypClick its index for nastavTyp: all, incoming, outgoing.
    RadioGroupTyp = skupinaPrepinacov(QStringLiteral("RadioGroupTyp"), QStringLiteral("Typ pohybu"),
                                   {QStringLiteral("všetky"), QStringLiteral("prísun"), QStringLiteral("odsun")}, strana);
    filtre->addWidget(RadioGroupTyp);

    GroupBoxDatUdal = skupina(QStringLiteral("GroupBoxDatUdal"), QStringLiteral("Dátum pohybu"), strana);
    auto *datumy = new QGridLayout(GroupBoxDatUdal);
    DateTimePickerOd = PoleRozsahuDatumov(QStringLiteral("DateTimePickerOd"), GroupBoxDatUdal);
    DateTimePickerDo = PoleRozsahuDatumov(QStringLiteral("DateTimePickerDo"), GroupBoxDatUdal);
    CheckBoxDatUdal = filterVypnuty(QStringLiteral("CheckBoxDatUdal"), GroupBoxDatUdal);
    // A click leaves the focus in the date field, so a refused date is refused once, by the filter.
    CheckBoxDatUdal->setFocusPolicy(Qt::TabFocus);
    datumy->addWidget(new QLabel(QStringLiteral("Od:"), GroupBoxDatUdal), 0, 0);
    datumy->addWidget(DateTimePickerOd, 0, 1);
    datumy->addWidget(new QLabel(QStringLiteral("Do:"), GroupBoxDatUdal), 1, 0);
    datumy->addWidget(DateTimePickerDo, 1, 1);
    // The filter box spans both the label and the date columns below the two dates.
    datumy->addWidget(CheckBoxDatUdal, 2, 0, 1, 2);
    filtre->addWidget(GroupBoxDatUdal);

    GroupBoxUdalost = skupina(QStringLiteral("GroupBoxUdalost"), QStringLiteral("Udalosť"), strana);
    auto *udalost = new QGridLayout(GroupBoxUdalost);
    ComboBoxKodUdal = zoznam(QStringLiteral("ComboBoxKodUdal"), GroupBoxUdalost);
    EditCisloFarmy = pomenuj(new QLineEdit(GroupBoxUdalost), QStringLiteral("EditCisloFarmy"));
    // The movement farm number accepts at most six characters and is uppercased as it is typed.
    EditCisloFarmy->setMaxLength(6);
    ComboBoxStat = zoznam(QStringLiteral("ComboBoxStat"), GroupBoxUdalost);
    CheckBoxKodUdal = filterVypnuty(QStringLiteral("CheckBoxKodUdal"), GroupBoxUdalost);
    udalost->addWidget(new QLabel(QStringLiteral("Kód:"), GroupBoxUdalost), 0, 0);
    udalost->addWidget(ComboBoxKodUdal, 0, 1, 1, 3);
    udalost->addWidget(new QLabel(QStringLiteral("Farma od/kam:"), GroupBoxUdalost), 1, 0);
    udalost->addWidget(EditCisloFarmy, 1, 1);
    udalost->addWidget(new QLabel(QStringLiteral("Štát od/kam:"), GroupBoxUdalost), 1, 2);
    udalost->addWidget(ComboBoxStat, 1, 3);
    udalost->addWidget(CheckBoxKodUdal, 2, 0, 1, 4);
    // The two field columns share the spare width; the label columns keep their own size.
    udalost->setColumnStretch(1, 1);
    udalost->setColumnStretch(3, 1);
    filtre->addWidget(GroupBoxUdalost, 1);

    // The count label sits above the output button and is pushed to the bottom by the stretch.
    auto *vystup = new QVBoxLayout;
    BitBtn2 = tlacidloVystupu(QStringLiteral("BitBtn2"), strana);
    LabelPocPoh = pomenuj(new QLabel(strana), QStringLiteral("LabelPocPoh"));
    vystup->addStretch(1);
    vystup->addWidget(LabelPocPoh);
    vystup->addWidget(BitBtn2);
    filtre->addLayout(vystup);
    rozlozenie->addLayout(filtre);

    ADOQueryPohyby = new RiadkyFarmy(stlpcePohybov, this);
    DBGridPohyby = mriezka(QStringLiteral("DBGridPohyby"), ADOQueryPohyby, strana);
    rozlozenie->addWidget(DBGridPohyby, 1);
}

void TFrameFarma::vytvorRegister()
{
    auto *strana = TabSheetIndRegister;
    auto *rozlozenie = new QVBoxLayout(strana);
    auto *filtre = new QHBoxLayout;

    // The position of each choice is mapped by RadioGroupVyberClick into TriedeniaRegistra.
    RadioGroupVyber = skupinaPrepinacov(QStringLiteral("RadioGroupVyber"), QStringLiteral("Výber triedenia"),
                                     {QStringLiteral("Podľa ušného čísla"), QStringLiteral("Podľa dátumu udalosti"),
                                      QStringLiteral("Podľa dátumu zápisu udalosti")}, strana);
    filtre->addWidget(RadioGroupVyber);

    GroupBoxCisloZvierata = skupina(QStringLiteral("GroupBoxCisloZvierata"), QStringLiteral("Výber podľa čísla zvieraťa"), strana);
    auto *cislo = new QVBoxLayout(GroupBoxCisloZvierata);
    CheckBoxCisloZvierata = pomenuj(new QCheckBox(QStringLiteral("Filter vypnutý"), GroupBoxCisloZvierata),
                                    QStringLiteral("CheckBoxCisloZvierata"));
    // Both edits sit inside this panel, so the focusChanged handler treats leaving the pair as one
    // exit.
    PanelCisloZvierata = pomenuj(new QWidget(GroupBoxCisloZvierata), QStringLiteral("PanelCisloZvierata"));
    auto *panel = new QHBoxLayout(PanelCisloZvierata);
    panel->setContentsMargins(0, 0, 0, 0);
    EditStatZvierata = pomenuj(new QLineEdit(PanelCisloZvierata), QStringLiteral("EditStatZvierata"));
    // The state edit takes two characters and the number edit twelve; EditCisloZvierataExit
    // completes the number with DoplnCislo.
    EditStatZvierata->setMaxLength(2);
    EditStatZvierata->setMaximumWidth(40);
    EditCisloZvierata = pomenuj(new QLineEdit(PanelCisloZvierata), QStringLiteral("EditCisloZvierata"));
    EditCisloZvierata->setMaxLength(12);
    panel->addWidget(EditStatZvierata);
    panel->addWidget(EditCisloZvierata, 1);
    cislo->addWidget(CheckBoxCisloZvierata);
    cislo->addWidget(PanelCisloZvierata);
    filtre->addWidget(GroupBoxCisloZvierata, 1);

    GroupBoxVyradeneZvierata = skupina(QStringLiteral("GroupBoxVyradeneZvierata"), QStringLiteral("Výber vyradených zvierat"), strana);
    auto *vyradene = new QVBoxLayout(GroupBoxVyradeneZvierata);
    CheckBoxVyradeneZvierata = pomenuj(new QCheckBox(QStringLiteral("Zobraz len vyradené zvieratá"), GroupBoxVyradeneZvierata),
                                       QStringLiteral("CheckBoxVyradeneZvierata"));
    vyradene->addWidget(CheckBoxVyradeneZvierata);
    filtre->addWidget(GroupBoxVyradeneZvierata);

    BitBtnVytvorVystup = tlacidloVystupu(QStringLiteral("BitBtnVytvorVystup"), strana);
    filtre->addWidget(BitBtnVytvorVystup, 0, Qt::AlignBottom);
    rozlozenie->addLayout(filtre);

    // The register model is owned by the frame and is opened and closed by the handlers in
    // TFrameFarma.cpp.
    ADOQueryRegister = new RiadkyFarmy(stlpceRegistra, this);
    DBGridIR = mriezka(QStringLiteral("DBGridIR"), ADOQueryRegister, strana);
    rozlozenie->addWidget(DBGridIR, 1);
}
