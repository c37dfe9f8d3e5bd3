#pragma once

#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>

// One column of a report's table.
struct StlpecZostavy
{
    QString pole;                              // field of the data set, any letter case
    QString titulok;
    int sirka = 10;                            // share of the table width; never narrower than its widest word
    Qt::Alignment zarovnanie = Qt::AlignLeft;
    QString formatDatumu;                      // QDate format; empty: the value as it stands
    bool priznak = false;                      // a yes/no field: "áno" for yes, nothing for no
};

// A text parameter printed as "{popis}: {value}" under the title.
struct ParameterZostavy
{
    QString meno;
    QString popis;
};

struct RiadokHlavicky
{
    QString text;                              // {Field} is replaced by the field of the heading row
    bool zvyrazneny = false;
};

// The page heading, filled from the first row of its data set.
struct HlavickaZostavy
{
    QString spojenie;
    QList<RiadokHlavicky> riadky;
};

// One named report of a report project.
struct RozlozenieZostavy
{
    QString meno;
    QString titulok;
    QPageLayout::Orientation orientacia = QPageLayout::Portrait;
    qreal velkostPisma = 8;
    HlavickaZostavy hlavicka;
    QList<ParameterZostavy> parametre;
    QString spojenieTabulky;
    QList<StlpecZostavy> stlpce;
    QString polePodRiadkom;                    // field printed under each row across the table

    // The connection names of the data sets the report shows.
    QStringList spojenia() const
    {
        QStringList mena;
        if (!hlavicka.spojenie.isEmpty())
            mena << hlavicka.spojenie;
        if (!spojenieTabulky.isEmpty())
            mena << spojenieTabulky;
        return mena;
    }
};
