#pragma once

#include "browse/FilterTypuADatumu.h"
#include "core/SqlText.h"
#include "core/Zaznamy.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

// The data sets of the farm view and the statement that saves its basic data.
// Every filter is switched on and off by its own flag, so the statements never change shape.
namespace DotazyFarmy {

// ADOQueryFarLic: the shown farm's own-farm row.
SqlPrikaz ADOQueryFarLic(const QString &cisFarmy);

// ADOQueryZvierata: the animals on the farm.
struct FilterZvierat
{
    int farmaId = 0;
    QString pohlavie = QStringLiteral("0");
    bool vyberPohlavia = false;
    int rokNar = 0;
    bool vyberRokNar = false;
    int vlastnik = 0;
    bool vyberVlastnika = false;
    // A code no production type has, so a switched-on filter without a match lists nothing.
    QString druhProd = QStringLiteral("0");
    bool vyberDruhProd = false;
};
SqlPrikaz ADOQueryZvierata(const FilterZvierat &filter);

// ADOQueryPohyby: the movements recorded on the farm. The farm and country conditions act
// only together with the event condition.
struct FilterPohybov : FilterTypuADatumu
{
    int farmaId = 0;
    QString kod;  // Udal_ID as text, empty when no event matched
    bool vyberKod = false;
    QString poCisFarmy;
    bool vyberFarmy = false;
    QString stat;
    bool vyberStat = false;
};
SqlPrikaz ADOQueryPohyby(const FilterPohybov &filter);

// The lists of the filter choices (the event list is KodudalSql::FilterFarmy).
extern const QString ADOQueryTabStatSql;
extern const QString ADOQueryMajitelSql;
extern const QString ADOQueryDruhProdFSql;

} // namespace DotazyFarmy
