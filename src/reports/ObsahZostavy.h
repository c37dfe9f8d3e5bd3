#pragma once

#include "reports/RozlozenieZostavy.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QStringList>

// One row of a report's table as finished texts.
struct RiadokTabulky
{
    QStringList bunky;                         // one text per column
    QString podRiadkom;                        // the line under the row; empty: none
};

// Everything one output prints, as finished texts: the layout filled with the data.
struct ObsahZostavy
{
    QString titulok;
    QPageLayout::Orientation orientacia = QPageLayout::Portrait;
    qreal velkostPisma = 8;
    QList<RiadokHlavicky> hlavicka;
    QStringList parametre;                     // "{popis}: {value}"
    QList<StlpecZostavy> stlpce;
    QList<RiadokTabulky> riadky;
    QDate datumTlace;

    // hlavicka: the first row of the heading data set (empty when it has none);
    // parametre: the parameter texts keyed by their names in lower case.
    // A heading line with fields that are all empty is left out.
    static ObsahZostavy zostav(const RozlozenieZostavy &rozlozenie, const QSqlRecord &hlavicka,
                               const QList<QSqlRecord> &riadky, const QHash<QString, QString> &parametre,
                               const QDate &datumTlace);

    // A field as the column shows it: dates in the column's format, no date (NULL, the zero
    // date, PrazdnyDatum) as nothing; a yes/no field as "áno" or nothing; anything else as its text.
    static QString textPola(const QVariant &hodnota, const StlpecZostavy &stlpec);
};
