// The controls of the report-of-changes window and their layout.
#include "reports/TFormHlasenie.h"

#include "reports/HlasenieZmienRiadky.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/PoleDatumu.h"
#include "widgets/Pomenovanie.h"
#include "widgets/PosunNaEnter.h"
#include "widgets/SkupinaPrepinacov.h"
#include "widgets/TlacidloKoniec.h"
#include "widgets/ZoznamCiselnika.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Creates a label named meno inside rodic with pole as its buddy, so a mnemonic in the text moves
// focus to the field.
QLabel *popis(const QString &text, QWidget *pole, const QString &meno, QWidget *rodic)
{
    auto *label = pomenuj(new QLabel(text, rodic), meno);
    label->setBuddy(pole);
    return label;
}

} // namespace

// Creates every widget the dialog's pointers name, so it must run before any connection or show.
// The vertical layout holds the selection row, then the grid, then the output row with the
// last-report line and the close button. The title set here is replaced in FormShow.
void TFormHlasenie::vytvorOvladace()
{
    setWindowTitle(QStringLiteral("Hlásenie zmien oviec/kôz"));
    resize(1100, 680);
    auto *rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(vytvorVyberTypu());
    // Stretch factor 1 gives the grid all extra height when the dialog grows.
    rozlozenie->addWidget(vytvorMriezku(), 1);

    auto *spodok = new QHBoxLayout;
    spodok->addWidget(vytvorVystup());
    // Filled by nacitajStav with the period of the last stored report.
    EditPosledneHlasenie = pomenuj(new QLineEdit(this), QStringLiteral("EditPosledneHlasenie"));
    // Information only: it takes no focus and looks like the window, not like a field to fill.
    EditPosledneHlasenie->setReadOnly(true);
    EditPosledneHlasenie->setFocusPolicy(Qt::NoFocus);
    // The base colour is copied from the window colour, so the read-only line matches the
    // background.
    QPalette paleta = EditPosledneHlasenie->palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Window));
    EditPosledneHlasenie->setPalette(paleta);
    EditPosledneHlasenie->setMinimumWidth(420);
    // Stretch factor 1 gives this line the spare width of the bottom row.
    spodok->addWidget(EditPosledneHlasenie, 1);
    BitBtnkoniec = TlacidloKoniec(this, QStringLiteral("BitBtnkoniec"));
    spodok->addWidget(BitBtnkoniec);
    rozlozenie->addLayout(spodok);

    (new PosunNaEnter(this))->sleduj(this);
    // Lets eventFilter see the Delete key that clears the code.
    DBLookupComboBoxKodUdal->installEventFilter(this);
}

