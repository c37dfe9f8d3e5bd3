/*
 * Builds the statements that search the national farm list. Each statement is sorted by a column
 * bound to :parTried. A blank name gives the whole list. Any other name filters with locate on the
 * farm or the company name, depending on nazovPodniku.
 */
#include "browse/HladanieFarmy.h"

// The first entry, CisFarmy, is also the default sort of a new search.
const QStringList StlpceTriedeniaFariem{QStringLiteral("CisFarmy"), QStringLiteral("Nazov"),
                                        QStringLiteral("NazovP"), QStringLiteral("Obec")};

namespace {

SqlPrikaz zoradeny(const QString &text, const QString &triedenie)
{
    SqlPrikaz prikaz(text);
    // The sort column is passed together with the list of columns it may be.
    prikaz.nastavStlpec(QStringLiteral("parTried"), triedenie, StlpceTriedeniaFariem);
    return prikaz;
}

} // namespace

SqlPrikaz HladanieFarmy::prikazCelehoZoznamu(const QString &triedenie)
{
    return zoradeny(
        QStringLiteral("select CisFarmy, Nazov, NazovP, obec, ulica, pcislo, PSC from farmy order by :parTried"),
        triedenie);
}

SqlPrikaz HladanieFarmy::prikaz() const
{
    // A name of only spaces counts as none and gives the same unfiltered list as
    // prikazCelehoZoznamu.
    if (nazov.trimmed().isEmpty())
        return zoradeny(
            QStringLiteral("select CisFarmy, Nazov, NazovP, obec, ulica, pcislo,PSC from farmy order by :parTried"),
            triedenie);
    // Searching by name alone takes the name trimmed, together with a number as typed.
    SqlPrikaz prikaz = zoradeny(QStringLiteral("select CisFarmy, Nazov, NazovP, obec, ulica, pcislo,PSC from farmy "
                                               "where locate(:pNazov,%1) order by :parTried")
                                    .arg(nazovPodniku ? QStringLiteral("nazovp") : QStringLiteral("nazov")),
                                triedenie);
    // For example, a name " Agro " with an empty number binds "Agro". With the number "12" it
    // binds " Agro " unchanged.
    prikaz.nastav(QStringLiteral("pNazov"), hladaCislo() ? nazov : nazov.trimmed());
    return prikaz;
}
