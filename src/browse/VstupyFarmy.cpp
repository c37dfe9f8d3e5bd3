/*
 * Date-of-birth input for the farm windows: a factory for the field named EditDatNar, a check that
 * shows the field's own error text and sends focus back to it, and a reader that turns an invalid
 * date into PrazdnyDatum().
 */
#include "browse/VstupyFarmy.h"

#include "core/MessageService.h"
#include "core/Zaznamy.h"
#include "widgets/PoleDatumu.h"

namespace VstupyFarmy {

bool DatumPrijaty(PoleDatumu &pole)
{
    const QString chyba = pole.chyba();
    if (chyba.isEmpty())
        return true;
    MessageService::chyba(chyba, pole.window()->windowTitle(), &pole);
    // Focus followed by select-all lets the user overwrite the refused text at once.
    pole.setFocus();
    pole.selectAll();
    return false;
}

const QString SpravaZlyDatum = QStringLiteral("Zle zadaný dátum ");

PoleDatumu *PoleDatumuNarodenia(QWidget *rodic)
{
    auto *pole = new PoleDatumu(rodic);
    pole->setObjectName(QStringLiteral("EditDatNar"));
    pole->nastavSpravuZlehoDatumu(SpravaZlyDatum);
    return pole;
}

QDate DatumNarodenia(const PoleDatumu &pole)
{
    const QDate datum = pole.datum();
    return datum.isValid() ? datum : PrazdnyDatum();
}

} // namespace VstupyFarmy
