#pragma once

#include "core/SqlText.h"

#include <QDateTime>

class TDataModuleHlavny;

// Statements and rules on movement rows shared by the arrival and departure windows.

// A movement row deleted: a cancelled arrival, its production-type row, a deleted departure
// or the automatic arrival it had written.
SqlPrikaz PrikazVymazaniaPohybu(int idPohybu);

// The last reported period of the farm (FarlLic.HlasDo), null before the first report.
QDateTime KoniecHlasenia(TDataModuleHlavny &dm, int farmaId);
// A movement is marked as reported once the period ended after its registration; a change
// asks first also when the period ended at that very moment.
bool JeHlaseny(const QDateTime &koniecHlasenia, const QDateTime &datumEvid);
bool ZmenaVyzadujeOtazku(const QDateTime &koniecHlasenia, const QDateTime &datumEvid);
