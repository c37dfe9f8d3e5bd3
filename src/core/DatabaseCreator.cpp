#include "core/DatabaseCreator.h"

#include "core/Cesty.h"
#include "core/ProcessRunner.h"
#include "core/RelaciaServera.h"

#include <QDir>

namespace {

const QString kUcet = QStringLiteral("--user=root");
const QString kHeslo = QStringLiteral("--password=kvtx");

Vysledok klient(const AdresaServera &adresa, const QStringList &dalsie, const QString &stdinSubor = {})
{
    QStringList argumenty = adresa.argumentyKlienta();
    argumenty << kUcet << kHeslo << QStringLiteral("--default-character-set=utf8mb4")
              << QStringLiteral("--init-command=%1").arg(RelaciaServera::nastavenie()) << dalsie;
    return ProcessRunner::spusti(QStringLiteral("mariadb"), argumenty, stdinSubor);
}

void prikaz(const AdresaServera &adresa, const QString &sql)
{
    const Vysledok v = klient(adresa, {QStringLiteral("--execute=%1").arg(sql)});
    if (!v.uspech())
        throw ServerChyba(v.chyba());
}

} // namespace

QStringList DatabaseCreator::skripty(bool ovce)
{
    const QString db = Cesty::zdielaneSubory() + QStringLiteral("/db/");
    const QString druh = db + (ovce ? QStringLiteral("ovce/") : QStringLiteral("kozy/"));
    QStringList subory{db + QStringLiteral("schema.sql")};
    const QDir pohlady(db + QStringLiteral("views"));
    for (const QString &pohlad : pohlady.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        subory << pohlady.filePath(pohlad);
    return subory + QStringList{db + QStringLiteral("ciselniky.sql"), druh + QStringLiteral("ciselniky.sql"),
                                db + QStringLiteral("farmy.sql"), druh + QStringLiteral("farllic.sql")};
}

bool DatabaseCreator::existuje(const AdresaServera &adresa, const QString &databaza)
{
    const Vysledok v = klient(adresa, {QStringLiteral("--batch"), QStringLiteral("--skip-column-names"),
        QStringLiteral("--execute=SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME='%1'").arg(databaza)});
    if (!v.uspech())
        throw ServerChyba(v.chyba());
    return v.vystup.trimmed() != QLatin1String("0");
}

void DatabaseCreator::spustiSkript(const AdresaServera &adresa, const QString &databaza, const QString &subor)
{
    const Vysledok v = klient(adresa, {databaza}, subor);
    if (!v.uspech())
        throw ServerChyba(QStringLiteral("%1: %2").arg(subor, v.chyba()));
}

void DatabaseCreator::zalozZnova(const AdresaServera &adresa, const QString &databaza, bool ovce)
{
    prikaz(adresa, QStringLiteral("DROP DATABASE IF EXISTS `%1`; CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci").arg(databaza));
    try {
        for (const QString &subor : skripty(ovce))
            spustiSkript(adresa, databaza, subor);
    } catch (const ServerChyba &) {
        prikaz(adresa, QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(databaza));
        throw;
    }
}

void DatabaseCreator::zalozAkChyba(const AdresaServera &adresa, const QString &databaza, bool ovce)
{
    if (!existuje(adresa, databaza))
        zalozZnova(adresa, databaza, ovce);
}