// Lays out the top row from left to right: the type choice, the by-entry-date box, the by-event
// box and the OK button. The by-event box takes the spare width.
QGroupBox *TFormHlasenie::vytvorVyberTypu()
{
    auto *hore = new QGroupBox(this);
    auto *riadok = new QHBoxLayout(hore);
    // The order of the two texts fixes the indexes used elsewhere. Item 0 is by entry date and
    // item 1 is by event code and date.
    RadioGroupTypHlasenia = pomenuj(new SkupinaPrepinacov(QStringLiteral("Vyber typ hlásenia"),
                                                          {QStringLiteral("podľa dátumu zápisu udalosti"),
                                                           QStringLiteral("podľa kódu a dátumu udalosti")}, hore),
                                    QStringLiteral("RadioGroupTypHlasenia"));
    riadok->addWidget(RadioGroupTypHlasenia);

    GroupBoxPodlaDatumuZapisu = pomenuj(new QGroupBox(QStringLiteral("Podľa dátumu zápisu udalosti"), hore),
                                        QStringLiteral("GroupBoxPodlaDatumuZapisu"));
    auto *zapis = new QGridLayout(GroupBoxPodlaDatumuZapisu);
    // These buttons have no parent until the grid layout reparents them into
    // GroupBoxPodlaDatumuZapisu. Sharing that parent makes them mutually exclusive, as radio
    // buttons are by default.
    RadioButtonOdPosledneho = pomenuj(new QRadioButton(QStringLiteral("od posledného hlásenia doteraz")),
                                      QStringLiteral("RadioButtonOdPosledneho"));
    RadioButtonZopakovanie = pomenuj(new QRadioButton(QStringLiteral("zopakovanie posledného hlásenia")),
                                     QStringLiteral("RadioButtonZopakovanie"));
    RadioButtonOdDo = pomenuj(new QRadioButton(QStringLiteral("hlásenie od - do")), QStringLiteral("RadioButtonOdDo"));
    DateTimePickerOd = pomenuj(new PoleDatumu(GroupBoxPodlaDatumuZapisu), QStringLiteral("DateTimePickerOd"));
    DateTimePickerDo = pomenuj(new PoleDatumu(GroupBoxPodlaDatumuZapisu), QStringLiteral("DateTimePickerDo"));
    LabelOd = popis(QStringLiteral("Od:"), DateTimePickerOd, QStringLiteral("LabelOd"), GroupBoxPodlaDatumuZapisu);
    LabelDo = popis(QStringLiteral("Do:"), DateTimePickerDo, QStringLiteral("LabelDo"), GroupBoxPodlaDatumuZapisu);
    // Each range button spans the four columns. Row 3 holds, in order, the Od label, the Od field,
    // the Do label and the Do field.
    zapis->addWidget(RadioButtonOdPosledneho, 0, 0, 1, 4);
    zapis->addWidget(RadioButtonZopakovanie, 1, 0, 1, 4);
    zapis->addWidget(RadioButtonOdDo, 2, 0, 1, 4);
    zapis->addWidget(LabelOd, 3, 0);
    zapis->addWidget(DateTimePickerOd, 3, 1);
    zapis->addWidget(LabelDo, 3, 2);
    zapis->addWidget(DateTimePickerDo, 3, 3);
    riadok->addWidget(GroupBoxPodlaDatumuZapisu);

    GroupBoxUdalost = pomenuj(new QGroupBox(QStringLiteral("Podľa kódu a dátumu udalosti"), hore),
                              QStringLiteral("GroupBoxUdalost"));
    auto *udalost = new QGridLayout(GroupBoxUdalost);
    DBLookupComboBoxKodUdal = pomenuj(new ZoznamCiselnika(GroupBoxUdalost), QStringLiteral("DBLookupComboBoxKodUdal"));
    // Keeps the combo box wide enough for forty characters of the code descriptions.
    DBLookupComboBoxKodUdal->setMinimumContentsLength(40);
    DateTimePickerDatUdal = pomenuj(new PoleDatumu(GroupBoxUdalost), QStringLiteral("DateTimePickerDatUdal"));
    LabelKodUdal = popis(QStringLiteral("Kód udalosti :"), DBLookupComboBoxKodUdal, QStringLiteral("LabelKodUdal"),
                         GroupBoxUdalost);
    LabelDatUdal = popis(QStringLiteral("Dátum udalosti:"), DateTimePickerDatUdal, QStringLiteral("LabelDatUdal"),
                         GroupBoxUdalost);
    udalost->addWidget(LabelKodUdal, 0, 0);
    udalost->addWidget(DBLookupComboBoxKodUdal, 0, 1);
    udalost->addWidget(LabelDatUdal, 1, 0);
    udalost->addWidget(DateTimePickerDatUdal, 1, 1);
    riadok->addWidget(GroupBoxUdalost, 1);

    BitBtnOK = pomenuj(new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton),
                                       QStringLiteral("Nastavenie OK"), hore), QStringLiteral("BitBtnOK"));
    // In a dialog, push buttons are auto-default by default, so Enter would press the focused one.
    // Turning this off keeps Enter from pressing OK.
    BitBtnOK->setAutoDefault(false);
    riadok->addWidget(BitBtnOK);
    return hore;
}

