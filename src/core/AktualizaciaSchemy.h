#pragma once

#include "core/PrivateServer.h"

#include <QMap>
#include <QString>

// Brings a species' database made by an earlier release to the schema of this one. The
// numbered scripts in db/upgrade (002.sql, ...) run in order, each recorded in the one-row
// table verzia_schemy only after it completed; a database without the table is of version 1.
// The views are loaded anew once the scripts are through, recorded apart, so a start cut
// short between the two still gets them.
namespace AktualizaciaSchemy {

// Script number to file.
QMap<int, QString> skripty();
// The number of the newest script (1 without any).
int aktualnaVerzia();
// A database just created from the current files.
void zapisAktualnu(const AdresaServera &adresa, const QString &databaza);
// Throws ServerChyba with a Slovak text naming the script that failed.
void aktualizuj(const AdresaServera &adresa, const QString &databaza);

} // namespace AktualizaciaSchemy
