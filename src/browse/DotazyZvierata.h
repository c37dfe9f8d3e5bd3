#pragma once

#include "browse/FilterTypuADatumu.h"
#include "core/CisloZvierata.h"
#include "core/SqlText.h"

#include <QDate>
#include <QString>

// The statements of the animal view.
namespace DotazyZvierata {

// The register row with its first breed.
SqlPrikaz Zviera(const KlucZvierata &zviera);
// The movements on every own farm, by event date and then registration time, with the
// displayed code kod2 and the production type's kodpopis.
SqlPrikaz Pohyby(const KlucZvierata &zviera, const FilterTypuADatumu &filter);
// The owner of an animal that has none; the key as the register fields show it.
SqlPrikaz UlozMajitela(const KlucZvierata &zviera, qint64 vlastnikId);

// The code lists that the register fields look their texts up in, besides the breeds
// (CiselnikySql::PlemenaZvierata) and production types (CiselnikySql::DruhProd).
extern const QString PodielKrvi;   // skladba
extern const QString Majitel;      // menovlastnika

} // namespace DotazyZvierata
