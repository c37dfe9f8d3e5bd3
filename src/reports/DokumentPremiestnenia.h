#pragma once

#include "reports/ObalkaXml.h"

#include <QDate>
#include <QList>
#include <QSqlRecord>

// The relocation document as the type P document for the central register. The header values
// come from the first document row; rows is not empty. den is the relocation day.
namespace DokumentPremiestnenia {

// "R" for a cancellation (rusenie "X"), "P" otherwise.
QString oznacenie(const QSqlRecord &prvy);
// The buyer's identification number as it stands in names: cielvlastnik trimmed.
QString ico(const QSqlRecord &prvy);
// "{mark} {CisFarmy} {CIEL_REG_CISLO}_{ico} {yyyy.mm.dd}_KO_.xml": a second document of the
// same name overwrites the first.
QString menoSuboru(const QString &cisFarmy, const QDate &den, const QSqlRecord &prvy);

DokumentCehz zostav(const QString &cisFarmy, const QDate &den, const QList<QSqlRecord> &riadky);

} // namespace DokumentPremiestnenia
