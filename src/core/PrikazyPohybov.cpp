#include "core/PrikazyPohybov.h"

SqlPrikaz PrikazVymazaniaPohybu(int idPohybu)
{
    return SqlPrikaz(QStringLiteral("DELETE FROM pohyby WHERE id_pohybu = ") + SqlText::cislo(idPohybu));
}
