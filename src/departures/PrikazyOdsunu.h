#pragma once

#include "core/SqlText.h"
#include "core/Zaznamy.h"

#include <QDate>

#include <optional>

// The pieces a statement of one animal carries only under a condition.
struct DoplnkyOdsunu
{
    std::optional<QDate> datumUhynu;      // code "00" to a "K" or "VZP" destination
    std::optional<QDate> datumOznacenia;  // marking date shown and the animal from the automatic range
};

// An arrival written by the departure: its row, the farm it arrives on, and its note and flags.
struct RiadokPrisunu
{
    const TPrisun &prisun;
    int farmaId = 0;
    int hlas = 0;
    QString poznamka;
    QString rusenie;  // "X" for the arrival "97" of a departure "93"
};

// The birth arrival of a young animal not yet registered (automatic mode).
SqlPrikaz PrikazNarodenia(const RiadokPrisunu &riadok, const DoplnkyOdsunu &doplnky);
// The departure row.
SqlPrikaz PrikazOdsunu(const TOdsun &odsun, int farmaId, const QString &poznamka, const DoplnkyOdsunu &doplnky);
// The register row moves to the receiving own farm.
SqlPrikaz PrikazPresunuNaVlastnuFarmu(const TZviera &zviera, int farmaId, const DoplnkyOdsunu &doplnky);
// The register row leaves the farm (automatic mode).
SqlPrikaz PrikazOdchoduZFarmy(const TZviera &zviera, const DoplnkyOdsunu &doplnky);
// Registers a young animal not yet in the register.
SqlPrikaz PrikazRegistracie(const TZviera &zviera, int farmaId);
// The register row leaves the farm (ordinary departure); "41", "51" and "61" by the first two
// characters of the event's text also store the departure date as the date of death.
SqlPrikaz PrikazOdsunuZRegistra(const TOdsun &odsun, const QString &popisUdalosti, const DoplnkyOdsunu &doplnky);
// The arrival onto the receiving own farm. Without the flags it is the correction's new
// own-farm arrival, which carries no report flag and no cancellation mark.
SqlPrikaz PrikazPrisunuNaVlastnuFarmu(const RiadokPrisunu &riadok, const DoplnkyOdsunu &doplnky,
                                      bool sPriznakmi = true);
