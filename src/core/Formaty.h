#pragma once

#include <QDate>
#include <QString>

// The shared date formats of the main window, as QDate format texts.
namespace Formaty {

inline const QString FormatSqlDatum = QStringLiteral("yyyy-MM-dd");
inline const QString FormatSqlDatumCas = QStringLiteral("yyyy-MM-dd HH:mm:ss");
inline const QString FormatKratkyDatum = QStringLiteral("dd.MM.yy");
inline const QString FormatDatum = QStringLiteral("dd.MM.yyyy");

// A date written into SQL text: four-digit year, month and day joined by hyphens.
inline QString sqlDatum(const QDate &datum) { return datum.toString(FormatSqlDatum); }
// A date on screen: day, month and four-digit year joined by points.
inline QString naObrazovku(const QDate &datum) { return datum.toString(FormatDatum); }

} // namespace Formaty
