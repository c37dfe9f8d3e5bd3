// The controls of the arrival correction window.
#include "arrivals/TFormOpravaPrisunu.h"

#include "arrivals/PanelZvierata.h"
#include "arrivals/RozlozeniePrisunu.h"
#include "arrivals/SpravyPrisunu.h"
#include "arrivals/ZoznamPrisunov.h"
#include "core/Masky.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/PoleDatumu.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/TlacidloKoniec.h"
#include "widgets/ZoznamCiselnika.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Passes the extra arguments first and the parent last, as the Qt constructors used here expect,
// then sets the object name.
template <typename T, typename... Args>
T *vytvor(const char *meno, QWidget *rodic, Args &&...args)
{
    auto *w = new T(std::forward<Args>(args)..., rodic);
    w->setObjectName(QLatin1String(meno));
    return w;
}

// Gives object names to the widgets PanelZvierata creates, keyed by field. The two strings after
// the map match the breed label and the owner label taken from the panel below, and the last
// member is left default.
const PanelZvierata::Mena MenaPoli{
    {
        {PolePrisunu::ZvieraStat, QStringLiteral("ComboBoxZvieraStat")},
        {PolePrisunu::ZvieraCislo, QStringLiteral("MaskEditZvieraCislo")},
        {PolePrisunu::UsneCisloLave, QStringLiteral("EditUsneCisloLave")},
        {PolePrisunu::UsneCisloPrave, QStringLiteral("EditUsneCisloPrave")},
        {PolePrisunu::PovodnyStat, QStringLiteral("ComboBoxPovodnyStat")},
        {PolePrisunu::PovodneCislo, QStringLiteral("EditPovodneCislo")},
        {PolePrisunu::DatumNarodenia, QStringLiteral("DateTimePickerDatumNarodenia")},
        {PolePrisunu::Pohlavie, QStringLiteral("RadioGroupPohlavie")},
        {PolePrisunu::OtecStat, QStringLiteral("ComboBoxOtecStat")},
        {PolePrisunu::OtecCislo, QStringLiteral("MaskEditOtecCislo")},
        {PolePrisunu::MatkaStat, QStringLiteral("ComboBoxMatkaStat")},
        {PolePrisunu::MatkaCislo, QStringLiteral("MaskEditMatkaCislo")},
        {PolePrisunu::DonorkaStat, QStringLiteral("ComboBoxDonorkaStat")},
        {PolePrisunu::DonorkaCislo, QStringLiteral("MaskEditDonorkaCislo")},
        {PolePrisunu::Plemeno1, QStringLiteral("ComboBoxPlemeno1")},
        {PolePrisunu::Plemeno2, QStringLiteral("ComboBoxPlemeno2")},
        {PolePrisunu::Plemeno3, QStringLiteral("ComboBoxPlemeno3")},
        {PolePrisunu::Plemeno4, QStringLiteral("ComboBoxPlemeno4")},
        {PolePrisunu::PodielKrvi, QStringLiteral("ComboBoxPodielKrvi")},
        {PolePrisunu::Majitel, QStringLiteral("DBLookupComboBoxMajitel")},
        {PolePrisunu::DruhProd, QStringLiteral("ComboBoxDruhProd")},
    },
    QStringLiteral("LabelvypocetPlemena"),
    QStringLiteral("LabelMajitel"),
    {},
};

} // namespace

