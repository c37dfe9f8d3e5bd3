/*
 * Builds the delete statement for one movement row and reads the farm's last reporting end, which
 * the two comparisons use to mark a movement as reported or to ask before changing it.
 */
#include "core/PrikazyPohybov.h"

#include "core/TDataModuleHlavny.h"

SqlPrikaz PrikazVymazaniaPohybu(int idPohybu)
{
    return SqlPrikaz(QStringLiteral("DELETE FROM pohyby WHERE id_pohybu = ") + SqlText::cislo(idPohybu));
}

QDateTime KoniecHlasenia(TDataModuleHlavny &dm, int farmaId)
{
    SqlPrikaz prikaz(QStringLiteral("SELECT * FROM FarlLic WHERE Farma_ID=:pFarma"));
    prikaz.nastav(QStringLiteral("pFarma"), farmaId);
    QSqlQuery q = dm.dotaz(prikaz);
    return q.next() ? q.value(QStringLiteral("HlasDo")).toDateTime() : QDateTime();
}

bool JeHlaseny(const QDateTime &koniecHlasenia, const QDateTime &datumEvid)
{
    return koniecHlasenia.isValid() && koniecHlasenia > datumEvid;
}

// Differs from JeHlaseny only at equality: an end equal to datumEvid asks but does not mark.
bool ZmenaVyzadujeOtazku(const QDateTime &koniecHlasenia, const QDateTime &datumEvid)
{
    return koniecHlasenia.isValid() && koniecHlasenia >= datumEvid;
}
