// The controls of the new-arrival window, created in their tab order.
#include "arrivals/TFormNovyPrisun.h"

#include "arrivals/SpravyPrisunu.h"

#include "arrivals/ZoznamPrisunov.h"
#include "core/Formaty.h"
#include "core/Masky.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/PoleDatumu.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/SkupinaPrepinacov.h"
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

template <typename T, typename... Args>
T *vytvor(const char *meno, QWidget *rodic, Args &&...args)
{
    auto *w = new T(std::forward<Args>(args)..., rodic);
    w->setObjectName(QLatin1String(meno));
    return w;
}

PoleDatumu *datum(const char *meno, QWidget *rodic)
{
    auto *pole = vytvor<PoleDatumu>(meno, rodic);
    pole->nastavNadpisChyby(SpravyPrisunu::NadpisPrisun);
    return pole;
}

QLineEdit *cislo(const char *meno, QWidget *rodic)
{
    auto *pole = vytvor<QLineEdit>(meno, rodic);
    NastavMasku(pole, Maska::CisloZvierata);
    return pole;
}

QLineEdit *text(const char *meno, QWidget *rodic, int dlzka)
{
    auto *pole = vytvor<QLineEdit>(meno, rodic);
    pole->setMaxLength(dlzka);
    return pole;
}

// A country and a number side by side in one grid cell.
QWidget *dvojica(QWidget *rodic, QWidget *stat, QWidget *cislo)
{
    auto *riadok = new QWidget(rodic);
    auto *rozlozenie = new QHBoxLayout(riadok);
    rozlozenie->setContentsMargins(0, 0, 0, 0);
    stat->setParent(riadok);
    cislo->setParent(riadok);
    rozlozenie->addWidget(stat);
    rozlozenie->addWidget(cislo, 1);
    return riadok;
}

} // namespace

