#pragma once

#include "core/MessageService.h"
#include "departures/SpravyOdsunu.h"
#include "departures/UdalostOdsunu.h"

#include <QList>
#include <QString>

#include <optional>

// Destinations that take a date of death with code "00": a knacker's yard or a veterinary facility.
bool JeKafileriaAleboVzp(const QString &farma);
// Destinations of the young animals of the automatic mode with code "00": a slaughterhouse or a collecting farm.
bool JeBitunokAleboZbernaFarma(const QString &farma);
// A registration number: five digits after the first character, or "VZP" and three digits.
bool JeOznacenieFarmy(const QString &farma);

// Leaving the destination field with an event chosen. The checks do not stop each other
// (all their messages are shown, in order) except the current farm, which ends the check.
struct VysledokFarmyOdsunu
{
    QString text;          // completed: 1 to 5 characters padded with "0" to 6
    QList<Sprava> spravy;  // shown in this order; any of them puts the focus back
    // The date of death is enabled (and set to today) or disabled; untouched after the
    // current farm's message, which ends the check.
    std::optional<bool> datumUhynu;
};
VysledokFarmyOdsunu KontrolaFarmyOdsunu(const QString &text, const UdalostOdsunu &udalost,
                                        const QString &aktualnaCisFarmy, bool automatickyPrisun);
// The correction window pads only the buyer's number of PreEdit "4": other farm numbers are
// typed whole, and a shorter one ends the check. The date of death is never set to today.
VysledokFarmyOdsunu KontrolaFarmyOpravy(const QString &text, const UdalostOdsunu &udalost,
                                        const QString &aktualnaCisFarmy);

// The fields an event enables (NastavPolia); the correction also opens the country for PreEdit "2".
struct PoliaUdalostiOdsunu
{
    bool farmaKam = false;    // with the farm picker
    bool ico = false;         // with its label and the owners picker
    bool statKam = false;
    bool datumUhynu = false;
};
PoliaUdalostiOdsunu NastavPolia(const UdalostOdsunu &udalost, const QString &farmaKam,
                                RezimOdsunu rezim = RezimOdsunu::NovyOdsun);

// The buyer's identification number: 1 to 7 characters are padded with "0" to 8.
QString DoplnIco(const QString &ico);
