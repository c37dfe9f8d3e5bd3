// The fields of the new-arrival window and the arrival record: reading, filling and emptying.
#include "arrivals/TFormNovyPrisun.h"

#include "arrivals/PoliaFormulara.h"
#include "core/CisloZvierata.h"
#include "widgets/SkupinaPrepinacov.h"
#include "widgets/ZoznamCiselnika.h"

#include <QLabel>
#include <QLineEdit>

void TFormNovyPrisun::vyprazdni(PolePrisunu pole)
{
    QWidget *w = m_polia.value(pole);
    if (auto *zoznam = qobject_cast<ZoznamCiselnika *>(w))
        zoznam->setCurrentIndex(-1);
    else if (auto *text = qobject_cast<QLineEdit *>(w))
        text->clear();
    else if (auto *skupina = qobject_cast<SkupinaPrepinacov *>(w))
        skupina->setItemIndex(-1);
}

// The animal fields that a saved entry leaves empty for the next one.
void TFormNovyPrisun::vyprazdniZviera()
{
    for (PolePrisunu pole : {PolePrisunu::ZvieraStat, PolePrisunu::ZvieraCislo, PolePrisunu::UsneCisloLave,
                             PolePrisunu::UsneCisloPrave, PolePrisunu::PovodnyStat, PolePrisunu::PovodneCislo,
                             PolePrisunu::Plemeno1, PolePrisunu::Plemeno2, PolePrisunu::Plemeno3, PolePrisunu::Plemeno4,
                             PolePrisunu::PodielKrvi, PolePrisunu::DruhProd, PolePrisunu::Majitel, PolePrisunu::OtecStat,
                             PolePrisunu::OtecCislo, PolePrisunu::MatkaStat, PolePrisunu::MatkaCislo,
                             PolePrisunu::DonorkaStat, PolePrisunu::DonorkaCislo})
        vyprazdni(pole);
    LabelVypocetPlemena->clear();
}

QString TFormNovyPrisun::pohlavie() const
{
    switch (DBRadioGroupPohlavie->ItemIndex()) {
    case 0: return PohlavieSamec;
    case 1: return PohlavieSamica;
    default: return {};
    }
}

void TFormNovyPrisun::nastavPohlavie(const QString &pohlavie)
{
    DBRadioGroupPohlavie->setItemIndex(pohlavie == PohlavieSamec ? 0 : pohlavie == PohlavieSamica ? 1 : -1);
}

TPrisun TFormNovyPrisun::NacitajPrisun() const
{
    TPrisun p;
    const std::optional<UdalostPrisunu> udalost = zvolenaUdalost();
    p.Udal_ID = DBLookupComboBoxUdalost->hodnota().toInt();
    p.DatUdal = DatumPola(DateTimePickerDatumPrisunu);
    p.POCisFarmy = DBEditFarmaPrisunu->text();
    p.PoStat = KlucZoznamu(DBLookupComboBoxStatPrisunu);
    TZviera &z = p.Zviera;
    z.ZVStat = KlucZoznamu(DBLookupComboBoxZvieraStat);
    z.JCCEHZ = DBEditZvieraCislo->text();
    z.LUC = DBEditUsneCisloLave->text();
    z.PUC = DBEditUsneCisloPrave->text();
    z.PovStat = KlucZoznamu(DBLookupComboBoxPovodnyStat);
    z.PovCEHZ = DBEditPovodneCislo->text();
    z.DatNar = DatumPola(DateTimePickerDatumNarodenia);
    const bool nezmeneny = udalost && udalost->kategoria == KategoriaPrisunu::OpravaUdajov && m_registrovanyDatumNarodenia
        && *m_registrovanyDatumNarodenia == z.DatNar;
    // A slaughterhouse arrival enters no birth date; the disabled picker holds none.
    if (nezmeneny || (udalost && JeBitunkovyKod(udalost->kod)))
        z.DatNar = PrazdnyDatum();
    z.DatOznacenia = DatumPola(DateTimePickerDatumOznacenia);
    z.Pohlavie = pohlavie();
    z.OtStat = KlucZoznamu(DBLookupComboBoxOtecStat);
    z.OtJCCEHZ = DBEditOtecCislo->text();
    z.MaStat = KlucZoznamu(DBLookupComboBoxMatkaStat);
    z.MaJCCEHZ = DBEditMatkaCislo->text();
    z.DonorStat = KlucZoznamu(DBLookupComboBoxDonorkaStat);
    z.DonorJCCEHZ = DBEditDonorkaCislo->text();
    z.PL1 = KlucZoznamu(DBLookupComboBoxPlemeno1);
    z.PL2 = KlucZoznamu(DBLookupComboBoxPlemeno2);
    z.PL3 = KlucZoznamu(DBLookupComboBoxPlemeno3);
    z.PL4 = KlucZoznamu(DBLookupComboBoxPlemeno4);
    z.KodPKrvi = KlucZoznamu(DBLookupComboBoxPodielKrvi);
    z.Vlastnik_ID = DBLookupComboBoxMajitel->hodnota().toInt();
    const QString druhProd = KlucZoznamu(DBLookupComboBoxDruhProd);
    z.DruhProd = druhProd.isEmpty() ? ZiadnyDruhProd : druhProd;
    return p;
}

