#pragma once

#include "core/PrivateServer.h"

// Creates a species' database from the SQL files shipped with the program
// (schema, views, code lists, national farm list, own farms).
namespace DatabaseCreator {

QStringList skripty(bool ovce);
bool existuje(const AdresaServera &adresa, const QString &databaza);
// Creates the database unless it exists; a failed creation leaves no database behind.
// Throws ServerChyba with the client's error text.
void zalozAkChyba(const AdresaServera &adresa, const QString &databaza, bool ovce);
// Drops and creates it anew.
void zalozZnova(const AdresaServera &adresa, const QString &databaza, bool ovce);
// Runs one SQL file against the database with the command-line client.
void spustiSkript(const AdresaServera &adresa, const QString &databaza, const QString &subor);

} // namespace DatabaseCreator
