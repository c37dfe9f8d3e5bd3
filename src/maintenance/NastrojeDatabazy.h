#pragma once

#include "core/PrivateServer.h"
#include "core/ProcessRunner.h"

// Debian's MariaDB tools on the species' database of the server the program uses. The account
// reaches them in an owner-only option file; the SQL file is the tool's standard input or output.
namespace NastrojeDatabazy {

// One consistent snapshot of the running database, routines, triggers and views included.
Vysledok zaloha(const AdresaServera &adresa, const QString &databaza, const QString &subor);
// Runs the statements of the file; the client stops at the first error.
Vysledok spustiSkript(const AdresaServera &adresa, const QString &databaza, const QString &subor);

} // namespace NastrojeDatabazy
