#pragma once

#include <QList>
#include <QSqlRecord>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The rows an output button of a report window works on. A database error, or no rows (an error
// under the window's caption), is shown and gives nothing, and the output stops.
std::optional<QList<QSqlRecord>> RiadkyNaVystup(const std::function<QList<QSqlRecord>()> &nacitaj,
                                                const QString &nadpis, QWidget *okno);
