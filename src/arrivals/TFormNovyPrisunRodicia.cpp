// The parents of the new arrival: their checks against the register, the breed composition
// derived from them and the mother-interval check.
#include "arrivals/TFormNovyPrisun.h"

#include "arrivals/KontrolaMedziobdobia.h"
#include "arrivals/KontrolaRodicov.h"
#include "arrivals/OverenieRodica.h"
#include "arrivals/PanelZvierata.h"
#include "arrivals/PoliaFormulara.h"
#include "core/CisloZvierata.h"
#include "core/MessageService.h"
#include "core/TDataModuleHlavny.h"
#include "widgets/ZoznamCiselnika.h"

#include <QLabel>
#include <QLineEdit>

// The father check also fills m_skladbaOtca, which odvodPlemeno combines with the mother's
// composition. The donor check below keeps no composition.
bool TFormNovyPrisun::DBEditOtecCisloExit()
{
    return OverRodica(m_dm, KontrolaOtca, DBLookupComboBoxOtecStat, DBEditOtecCislo, this, &m_skladbaOtca);
}

bool TFormNovyPrisun::DBEditDonorkaCisloExit()
{
    return OverRodica(m_dm, KontrolaDonorky, DBLookupComboBoxDonorkaStat, DBEditDonorkaCislo, this);
}

QString TFormNovyPrisun::klucMatky() const
{
    return KlucZvierata{KlucZoznamu(DBLookupComboBoxMatkaStat), DBEditMatkaCislo->text()}.text();
}

bool TFormNovyPrisun::DBEditMatkaCisloExit()
{
    // The mother check depends on the category of the chosen event and on the farm the main window
    // set in AktualnaFarmaId.
    const OverenaMatka matka = OverMatku(m_dm, DBLookupComboBoxMatkaStat, DBEditMatkaCislo, kategoria(),
                                         AktualnaFarmaId, this);
    // A mother confirmed once is not asked about again when the entry is saved.
    if (!matka.potvrdena.isEmpty())
        m_potvrdenaMatka = matka.potvrdena;
    // The mother's composition is stored even when the check found errors. Only an error-free
    // check derives the breed from it.
    m_skladbaMatky = matka.skladba;
    if (matka.bezChyby)
        odvodPlemeno();
    // The interval check runs on every exit from the mother's number, whatever the mother check
    // decided.
    KontrolaMedziobdobia();
    return matka.prijata;
}

void TFormNovyPrisun::odvodPlemeno()
{
    OdvodPlemeno(m_dm, m_vypocetPlemena, m_skladbaMatky, m_skladbaOtca, *m_panel, LabelVypocetPlemena, this);
}

// Does nothing until an event is chosen. A message from the check is only shown as information and
// does not refuse the field. A database error is shown here instead of leaving the handler.
void TFormNovyPrisun::KontrolaMedziobdobia()
{
    const std::optional<UdalostPrisunu> udalost = zvolenaUdalost();
    if (!udalost)
        return;
    try {
        // The mother's country goes in as the list's shown text, not as the key that klucMatky
        // uses.
        const std::optional<QString> sprava = ::KontrolaMedziobdobia(
            m_dm, udalost->udalId, DBLookupComboBoxMatkaStat->currentText(), DBEditMatkaCislo->text(),
            DatumPola(DateTimePickerDatumPrisunu));
        if (sprava)
            MessageService::informacia(*sprava, {}, this);
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, this);
    }
}
