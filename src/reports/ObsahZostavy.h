#pragma once

#include "reports/RozlozenieZostavy.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QStringList>

// Everything one output prints, as finished texts: the layout filled with the data.
struct ObsahZostavy
{
    QString titulok;
    QPageLayout::Orientation orientacia = QPageLayout::Portrait;
    qreal velkostPisma = 8;
    QList<RiadokHlavicky> hlavicka;
    QStringList parametre;                     // "{popis}: {value}"
    QList<StlpecZostavy> stlpce;
    QList<QStringList> riadky;                 // one text per column
    QDate datumTlace;

    // hlavicka: the first row of the heading data set (empty when it has none);
    // parametre: the parameter texts keyed by their names in lower case.
    static ObsahZostavy zostav(const RozlozenieZostavy &rozlozenie, const QSqlRecord &hlavicka,
                               const QList<QSqlRecord> &riadky, const QHash<QString, QString> &parametre,
                               const QDate &datumTlace);

    // A field as the column shows it: dates in the column's format, no date (NULL, the zero
    // date, PrazdnyDatum) as nothing, anything else as its text.
    static QString textPola(const QVariant &hodnota, const QString &formatDatumu);
};
