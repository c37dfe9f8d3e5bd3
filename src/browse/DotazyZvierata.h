#pragma once

#include "core/CisloZvierata.h"
#include "core/SqlText.h"

#include <QDate>
#include <QString>

// The animal view's movement filter, as its query's parameters hold it between reads.
struct FilterPohybov
{
    QString typ;  // "P" arrivals, "O" departures
    bool vyberTyp = false;
    QDate datumOd;
    QDate datumDo;
    bool vyberDatumu = false;

    // The items "všetky pohyby", "prísun", "odsun" of the type choice.
    void nastavTyp(int polozka);
};

// The statements of the animal view.
namespace DotazyZvierata {

// The register row with its first breed.
SqlPrikaz Zviera(const KlucZvierata &zviera);
// The movements on every own farm, by event date and then registration time, with the
// displayed code kod2 and the production type's kodpopis.
SqlPrikaz Pohyby(const KlucZvierata &zviera, const FilterPohybov &filter);
SqlPrikaz Farma(const QString &cisFarmy);
// The owner of an animal that has none; the key as the register fields show it.
SqlPrikaz UlozMajitela(const KlucZvierata &zviera, qint64 vlastnikId);

// The code lists that the register fields look their texts up in, besides the breeds
// (CiselnikySql::PlemenaZvierata) and production types (CiselnikySql::DruhProd).
extern const QString PodielKrvi;   // skladba
extern const QString Majitel;      // menovlastnika

} // namespace DotazyZvierata
