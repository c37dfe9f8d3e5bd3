/*
 * A modal dialog that sets the production type of chosen animals on one farm. The TVyberZvierat
 * component shows an offer from ADOQueryZvierataSql and a list of chosen animals. The radio group,
 * the arrival filter and the type button narrow the offer or fill the list, and BitBtnUlozClick
 * writes the new type with its date through m_zmena. ZobrazZMenu and ZobrazPoImporte set the farm
 * and mode, then open the dialog; each programmatic show runs FormShow, which resets the offer,
 * the types and the dates.
 */
#include "owners/TFormDruhProd.h"

#include "core/MessageService.h"
#include "widgets/PoleDatumu.h"
#include "widgets/Pomenovanie.h"
#include "widgets/PosunNaEnter.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/SkupinaPrepinacov.h"
#include "widgets/TlacidloKoniec.h"
#include "widgets/VyberZvierat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString Nadpis = QStringLiteral("Určenie druhu produkcie");

// pFarma limits rows to the farm. pVsetky false keeps only animals whose druhprod matches no row
// of druhprod, a null value included. pVyber2 true keeps only animals also listed in PohybyPom.
const QString ADOQueryZvierataSql = QStringLiteral(
    "SELECT r.ZvStat,r.JCCEHZ,r.DatNar,r.pl1,r.pl2,r.pl3,r.pl4,r.Kodpkrvi, r.druhprod,\n"
    "d.popis as druhprod2, c.popis as pohlavie\n"
    "from RegZv r\n"
    "LEFT OUTER JOIN druhprod d on r.druhprod=d.kod\n"
    "LEFT OUTER JOIN cpohl c on c.pohl=r.pohlavie\n"
    "where (r.farma_id=:pFarma) and\n"
    " (:pVsetky or d.kod is null ) and (not(:pVyber2) or\n"
    "  concat(r.ZvStat,r.JCCEHZ) IN (SELECT concat(p.ZvStat,p.JCCEHZ) FROM PohybyPom p))");

// The values are the positions of the radio buttons in RadioGroup1.
enum PolozkaPonuky { VsetkyZvierata = 0, BezDruhuProdukcie = 1 };

QComboBox *zoznamDruhov(const QString &meno, QWidget *rodic)
{
    auto *zoznam = pomenuj(new QComboBox(rodic), meno);
    // A typed text counts by its first character.
    zoznam->setEditable(true);
    // NoInsert keeps typed text out of the list, so the items stay the loaded types.
    zoznam->setInsertPolicy(QComboBox::NoInsert);
    zoznam->setMinimumContentsLength(14);
    return zoznam;
}

QLabel *popis(const QString &text, QWidget *pole, QWidget *rodic)
{
    auto *label = new QLabel(text, rodic);
    label->setBuddy(pole);
    return label;
}

} // namespace

TFormDruhProd::TFormDruhProd(TDataModuleHlavny &dm, QWidget *parent) : QDialog(parent), m_dm(dm), m_zmena(dm)
{
    setObjectName(QStringLiteral("FormDruhProd"));
    setWindowTitle(Nadpis);
    resize(1000, 660);
    auto *rozlozenie = new QVBoxLayout(this);
    VyberZvierat = new TVyberZvierat(dm, TVyberZvierat::Okno::DruhProd, this);
    // Stretch factor 1 gives the selection component all extra height; the two panels below keep
    // their size.
    rozlozenie->addWidget(VyberZvierat, 1);
    QWidget *vyberPodlaDruhu = vytvorVyberPodlaDruhu();
    rozlozenie->addWidget(vyberPodlaDruhu);
    rozlozenie->addWidget(vytvorNovyDruh());
    // Enter walks this window's own controls as Tab does, instead of pressing the selection
    // component's default button.
    auto *posunNaEnter = new PosunNaEnter(this);
    posunNaEnter->sleduj(vyberPodlaDruhu);
    posunNaEnter->sleduj(GroupBoxDruhProd);

    connect(RadioGroup1, &SkupinaPrepinacov::kliknutie, this, &TFormDruhProd::RadioGroup1Click);
    connect(ButtonPodlaProdukcie, &QPushButton::clicked, this, &TFormDruhProd::ButtonPodlaProdukcieClick);
    connect(BitBtnUloz, &QPushButton::clicked, this, &TFormDruhProd::BitBtnUlozClick);
    // The selection component reports here when its arrival filter is switched, together with the
    // filter's date.
    connect(VyberZvierat, &TVyberZvierat::filterPrisunuZmeneny, this, &TFormDruhProd::filterPrisunuZmeneny);
}

