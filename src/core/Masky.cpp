#include "core/Masky.h"

#include <QLineEdit>

#include <algorithm>
#include <array>

namespace {

// MaskEdit "9" (optional digit) is Qt "0", MaskEdit "0" (required digit) is Qt "9",
// "L" (required letter) is "A", "A" (required letter or digit) is "N". The leading "!"
// has no Qt counterpart and would switch case conversion off in Qt, so it is dropped:
// the text read back holds only what was typed, which trims and completes the same way.
// Optional digits matter: a field with required positions left incomplete does not emit
// editingFinished, so an ear-tag number of three digits could not be completed on leaving.
const std::array<DefiniciaMasky, 7> &tabulka()
{
    static const std::array<DefiniciaMasky, 7> masky{{
        {Maska::CisloZvierata, QStringLiteral("000000000000; ")},  // "!999999999999;1; "
        // Country codes are held in upper case although the mask does not say so.
        {Maska::Stat, QStringLiteral(">AA; ")},  // "!LL;1; "
        {Maska::Farma, QStringLiteral(">N99999; ")},  // ">A00000;1; "
        {Maska::FarmaPrisunu, QStringLiteral(">NNN000; ")},  // "!>AAA999;1; "
        {Maska::FarmaKam, QStringLiteral(">NNN999; ")},  // "!>AAA000;1; "
        {Maska::Ico, QStringLiteral("0000000000; ")},  // "!9999999999;1; "
        {Maska::Rocnik, QStringLiteral("0000; ")},  // "!9999;1; "
    }};
    return masky;
}

} // namespace

const DefiniciaMasky &Definicia(Maska maska)
{
    const auto &masky = tabulka();
    return *std::ranges::find(masky, maska, &DefiniciaMasky::maska);
}

void NastavMasku(QLineEdit *pole, Maska maska)
{
    pole->setInputMask(Definicia(maska).qt);
}
