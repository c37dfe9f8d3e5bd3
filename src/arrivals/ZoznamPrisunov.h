#pragma once

#include "core/SqlText.h"
#include "widgets/RiadkyDotazu.h"

// The grid of the current farm's arrivals, newest registration first.
namespace ZoznamPrisunov {

SqlPrikaz prikaz(int farmaId);
// The grid's columns; the movement's sex is shown by its name from cpohl.
const QList<RiadkyDotazu::Stlpec> &stlpce();

} // namespace ZoznamPrisunov
