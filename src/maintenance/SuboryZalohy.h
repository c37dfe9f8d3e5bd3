#pragma once

#include <QDateTime>
#include <QString>

namespace SuboryZalohy {

// A backup name without ".sql" in any letter case gets "_", the day as ddmmyyyy and ".sql".
QString nazovZalohy(const QString &subor, const QDate &dnes);
// The dump written into the dump folder before a restore or an update changes the database;
// a name no file has yet.
QString bezpecnostnaZaloha(const QString &priecinok, const QString &databaza, const QDateTime &kedy);

} // namespace SuboryZalohy
