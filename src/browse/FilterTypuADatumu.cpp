#include "browse/FilterTypuADatumu.h"

void FilterTypuADatumu::nastavTyp(int polozka)
{
    switch (polozka) {
    case 1: typ = QStringLiteral("P"); break;
    case 2: typ = QStringLiteral("O"); break;
    default: typ.clear(); break;
    }
    vyberTyp = !typ.isEmpty();
}

void FilterTypuADatumu::nastavParametre(SqlPrikaz &prikaz) const
{
    prikaz.nastav(QStringLiteral("pTyp"), typ);
    prikaz.nastav(QStringLiteral("pVyberTyp"), vyberTyp);
    prikaz.nastav(QStringLiteral("pDatumOd"), datumOd);
    prikaz.nastav(QStringLiteral("pDatumDo"), datumDo);
    prikaz.nastav(QStringLiteral("pVyberDatumu"), vyberDatumu);
}
