#pragma once

#include "arrivals/UdalostPrisunu.h"
#include "core/CisloZvierata.h"
#include "core/PrikazyPohybov.h"  // PrikazVymazaniaPohybu, shared with the departures
#include "core/SqlText.h"
#include "core/Zaznamy.h"

#include <optional>

// What the save of an arrival takes from the window besides the arrival record.
struct UdajeUlozenia
{
    int farmaId = 0;
    UdalostPrisunu udalost;
    QString stavRegistra;                   // of the animal check that passed
    bool zobrazenyDatumOznacenia = false;  // codes "01" to "04"
    // The correction of a recorded arrival updates a registered animal whole, whatever its
    // category, and moves it onto the farm only when it replaced the recorded animal.
    bool oprava = false;
    bool zmeneneCislo = false;
};

// The movement row of the arrival.
SqlPrikaz PrikazPohybu(const TPrisun &prisun, const UdajeUlozenia &udaje);

// The register row: a full update of a registered animal, a partial update (only what was
// entered) for corrections, an insert of an animal not yet registered.
SqlPrikaz PrikazRegistra(const TPrisun &prisun, const UdajeUlozenia &udaje);

// An arrival "00" with a production type is followed by a production-type row (Udal_ID 10).
bool MaRiadokDruhuProdukcie(const TPrisun &prisun, const QString &kod);
SqlPrikaz PrikazDruhuProdukcie(const TPrisun &prisun, int farmaId, const QString &poznamkaKodu39);

// The correction of the recorded movement idPohybu: every entered value but the event.
SqlPrikaz PrikazOpravyPohybu(const TPrisun &prisun, int idPohybu);
// The production-type row idPohybu follows its corrected arrival.
SqlPrikaz PrikazZmenyDruhuProdukcie(const TPrisun &prisun, int idPohybu);
// The animal leaves the farm: on no farm in the register.
SqlPrikaz PrikazVyradeniaZFarmy(const KlucZvierata &zviera);
// A cancelled sex correction gives the animal back the sex the correction took ("31" took "1").
SqlPrikaz PrikazVrateniaPohlavia(const KlucZvierata &zviera, const QString &kod);
