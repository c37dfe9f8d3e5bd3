#pragma once

#include "reports/ObalkaXml.h"

#include <QDate>
#include <QList>
#include <QSqlRecord>

// The report of changes as the type Z document for the central register.
namespace DokumentHlasenia {

// "H {CisFarmy}_{yyyy.mm.dd}_KO_.xml": a second report of the day overwrites the first.
QString menoSuboru(const QString &cisFarmy, const QDate &dnes);

// The header values come from the first prepared row; rows is not empty.
DokumentCehz zostav(const QString &cisFarmy, const QDate &dnes, const QList<QSqlRecord> &riadky);

} // namespace DokumentHlasenia
