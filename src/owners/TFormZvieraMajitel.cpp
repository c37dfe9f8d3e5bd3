/*
 * Gives one owner to a set of chosen animals of the farm in AktualnaFarmaId. TVyberZvierat offers
 * the farm's animals whose Vlastnik_id is 0, and keeps the chosen list. While its arrival filter
 * is on, it offers only the animals found in PohybyPom. The combo box holds the owner names loaded
 * from the database. Saving checks the list, the typed owner and the date, then writes through
 * PriradenieMajitela. It then empties the list and reopens the offer, so the animals that now have
 * an owner drop out of it.
 */
#include "owners/TFormZvieraMajitel.h"

#include "core/MessageService.h"
#include "widgets/PoleDatumu.h"
#include "widgets/PosunNaEnter.h"
#include "widgets/VyberZvierat.h"
#include "widgets/TlacidloKoniec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString Nadpis = QStringLiteral("Pridelenie majiteľa zvieratám");

// When pVsetky is false, only animals whose ZvStat and JCCEHZ, joined together, appear in
// PohybyPom are listed.
const QString ADOQueryZvierataSql = QStringLiteral(
    "SELECT r.ZVStat, r.JCCEHZ, r.DatNar\n"
    "FROM RegZv r \n"
    "WHERE (r.Farma_ID =  :pFarmaId)  AND (r.Vlastnik_id=0)  AND ((:pVsetky) \n"
    " OR concat(r.ZvStat,r.JCCEHZ) IN (SELECT concat(p.ZvStat,p.JCCEHZ) FROM PohybyPom p))\n");

} // namespace

TFormZvieraMajitel::TFormZvieraMajitel(TDataModuleHlavny &dm, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_priradenie(dm)
{
    setObjectName(QStringLiteral("FormZvieraMajitel"));
    setWindowTitle(Nadpis);
    resize(900, 620);
    auto *rozlozenie = new QVBoxLayout(this);
    VyberZvierat = new TVyberZvierat(dm, TVyberZvierat::Okno::Majitel, this);
    rozlozenie->addWidget(VyberZvierat, 1);

    GroupBoxMajitel = new QGroupBox(this);
    GroupBoxMajitel->setObjectName(QStringLiteral("GroupBoxMajitel"));
    auto *spodok = new QHBoxLayout(GroupBoxMajitel);
    ComboBoxVlastnik = new QComboBox(GroupBoxMajitel);
    ComboBoxVlastnik->setObjectName(QStringLiteral("ComboBoxVlastnik"));
    // The owner can be typed, but NoInsert keeps typed text from ever becoming an item. The typed
    // name is matched to an owner only when saving.
    ComboBoxVlastnik->setEditable(true);
    ComboBoxVlastnik->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxVlastnik->setMinimumContentsLength(40);
    DateTimePicker2 = new PoleDatumu(GroupBoxMajitel);
    DateTimePicker2->setObjectName(QStringLiteral("DateTimePicker2"));
    DateTimePicker2->nastavPovinny(true);
    BitBtnUloz = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                 QStringLiteral("&Zapíš majiteľa vybraným zvieratám"), GroupBoxMajitel);
    BitBtnUloz->setObjectName(QStringLiteral("BitBtnUloz"));
    BitBtnUloz->setAutoDefault(false);
    auto *popisMajitela = new QLabel(QStringLiteral("Majiteľ: "), GroupBoxMajitel);
    popisMajitela->setBuddy(ComboBoxVlastnik);
    auto *popisDatumu = new QLabel(QStringLiteral("Dátum zápisu majiteľa: "), GroupBoxMajitel);
    popisDatumu->setBuddy(DateTimePicker2);
    spodok->addWidget(popisMajitela);
    spodok->addWidget(ComboBoxVlastnik, 1);
    spodok->addWidget(popisDatumu);
    spodok->addWidget(DateTimePicker2);
    spodok->addWidget(BitBtnUloz);
    BitBtnKoniec = TlacidloKoniec(this, QStringLiteral("BitBtnKoniec"));
    spodok->addWidget(BitBtnKoniec);
    rozlozenie->addWidget(GroupBoxMajitel);

    (new PosunNaEnter(this))->sleduj(GroupBoxMajitel);
    connect(BitBtnUloz, &QPushButton::clicked, this, &TFormZvieraMajitel::BitBtnUlozClick);
    // A change of the arrival filter reopens the offer and copies the filter's date into the
    // owner's date.
    connect(VyberZvierat, &TVyberZvierat::filterPrisunuZmeneny, this, &TFormZvieraMajitel::filterPrisunuZmeneny);
}

