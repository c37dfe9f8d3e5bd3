/*
 * Builds the correction window's widgets: a list group with the departure grid, a date filter, an
 * animal search and the sort choice, above a detail group of event fields on a six-column grid
 * with the action row. The grid reads a RiadkyOdsunov model owned by the window and kept in
 * m_odsuny, which otvorZoznam later fills. The member pointers set here are read by
 * nastavKlavesnicu and prepojObsluhy, which the constructor calls after vytvorRozlozenie.
 */
#include "departures/TFormOpravaOdsunu.h"

#include "core/Masky.h"
#include "departures/OknoOdsunu.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/PoleDatumu.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/SkupinaPrepinacov.h"
#include "widgets/TlacidloKoniec.h"
#include "widgets/ZoznamCiselnika.h"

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

using OknoOdsunu::poleSVyberom;
using OknoOdsunu::popisPola;
using OknoOdsunu::riadokIco;
using OknoOdsunu::riadokUdalosti;
using OknoOdsunu::tlacidloVyberu;

namespace {

// The registration time is listed as a date, like the departure date.
class RiadkyOdsunov : public RiadkyDotazu
{
public:
    using RiadkyDotazu::RiadkyDotazu;

    // Column 6 is DatumEvid, the seventh entry given to nastavStlpce in vytvorZoznam; reordering
    // those entries requires changing this index too.
    static constexpr int StlpecDatumEvid = 6;

    QVariant data(const QModelIndex &index, int rola) const override
    {
        // Only the displayed text changes, the time part being dropped; other roles and columns
        // come unchanged from RiadkyDotazu.
        if (rola == Qt::DisplayRole && index.column() == StlpecDatumEvid)
            return TextHodnoty(hodnota(index.row(), QStringLiteral("DatumEvid")).toDateTime().date());
        return RiadkyDotazu::data(index, rola);
    }
};

QLineEdit *novePole(const QString &meno, QWidget *rodic)
{
    return pomenuj(new QLineEdit(rodic), meno);
}

} // namespace

void TFormOpravaOdsunu::vytvorRozlozenie()
{
    resize(1000, 720);
    auto *rozlozenie = new QVBoxLayout(this);
    // The list takes the spare height; the detail group keeps its size hint.
    rozlozenie->addWidget(vytvorZoznam(), 1);
    rozlozenie->addWidget(vytvorDetaily());
}

