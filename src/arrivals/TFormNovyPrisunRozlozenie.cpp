// The controls of the new-arrival window, created in their tab order.
#include "arrivals/TFormNovyPrisun.h"

#include "arrivals/PanelZvierata.h"
#include "arrivals/RozlozeniePrisunu.h"
#include "arrivals/SpravyPrisunu.h"
#include "arrivals/ZoznamPrisunov.h"
#include "core/Formaty.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/PoleDatumu.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/TlacidloKoniec.h"
#include "widgets/ZoznamCiselnika.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Creates a child widget of rodic under the given object name. Extra arguments are passed before
// the parent, so T's constructor must take the parent last.
template <typename T, typename... Args>
T *vytvor(const char *meno, QWidget *rodic, Args &&...args)
{
    auto *w = new T(std::forward<Args>(args)..., rodic);
    w->setObjectName(QLatin1String(meno));
    return w;
}

// A date field whose refusal messages carry the arrival title.
PoleDatumu *datum(const char *meno, QWidget *rodic)
{
    auto *pole = vytvor<PoleDatumu>(meno, rodic);
    pole->nastavNadpisChyby(SpravyPrisunu::NadpisPrisun);
    return pole;
}

// A line edit limited to dlzka characters.
QLineEdit *text(const char *meno, QWidget *rodic, int dlzka)
{
    auto *pole = vytvor<QLineEdit>(meno, rodic);
    pole->setMaxLength(dlzka);
    return pole;
}

} // namespace

