#pragma once

#include <QStringList>

class TDataModuleHlavny;

// The register checked against the movements: every animal must be on the own farm (or on
// no farm) that its movements put it on, whatever corrections, cancellations or imports
// wrote them. Which event moves an animal and which only corrects its data is written down
// in the .cpp, taken from the shipped code lists.
namespace RegisterPodlaPohybov {

// One line per animal whose register row disagrees with its movements, ordered by the
// animal: "SK 000000000001: v registri 3, podľa pohybov 0". 0 is no farm, "chýba" a missing
// register row, "3+7" open stays on two farms at once. Empty when all agree, so that
// QCOMPARE(nezhody(dm), QStringList()) prints what is wrong.
QStringList nezhody(TDataModuleHlavny &dm);

} // namespace RegisterPodlaPohybov
