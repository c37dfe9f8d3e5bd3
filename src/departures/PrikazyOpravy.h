#pragma once

#include "core/PrikazyPohybov.h"  // D0 and D1: PrikazVymazaniaPohybu
#include "core/SqlText.h"
#include "core/Zaznamy.h"

#include <QDate>

// The statements of the correction and deletion of a departure. A date of death that is the
// empty date is written as NULL.

// U1: the departure row rewritten; the owner only when the animal changed.
SqlPrikaz PrikazOpravyOdsunu(int id, int farmaId, const TOdsun &odsun, bool ineZviera, const QString &poznamka,
                             const QDate &datumUhynu);
// R1, and R6 of the deletion: the stored animal back on the farm with the owner stored in the
// departure row and no date of death.
SqlPrikaz PrikazNavratuNaFarmu(int farmaId, const TZviera &povodne);
// R2: the animal onto the new own farm of a correction that had none.
SqlPrikaz PrikazPresunuOpravy(int novaFarma, int vlastnik, const QDate &datumUhynu, const TZviera &zviera);
// R3: the animal onto the new own farm instead of the stored one; the date of death stays.
SqlPrikaz PrikazZmenyVlastnejFarmy(int novaFarma, int vlastnik, const TZviera &zviera);
// U2: the stored automatic arrival rewritten for the new own farm.
SqlPrikaz PrikazOpravyPrisunu(int idPrisunu, int novaFarma, const TPrisun &prisun, const QString &poznamka);
// R4: off the stored own farm, with the owner of the stored departure.
SqlPrikaz PrikazOdchoduZVlastnejFarmy(int staryVlastnik, const QDate &datumUhynu, const TZviera &zviera);
// R5: off the farm, no own farm before or after.
SqlPrikaz PrikazOdchoduOpravy(const QDate &datumUhynu, const TZviera &zviera);
