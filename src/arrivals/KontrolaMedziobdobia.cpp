/*
 * Warns when a lambing arrival falls too close to the mother's previous lambing. One query fetches
 * the mother's latest counted lambing row, and the distance in days is measured in either
 * direction. The warning text comes back only for 1 to 149 days; a non-lambing event, a missing
 * mother, an empty result or an unreadable date all give nothing.
 */
#include "arrivals/KontrolaMedziobdobia.h"

#include "core/TDataModuleHlavny.h"

#include <QSqlQuery>

#include <cstdlib>

namespace {

constexpr int MinimalneMedziobdobie = 150;

bool jeOkotenie(int udalId)
{
    // Only event IDs 1 and 2 lead to the query; any other ID returns nothing at once.
    return udalId > 0 && udalId < 3;
}

// The mother's most recently registered lambing; a lambing whose lamb has an event 26 on the
// same date does not count.
const QString PoslednyOkotSql = QStringLiteral(
    "select * from pohyby where id_pohybu=(select max(p.id_pohybu) from  Pohyby p\n"
    "where (p.udal_id <3 AND  p.MaStat = :pStatM and p.MaJCCEHZ = :pCisM\n"
    "            and (SELECT count(*) from pohyby h where p.ZvStat=h.zvstat and p.JCCEHZ=h.JCCEHZ AND\n"
    "       p.DatUdal=h.DatUdal AND h.udal_id=26 )=0))");

} // namespace

std::optional<QString> KontrolaMedziobdobia(TDataModuleHlavny &dm, int udalId, const QString &statMatky,
                                            const QString &cisloMatky, const QDate &datumPrisunu)
{
    if (!jeOkotenie(udalId) || statMatky.isEmpty() || cisloMatky.trimmed().isEmpty() || !datumPrisunu.isValid())
        return std::nullopt;

    SqlPrikaz prikaz(PoslednyOkotSql);
    prikaz.nastav(QStringLiteral("pStatM"), statMatky);
    prikaz.nastav(QStringLiteral("pCisM"), cisloMatky);
    QSqlQuery q = dm.dotaz(prikaz);
    if (!q.next())
        return std::nullopt;
    const QDate datumOkotu = q.value(QStringLiteral("DatUdal")).toDate();
    if (!datumOkotu.isValid())
        return std::nullopt;

    // abs ignores direction: a recorded lambing 40 days after the arrival date counts the same as
    // one 40 days before it.
    const qint64 uplynulo = std::abs(datumPrisunu.daysTo(datumOkotu));
    // Zero means the found lambing is on the arrival date itself, so it gives no warning; 149 days
    // warns, 150 does not.
    if (uplynulo <= 0 || uplynulo >= MinimalneMedziobdobie)
        return std::nullopt;
    return QStringLiteral("Obdobie, ktoré uplynulo medzi práve hláseným a iným okotením u zvolenej matky, je menej ako 150 dní ! (Uplynulo ")
        + QString::number(uplynulo) + QStringLiteral(" dní.)");
}
