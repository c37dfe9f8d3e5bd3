/*
 * Turns the report window's choices and the stored report state into the period of a report of
 * changes. UrciObdobie picks start and end by the report type and the chosen range, and sets the
 * two flags that decide whether a confirmed report moves the farm's stored period.
 * AleboPrazdnyDatum stands in for a missing stored date-time, so every period it builds from
 * stored values has a valid start and end.
 */
#include "reports/ObdobieHlasenia.h"

#include "core/Zaznamy.h"

namespace {

// A takeover on or before the zero date counts as none, so no lower bound applies.
bool jePrevzatie(const QDateTime &prevzatie)
{
    return prevzatie.isValid() && prevzatie.date() > PrazdnyDatum();
}

} // namespace

QDateTime AleboPrazdnyDatum(const QDateTime &cas)
{
    return cas.isValid() && !JePrazdnyDatum(cas.date()) ? cas : QDateTime(PrazdnyDatum(), QTime(0, 0));
}

std::optional<ObdobieHlasenia> UrciObdobie(const VolbaHlasenia &volba, const StavHlasenia &stav, const QDateTime &teraz)
{
    ObdobieHlasenia o;
    o.typ = volba.typ;
    // Type 1 ignores the range: it runs from midnight of the event date to now and is never
    // refused.
    if (volba.typ == 1) {
        o.od = QDateTime(volba.datumUdalosti, QTime(0, 0));
        o.po = teraz;
        o.kodUdal = volba.kodUdal;
        return o;
    }
    switch (volba.rozsah) {
    // Continues from the stored end; both flags are set, so a confirmed report moves start and
    // end.
    case VolbaHlasenia::OdPosledneho:
        o.od = AleboPrazdnyDatum(stav.hlasDo);
        o.po = teraz;
        o.pokracuje = true;
        o.posuva = true;
        break;
    // Repeats the stored period; neither flag is set, so confirming it moves nothing.
    case VolbaHlasenia::Zopakovanie:
        o.od = AleboPrazdnyDatum(stav.hlasOd);
        o.po = AleboPrazdnyDatum(stav.hlasDo);
        break;
    case VolbaHlasenia::OdDo:
        o.od = QDateTime(volba.od, QTime(0, 0));
        if (jePrevzatie(stav.prevzatie)) {
            // A start before the takeover day is refused. A start on that day begins at the
            // takeover time itself instead of midnight.
            if (volba.od < stav.prevzatie.date())
                return std::nullopt;
            if (volba.od == stav.prevzatie.date())
                o.od = stav.prevzatie;
        }
        // An end day already past closes at 23:59:59 of that day; an end day of today or later is
        // capped at now.
        o.po = teraz.date() > volba.po ? QDateTime(volba.po, QTime(23, 59, 59)) : teraz;
        o.posuva = true;
        break;
    }
    return o;
}
