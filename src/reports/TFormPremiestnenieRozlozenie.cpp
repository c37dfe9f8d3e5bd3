// The controls of the relocation document window and their layout.
#include "reports/TFormPremiestnenie.h"

#include "core/Masky.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/PoleDatumu.h"
#include "widgets/Pomenovanie.h"
#include "widgets/PosunNaEnter.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/TlacidloKoniec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The buddy lets the label's mnemonic move focus to the field.
QLabel *popis(const QString &text, QWidget *pole, QWidget *rodic)
{
    auto *label = new QLabel(text, rodic);
    label->setBuddy(pole);
    return label;
}

// These fields show looked-up values only, so they are read-only and skipped by focus.
QLineEdit *lenNaCitanie(const QString &meno, QWidget *rodic)
{
    auto *pole = pomenuj(new QLineEdit(rodic), meno);
    pole->setReadOnly(true);
    pole->setFocusPolicy(Qt::NoFocus);
    return pole;
}

QToolButton *tlacidloVyberu(const QString &meno, QWidget *rodic)
{
    auto *tlacidlo = pomenuj(new QToolButton(rodic), meno);
    // The button only opens the picker; the number goes into the field beside it.
    tlacidlo->setText(QStringLiteral("..."));
    // Only Tab reaches it; a click leaves the focus in the field it fills.
    tlacidlo->setFocusPolicy(Qt::TabFocus);
    return tlacidlo;
}

} // namespace

// Must run before the constructor connects signals, since it creates every control the connections
// use. The selection group sits on top, the grid takes all spare height, and the output group with
// the close button sits at the bottom.
void TFormPremiestnenie::vytvorOvladace()
{
    setWindowTitle(QStringLiteral("Doklad k premiestneniu oviec/kôz"));
    resize(1100, 700);
    auto *rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(vytvorVyber());
    rozlozenie->addWidget(vytvorMriezku(), 1);
    auto *spodok = new QHBoxLayout;
    spodok->addWidget(vytvorVystup(), 1);
    BitBtnKoniec = TlacidloKoniec(this, QStringLiteral("BitBtnKoniec"));
    spodok->addWidget(BitBtnKoniec, 0, Qt::AlignBottom);
    rozlozenie->addLayout(spodok);

    (new PosunNaEnter(this))->sleduj(this);
    // The loop needs the fields that vytvorVyber created above.
    auto *pozicia = new PoziciaMaskEdit(this);
    for (QLineEdit *pole : {MaskEditFarmaKam, MaskEditICO, MaskEditObchodnik}) {
        pole->installEventFilter(pozicia);
        // Qt runs the filter installed last first, so this dialog's exit handling sees each event
        // before PoziciaMaskEdit, which still gets it because eventFilter returns the base result.
        pole->installEventFilter(this);
    }
}

// Labels sit in columns 0 and 2 and fields in 1 and 3; only column 3 stretches.
QWidget *TFormPremiestnenie::vytvorVyber()
{
    auto *skupina = new QGroupBox(QStringLiteral("Výber premiestnenia"), this);
    auto *mriezka = new QGridLayout(skupina);

    DateTimePickerDatumPrem = pomenuj(new PoleDatumu(skupina), QStringLiteral("DateTimePickerDatumPrem"));
    MaskEditFarmaKam = pomenuj(new QLineEdit(skupina), QStringLiteral("MaskEditFarmaKam"));
    // The target farm, IČO and intermediary fields each get their own input mask.
    NastavMasku(MaskEditFarmaKam, Maska::FarmaKam);
    ButtonFarmaKam = tlacidloVyberu(QStringLiteral("ButtonFarmaKam"), skupina);
    EditNazovFarmyKam = lenNaCitanie(QStringLiteral("EditNazovFarmyKam"), skupina);
    MaskEditICO = pomenuj(new QLineEdit(skupina), QStringLiteral("MaskEditICO"));
    NastavMasku(MaskEditICO, Maska::Ico);
    MaskEditObchodnik = pomenuj(new QLineEdit(skupina), QStringLiteral("MaskEditObchodnik"));
    NastavMasku(MaskEditObchodnik, Maska::Farma);
    ButtonFarmaObch = tlacidloVyberu(QStringLiteral("ButtonFarmaObch"), skupina);
    EditNazovO = lenNaCitanie(QStringLiteral("EditNazovO"), skupina);
    ComboBoxPrepravca = pomenuj(new QComboBox(skupina), QStringLiteral("ComboBoxPrepravca"));
    // Editable without inserting, so a typed carrier name never enters the list but still reaches
    // ComboBoxPrepravcaChange and vyber.
    ComboBoxPrepravca->setEditable(true);
    ComboBoxPrepravca->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxPrepravca->setMinimumContentsLength(30);
    EditRegCisPrep = lenNaCitanie(QStringLiteral("EditRegCisPrep"), skupina);
    EditEvCisVoz = lenNaCitanie(QStringLiteral("EditEvCisVoz"), skupina);
    CheckBoxRusenie = pomenuj(new QCheckBox(QStringLiteral("Rušenie premiestnenia"), skupina),
                              QStringLiteral("CheckBoxRusenie"));
    BitBtnOK = pomenuj(new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), QStringLiteral("Výber OK"),
                                       skupina),
                       QStringLiteral("BitBtnOK"));
    // Without this, Enter in a field could press the OK button as the dialog's default.
    BitBtnOK->setAutoDefault(false);

    auto *farmaKam = new QHBoxLayout;
    farmaKam->addWidget(MaskEditFarmaKam);
    farmaKam->addWidget(ButtonFarmaKam);
    auto *obchodnik = new QHBoxLayout;
    obchodnik->addWidget(MaskEditObchodnik);
    obchodnik->addWidget(ButtonFarmaObch);

    mriezka->addWidget(popis(QStringLiteral("Dátum premiestnenia:"), DateTimePickerDatumPrem, skupina), 0, 0);
    mriezka->addWidget(DateTimePickerDatumPrem, 0, 1);
    mriezka->addWidget(popis(QStringLiteral("Farma kam sa odsúva:"), MaskEditFarmaKam, skupina), 1, 0);
    mriezka->addLayout(farmaKam, 1, 1);
    mriezka->addWidget(popis(QStringLiteral("Kam názov farmy:"), EditNazovFarmyKam, skupina), 1, 2);
    mriezka->addWidget(EditNazovFarmyKam, 1, 3);
    mriezka->addWidget(popis(QStringLiteral("Kam IČO:"), MaskEditICO, skupina), 2, 0);
    mriezka->addWidget(MaskEditICO, 2, 1);
    mriezka->addWidget(popis(QStringLiteral("Sprostred./obchodník:"), MaskEditObchodnik, skupina), 3, 0);
    mriezka->addLayout(obchodnik, 3, 1);
    mriezka->addWidget(popis(QStringLiteral("Názov farmy sprostredkovateľa/obchodníka:"), EditNazovO, skupina), 3, 2);
    mriezka->addWidget(EditNazovO, 3, 3);
    mriezka->addWidget(popis(QStringLiteral("Prepravca: "), ComboBoxPrepravca, skupina), 4, 0);
    mriezka->addWidget(ComboBoxPrepravca, 4, 1);
    // The hint spans both right columns beside the carrier.
    mriezka->addWidget(new QLabel(QStringLiteral("(treba ho zaevidovať v ponuke  Zobraziť - Číselníky )"), skupina), 4, 2,
                       1, 2);
    mriezka->addWidget(popis(QStringLiteral("Registračné číslo: "), EditRegCisPrep, skupina), 5, 0);
    mriezka->addWidget(EditRegCisPrep, 5, 1);
    mriezka->addWidget(popis(QStringLiteral("Evid.číslo vozidla: "), EditEvCisVoz, skupina), 5, 2);
    mriezka->addWidget(EditEvCisVoz, 5, 3);
    // The cancellation box spans the first two columns; OK is right-aligned in the last.
    mriezka->addWidget(CheckBoxRusenie, 6, 0, 1, 2);
    mriezka->addWidget(BitBtnOK, 6, 3, Qt::AlignRight);
    mriezka->setColumnStretch(3, 1);
    return skupina;
}

