/*
 * Supplies the arrival error box, the slaughterhouse-code message for each species and the test
 * for a valid import country.
 */
#include "arrivals/SpravyPrisunu.h"

#include "core/CisloZvierata.h"

QString SpravyPrisunu::KodLenPreBitunok(bool ovce)
{
    return ovce ? QStringLiteral("Kód udalosti 65 a 66 sa môže použiť len pre bitúnok!")
                : QStringLiteral("Kód udalosti 67 a 68 sa môže použiť len pre bitúnok!");
}

Sprava ChybovaSpravaPrisunu(const QString &text)
{
    return {SpravyPrisunu::NadpisPrisun, text, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok};
}

bool JeStatImportu(const QString &stat)
{
    // A blank state and the home state PredvolenyStat both fail.
    return !stat.trimmed().isEmpty() && stat != PredvolenyStat;
}
