#pragma once

#include <QDate>
#include <QString>

#include <optional>

class TDataModuleHlavny;

// The mother-interval check of a lambing (kidding) arrival: the information text when the
// arrival date lies 1 to 149 days from the mother's latest recorded lambing; nothing when the
// event is not a lambing (Udal_ID 1 or 2), the mother is not entered or the date is unreadable.
std::optional<QString> KontrolaMedziobdobia(TDataModuleHlavny &dm, int udalId, const QString &statMatky,
                                            const QString &cisloMatky, const QDate &datumPrisunu);
