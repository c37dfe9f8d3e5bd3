/*
 * Checks the farm-of-origin field of an arrival: code "88" takes a buyer's number padded to six
 * characters, every other code a farm number. The result carries the text to keep and an error
 * message, which is empty when the field passes.
 */
#include "arrivals/FarmaPrisunu.h"

#include <algorithm>

namespace {

constexpr int DlzkaCislaFarmy = 6;

bool suCislice(const QString &text)
{
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar znak) { return znak.isDigit(); });
}

VysledokFarmyPrisunu cisloKupujuceho(const QString &text)
{
    const QString cislo = text.trimmed();
    // "42" becomes "000042"; a blank field passes unchanged, with no error.
    if (!cislo.isEmpty() && cislo.size() < DlzkaCislaFarmy)
        return {cislo.rightJustified(DlzkaCislaFarmy, u'0'), {}};
    // Six characters not starting with '0' exceed five significant digits; six starting with '0',
    // or seven and more, pass untouched.
    if (cislo.size() == DlzkaCislaFarmy && !cislo.startsWith(u'0'))
        return {text, QStringLiteral("Pri rušení premiestenia na dočas.farmu sa udáva len číslo kupujúceho v rámci dňa, "
                                     "ktoré môže mať max. 5 význam. číslic!")};
    return {text, {}};
}

VysledokFarmyPrisunu cisloFarmy(const QString &text)
{
    // The text is not trimmed. Characters 2 to 6 must be five digits, as in "S00001", or the text
    // starts with "VZP" and characters 4 to 6 are digits, as in "VZP123"; the first character is
    // never checked.
    const QString t5 = text.mid(1, 5);
    const QString t3 = text.mid(3, 3);
    const bool dlhe = t5.trimmed().size() >= 5;
    const bool farma = suCislice(t5) && dlhe;
    const bool vzp = !suCislice(t5) && suCislice(t3) && text.startsWith(QLatin1String("VZP")) && dlhe;
    if (farma || vzp)
        return {text, {}};
    return {text, QStringLiteral("Nekorektne uvedené označenie farmy !")};
}

} // namespace

VysledokFarmyPrisunu KontrolaFarmyPrisunu(const QString &kod, const QString &text)
{
    return kod == QLatin1String("88") ? cisloKupujuceho(text) : cisloFarmy(text);
}