QWidget *TFormDruhProd::vytvorVyberPodlaDruhu()
{
    auto *panel = new QWidget(this);
    auto *rozlozenie = new QHBoxLayout(panel);
    rozlozenie->setContentsMargins(0, 0, 0, 0);
    RadioGroup1 = pomenuj(new SkupinaPrepinacov({}, {QStringLiteral("Všetky zvieratá"), QStringLiteral("Bez druhu produkcie")},
                                                panel),
                          QStringLiteral("RadioGroup1"));
    RadioGroup1->setItemIndex(VsetkyZvierata);
    ComboBoxDruhProd = zoznamDruhov(QStringLiteral("ComboBoxDruhProd"), panel);
    ButtonPodlaProdukcie = pomenuj(new QPushButton(QStringLiteral("Zvieratá zadaného druhu prod.> > >"), panel),
                                   QStringLiteral("ButtonPodlaProdukcie"));
    // autoDefault is off so Enter does not press this button; PosunNaEnter moves the focus
    // instead.
    ButtonPodlaProdukcie->setAutoDefault(false);
    rozlozenie->addWidget(RadioGroup1);
    rozlozenie->addWidget(popis(QStringLiteral("Výber podľa druhu produkcie :"), ComboBoxDruhProd, panel));
    rozlozenie->addWidget(ComboBoxDruhProd);
    rozlozenie->addWidget(ButtonPodlaProdukcie);
    rozlozenie->addStretch();
    return panel;
}

QWidget *TFormDruhProd::vytvorNovyDruh()
{
    GroupBoxDruhProd = pomenuj(new QGroupBox(this), QStringLiteral("GroupBoxDruhProd"));
    auto *rozlozenie = new QHBoxLayout(GroupBoxDruhProd);
    ComboBoxNovyDruhProd = zoznamDruhov(QStringLiteral("ComboBoxNovyDruhProd"), GroupBoxDruhProd);
    DateTimePicker2 = pomenuj(new PoleDatumu(GroupBoxDruhProd), QStringLiteral("DateTimePicker2"));
    // Marked as required; BitBtnUlozClick checks its chyba() before writing.
    DateTimePicker2->nastavPovinny(true);
    BitBtnUloz = pomenuj(new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                         QStringLiteral("&Zapíš druh produkcie vybraným zvieratám"), GroupBoxDruhProd),
                         QStringLiteral("BitBtnUloz"));
    BitBtnUloz->setAutoDefault(false);
    BitBtnKoniec = TlacidloKoniec(this, QStringLiteral("BitBtnKoniec"));
    rozlozenie->addWidget(popis(QStringLiteral("Vyber nový druh produkcie: "), ComboBoxNovyDruhProd, GroupBoxDruhProd));
    rozlozenie->addWidget(ComboBoxNovyDruhProd);
    rozlozenie->addWidget(popis(QStringLiteral("Dátum zmeny druhu produkcie: "), DateTimePicker2, GroupBoxDruhProd));
    rozlozenie->addWidget(DateTimePicker2);
    rozlozenie->addStretch();
    rozlozenie->addWidget(BitBtnUloz);
    rozlozenie->addWidget(BitBtnKoniec);
    return GroupBoxDruhProd;
}

void TFormDruhProd::ZobrazZMenu(int farmaId)
{
    pripravZMenu(farmaId);
    exec();
}

void TFormDruhProd::ZobrazPoImporte(int farmaId, const QDate &datumPrisunu, const QString &zFarmy)
{
    pripravPoImporte(farmaId, datumPrisunu, zFarmy);
    exec();
}

void TFormDruhProd::pripravZMenu(int farmaId)
{
    m_farmaId = farmaId;
    m_rezim = Rezim::Menu;
}

void TFormDruhProd::pripravPoImporte(int farmaId, const QDate &datumPrisunu, const QString &zFarmy)
{
    m_farmaId = farmaId;
    m_rezim = Rezim::Import;
    // The selection component's arrival date and source farm are preset, so the filter reapplied
    // in FormShow uses them.
    VyberZvierat->DateTimePicker1->nastavDatum(datumPrisunu);
    VyberZvierat->MaskEditFarma->setText(zFarmy);
}

void TFormDruhProd::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    // Shows from the window system, such as restoring a minimized window, are spontaneous and
    // leave the form as it is. Only a show by the program resets it.
    if (!udalost->spontaneous())
        FormShow();
}

