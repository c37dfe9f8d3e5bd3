#pragma once

#include "arrivals/UdalostPrisunu.h"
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
};

// The movement row of the arrival.
SqlPrikaz PrikazPohybu(const TPrisun &prisun, const UdajeUlozenia &udaje);

// The register row: a full update of a registered animal, a partial update (only what was
// entered) for corrections, an insert of an animal not yet registered.
SqlPrikaz PrikazRegistra(const TPrisun &prisun, const UdajeUlozenia &udaje);

// An arrival "00" with a production type is followed by a production-type row (Udal_ID 10).
bool MaRiadokDruhuProdukcie(const TPrisun &prisun, const QString &kod);
SqlPrikaz PrikazDruhuProdukcie(const TPrisun &prisun, int farmaId, const QString &poznamkaKodu39);
