/*
 * Builds one report job for the farm view and hands it to a ReportEngine. pre fills in the report
 * project path as mapped by Cesty, the report name and two data sets. odovzdaj then pushes the
 * project, the parameters and the data sets, in that order.
 */
#include "browse/VystupFarmy.h"

#include "core/Cesty.h"
#include "core/TDataModuleHlavny.h"
#include "reports/ReportEngine.h"

VystupFarmy VystupFarmy::pre(const TDataModuleHlavny &dm, const QString &report, const QString &spojenie,
                             const QString &sql)
{
    VystupFarmy vystup;
    vystup.projekt = Cesty::naPlatformu(dm.druh().projektZostav);
    vystup.report = report;
    vystup.dataSety.insert(spojenie, sql);
    vystup.dataSety.insert(QStringLiteral("RvDataSetConnectionHlavicka"), QStringLiteral("select * from irparhlav;"));
    return vystup;
}

void VystupFarmy::odovzdaj(ReportEngine &engine) const
{
    engine.nastavProjekt(projekt);
    // QMap iterates in key order, so the parameters reach the engine sorted by name.
    for (auto it = parametre.constBegin(); it != parametre.constEnd(); ++it)
        engine.nastavParameter(it.key(), it.value());
    for (auto it = dataSety.constBegin(); it != dataSety.constEnd(); ++it)
        engine.nastavDataSet(it.key(), it.value());
}