// The grid model gets the list of query fields with their column captions; Poradie is given an
// empty caption. The model is parented to the dialog. FormShow closes it, and otvorHlasenie opens
// it on the prepared-rows query.
QGroupBox *TFormHlasenie::vytvorMriezku()
{
    auto *skupina = new QGroupBox(QStringLiteral("Pohyby vybrané do hlásenia"), this);
    auto *vnutri = new QVBoxLayout(skupina);
    m_riadky = new HlasenieZmienRiadky({{QStringLiteral("REG_CISLO"), QStringLiteral("Farma")},
                                        {QStringLiteral("STAT"), QStringLiteral("Štát-zviera")},
                                        {QStringLiteral("REG_CISLO_ZV"), QStringLiteral("Číslo zvieraťa")},
                                        {QStringLiteral("UDALOST"), QStringLiteral("Kód udalosti")},
                                        {QStringLiteral("DATUM_UD"), QStringLiteral("Dátum udalosti")},
                                        {QStringLiteral("STAT_MATKA"), QStringLiteral("Štát-matka")},
                                        {QStringLiteral("REG_CISLO_MATKA"), QStringLiteral("Číslo matky")},
                                        {QStringLiteral("STAT_OTEC"), QStringLiteral("Štát-otec")},
                                        {QStringLiteral("REG_CISLO_OTEC"), QStringLiteral("Číslo otca")},
                                        {QStringLiteral("PLEMENO_1"), QStringLiteral("1.plemeno")},
                                        {QStringLiteral("PLEMENO_2"), QStringLiteral("2.plemeno")},
                                        {QStringLiteral("PLEMENO_3"), QStringLiteral("3.plemeno")},
                                        {QStringLiteral("PLEMENO_4"), QStringLiteral("4.plemeno")},
                                        {QStringLiteral("KRV"), QStringLiteral("Podiel krvi")},
                                        {QStringLiteral("DruhProd"), QStringLiteral("Druh produkcie")},
                                        {QStringLiteral("LIST"), QStringLiteral("List")},
                                        {QStringLiteral("CISLO_RIADKU"), QStringLiteral("Číslo riadku")},
                                        {QStringLiteral("Poradie"), {}},
                                        {QStringLiteral("DATUM"), QStringLiteral("Dátum")},
                                        {QStringLiteral("KOD"), QStringLiteral("Kód")}},
                                       this);
    // The grid only displays m_riadky; the dialog fills the model through m_riadky itself.
    DBGridHlasenie = pomenuj(new MriezkaDotazu(skupina), QStringLiteral("DBGridHlasenie"));
    DBGridHlasenie->setModel(m_riadky);
    vnutri->addWidget(DBGridHlasenie);
    return skupina;
}

// Creates the output button and the two output forms. Zostava is the printed report and
// Elektr.forma is the type Z file. BitBtnVystupClick reads both check boxes, and FormShow checks
// both.
QGroupBox *TFormHlasenie::vytvorVystup()
{
    auto *skupina = new QGroupBox(QStringLiteral("Výstup"), this);
    auto *vnutri = new QHBoxLayout(skupina);
    BitBtnVystup = pomenuj(new QPushButton(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                           QStringLiteral("Vytvor výstup"), skupina), QStringLiteral("BitBtnVystup"));
    // Auto-default is turned off for the same reason as the OK button.
    BitBtnVystup->setAutoDefault(false);
    CheckBoxZostava = pomenuj(new QCheckBox(QStringLiteral("Zostava"), skupina), QStringLiteral("CheckBoxZostava"));
    CheckBoxElForma = pomenuj(new QCheckBox(QStringLiteral("Elektr.forma"), skupina), QStringLiteral("CheckBoxElForma"));
    vnutri->addWidget(BitBtnVystup);
    vnutri->addWidget(CheckBoxZostava);
    vnutri->addWidget(CheckBoxElForma);
    return skupina;
}
