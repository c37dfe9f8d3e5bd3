#pragma once

#include <QDate>
#include <QString>

// A year of birth as the user types it. A two-digit entry is widened to a four-digit year: to
// the current century when it is not above the current year's last two digits, else to the
// previous one. Accepted are the years from twenty years back up to the current year.
struct RokNarodenia
{
    enum Stav { Prazdny, Nespravny, Platny };
    Stav stav = Prazdny;
    QString text;  // the entry as the edit shows it afterwards (widened when it had two digits)
    int rok = 0;
};
RokNarodenia VyhodnotRokNarodenia(const QString &text, const QDate &dnes);

// The refusal of an entry that is no accepted year (it ends with a blank).
extern const QString SpravaZlyRokNarodenia;
