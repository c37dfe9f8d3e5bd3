#pragma once

#include "core/PrikazyPohybov.h"  // PrikazVymazaniaPohybu: the departure row and the automatic arrival
#include "core/SqlText.h"
#include "core/Zaznamy.h"

#include <QDate>

// The statements of the correction and deletion of a departure. A date of death that is the
// empty date is written as NULL.

// The departure row rewritten; the owner only when the animal changed.
SqlPrikaz PrikazOpravyOdsunu(int id, int farmaId, const TOdsun &odsun, bool ineZviera, const QString &poznamka,
                             const QDate &datumUhynu);
// Also the deletion's: the stored animal back on the farm with the owner stored in the
// departure row and no date of death.
SqlPrikaz PrikazNavratuNaFarmu(int farmaId, const TZviera &povodne);
// The animal onto the new own farm of a correction that had none.
SqlPrikaz PrikazPresunuOpravy(int novaFarma, int vlastnik, const QDate &datumUhynu, const TZviera &zviera);
// The animal onto the new own farm instead of the stored one; the date of death stays.
SqlPrikaz PrikazZmenyVlastnejFarmy(int novaFarma, int vlastnik, const TZviera &zviera);
// The stored automatic arrival rewritten for the new own farm.
SqlPrikaz PrikazOpravyPrisunu(int idPrisunu, int novaFarma, const TPrisun &prisun, const QString &poznamka);
// Off the stored own farm, with the owner of the stored departure.
SqlPrikaz PrikazOdchoduZVlastnejFarmy(int staryVlastnik, const QDate &datumUhynu, const TZviera &zviera);
// Off the farm, no own farm before or after.
SqlPrikaz PrikazOdchoduOpravy(const QDate &datumUhynu, const TZviera &zviera);
