#pragma once

#include "core/SqlText.h"
#include "widgets/RiadkyDotazu.h"

// The grid of the current farm's arrivals, newest registration first.
namespace ZoznamPrisunov {

SqlPrikaz prikaz(int farmaId);
// The grid's columns; the movement's sex is shown by its name from cpohl.
const QList<RiadkyDotazu::Stlpec> &stlpce();

// The correction window's list: every arrival-type movement of the farm, newest first, with
// the sex's name as pohlpopis.
SqlPrikaz prikazOpravy(int farmaId);
const QList<RiadkyDotazu::Stlpec> &stlpceOpravy();

} // namespace ZoznamPrisunov