void TFormNovyPrisun::vytvorRozlozenie()
{
    resize(980, 760);
    auto *hlavne = new QVBoxLayout(this);

    auto *horny = new QGridLayout;
    DBLookupComboBoxUdalost = vytvor<ZoznamCiselnika>("DBLookupComboBoxUdalost", this);
    DBLookupComboBoxUdalost->setMinimumContentsLength(45);
    DateTimePickerDatumPrisunu = datum("DateTimePickerDatumPrisunu", this);
    DBEditFarmaPrisunu = text("DBEditFarmaPrisunu", this, 6);
    SpeedButtonNajdiFarmu = vytvor<QToolButton>("SpeedButtonNajdiFarmu", this);
    SpeedButtonNajdiFarmu->setText(QStringLiteral("..."));
    SpeedButtonNajdiFarmu->setFocusPolicy(Qt::NoFocus);
    DBLookupComboBoxStatPrisunu = vytvor<ZoznamCiselnika>("DBLookupComboBoxStatPrisunu", this);
    horny->addWidget(new QLabel(QStringLiteral("Udalosť:"), this), 0, 0);
    horny->addWidget(DBLookupComboBoxUdalost, 0, 1, 1, 3);
    horny->addWidget(new QLabel(QStringLiteral("Dátum prísunu:"), this), 1, 0);
    horny->addWidget(DateTimePickerDatumPrisunu, 1, 1);
    horny->addWidget(new QLabel(QStringLiteral("Farma odkiaľ sa prisúva:"), this), 2, 0);
    auto *farma = new QHBoxLayout;
    farma->addWidget(DBEditFarmaPrisunu);
    farma->addWidget(SpeedButtonNajdiFarmu);
    farma->addStretch();
    horny->addLayout(farma, 2, 1);
    horny->addWidget(new QLabel(QStringLiteral("Štát odkiaľ sa prisúva:"), this), 3, 0);
    horny->addWidget(DBLookupComboBoxStatPrisunu, 3, 1, 1, 2);
    horny->setColumnStretch(3, 1);

    auto *stred = new QHBoxLayout;
    GroupBoxZviera = vytvor<QGroupBox>("GroupBoxZviera", this, QStringLiteral("Zviera"));
    auto *z = new QGridLayout(GroupBoxZviera);
    auto *g = GroupBoxZviera;
    DBLookupComboBoxZvieraStat = vytvor<ZoznamCiselnika>("DBLookupComboBoxZvieraStat", g);
    DBEditZvieraCislo = cislo("DBEditZvieraCislo", g);
    z->addWidget(new QLabel(QStringLiteral("Ušná značka CEHZ:"), g), 0, 0);
    z->addWidget(dvojica(g, DBLookupComboBoxZvieraStat, DBEditZvieraCislo), 0, 1);

    DBEditUsneCisloLave = text("DBEditUsneCisloLave", g, 5);
    DBEditUsneCisloPrave = text("DBEditUsneCisloPrave", g, 5);
    auto *usne = new QHBoxLayout;
    usne->addWidget(new QLabel(QStringLiteral("ľavé:"), g));
    usne->addWidget(DBEditUsneCisloLave);
    usne->addWidget(new QLabel(QStringLiteral("pravé:"), g));
    usne->addWidget(DBEditUsneCisloPrave);
    z->addWidget(new QLabel(QStringLiteral("Ušné čísla:"), g), 1, 0);
    z->addLayout(usne, 1, 1);

    DBLookupComboBoxPovodnyStat = vytvor<ZoznamCiselnika>("DBLookupComboBoxPovodnyStat", g);
    DBEditPovodneCislo = cislo("DBEditPovodneCislo", g);
    z->addWidget(new QLabel(QStringLiteral("Pôvodná ušná značka:"), g), 2, 0);
    z->addWidget(dvojica(g, DBLookupComboBoxPovodnyStat, DBEditPovodneCislo), 2, 1);

    DateTimePickerDatumNarodenia = datum("DateTimePickerDatumNarodenia", g);
    z->addWidget(new QLabel(QStringLiteral("Dátum narodenia:"), g), 3, 0);
    z->addWidget(DateTimePickerDatumNarodenia, 3, 1, Qt::AlignLeft);
    LabelDatumOznacenia = vytvor<QLabel>("LabelDatumOznacenia", g, QStringLiteral("Dátum označenia:"));
    DateTimePickerDatumOznacenia = datum("DateTimePickerDatumOznacenia", g);
    z->addWidget(LabelDatumOznacenia, 4, 0);
    z->addWidget(DateTimePickerDatumOznacenia, 4, 1, Qt::AlignLeft);

    DBRadioGroupPohlavie = vytvor<SkupinaPrepinacov>("DBRadioGroupPohlavie", g, QStringLiteral(" Pohlavie "),
                                                     QStringList{QStringLiteral("samec"), QStringLiteral("samica")});
    z->addWidget(DBRadioGroupPohlavie, 0, 2, 5, 1);

    const auto rodic = [&](int riadok, const char *popis, ZoznamCiselnika *&stat, const char *menoStatu,
                           QLineEdit *&cisloRodica, const char *menoCisla) {
        stat = vytvor<ZoznamCiselnika>(menoStatu, g);
        cisloRodica = cislo(menoCisla, g);
        z->addWidget(new QLabel(QString::fromUtf8(popis), g), riadok, 0);
        z->addWidget(dvojica(g, stat, cisloRodica), riadok, 1);
    };
    rodic(5, "Ušná značka otca:", DBLookupComboBoxOtecStat, "DBLookupComboBoxOtecStat", DBEditOtecCislo, "DBEditOtecCislo");
    rodic(6, "Ušná značka matky:", DBLookupComboBoxMatkaStat, "DBLookupComboBoxMatkaStat", DBEditMatkaCislo,
          "DBEditMatkaCislo");
    rodic(7, "Donorka:", DBLookupComboBoxDonorkaStat, "DBLookupComboBoxDonorkaStat", DBEditDonorkaCislo,
          "DBEditDonorkaCislo");

    ZoznamCiselnika **plemena[] = {&DBLookupComboBoxPlemeno1, &DBLookupComboBoxPlemeno2, &DBLookupComboBoxPlemeno3,
                                   &DBLookupComboBoxPlemeno4};
    for (int i = 0; i < 4; ++i) {
        const QString meno = QStringLiteral("DBLookupComboBoxPlemeno%1").arg(i + 1);
        *plemena[i] = vytvor<ZoznamCiselnika>(qPrintable(meno), g);
        z->addWidget(new QLabel(QStringLiteral("Plemeno %1:").arg(i + 1), g), 8 + i, 0);
        z->addWidget(*plemena[i], 8 + i, 1);
    }
    DBLookupComboBoxPodielKrvi = vytvor<ZoznamCiselnika>("DBLookupComboBoxPodielKrvi", g);
    LabelVypocetPlemena = vytvor<QLabel>("LabelVypocetPlemena", g);
    z->addWidget(new QLabel(QStringLiteral("Podiel krvi:"), g), 12, 0);
    z->addWidget(DBLookupComboBoxPodielKrvi, 12, 1);
    z->addWidget(LabelVypocetPlemena, 12, 2);
    LabelMajitel = vytvor<QLabel>("LabelMajitel", g, QStringLiteral("Majiteľ: "));
    DBLookupComboBoxMajitel = vytvor<ZoznamCiselnika>("DBLookupComboBoxMajitel", g);
    z->addWidget(LabelMajitel, 13, 0);
    z->addWidget(DBLookupComboBoxMajitel, 13, 1, 1, 2);
    DBLookupComboBoxDruhProd = vytvor<ZoznamCiselnika>("DBLookupComboBoxDruhProd", g);
    z->addWidget(new QLabel(QStringLiteral("Druh produkcie : "), g), 14, 0);
    z->addWidget(DBLookupComboBoxDruhProd, 14, 1);
    stred->addWidget(GroupBoxZviera, 1);

    auto *tlacidla = new QVBoxLayout;
    BitBtnUloz = vytvor<QPushButton>("BitBtnUloz", this, style()->standardIcon(QStyle::SP_DialogSaveButton),
                                     QStringLiteral("&Ulož"));
    BitBtnKoniec = TlacidloKoniec(this, QStringLiteral("BitBtnKoniec"));
    tlacidla->addWidget(BitBtnUloz);
    tlacidla->addWidget(BitBtnKoniec);
    tlacidla->addStretch();
    stred->addLayout(tlacidla);

    GroupBoxZobrazeniePrisunov = vytvor<QGroupBox>("GroupBoxZobrazeniePrisunov", this,
                                                   QStringLiteral("Zobrazenie prísunov"));
    auto *zoznam = new QVBoxLayout(GroupBoxZobrazeniePrisunov);
    DBGridPrisuny = vytvor<MriezkaDotazu>("DBGridPrisuny", GroupBoxZobrazeniePrisunov);
    m_prisuny->nastavStlpce(ZoznamPrisunov::stlpce());
    DBGridPrisuny->setModel(m_prisuny);
    zoznam->addWidget(DBGridPrisuny);
    // The list only shows what was saved; it takes no focus while the window is open.
    GroupBoxZobrazeniePrisunov->setEnabled(false);

    StatusBar = vytvor<QStatusBar>("StatusBar", this);
    StatusBar->setSizeGripEnabled(false);

    hlavne->addLayout(horny);
    hlavne->addLayout(stred, 3);
    hlavne->addWidget(GroupBoxZobrazeniePrisunov, 2);
    hlavne->addWidget(StatusBar);

    m_polia = {
        {PolePrisunu::Udalost, DBLookupComboBoxUdalost},         {PolePrisunu::DatumPrisunu, DateTimePickerDatumPrisunu},
        {PolePrisunu::FarmaPrisunu, DBEditFarmaPrisunu},         {PolePrisunu::NajdiFarmu, SpeedButtonNajdiFarmu},
        {PolePrisunu::StatPrisunu, DBLookupComboBoxStatPrisunu}, {PolePrisunu::ZvieraStat, DBLookupComboBoxZvieraStat},
        {PolePrisunu::ZvieraCislo, DBEditZvieraCislo},           {PolePrisunu::UsneCisloLave, DBEditUsneCisloLave},
        {PolePrisunu::UsneCisloPrave, DBEditUsneCisloPrave},     {PolePrisunu::PovodnyStat, DBLookupComboBoxPovodnyStat},
        {PolePrisunu::PovodneCislo, DBEditPovodneCislo},         {PolePrisunu::DatumNarodenia, DateTimePickerDatumNarodenia},
        {PolePrisunu::DatumOznacenia, DateTimePickerDatumOznacenia}, {PolePrisunu::Pohlavie, DBRadioGroupPohlavie},
        {PolePrisunu::OtecStat, DBLookupComboBoxOtecStat},       {PolePrisunu::OtecCislo, DBEditOtecCislo},
        {PolePrisunu::MatkaStat, DBLookupComboBoxMatkaStat},     {PolePrisunu::MatkaCislo, DBEditMatkaCislo},
        {PolePrisunu::DonorkaStat, DBLookupComboBoxDonorkaStat}, {PolePrisunu::DonorkaCislo, DBEditDonorkaCislo},
        {PolePrisunu::Plemeno1, DBLookupComboBoxPlemeno1},       {PolePrisunu::Plemeno2, DBLookupComboBoxPlemeno2},
        {PolePrisunu::Plemeno3, DBLookupComboBoxPlemeno3},       {PolePrisunu::Plemeno4, DBLookupComboBoxPlemeno4},
        {PolePrisunu::PodielKrvi, DBLookupComboBoxPodielKrvi},   {PolePrisunu::Majitel, DBLookupComboBoxMajitel},
        {PolePrisunu::DruhProd, DBLookupComboBoxDruhProd},
    };
}