void TFormDruhProd::FormShow()
{
    // The list survives closing the window, but animals chosen on another farm get no
    // movement on this one.
    if (m_farmaId != m_farmaZoznamu) {
        VyberZvierat->vyprazdniZoznam();
        m_farmaZoznamu = m_farmaId;
    }
    VyberZvierat->nastavFarmu(m_farmaId);
    // Both openings offer every animal; the switch shows so.
    m_pVsetky = true;
    RadioGroup1->setItemIndex(VsetkyZvierata);
    naplnDruhy();
    // The change date starts as today; switching the arrival filter later replaces it.
    DateTimePicker2->nastavDatum(QDate::currentDate());
    QCheckBox *filter = VyberZvierat->CheckBoxFilter;
    // After an import the filter is forced on. From the menu, the arrival date becomes today and
    // the offer shows without the filter.
    if (m_rezim == Rezim::Import) {
        // Off and on again: pohybypom is filled anew with the preset day and farm.
        filter->setChecked(false);
        filter->setChecked(true);
        return;
    }
    VyberZvierat->DateTimePicker1->nastavDatum(QDate::currentDate());
    // Unticking the filter reopens the whole offer itself.
    if (filter->isChecked())
        filter->setChecked(false);
    else
        otvorPonuku();
}

void TFormDruhProd::naplnDruhy()
{
    try {
        m_druhy = NacitajDruhyProdukcie(m_dm);
    } catch (const SqlChyba &chyba) {
        // On a database error both combos end up empty and the message is shown; the dialog stays
        // open and usable.
        m_druhy.clear();
        MessageService::chyba(chyba.text(), {}, this);
    }
    for (QComboBox *zoznam : {ComboBoxDruhProd, ComboBoxNovyDruhProd}) {
        zoznam->clear();
        for (const DruhProdukcie &druh : std::as_const(m_druhy))
            zoznam->addItem(druh.kodpopis);
        // With types loaded, the first one is current. With none, the combo shows no item and its
        // text is empty.
        zoznam->setCurrentIndex(m_druhy.isEmpty() ? -1 : 0);
    }
}

void TFormDruhProd::otvorPonuku()
{
    SqlPrikaz prikaz(ADOQueryZvierataSql);
    prikaz.nastav(QStringLiteral("pFarma"), m_farmaId);
    // The current radio and filter states are bound on every reopening, so each change only sets
    // its flag and calls here.
    prikaz.nastav(QStringLiteral("pVsetky"), m_pVsetky);
    prikaz.nastav(QStringLiteral("pVyber2"), m_pVyber2);
    try {
        VyberZvierat->otvorPonuku(prikaz);
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}

void TFormDruhProd::filterPrisunuZmeneny(bool zapnuty, const QDate &datum)
{
    m_pVyber2 = zapnuty;
    otvorPonuku();
    // The change date is set after the reopening, so it takes the filter's date even when the
    // query failed and showed its message.
    DateTimePicker2->nastavDatum(datum);
}

void TFormDruhProd::RadioGroup1Click(int index)
{
    // Index 0 offers all animals; any other index offers only those without a known type.
    m_pVsetky = index == VsetkyZvierata;
    otvorPonuku();
}

void TFormDruhProd::ButtonPodlaProdukcieClick()
{
    const QString text = ComboBoxDruhProd->currentText();
    // The code is the first character of the combo text: a text starting with "A" adds every
    // offered row whose DruhProd is "A".
    const QString kod = text.left(1);
    const RiadkyDotazu &ponuka = *VyberZvierat->PonukaZvierat();
    VyberZvierat->pridajRiadkyPonuky([&](int riadok) {
        // Without the empty check, an empty text would match rows whose DruhProd is null or empty.
        return !text.isEmpty() && ponuka.hodnota(riadok, QStringLiteral("DruhProd")).toString() == kod;
    });
}

void TFormDruhProd::BitBtnUlozClick()
{
    // The checks run in order: a non-empty list, then a valid date, then the write.
    const QStringList vybrane = VyberZvierat->ZoznamVybranych();
    if (vybrane.isEmpty()) {
        MessageService::informacia(QStringLiteral("V zozname na priradenie druhu produkcie nie je ani jedno zviera."), {},
                                   this);
        return;
    }
    if (const QString chyba = DateTimePicker2->chyba(); !chyba.isEmpty()) {
        MessageService::chyba(chyba, Nadpis, this);
        DateTimePicker2->setFocus();
        return;
    }
    // KodDruhuProdukcie takes, from the loaded types, the code for the chosen combo text.
    const UdajeZmenyDruhu udaje{m_farmaId, KodDruhuProdukcie(m_druhy, ComboBoxNovyDruhProd->currentText()),
                                DateTimePicker2->datum()};
    try {
        m_zmena.zmen(udaje, vybrane);
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, this);
        // On a database error the chosen list is kept, so the user can try again.
        return;
    }
    MessageService::informacia(
        QStringLiteral("Vybraným zvieratám v počte %1 bol zmenený druh produkcie.").arg(vybrane.size()), {}, this);
    // After a successful write the list is emptied and the offer is read again, so it shows the
    // new types.
    VyberZvierat->vyprazdniZoznam();
    otvorPonuku();
}
