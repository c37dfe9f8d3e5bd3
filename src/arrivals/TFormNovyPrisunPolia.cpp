// The fields of the new-arrival window and the arrival record: reading, filling and emptying.
#include "arrivals/TFormNovyPrisun.h"

#include "arrivals/PanelZvierata.h"
#include "arrivals/PoliaFormulara.h"
#include "core/CisloZvierata.h"
#include "widgets/SkupinaPrepinacov.h"
#include "widgets/ZoznamCiselnika.h"

#include <QLabel>
#include <QLineEdit>

void TFormNovyPrisun::vyprazdni(PolePrisunu pole)
{
    VyprazdniPole(m_polia.value(pole));
}

// Builds the record from the current field values. The animal part comes whole from the panel, and
// afterwards only its birth date may be replaced by an empty date.
TPrisun TFormNovyPrisun::NacitajPrisun() const
{
    TPrisun p;
    const std::optional<UdalostPrisunu> udalost = zvolenaUdalost();
    p.Udal_ID = DBLookupComboBoxUdalost->hodnota().toInt();
    p.DatUdal = DatumPola(DateTimePickerDatumPrisunu);
    p.POCisFarmy = DBEditFarmaPrisunu->text();
    p.PoStat = KlucZoznamu(DBLookupComboBoxStatPrisunu);
    p.Zviera = m_panel->zviera();
    TZviera &z = p.Zviera;
    // For a data correction, a birth date equal to the one read from the register counts as
    // unchanged, so the record carries an empty date instead. When no registered date is stored,
    // the comparison is never made.
    const bool nezmeneny = udalost && udalost->kategoria == KategoriaPrisunu::OpravaUdajov && m_registrovanyDatumNarodenia
        && *m_registrovanyDatumNarodenia == z.DatNar;
    // A slaughterhouse arrival enters no birth date; the disabled picker holds none.
    if (nezmeneny || (udalost && JeBitunkovyKod(udalost->kod)))
        z.DatNar = PrazdnyDatum();
    return p;
}

// Shows the entry after a save. The animal panel is emptied first, then the arrival fields and the
// carried animal values are put back.
void TFormNovyPrisun::zobrazDalsiPrisun(const TPrisun &dalsi)
{
    m_panel->vyprazdniZviera();
    DBLookupComboBoxUdalost->nastavHodnotu(dalsi.Udal_ID);
    DateTimePickerDatumPrisunu->nastavDatum(dalsi.DatUdal);
    DBEditFarmaPrisunu->setText(dalsi.POCisFarmy);
    DBLookupComboBoxStatPrisunu->nastavHodnotu(dalsi.PoStat);
    const TZviera &z = dalsi.Zviera;
    // An empty birth date leaves the picker as the emptied panel left it.
    if (!JePrazdnyDatum(z.DatNar))
        DateTimePickerDatumNarodenia->nastavDatum(z.DatNar);
    DBLookupComboBoxZvieraStat->nastavHodnotu(z.ZVStat);
    DBEditZvieraCislo->setText(z.JCCEHZ);
    m_panel->nastavPohlavie(z.Pohlavie);
    m_panel->zobrazSkladbu(m_dm, {{z.PL1, z.PL2, z.PL3, z.PL4}, z.KodPKrvi});
    DBLookupComboBoxMajitel->nastavHodnotu(z.Vlastnik_ID);
    DBLookupComboBoxDruhProd->nastavHodnotu(z.DruhProd);
    // The derivation text described the previous animal's parents.
    LabelVypocetPlemena->clear();
}
