/*
 * Builds the command line for a MariaDB client tool and hands it to ProcessRunner. The connection
 * options from VolbyKlienta for the address come first, then fixed options, then the database
 * name.
 */
#include "maintenance/NastrojeDatabazy.h"

#include "core/RelaciaServera.h"
#include "core/VolbyKlienta.h"

Vysledok NastrojeDatabazy::zaloha(const AdresaServera &adresa, const QString &databaza, const QString &subor)
{
    const VolbyKlienta volby(adresa);
    const QStringList argumenty = volby.argumenty()
        << QStringLiteral("--default-character-set=utf8mb4") << QStringLiteral("--single-transaction")
        << QStringLiteral("--routines") << QStringLiteral("--triggers") << databaza;
    // The file is passed as the tool's output, so the dump is written into it.
    return ProcessRunner::SpustiProces(QStringLiteral("mariadb-dump"), argumenty, {}, subor);
}

Vysledok NastrojeDatabazy::spustiSkript(const AdresaServera &adresa, const QString &databaza, const QString &subor)
{
    const VolbyKlienta volby(adresa);
    const QStringList argumenty = volby.argumenty()
        << QStringLiteral("--default-character-set=utf8mb4")
        << QStringLiteral("--init-command=%1").arg(RelaciaServera::nastavenie()) << databaza;
    return ProcessRunner::SpustiProces(QStringLiteral("mariadb"), argumenty, subor, {});
}
