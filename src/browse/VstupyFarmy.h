#pragma once

#include <QDate>
#include <QString>

class PoleDatumu;
class QWidget;

// What the user types into the fields of the farm and animal views and the own farms, read
// as the windows use it.
namespace VstupyFarmy {

// Whether a date field accepts its text. If not, shows why as the field does when it is left
// and puts the focus back there: for a click that leaves the focus in the field.
bool DatumPrijaty(PoleDatumu &pole);

// The holder's date of birth (EditDatNar): blank means no date, a text that is no date is
// refused with SpravaZlyDatum.
extern const QString SpravaZlyDatum;
PoleDatumu *PoleDatumuNarodenia(QWidget *rodic);
// The date of birth the field holds; the zero date when it holds none.
QDate DatumNarodenia(const PoleDatumu &pole);

} // namespace VstupyFarmy
