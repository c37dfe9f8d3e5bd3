#pragma once

#include <QString>

// What every session on the database server sets, whatever the server's own defaults are.
// NO_BACKSLASH_ESCAPES stays off: the quoting helper doubles a backslash, and under that
// mode the server would store it doubled.
namespace RelaciaServera {

inline QString sqlMode()
{
    return QStringLiteral("STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION");
}

inline QString nastavenie()
{
    return QStringLiteral("SET NAMES utf8mb4, SESSION sql_mode='%1'").arg(sqlMode());
}

} // namespace RelaciaServera
