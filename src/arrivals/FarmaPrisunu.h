#pragma once

#include <QString>

// The farm of origin as it was left: for code "88" the buyer's number within the day, padded
// with zeros to six characters; for every other code a farm number (a letter or digit and
// five digits, or "VZP" and three digits).
struct VysledokFarmyPrisunu
{
    QString text;   // the field's text after leaving it
    QString chyba;  // error box (caption "Prísun"), the focus goes back to the field
};

VysledokFarmyPrisunu KontrolaFarmyPrisunu(const QString &kod, const QString &text);
