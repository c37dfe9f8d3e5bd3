// The controls of the temporary-farm document window and their layout.
#include "reports/TFormPremDF.h"

#include "widgets/MriezkaDotazu.h"
#include "widgets/PoleDatumu.h"
#include "widgets/Pomenovanie.h"
#include "widgets/PosunNaEnter.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/TlacidloKoniec.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Places the label in column stlpec and the field in the next column of the same row. The label
// has no parent until the layout reparents it into the group box.
void pridajRiadok(QGridLayout *mriezka, int riadok, int stlpec, const QString &popis, QWidget *pole)
{
    auto *label = new QLabel(popis);
    label->setBuddy(pole);
    mriezka->addWidget(label, riadok, stlpec);
    mriezka->addWidget(pole, riadok, stlpec + 1);
}

} // namespace

// Creates a named line edit limited to dlzka characters. QLineEdit truncates longer typed or set
// text to that limit.
QLineEdit *TFormPremDF::pole(const QString &meno, int dlzka)
{
    auto *pole = pomenuj(new QLineEdit(this), meno);
    pole->setMaxLength(dlzka);
    return pole;
}

// Creates every widget the dialog's pointers name. It must run before the connections in the
// constructor and before any event reaches eventFilter. The group box with the grid takes stretch
// factor 1, so it gets the extra height.
void TFormPremDF::vytvorOvladace()
{
    setWindowTitle(QStringLiteral("Doklad k premiestneniu na dočasnú farmu"));
    resize(900, 620);
    auto *rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(vytvorVyber());

    auto *zobrazenie = new QGroupBox(QStringLiteral("Zobrazenie premiestnenia"), this);
    auto *vnutri = new QVBoxLayout(zobrazenie);
    // The animal query model is parented to the dialog. BitBtnOKClick opens it, and zatvorZvierata
    // closes it.
    m_zvierata = new RiadkyDotazu(this);
    DBGridPresun = pomenuj(new MriezkaDotazu(zobrazenie), QStringLiteral("DBGridPresun"));
    DBGridPresun->setModel(m_zvierata);
    vnutri->addWidget(DBGridPresun);
    rozlozenie->addWidget(zobrazenie, 1);

    auto *spodok = new QHBoxLayout;
    auto *vystup = new QGroupBox(QStringLiteral("Výstup premiestnenia"), this);
    auto *vystupVnutri = new QHBoxLayout(vystup);
    BitBtnVystup = pomenuj(new QPushButton(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                           QStringLiteral("Vytvor výstup"), vystup),
                           QStringLiteral("BitBtnVystup"));
    // Auto-default is turned off so Enter in a field does not press this button.
    BitBtnVystup->setAutoDefault(false);
    vystupVnutri->addWidget(BitBtnVystup);
    vystupVnutri->addStretch(1);
    spodok->addWidget(vystup, 1);
    BitBtnKoniec = TlacidloKoniec(this, QStringLiteral("BitBtnKoniec"));
    // The close button stays at the bottom edge of the row, beside the taller output box.
    spodok->addWidget(BitBtnKoniec, 0, Qt::AlignBottom);
    rozlozenie->addLayout(spodok);

    (new PosunNaEnter(this))->sleduj(this);
    // Lets eventFilter notice when focus leaves the buyer number field.
    EditFarmaKam->installEventFilter(this);
}

// Builds the selection grid in two halves. Columns 0 and 1 hold the date, the buyer number and the
// buyer's person fields in rows 3 to 7. Columns 2 and 3 hold the address fields in rows 3 to 6.
// Row 8 holds the cancel box on the left and OK on the right.
QWidget *TFormPremDF::vytvorVyber()
{
    auto *skupina = new QGroupBox(QStringLiteral("Výber premiestnenia"), this);
    auto *mriezka = new QGridLayout(skupina);
    DateTimePickerDatumPrem = pomenuj(new PoleDatumu(skupina), QStringLiteral("DateTimePickerDatumPrem"));
    // Six characters at most for the buyer number; DoplnCisloKupujuceho completes and checks it
    // when focus leaves the field.
    EditFarmaKam = pole(QStringLiteral("EditFarmaKam"), 6);
    EditPriezvisko = pole(QStringLiteral("EditPriezvisko"), 30);
    EditMeno = pole(QStringLiteral("EditMeno"), 15);
    EditTitul = pole(QStringLiteral("EditTitul"), 15);
    EditCisloOP = pole(QStringLiteral("EditCisloOP"), 8);
    EditRodCislo = pole(QStringLiteral("EditRodCislo"), 11);
    EditObec = pole(QStringLiteral("EditObec"), 40);
    EditUlica = pole(QStringLiteral("EditUlica"), 40);
    EditPopCislo = pole(QStringLiteral("EditPopCislo"), 10);
    EditPSC = pole(QStringLiteral("EditPSC"), 5);
    CheckBoxRusenie = pomenuj(new QCheckBox(QStringLiteral("Rušenie premiestnenia"), skupina),
                              QStringLiteral("CheckBoxRusenie"));
    BitBtnOK = pomenuj(new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), QStringLiteral("Výber OK"),
                                       skupina),
                       QStringLiteral("BitBtnOK"));
    // Auto-default is off, so Enter does not run the query when this button has focus.
    BitBtnOK->setAutoDefault(false);

    pridajRiadok(mriezka, 0, 0, QStringLiteral("Dátum premiestnenia:"), DateTimePickerDatumPrem);
    pridajRiadok(mriezka, 1, 0, QStringLiteral("Farma=poradie kupujúceho v rámci dňa:"), EditFarmaKam);
    mriezka->addWidget(new QLabel(QStringLiteral("Kupujúci:")), 2, 0);
    pridajRiadok(mriezka, 3, 0, QStringLiteral("Priezvisko:"), EditPriezvisko);
    pridajRiadok(mriezka, 4, 0, QStringLiteral("Meno:"), EditMeno);
    pridajRiadok(mriezka, 5, 0, QStringLiteral("Titul:"), EditTitul);
    pridajRiadok(mriezka, 6, 0, QStringLiteral("Číslo OP:"), EditCisloOP);
    pridajRiadok(mriezka, 7, 0, QStringLiteral("Rodné číslo:"), EditRodCislo);
    mriezka->addWidget(new QLabel(QStringLiteral("Adresa kupujúceho:")), 2, 2);
    pridajRiadok(mriezka, 3, 2, QStringLiteral("Obec:"), EditObec);
    pridajRiadok(mriezka, 4, 2, QStringLiteral("Ulica:"), EditUlica);
    pridajRiadok(mriezka, 5, 2, QStringLiteral("Popisné číslo:"), EditPopCislo);
    pridajRiadok(mriezka, 6, 2, QStringLiteral("PSČ:"), EditPSC);
    mriezka->addWidget(CheckBoxRusenie, 8, 0, 1, 2);
    mriezka->addWidget(BitBtnOK, 8, 3, Qt::AlignRight);
    // Only the field columns 1 and 3 stretch, so the labels keep their natural width.
    mriezka->setColumnStretch(1, 1);
    mriezka->setColumnStretch(3, 1);
    return skupina;
}
