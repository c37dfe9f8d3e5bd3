/*
 * Creates the output folder, parents included, and writes an output file whole; each failure
 * becomes a ChybaZostavy naming the path.
 */
#include "reports/SuborVystupu.h"

#include "reports/ChybaZostavy.h"

#include <QDir>
#include <QFile>

void VytvorPriecinokVystupu(const QString &priecinok)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(priecinok))
        throw ChybaZostavy(QStringLiteral("Adresár %1 sa nedá vytvoriť.").arg(priecinok));
}

void ZapisSuborVystupu(const QString &subor, const QByteArray &obsah)
{
    QFile f(subor);
    // Truncate drops any earlier content; a failure in open, write or flush throws with the file's
    // own error text.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(obsah) < 0 || !f.flush())
        throw ChybaZostavy(QStringLiteral("Súbor %1 sa nedá zapísať: %2").arg(subor, f.errorString()));
}
