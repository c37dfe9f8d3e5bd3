/*
 * Resolves the data, program and shared-file roots from environment variables, falling back to
 * per-platform defaults. It also rewrites Windows paths under the two known Windows roots onto
 * those local roots.
 */
#include "core/Cesty.h"

#include <QDir>

namespace {

const QString kKorenDatWindows = QStringLiteral("C:\\TULMA");
const QString kKorenProgramuWindows = QStringLiteral("C:\\Program Files\\TULMA");

QString premenna(const char *nazov)
{
    return QString::fromLocal8Bit(qgetenv(nazov));
}

QString nahradKoren(const QString &cesta, const QString &windowsKoren, const QString &koren)
{
    // The prefix is cut by its length, so its letter case may differ. Example:
    // "C:\TULMA\Zuzirezu\vstup" with koren "/home/u/TULMA" gives "/home/u/TULMA/Zuzirezu/vstup".
    return koren + QDir::fromNativeSeparators(cesta.mid(windowsKoren.size())).replace(u'\\', u'/');
}

} // namespace

QString Cesty::korenDat()
{
    const QString nastavene = premenna("ZOLVAN_DATA_ROOT");
    if (!nastavene.isEmpty())
        return QDir::cleanPath(nastavene);
#ifdef Q_OS_WIN
    return kKorenDatWindows;
#else
    return QDir::homePath() + QStringLiteral("/TULMA");
#endif
}

QString Cesty::zdielaneSubory()
{
    const QString nastavene = premenna("ZOLVAN_SHARE_DIR");
    // ZOLVAN_SHARE_DIR is also a build-time string macro that gives the default when the variable
    // is unset.
    return QDir::cleanPath(nastavene.isEmpty() ? QStringLiteral(ZOLVAN_SHARE_DIR) : nastavene);
}

QString Cesty::korenProgramu()
{
    const QString nastavene = premenna("ZOLVAN_PROGRAM_ROOT");
    if (!nastavene.isEmpty())
        return QDir::cleanPath(nastavene);
#ifdef Q_OS_WIN
    return kKorenProgramuWindows;
#else
    return zdielaneSubory() + QStringLiteral("/program");
#endif
}

QString Cesty::naPlatformu(const QString &windowsCesta)
{
#ifdef Q_OS_WIN
    return windowsCesta;
#else
    if (windowsCesta.startsWith(kKorenProgramuWindows, Qt::CaseInsensitive))
        return nahradKoren(windowsCesta, kKorenProgramuWindows, korenProgramu());
    if (windowsCesta.startsWith(kKorenDatWindows, Qt::CaseInsensitive))
        return nahradKoren(windowsCesta, kKorenDatWindows, korenDat());
    // Any other path keeps its drive part and only has its backslashes turned into slashes.
    return QDir::fromNativeSeparators(windowsCesta).replace(u'\\', u'/');
#endif
}
