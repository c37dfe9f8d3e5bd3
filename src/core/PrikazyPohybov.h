#pragma once

#include "core/SqlText.h"

// Statements on movement rows shared by the arrival and departure windows.

// A movement row deleted: a cancelled arrival, its production-type row, a deleted departure
// or the automatic arrival it had written.
SqlPrikaz PrikazVymazaniaPohybu(int idPohybu);
