/*
 * Loads a departure window's event list and looks events up in it. nacitaj keeps the statement's
 * rows in query order, and each lookup searches that copy from the front and returns a copy of the
 * first match, so the earliest of any duplicate ids, codes or matching descriptions wins.
 */
#include "departures/UdalostOdsunu.h"

#include "core/KodyUdalosti.h"
#include "core/TDataModuleHlavny.h"

#include <algorithm>

ZoznamUdalostiOdsunu ZoznamUdalostiOdsunu::nacitaj(TDataModuleHlavny &dm)
{
    return nacitaj(dm, KodudalSql::NovyOdsun);
}

ZoznamUdalostiOdsunu ZoznamUdalostiOdsunu::nacitaj(TDataModuleHlavny &dm, const QString &sql)
{
    QList<UdalostOdsunu> udalosti;
    // A missing or NULL column gives 0 or an empty text through the QVariant conversions.
    for (QSqlQuery q = dm.dotaz(sql); q.next();) {
        udalosti.append({q.value(QStringLiteral("Udal_ID")).toInt(), q.value(QStringLiteral("Kod")).toString(),
                         q.value(QStringLiteral("Popis")).toString(), q.value(QStringLiteral("PreEdit")).toString(),
                         q.value(QStringLiteral("Poznamka")).toString()});
    }
    return ZoznamUdalostiOdsunu(std::move(udalosti));
}

std::optional<UdalostOdsunu> ZoznamUdalostiOdsunu::podlaId(int udalId) const
{
    const auto it = std::ranges::find(m_udalosti, udalId, &UdalostOdsunu::udalId);
    return it == m_udalosti.end() ? std::nullopt : std::optional(*it);
}

std::optional<UdalostOdsunu> ZoznamUdalostiOdsunu::podlaKodu(const QString &kod) const
{
    const auto it = std::ranges::find(m_udalosti, kod, &UdalostOdsunu::kod);
    return it == m_udalosti.end() ? std::nullopt : std::optional(*it);
}

std::optional<UdalostOdsunu> ZoznamUdalostiOdsunu::podlaPopisu(const QString &zaciatok) const
{
    // startsWith with an empty text matches every description, so an empty prefix returns none
    // instead of the first event.
    if (zaciatok.isEmpty())
        return std::nullopt;
    const auto it = std::ranges::find_if(m_udalosti, [&zaciatok](const UdalostOdsunu &u) { return u.popis.startsWith(zaciatok); });
    return it == m_udalosti.end() ? std::nullopt : std::optional(*it);
}
