#include "arrivals/OverenieRodica.h"

#include "arrivals/PanelZvierata.h"
#include "arrivals/PoliaFormulara.h"
#include "arrivals/SpravyPrisunu.h"
#include "core/MessageService.h"
#include "core/TDataModuleHlavny.h"
#include "widgets/ZoznamCiselnika.h"

#include <QLineEdit>

bool OverRodica(TDataModuleHlavny &dm, KontrolaRodica kontrola, ZoznamCiselnika *stat, QLineEdit *cislo,
                QWidget *okno, PlemennaSkladba *skladba)
{
    if (skladba)
        *skladba = {};
    if (!PanelZvierata::doplnCislo(stat, cislo))
        return true;
    try {
        const VysledokRodica rodic = kontrola(dm, KlucZoznamu(stat), cislo->text());
        if (!rodic.chyba.isEmpty()) {
            MessageService::zobraz(ChybovaSpravaPrisunu(rodic.chyba), okno);
            cislo->setFocus();
            return false;
        }
        if (skladba)
            *skladba = rodic.skladba;
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, okno);
        return false;
    }
    return true;
}
