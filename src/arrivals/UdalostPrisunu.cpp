/*
 * Loads event-code rows into an in-memory list and finds entries in it by ID or by code. The
 * one-argument nacitaj passes KodudalSql::NovyPrisun to the two-argument form, which turns each
 * result row into one UdalostPrisunu in query order. Both lookups scan the list and return a copy
 * of the match, or nothing.
 */
#include "arrivals/UdalostPrisunu.h"

#include "core/KodyUdalosti.h"
#include "core/TDataModuleHlavny.h"

#include <algorithm>

ZoznamUdalostiPrisunu ZoznamUdalostiPrisunu::nacitaj(TDataModuleHlavny &dm)
{
    return nacitaj(dm, KodudalSql::NovyPrisun);
}

ZoznamUdalostiPrisunu ZoznamUdalostiPrisunu::nacitaj(TDataModuleHlavny &dm, const QString &sql)
{
    QList<UdalostPrisunu> udalosti;
    for (QSqlQuery q = dm.dotaz(sql); q.next();) {
        // The braces fill the struct's fields by position, so PreEdit lands in kategoria and
        // Poznamka in poznamka; reordering the struct's fields would silently swap these values.
        udalosti.append({q.value(QStringLiteral("Udal_ID")).toInt(), q.value(QStringLiteral("Kod")).toString(),
                         q.value(QStringLiteral("Popis")).toString(), q.value(QStringLiteral("PreEdit")).toString(),
                         q.value(QStringLiteral("Poznamka")).toString()});
    }
    return ZoznamUdalostiPrisunu(std::move(udalosti));
}

std::optional<UdalostPrisunu> ZoznamUdalostiPrisunu::podlaId(int udalId) const
{
    // The scan is linear, and when two entries share an ID the first in query order is returned.
    const auto it = std::ranges::find(m_udalosti, udalId, &UdalostPrisunu::udalId);
    return it == m_udalosti.end() ? std::nullopt : std::optional(*it);
}

std::optional<UdalostPrisunu> ZoznamUdalostiPrisunu::podlaKodu(const QString &kod) const
{
    const auto it = std::ranges::find(m_udalosti, kod, &UdalostPrisunu::kod);
    return it == m_udalosti.end() ? std::nullopt : std::optional(*it);
}