QWidget *TFormOpravaOdsunu::vytvorZoznam()
{
    GroupBoxOdsuny = pomenuj(new QGroupBox(QStringLiteral("Odsuny"), this), QStringLiteral("GroupBoxOdsuny"));
    auto *rozlozenie = new QVBoxLayout(GroupBoxOdsuny);
    QWidget *box = GroupBoxOdsuny;
    m_odsuny = new RiadkyOdsunov(this);
    // The order here fixes the column numbers, for example DatumEvid at 6 for RiadkyOdsunov; Popis
    // and DatumEvid get no header text.
    m_odsuny->nastavStlpce({{QStringLiteral("ZVStat"), QStringLiteral("Ušná značka - štát")},
                            {QStringLiteral("JCCEHZ"), QStringLiteral("Ušná značka číslo CEHZ")},
                            {QStringLiteral("DatUdal"), QStringLiteral("Dátum odsunu")},
                            {QStringLiteral("POCisFarmy"), QStringLiteral("Farma - kam")},
                            {QStringLiteral("PoStat"), QStringLiteral("Štát - kam")},
                            {QStringLiteral("Popis"), {}},
                            {QStringLiteral("DatumEvid"), {}}});
    DBGridOdsuny = pomenuj(new MriezkaDotazu(box), QStringLiteral("DBGridOdsuny"));
    // Single selection leaves one current row, the one aktualnyRiadok reads.
    DBGridOdsuny->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridOdsuny->setModel(m_odsuny);
    rozlozenie->addWidget(DBGridOdsuny, 1);

    auto *spodok = new QHBoxLayout;
    auto *filter = new QGroupBox(QStringLiteral("Filter-dátum odsunu"), box);
    auto *polia = new QHBoxLayout(filter);
    DateTimePickerOd = pomenuj(new PoleDatumu(filter), QStringLiteral("DateTimePickerOd"));
    DateTimePickerDo = pomenuj(new PoleDatumu(filter), QStringLiteral("DateTimePickerDo"));
    // Starts unticked with the "off" caption; CheckBoxZapnutyClick switches the caption on each
    // click.
    CheckBoxZapnuty = pomenuj(new QCheckBox(QStringLiteral("Vypnutý filter"), filter), QStringLiteral("CheckBoxZapnuty"));
    polia->addWidget(popisPola(QStringLiteral("od:"), DateTimePickerOd, filter));
    polia->addWidget(DateTimePickerOd);
    polia->addWidget(popisPola(QStringLiteral("do:"), DateTimePickerDo, filter));
    polia->addWidget(DateTimePickerDo);
    polia->addWidget(CheckBoxZapnuty);
    spodok->addWidget(filter);

    auto *hladanie = new QGroupBox(QStringLiteral("Vyhľadaj"), box);
    auto *hladanieRiadok = new QHBoxLayout(hladanie);
    MaskEditStat = novePole(QStringLiteral("MaskEditStat"), hladanie);
    NastavMasku(MaskEditStat, Maska::Stat);
    MaskEditCislo = novePole(QStringLiteral("MaskEditCislo"), hladanie);
    NastavMasku(MaskEditCislo, Maska::CisloZvierata);
    ButtonVyhladaj = pomenuj(new QPushButton(QStringLiteral("Vyhľadaj"), hladanie), QStringLiteral("ButtonVyhladaj"));
    hladanieRiadok->addWidget(popisPola(QStringLiteral("Zviera:"), MaskEditStat, hladanie));
    hladanieRiadok->addWidget(MaskEditStat);
    hladanieRiadok->addWidget(MaskEditCislo);
    hladanieRiadok->addWidget(ButtonVyhladaj);
    spodok->addWidget(hladanie);

    // The item index is what RadioGroupTriedenieClick receives, so this order must follow
    // Triedenia: ear number, departure date, registration.
    RadioGroupTriedenie = pomenuj(new SkupinaPrepinacov(QStringLiteral("Usporiadať podľa"),
                                                        {QStringLiteral("ušného čísla"), QStringLiteral("dátumu odsunu"),
                                                         QStringLiteral("zápisu udalosti")},
                                                        box),
                                  QStringLiteral("RadioGroupTriedenie"));
    spodok->addWidget(RadioGroupTriedenie);
    rozlozenie->addLayout(spodok);
    return GroupBoxOdsuny;
}

