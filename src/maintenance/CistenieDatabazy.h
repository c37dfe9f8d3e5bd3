#pragma once

#include <QDate>
#include <QString>

class TDataModuleHlavny;

// Removal of old data of animals that are on no farm.
namespace CistenieDatabazy {

// Deletes the movements dated up to the day (included) of animals whose register row has no
// farm, together with those register rows; returns the number of rows deleted from both
// tables. A database error throws SqlChyba and deletes nothing.
int VymazStarePolozky(TDataModuleHlavny &dm, const QDate &doDna);
// The report of the deleted rows, in the Slovak plural form of their number.
QString SpravaCistenia(int pocet);

} // namespace CistenieDatabazy
