/*
 * Derives backup file names: one from a name chosen by the user and the current day, and one
 * unused name for the dump made before a change.
 */
#include "maintenance/SuboryZalohy.h"

#include <QDir>

QString SuboryZalohy::nazovZalohy(const QString &subor, const QDate &dnes)
{
    // A ".sql" anywhere in the name counts, so "a.sql.old" is returned unchanged.
    if (subor.contains(QLatin1String(".sql"), Qt::CaseInsensitive))
        return subor;
    return subor + u'_' + dnes.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".sql");
}

QString SuboryZalohy::bezpecnostnaZaloha(const QString &priecinok, const QString &databaza, const QDateTime &kedy)
{
    // Never over an earlier one: it may be the very file being restored.
    const QString zaklad = QDir(priecinok).filePath(databaza + QStringLiteral("_pred_zmenou_")
                                                    + kedy.toString(QStringLiteral("ddMMyyyy_HHmmss")));
    QString subor = zaklad + QStringLiteral(".sql");
    // If the first name exists, "_2.sql" is tried next, then "_3.sql", until a name is free.
    for (int poradie = 2; QFileInfo::exists(subor); ++poradie)
        subor = zaklad + QStringLiteral("_%1.sql").arg(poradie);
    return subor;
}