QWidget *TFormPremiestnenie::vytvorMriezku()
{
    auto *skupina = new QGroupBox(QStringLiteral("Zobrazenie premiestnenia"), this);
    auto *vnutri = new QVBoxLayout(skupina);
    // The model is empty until otvorDoklad opens the query; each pair maps a query field to its
    // column title.
    m_riadky = new RiadkyDotazu(this);
    m_riadky->nastavStlpce({{QStringLiteral("STAT"), QStringLiteral("Štát")},
                            {QStringLiteral("REG_CISLO_ZV"), QStringLiteral("Číslo zvieraťa")},
                            {QStringLiteral("DATUM_UD"), QStringLiteral("Dátum premiestnenia")},
                            {QStringLiteral("ZDROJ_REG_CISLO"), QStringLiteral("Farma - odkiaľ")},
                            {QStringLiteral("CIEL_REG_CISLO"), QStringLiteral("Farma - kam")},
                            {QStringLiteral("OBCH_REG_CISLO"), QStringLiteral("Sprostredkovateľ")},
                            {QStringLiteral("LIST"), QStringLiteral("List")},
                            {QStringLiteral("CISLO_RIADKU"), QStringLiteral("Číslo riadku")},
                            {QStringLiteral("DATUM"), QStringLiteral("Dátum ")},
                            {QStringLiteral("KOD"), QStringLiteral("Kód")},
                            {QStringLiteral("DATUH"), QStringLiteral("Dátum úhynu")}});
    DBGridPresun = pomenuj(new MriezkaDotazu(skupina), QStringLiteral("DBGridPresun"));
    // The grid only displays m_riadky, which the dialog owns.
    DBGridPresun->setModel(m_riadky);
    vnutri->addWidget(DBGridPresun);
    return skupina;
}

QWidget *TFormPremiestnenie::vytvorVystup()
{
    auto *skupina = new QGroupBox(QStringLiteral("Výstup premiestnenia"), this);
    auto *vnutri = new QHBoxLayout(skupina);
    BitBtnVystup = pomenuj(new QPushButton(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                           QStringLiteral("Vytvor výstup"), skupina),
                           QStringLiteral("BitBtnVystup"));
    // Keeps Enter from pressing the output button.
    BitBtnVystup->setAutoDefault(false);
    CheckBoxZostava = pomenuj(new QCheckBox(QStringLiteral("Zostava"), skupina), QStringLiteral("CheckBoxZostava"));
    CheckBoxElForma = pomenuj(new QCheckBox(QStringLiteral("Elektr.forma pre CEHZ"), skupina),
                              QStringLiteral("CheckBoxElForma"));
    CheckBoxExportOdsun = pomenuj(
        new QCheckBox(QStringLiteral("Súbor odsúvaných zvierat pre farmu, kde sa zvieratá premiestňujú"), skupina),
        QStringLiteral("CheckBoxExportOdsun"));
    vnutri->addWidget(BitBtnVystup);
    vnutri->addWidget(CheckBoxZostava);
    vnutri->addWidget(CheckBoxElForma);
    vnutri->addWidget(CheckBoxExportOdsun);
    // The stretch keeps the button and boxes packed to the left.
    vnutri->addStretch(1);
    return skupina;
}