void TFormZvieraMajitel::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    if (!udalost->spontaneous())
        FormShow();
}

void TFormZvieraMajitel::FormShow()
{
    // The list survives closing the window, but animals chosen on another farm are not
    // handed to an owner on this one.
    if (AktualnaFarmaId != m_farmaZoznamu) {
        VyberZvierat->vyprazdniZoznam();
        m_farmaZoznamu = AktualnaFarmaId;
    }
    // The farm, both dates and the owner list are set afresh on every showing, so owners added
    // since the last one appear.
    VyberZvierat->nastavFarmu(AktualnaFarmaId);
    VyberZvierat->DateTimePicker1->nastavDatum(QDate::currentDate());
    DateTimePicker2->nastavDatum(QDate::currentDate());
    // Unticking the filter reopens the whole offer itself.
    if (VyberZvierat->filterPrisunuZapnuty())
        VyberZvierat->CheckBoxFilter->setChecked(false);
    else
        otvorPonuku();
    otvorMajitelov();
}

void TFormZvieraMajitel::otvorPonuku()
{
    SqlPrikaz prikaz(ADOQueryZvierataSql);
    prikaz.nastav(QStringLiteral("pFarmaId"), AktualnaFarmaId);
    // pVsetky is the inverse of the filter switch: with the filter off, every animal without an
    // owner is offered.
    prikaz.nastav(QStringLiteral("pVsetky"), !VyberZvierat->filterPrisunuZapnuty());
    try {
        VyberZvierat->otvorPonuku(prikaz);
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}

// The switch state is not needed here because otvorPonuku reads it from VyberZvierat.
void TFormZvieraMajitel::filterPrisunuZmeneny(bool, const QDate &datum)
{
    otvorPonuku();
    DateTimePicker2->nastavDatum(datum);
}

void TFormZvieraMajitel::otvorMajitelov()
{
    ComboBoxVlastnik->clear();
    try {
        m_ADOQueryVlastnik = NacitajMenaMajitelov(m_dm);
    } catch (const SqlChyba &chyba) {
        // After a failed load the list is empty, so NajdiMajitela finds no owner and every save is
        // refused until the next showing.
        m_ADOQueryVlastnik.clear();
        MessageService::chyba(chyba.text(), {}, this);
    }
    for (const MenoMajitela &majitel : std::as_const(m_ADOQueryVlastnik))
        ComboBoxVlastnik->addItem(majitel.menovlastnika);
    // Index -1 leaves the combo box blank when there are no owners.
    ComboBoxVlastnik->setCurrentIndex(m_ADOQueryVlastnik.isEmpty() ? -1 : 0);
}

void TFormZvieraMajitel::BitBtnUlozClick()
{
    // The chosen animals are read before any check, so an empty list is reported before the owner
    // or the date.
    const QStringList vybrane = VyberZvierat->ZoznamVybranych();
    if (vybrane.isEmpty()) {
        MessageService::informacia(QStringLiteral("V zozname na priradenie majiteľa nie je ani jedno zviera."), {}, this);
        return;
    }
    // A typed text that names no owner would leave the animals without one.
    const std::optional<qint64> vlastnik = NajdiMajitela(m_ADOQueryVlastnik, ComboBoxVlastnik->currentText());
    if (!vlastnik) {
        MessageService::chyba(QStringLiteral("Zadaný majiteľ nie je v zozname majiteľov. Vyber majiteľa zo zoznamu."),
                              Nadpis, this);
        ComboBoxVlastnik->setFocus();
        return;
    }
    // An empty text from chyba means the date is acceptable.
    if (const QString chyba = DateTimePicker2->chyba(); !chyba.isEmpty()) {
        MessageService::chyba(chyba, Nadpis, this);
        DateTimePicker2->setFocus();
        return;
    }
    try {
        // On a database error the chosen list and the inputs stay as they are, so the save can be
        // repeated.
        m_priradenie.prirad({AktualnaFarmaId, *vlastnik, DateTimePicker2->datum()}, vybrane);
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, this);
        return;
    }
    MessageService::informacia(
        QStringLiteral("Vybraným zvieratám v počte %1 bol pridelený majiteľ.").arg(vybrane.size()), {}, this);
    VyberZvierat->vyprazdniZoznam();
    // The new owner takes the animals out of the Vlastnik_id 0 offer.
    otvorPonuku();
}