// Builds four bands from top to bottom: the reported-arrival warning, the arrival place grid, the
// animal panel beside the buttons and search box, and the arrivals list. The status bar comes
// last.
void TFormOpravaPrisunu::vytvorRozlozenie()
{
    resize(1000, 780);
    auto *hlavne = new QVBoxLayout(this);

    // The label stays empty until zobrazPrisun finds an arrival already reported.
    LabelUzHlasene = vytvor<QLabel>("LabelUzHlasene", this);
    LabelUzHlasene->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    EditUdalost = vytvor<QLineEdit>("EditUdalost", this);
    // The event is shown but cannot be edited or focused, since a recorded arrival's event does
    // not change.
    EditUdalost->setReadOnly(true);
    EditUdalost->setFocusPolicy(Qt::NoFocus);
    DateTimePickerDatumPrisunu = vytvor<PoleDatumu>("DateTimePickerDatumPrisunu", this);
    // Date errors from this picker use the arrival caption.
    DateTimePickerDatumPrisunu->nastavNadpisChyby(SpravyPrisunu::NadpisPrisun);
    MaskEditFarmaPrisunu = vytvor<QLineEdit>("MaskEditFarmaPrisunu", this);
    NastavMasku(MaskEditFarmaPrisunu, Maska::FarmaPrisunu);
    SpeedButtonNajdiFarmu = TlacidloNajdiFarmu(this);
    ComboBoxStatPrisunu = vytvor<ZoznamCiselnika>("ComboBoxStatPrisunu", this);
    QGridLayout *horny = MriezkaMiestaPrisunu(this, EditUdalost, DateTimePickerDatumPrisunu, MaskEditFarmaPrisunu,
                                              SpeedButtonNajdiFarmu, ComboBoxStatPrisunu);

    auto *stred = new QHBoxLayout;
    // The animal fields are created by PanelZvierata. The members set below are the panel's own
    // pointers, so the handlers reach the panel's widgets under the dialog's names.
    m_panel = new PanelZvierata(MenaPoli, this);
    PanelZvierata *g = m_panel;
    ComboBoxZvieraStat = g->zvieraStat;
    MaskEditZvieraCislo = g->zvieraCislo;
    EditUsneCisloLave = g->usneCisloLave;
    EditUsneCisloPrave = g->usneCisloPrave;
    ComboBoxPovodnyStat = g->povodnyStat;
    EditPovodneCislo = g->povodneCislo;
    DateTimePickerDatumNarodenia = g->datumNarodenia;
    RadioGroupPohlavie = g->prepinacPohlavia;
    ComboBoxOtecStat = g->otecStat;
    MaskEditOtecCislo = g->otecCislo;
    ComboBoxMatkaStat = g->matkaStat;
    MaskEditMatkaCislo = g->matkaCislo;
    ComboBoxDonorkaStat = g->donorkaStat;
    MaskEditDonorkaCislo = g->donorkaCislo;
    // Index 0 to 3 of the panel's breed list become Plemeno1 to Plemeno4, in that order.
    ComboBoxPlemeno1 = g->plemena[0];
    ComboBoxPlemeno2 = g->plemena[1];
    ComboBoxPlemeno3 = g->plemena[2];
    ComboBoxPlemeno4 = g->plemena[3];
    ComboBoxPodielKrvi = g->podielKrvi;
    LabelvypocetPlemena = g->vypocetPlemena;
    LabelMajitel = g->labelMajitel;
    DBLookupComboBoxMajitel = g->majitel;
    ComboBoxDruhProd = g->druhProd;
    stred->addWidget(m_panel, 1);

    auto *tlacidla = new QVBoxLayout;
    BitBtnUloz = vytvor<QPushButton>("BitBtnUloz", this, style()->standardIcon(QStyle::SP_DialogSaveButton),
                                     QStringLiteral("&Ulož"));
    BitBtnZrusPrisun = vytvor<QPushButton>("BitBtnZrusPrisun", this, style()->standardIcon(QStyle::SP_TrashIcon),
                                           QStringLiteral("&Zrušiť prísun"));
    BitBtnKoniec = TlacidloKoniec(this, QStringLiteral("BitBtnKoniec"));
    for (QPushButton *tlacidlo : {BitBtnUloz, BitBtnZrusPrisun, BitBtnKoniec})
        tlacidla->addWidget(tlacidlo);
    tlacidla->addSpacing(20);
    auto *hladaj = vytvor<QGroupBox>("GroupBoxVyhladaj", this, QStringLiteral(" Vyhľadaj zviera "));
    auto *h = new QGridLayout(hladaj);
    EditZvieraStat = vytvor<QLineEdit>("EditZvieraStat", hladaj);
    // The search state holds two characters, and the number holds at most DlzkaJCCEHZ characters.
    EditZvieraStat->setMaxLength(2);
    EditZvieraStat->setMaximumWidth(40);
    EditZvieraCislo = vytvor<QLineEdit>("EditZvieraCislo", hladaj);
    EditZvieraCislo->setMaxLength(DlzkaJCCEHZ);
    BitBtnVyhladaj = vytvor<QPushButton>("BitBtnVyhladaj", hladaj, QStringLiteral("Vyhľadaj"));
    h->addWidget(new QLabel(QStringLiteral("Zviera:"), hladaj), 0, 0, 1, 2);
    h->addWidget(EditZvieraStat, 1, 0);
    h->addWidget(EditZvieraCislo, 1, 1);
    h->addWidget(BitBtnVyhladaj, 2, 0, 1, 2);
    tlacidla->addWidget(hladaj);
    tlacidla->addStretch();
    stred->addLayout(tlacidla);

    GroupBoxPrisuny = vytvor<QGroupBox>("GroupBoxPrisuny", this, QStringLiteral(" Prísuny "));
    auto *zoznam = new QVBoxLayout(GroupBoxPrisuny);
    DBGridPrisuny = vytvor<MriezkaDotazu>("DBGridPrisuny", GroupBoxPrisuny);
    // The columns are set on the model before the grid receives it.
    m_prisuny->nastavStlpce(ZoznamPrisunov::stlpceOpravy());
    DBGridPrisuny->setModel(m_prisuny);
    zoznam->addWidget(DBGridPrisuny);

    StatusBar = vytvor<QStatusBar>("StatusBar", this);
    StatusBar->setSizeGripEnabled(false);

    hlavne->addWidget(LabelUzHlasene);
    hlavne->addLayout(horny);
    // The stretch factors 3 and 2 share extra height between the animal band and the list. Of 500
    // spare pixels, the band gets about 300 and the list about 200.
    hlavne->addLayout(stred, 3);
    hlavne->addWidget(GroupBoxPrisuny, 2);
    hlavne->addWidget(StatusBar);

    // m_polia combines the panel's field map with the four place fields. nastavEdit uses it to
    // enable fields, and zobrazZlyhanie uses it to focus the field that failed.
    m_polia = g->polia();
    m_polia.insert(PolePrisunu::DatumPrisunu, DateTimePickerDatumPrisunu);
    m_polia.insert(PolePrisunu::FarmaPrisunu, MaskEditFarmaPrisunu);
    m_polia.insert(PolePrisunu::NajdiFarmu, SpeedButtonNajdiFarmu);
    m_polia.insert(PolePrisunu::StatPrisunu, ComboBoxStatPrisunu);
}
