/*
 * Checks a typed year of birth against a reference date. A two-character entry is widened to four
 * digits, and only years from twenty years back up to that date's year are accepted.
 */
#include "core/RokNarodenia.h"

#include <optional>

namespace {

constexpr int kRozpatieRokov = 20;

std::optional<int> celeCislo(const QString &text)
{
    bool ok = false;
    const int cislo = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(cislo) : std::nullopt;
}

} // namespace

const QString SpravaZlyRokNarodenia = QStringLiteral("Zadaný ročník narodenia je nesprávny ");

RokNarodenia VyhodnotRokNarodenia(const QString &text, const QDate &dnes)
{
    if (text.trimmed().isEmpty())
        return {RokNarodenia::Prazdny, text, 0};
    const std::optional<int> zadane = celeCislo(text);
    if (!zadane)
        return {RokNarodenia::Nespravny, text, 0};

    const int rok = dnes.year();
    const int storocie = rok / 100;
    const int koncovka = rok % 100;
    QString rozsireny = text;
    // With dnes in 2024, "05" gives 24 < 5 false, so "2005". "98" gives 24 < 98, so "1998", which
    // is below 2004 and is refused. The length is that of the untrimmed text.
    if (text.size() == 2)
        rozsireny = QString::number(koncovka < *zadane ? storocie - 1 : storocie) + text;
    // A widened entry such as "-5" is no year.
    const std::optional<int> vysledok = celeCislo(rozsireny);
    // Entries of other lengths are not widened, so "5" stays year 5 and is refused.
    if (!vysledok || *vysledok > rok || *vysledok < rok - kRozpatieRokov)
        return {RokNarodenia::Nespravny, rozsireny, 0};
    return {RokNarodenia::Platny, rozsireny, *vysledok};
}
