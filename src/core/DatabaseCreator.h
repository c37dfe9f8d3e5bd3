#pragma once

#include "core/PrivateServer.h"

#include <QStringList>

// Creates a species' database from the SQL files shipped with the program (schema, views,
// code lists, national farm list, own farms). A creation is all or nothing: a marker table
// stands in the database from its first statement to its last, and a database that still
// has it (or has no table at all) was never finished, holds nothing of the holder's and is
// created again.
namespace DatabaseCreator {

QStringList skripty(bool ovce);
// The view files, in the order they are loaded (a view may read one of an earlier name).
QStringList pohlady();
bool existuje(const AdresaServera &adresa, const QString &databaza);
// Creates the database unless a finished one exists; a failed creation leaves no database behind.
// Throws ServerChyba with the client's error text or naming the missing program file.
void zalozAkChyba(const AdresaServera &adresa, const QString &databaza, bool ovce);
// Drops and creates it anew.
void zalozZnova(const AdresaServera &adresa, const QString &databaza, bool ovce);
// One statement through the command-line client; hodnota returns its single value.
QString hodnota(const AdresaServera &adresa, const QString &sql);
void prikaz(const AdresaServera &adresa, const QString &sql);
// Runs one SQL file against the database with the command-line client.
void spustiSkript(const AdresaServera &adresa, const QString &databaza, const QString &subor);

} // namespace DatabaseCreator
