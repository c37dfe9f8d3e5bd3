#pragma once

#include <QDate>
#include <QString>

#include <optional>

// What the user types into the farm view's fields, read as the view uses it.
namespace VstupyFarmy {

// The birth-year filter. A two-digit entry is widened to a four-digit year: to the current
// century when it is not above the current year's last two digits, else to the previous one.
// Accepted are the years from twenty years back up to the current year.
struct RokNarodenia
{
    enum Stav { Prazdny, Nespravny, Platny };
    Stav stav = Prazdny;
    QString text;  // the entry as the edit shows it afterwards (widened when it had two digits)
    int rok = 0;
};
RokNarodenia VyhodnotRokNarodenia(const QString &text, const QDate &dnes);

// The holder's date of birth typed as "dd.mm.yyyy": a blank entry is the zero date (no date);
// nothing when the entry is not a date.
std::optional<QDate> CitajDatumNarodenia(const QString &text);

} // namespace VstupyFarmy