QWidget *TFormOpravaOdsunu::vytvorDetaily()
{
    GroupBoxDetaily = pomenuj(new QGroupBox(QStringLiteral("Detaily odsunu"), this), QStringLiteral("GroupBoxDetaily"));
    auto *mriezka = new QGridLayout(GroupBoxDetaily);
    QWidget *box = GroupBoxDetaily;

    ComboBoxOUdalost = pomenuj(new QComboBox(box), QStringLiteral("ComboBoxOUdalost"));
    // Editable with NoInsert: the typed text stays for podlaPopisu to match, but is never added as
    // a new item.
    ComboBoxOUdalost->setEditable(true);
    ComboBoxOUdalost->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxOUdalost->setMinimumContentsLength(45);
    DateTimePickerDatumOdsunu = pomenuj(new PoleDatumu(box), QStringLiteral("DateTimePickerDatumOdsunu"));
    ComboBoxZvStat = pomenuj(new QComboBox(box), QStringLiteral("ComboBoxZvStat"));
    ComboBoxZvStat->setEditable(true);
    ComboBoxZvStat->setInsertPolicy(QComboBox::NoInsert);
    // Two characters for the country code, uppercased while typing by prepojObsluhy.
    ComboBoxZvStat->lineEdit()->setMaxLength(2);
    MaskEditZvieraCislo = novePole(QStringLiteral("MaskEditZvieraCislo"), box);
    NastavMasku(MaskEditZvieraCislo, Maska::CisloZvierata);
    MaskEditFarmaKam = novePole(QStringLiteral("MaskEditFarmaKam"), box);
    // Six characters for the farm number, also uppercased while typing by prepojObsluhy.
    MaskEditFarmaKam->setMaxLength(6);
    SpeedButtonVyberFarmu = tlacidloVyberu(QStringLiteral("SpeedButtonVyberFarmu"), box);
    ComboBoxStatkam = pomenuj(new ZoznamCiselnika(box), QStringLiteral("ComboBoxStatkam"));
    MaskEditICO = novePole(QStringLiteral("MaskEditICO"), box);
    NastavMasku(MaskEditICO, Maska::Ico);
    SpeedButtonVyberMaj = tlacidloVyberu(QStringLiteral("SpeedButtonVyberMaj"), box);
    DateTimePickerDatUh = pomenuj(new PoleDatumu(box), QStringLiteral("DateTimePickerDatUh"));
    LabelUzHlasene = pomenuj(new QLabel(box), QStringLiteral("LabelUzHlasene"));
    LabelUzHlasene->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));

    riadokUdalosti(mriezka, ComboBoxOUdalost, DateTimePickerDatumOdsunu, box);

    mriezka->addWidget(popisPola(QStringLiteral("Ušná značka CEHZ:"), ComboBoxZvStat, box), 1, 0);
    auto *zviera = new QHBoxLayout;
    zviera->addWidget(ComboBoxZvStat);
    zviera->addWidget(MaskEditZvieraCislo, 1);
    mriezka->addLayout(zviera, 1, 1);
    mriezka->addWidget(popisPola(QStringLiteral("Farma kam sa odsúva:"), MaskEditFarmaKam, box), 1, 2);
    mriezka->addLayout(poleSVyberom(MaskEditFarmaKam, SpeedButtonVyberFarmu), 1, 3);
    mriezka->addWidget(popisPola(QStringLiteral("Štát kam sa odsúva:"), ComboBoxStatkam, box), 1, 4);
    mriezka->addWidget(ComboBoxStatkam, 1, 5);

    // riadokIco places the ICO row and returns its caption, kept in LabelICO so nastavPolia can
    // enable it together with the field.
    LabelICO = riadokIco(mriezka, QStringLiteral("IČO nového majiteľa: "), MaskEditICO, SpeedButtonVyberMaj, box);
    mriezka->addWidget(popisPola(QStringLiteral("Dátum úhynu:"), DateTimePickerDatUh, box), 2, 4);
    mriezka->addWidget(DateTimePickerDatUh, 2, 5);

    BitBtnUloz = pomenuj(new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("&Ulož zmeny"), box),
                         QStringLiteral("BitBtnUloz"));
    BitBtnVymazOdsun = pomenuj(new QPushButton(style()->standardIcon(QStyle::SP_TrashIcon), QStringLiteral("Zrušiť odsun"), box),
                               QStringLiteral("BitBtnVymazOdsun"));
    BitBtnKoniec = TlacidloKoniec(this, QStringLiteral("BitBtnKoniec"));
    auto *tlacidla = new QHBoxLayout;
    // The red warning takes the stretch and pushes the three buttons to the right; the row spans
    // all six grid columns.
    tlacidla->addWidget(LabelUzHlasene, 1);
    tlacidla->addWidget(BitBtnUloz);
    tlacidla->addWidget(BitBtnVymazOdsun);
    tlacidla->addWidget(BitBtnKoniec);
    mriezka->addLayout(tlacidla, 3, 0, 1, 6);
    return GroupBoxDetaily;
}