void TFormNovyPrisun::zobrazSkladbu(const PlemennaSkladba &skladba)
{
    const std::array plemena{DBLookupComboBoxPlemeno1, DBLookupComboBoxPlemeno2, DBLookupComboBoxPlemeno3,
                             DBLookupComboBoxPlemeno4};
    for (size_t i = 0; i < plemena.size(); ++i)
        plemena[i]->nastavHodnotu(skladba.plemena[i]);
    // A code outside the list's present range must still be shown.
    otvorPodielKrvi(CelyRozsahPodielu);
    DBLookupComboBoxPodielKrvi->nastavHodnotu(skladba.kodPKrvi);
}

void TFormNovyPrisun::zobrazUdajeZRegistra(const TZviera &z)
{
    DBEditUsneCisloLave->setText(z.LUC);
    DBEditUsneCisloPrave->setText(z.PUC);
    DBLookupComboBoxPovodnyStat->nastavHodnotu(z.PovStat);
    DBEditPovodneCislo->setText(z.PovCEHZ);
    DateTimePickerDatumNarodenia->nastavDatum(z.DatNar);
    nastavPohlavie(z.Pohlavie);
    zobrazSkladbu({{z.PL1, z.PL2, z.PL3, z.PL4}, z.KodPKrvi});
    DBLookupComboBoxMajitel->nastavHodnotu(z.Vlastnik_ID);
    DBLookupComboBoxMatkaStat->nastavHodnotu(z.MaStat);
    DBEditMatkaCislo->setText(z.MaJCCEHZ);
    DBLookupComboBoxOtecStat->nastavHodnotu(z.OtStat);
    DBEditOtecCislo->setText(z.OtJCCEHZ);
    DBLookupComboBoxDruhProd->nastavHodnotu(z.DruhProd);
}

void TFormNovyPrisun::zobrazDalsiPrisun(const TPrisun &dalsi)
{
    vyprazdniZviera();
    DBLookupComboBoxUdalost->nastavHodnotu(dalsi.Udal_ID);
    DateTimePickerDatumPrisunu->nastavDatum(dalsi.DatUdal);
    DBEditFarmaPrisunu->setText(dalsi.POCisFarmy);
    DBLookupComboBoxStatPrisunu->nastavHodnotu(dalsi.PoStat);
    const TZviera &z = dalsi.Zviera;
    if (!JePrazdnyDatum(z.DatNar))
        DateTimePickerDatumNarodenia->nastavDatum(z.DatNar);
    DBLookupComboBoxZvieraStat->nastavHodnotu(z.ZVStat);
    DBEditZvieraCislo->setText(z.JCCEHZ);
    nastavPohlavie(z.Pohlavie);
    zobrazSkladbu({{z.PL1, z.PL2, z.PL3, z.PL4}, z.KodPKrvi});
    DBLookupComboBoxMajitel->nastavHodnotu(z.Vlastnik_ID);
    DBLookupComboBoxDruhProd->nastavHodnotu(z.DruhProd);
    LabelVypocetPlemena->clear();
}
