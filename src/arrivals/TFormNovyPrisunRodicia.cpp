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
    m_skladbaMatky = {};
    bool prijate = true;
    if (PanelZvierata::doplnCislo(DBLookupComboBoxMatkaStat, DBEditMatkaCislo)) {
        try {
            const VysledokRodica matka = KontrolaMatky(m_dm, KlucZoznamu(DBLookupComboBoxMatkaStat), DBEditMatkaCislo->text(),
                                                       kategoria(), AktualnaFarmaId);
            if (!matka.otazka.isEmpty()) {
                // A mother confirmed once is not asked about again when the entry is saved.
                if (opytaj(matka.otazka)) {
                    m_potvrdenaMatka = klucMatky();
                } else {
                    DBEditMatkaCislo->setFocus();
                    prijate = false;
                }
            }
            if (!matka.chyba.isEmpty()) {
                chybaPrisunu(matka.chyba, DBEditMatkaCislo);
                prijate = false;
            } else {
                m_skladbaMatky = matka.skladba;
                odvodPlemeno();
            }
        } catch (const SqlChyba &chyba) {
            MessageService::chybaDatabazy(chyba, this);
            prijate = false;
        }
    }
    KontrolaMedziobdobia();
    return prijate;
}

void TFormNovyPrisun::odvodPlemeno()
{
    if (m_skladbaMatky.plemena[0].trimmed().isEmpty() || m_skladbaOtca.plemena[0].trimmed().isEmpty()) {
        LabelVypocetPlemena->clear();
        return;
    }
    try {
        if (const std::optional<PlemennaSkladba> skladba = m_vypocetPlemena.vypocitaj(m_skladbaMatky, m_skladbaOtca)) {
            m_panel->zobrazSkladbu(m_dm, *skladba);
            LabelVypocetPlemena->setText(PlemenoVypocitanePodlaRodicov);
        }
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}

void TFormNovyPrisun::KontrolaMedziobdobia()
{
    const std::optional<UdalostPrisunu> udalost = zvolenaUdalost();
    if (!udalost)
        return;
    try {
        const std::optional<QString> sprava = ::KontrolaMedziobdobia(
            m_dm, udalost->udalId, DBLookupComboBoxMatkaStat->currentText(), DBEditMatkaCislo->text(),
            DatumPola(DateTimePickerDatumPrisunu));
        if (sprava)
            MessageService::informacia(*sprava, {}, this);
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, this);
    }
}
