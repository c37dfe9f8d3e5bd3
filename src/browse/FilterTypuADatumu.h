#pragma once

#include "core/SqlText.h"
#include "core/Zaznamy.h"

#include <QDate>
#include <QString>

class PoleDatumu;
class QWidget;

// The movement lists' filter by movement type and date range (farm view and animal view):
// each condition is switched on and off by its own flag, so the statement never changes.
struct FilterTypuADatumu
{
    QString typ;  // "P" arrivals, "O" departures, empty for all
    bool vyberTyp = false;
    QDate datumOd = PrazdnyDatum();
    QDate datumDo = PrazdnyDatum();
    bool vyberDatumu = false;

    // The items "všetky", "prísun", "odsun" of the type choice; -1 counts as the first.
    void nastavTyp(int polozka);
    // The date filter switched on or off with the range of the fields "Od:" and "Do:".
    // Switching on while a field refuses its text shows why and puts the focus there; the
    // filter stays as it was and the answer is false.
    bool zapniDatumy(bool zapnuty, PoleDatumu &od, PoleDatumu &po);
    // The parameters pTyp, pVyberTyp, pDatumOd, pDatumDo and pVyberDatumu.
    void nastavParametre(SqlPrikaz &prikaz) const;
};

// A field of the range, which refuses to be left empty.
PoleDatumu *PoleRozsahuDatumov(const QString &meno, QWidget *rodic);
// Both fields show today, the latest date they accept.
void RozsahDatumovDnes(PoleDatumu &od, PoleDatumu &po);
