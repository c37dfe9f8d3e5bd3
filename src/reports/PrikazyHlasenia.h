#pragma once

#include "core/SqlText.h"
#include "reports/ObdobieHlasenia.h"

#include <QList>

#include <optional>

// The statements of the report of changes, in the order they run.
namespace PrikazyHlasenia {

// The data set of the prepared report, as the grid, the printed list and the file read it.
extern const QString ADOQueryHlasenieSql;

SqlPrikaz nastavFarmu(const QString &cisFarmy);
// "Nastavenie OK": the parameters into irpar, then the working tables stage by stage.
QList<SqlPrikaz> priprava(const ObdobieHlasenia &obdobie);
// The server's engine for new tables back on the connection; the preparation ends with it and
// it is run when the preparation fails halfway.
SqlPrikaz predvolenyStroj();
// A confirmed report: its rows into hlaszmien, then the farm's last-report period when the
// flags move it (ulozeneHlasDo: FarlLic.HlasDo as it is now).
SqlPrikaz zapisDoHlaszmien();
std::optional<SqlPrikaz> posunObdobia(const ObdobieHlasenia &obdobie, int farmaId, const QDateTime &ulozeneHlasDo);
// The working tables of the preparation emptied; each TRUNCATE commits on its own.
QList<SqlPrikaz> vyprazdnenie();
// hlaszmien is never left empty.
SqlPrikaz zastupnyRiadok();

} // namespace PrikazyHlasenia