// Builds the window in four bands, top to bottom: the arrival place, the animal panel beside the
// buttons, the list of saved arrivals, and the status bar. The public pointer fields are filled
// from the created controls.
void TFormNovyPrisun::vytvorRozlozenie()
{
    resize(980, 760);
    auto *hlavne = new QVBoxLayout(this);

    // The event list is sized for at least 45 characters of content.
    DBLookupComboBoxUdalost = vytvor<ZoznamCiselnika>("DBLookupComboBoxUdalost", this);
    DBLookupComboBoxUdalost->setMinimumContentsLength(45);
    DateTimePickerDatumPrisunu = datum("DateTimePickerDatumPrisunu", this);
    // The farm number field accepts at most 6 characters.
    DBEditFarmaPrisunu = text("DBEditFarmaPrisunu", this, 6);
    SpeedButtonNajdiFarmu = TlacidloNajdiFarmu(this);
    DBLookupComboBoxStatPrisunu = vytvor<ZoznamCiselnika>("DBLookupComboBoxStatPrisunu", this);
    // The top grid is built from the five arrival-place controls created just above.
    QGridLayout *horny = MriezkaMiestaPrisunu(this, DBLookupComboBoxUdalost, DateTimePickerDatumPrisunu, DBEditFarmaPrisunu,
                                              SpeedButtonNajdiFarmu, DBLookupComboBoxStatPrisunu);

    auto *stred = new QHBoxLayout;
    // Object names for the panel's controls, keyed by field, followed by the names of the
    // breed-derivation, owner and marking-date labels in that order.
    PanelZvierata::Mena mena{{
        {PolePrisunu::ZvieraStat, QStringLiteral("DBLookupComboBoxZvieraStat")},
        {PolePrisunu::ZvieraCislo, QStringLiteral("DBEditZvieraCislo")},
        {PolePrisunu::UsneCisloLave, QStringLiteral("DBEditUsneCisloLave")},
        {PolePrisunu::UsneCisloPrave, QStringLiteral("DBEditUsneCisloPrave")},
        {PolePrisunu::PovodnyStat, QStringLiteral("DBLookupComboBoxPovodnyStat")},
        {PolePrisunu::PovodneCislo, QStringLiteral("DBEditPovodneCislo")},
        {PolePrisunu::DatumNarodenia, QStringLiteral("DateTimePickerDatumNarodenia")},
        {PolePrisunu::DatumOznacenia, QStringLiteral("DateTimePickerDatumOznacenia")},
        {PolePrisunu::Pohlavie, QStringLiteral("DBRadioGroupPohlavie")},
        {PolePrisunu::OtecStat, QStringLiteral("DBLookupComboBoxOtecStat")},
        {PolePrisunu::OtecCislo, QStringLiteral("DBEditOtecCislo")},
        {PolePrisunu::MatkaStat, QStringLiteral("DBLookupComboBoxMatkaStat")},
        {PolePrisunu::MatkaCislo, QStringLiteral("DBEditMatkaCislo")},
        {PolePrisunu::DonorkaStat, QStringLiteral("DBLookupComboBoxDonorkaStat")},
        {PolePrisunu::DonorkaCislo, QStringLiteral("DBEditDonorkaCislo")},
        {PolePrisunu::Plemeno1, QStringLiteral("DBLookupComboBoxPlemeno1")},
        {PolePrisunu::Plemeno2, QStringLiteral("DBLookupComboBoxPlemeno2")},
        {PolePrisunu::Plemeno3, QStringLiteral("DBLookupComboBoxPlemeno3")},
        {PolePrisunu::Plemeno4, QStringLiteral("DBLookupComboBoxPlemeno4")},
        {PolePrisunu::PodielKrvi, QStringLiteral("DBLookupComboBoxPodielKrvi")},
        {PolePrisunu::Majitel, QStringLiteral("DBLookupComboBoxMajitel")},
        {PolePrisunu::DruhProd, QStringLiteral("DBLookupComboBoxDruhProd")},
    }, QStringLiteral("LabelVypocetPlemena"), QStringLiteral("LabelMajitel"), QStringLiteral("LabelDatumOznacenia")};
    // The panel is at once the group box shown and the holder of the animal fields. The public
    // pointers below are only other names for the panel's members.
    GroupBoxZviera = m_panel = new PanelZvierata(mena, this);
    GroupBoxZviera->setObjectName(QStringLiteral("GroupBoxZviera"));
    PanelZvierata *g = m_panel;
    DBLookupComboBoxZvieraStat = g->zvieraStat;
    DBEditZvieraCislo = g->zvieraCislo;
    DBEditUsneCisloLave = g->usneCisloLave;
    DBEditUsneCisloPrave = g->usneCisloPrave;
    DBLookupComboBoxPovodnyStat = g->povodnyStat;
    DBEditPovodneCislo = g->povodneCislo;
    DateTimePickerDatumNarodenia = g->datumNarodenia;
    LabelDatumOznacenia = g->labelDatumOznacenia;
    DateTimePickerDatumOznacenia = g->datumOznacenia;
    DBRadioGroupPohlavie = g->prepinacPohlavia;
    DBLookupComboBoxOtecStat = g->otecStat;
    DBEditOtecCislo = g->otecCislo;
    DBLookupComboBoxMatkaStat = g->matkaStat;
    DBEditMatkaCislo = g->matkaCislo;
    DBLookupComboBoxDonorkaStat = g->donorkaStat;
    DBEditDonorkaCislo = g->donorkaCislo;
    // The four breed lists are taken in order from the panel's array.
    DBLookupComboBoxPlemeno1 = g->plemena[0];
    DBLookupComboBoxPlemeno2 = g->plemena[1];
    DBLookupComboBoxPlemeno3 = g->plemena[2];
    DBLookupComboBoxPlemeno4 = g->plemena[3];
    DBLookupComboBoxPodielKrvi = g->podielKrvi;
    LabelVypocetPlemena = g->vypocetPlemena;
    LabelMajitel = g->labelMajitel;
    DBLookupComboBoxMajitel = g->majitel;
    DBLookupComboBoxDruhProd = g->druhProd;
    // Stretch factor 1 lets the panel take the width the button column leaves free.
    stred->addWidget(GroupBoxZviera, 1);

    auto *tlacidla = new QVBoxLayout;
    // The ampersand in the text gives the button the Alt+U shortcut.
    BitBtnUloz = vytvor<QPushButton>("BitBtnUloz", this, style()->standardIcon(QStyle::SP_DialogSaveButton),
                                     QStringLiteral("&Ulož"));
    BitBtnKoniec = TlacidloKoniec(this, QStringLiteral("BitBtnKoniec"));
    tlacidla->addWidget(BitBtnUloz);
    tlacidla->addWidget(BitBtnKoniec);
    // The stretch keeps both buttons at the top of the column.
    tlacidla->addStretch();
    stred->addLayout(tlacidla);

    GroupBoxZobrazeniePrisunov = vytvor<QGroupBox>("GroupBoxZobrazeniePrisunov", this,
                                                   QStringLiteral("Zobrazenie prísunov"));
    auto *zoznam = new QVBoxLayout(GroupBoxZobrazeniePrisunov);
    DBGridPrisuny = vytvor<MriezkaDotazu>("DBGridPrisuny", GroupBoxZobrazeniePrisunov);
    // m_prisuny must already exist when this runs, because it is used here before the grid
    // receives it as its model.
    m_prisuny->nastavStlpce(ZoznamPrisunov::stlpce());
    DBGridPrisuny->setModel(m_prisuny);
    zoznam->addWidget(DBGridPrisuny);
    // The list only shows what was saved; it takes no focus while the window is open.
    GroupBoxZobrazeniePrisunov->setEnabled(false);

    StatusBar = vytvor<QStatusBar>("StatusBar", this);
    StatusBar->setSizeGripEnabled(false);

    hlavne->addLayout(horny);
    // Of the spare height, the middle band gets three parts and the list two. The top grid and the
    // status bar get none.
    hlavne->addLayout(stred, 3);
    hlavne->addWidget(GroupBoxZobrazeniePrisunov, 2);
    hlavne->addWidget(StatusBar);

    // The lookup table starts with the panel's fields and adds the five arrival-place controls, so
    // pole() and vyprazdni() reach every field through one key. A key that is never inserted makes
    // pole() return null.
    m_polia = g->polia();
    m_polia.insert(PolePrisunu::Udalost, DBLookupComboBoxUdalost);
    m_polia.insert(PolePrisunu::DatumPrisunu, DateTimePickerDatumPrisunu);
    m_polia.insert(PolePrisunu::FarmaPrisunu, DBEditFarmaPrisunu);
    m_polia.insert(PolePrisunu::NajdiFarmu, SpeedButtonNajdiFarmu);
    m_polia.insert(PolePrisunu::StatPrisunu, DBLookupComboBoxStatPrisunu);
}
