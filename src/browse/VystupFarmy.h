#pragma once

#include <QMap>
#include <QString>

class ReportEngine;
class TDataModuleHlavny;

// One printed output of the farm view: the report, its text parameters and the data sets
// by connection name, as the report engine gets them.
struct VystupFarmy
{
    QString projekt;
    QString report;
    QMap<QString, QString> parametre;
    QMap<QString, QString> dataSety;

    // The species' report project and the report header data set come with every output;
    // sql is the complete statement of the tab's data set.
    static VystupFarmy pre(const TDataModuleHlavny &dm, const QString &report, const QString &spojenie,
                           const QString &sql);

    void odovzdaj(ReportEngine &engine) const;
};
