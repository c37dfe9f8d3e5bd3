#pragma once

#include "core/SqlText.h"
#include "core/Zaznamy.h"

#include <QDate>
#include <QString>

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
    // The parameters pTyp, pVyberTyp, pDatumOd, pDatumDo and pVyberDatumu.
    void nastavParametre(SqlPrikaz &prikaz) const;
};
