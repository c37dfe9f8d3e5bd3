/*
 * Holds the type and date filter of the movement lists and fills the five parameters of a fixed
 * statement from it. The type is set from the index of a choice and the date range from two date
 * fields. Each condition has its own flag, so the statement text stays the same and only the flags
 * decide what it selects. Two free functions create the range's fields and set both to today.
 */
#include "browse/FilterTypuADatumu.h"

#include "browse/VstupyFarmy.h"
#include "widgets/PoleDatumu.h"

void FilterTypuADatumu::nastavTyp(int polozka)
{
    // Item 1 gives "P" and item 2 gives "O". Every other index, 0 and -1 included, clears the
    // type.
    switch (polozka) {
    case 1: typ = QStringLiteral("P"); break;
    case 2: typ = QStringLiteral("O"); break;
    default: typ.clear(); break;
    }
    // The type flag follows the text, so an empty type never filters.
    vyberTyp = !typ.isEmpty();
}

bool FilterTypuADatumu::zapniDatumy(bool zapnuty, PoleDatumu &od, PoleDatumu &po)
{
    // This is taken from the fields' error texts as they stand when the call begins.
    const bool prijate = od.chyba().isEmpty() && po.chyba().isEmpty();
    // The second field is asked only when the first is accepted. A refused switch-on returns
    // before anything changes.
    if (zapnuty && !(VstupyFarmy::DatumPrijaty(od) && VstupyFarmy::DatumPrijaty(po)))
        return false;
    // Switched off with a refused field, the range does not count and keeps what it was.
    if (prijate) {
        datumOd = od.datum();
        datumDo = po.datum();
    }
    // Switching off always succeeds and clears the flag, even when a field is refused.
    vyberDatumu = zapnuty;
    return true;
}

void FilterTypuADatumu::nastavParametre(SqlPrikaz &prikaz) const
{
    // All five are set on every call. The statement reads a condition's value only when its flag
    // is true.
    prikaz.nastav(QStringLiteral("pTyp"), typ);
    prikaz.nastav(QStringLiteral("pVyberTyp"), vyberTyp);
    prikaz.nastav(QStringLiteral("pDatumOd"), datumOd);
    prikaz.nastav(QStringLiteral("pDatumDo"), datumDo);
    prikaz.nastav(QStringLiteral("pVyberDatumu"), vyberDatumu);
}

PoleDatumu *PoleRozsahuDatumov(const QString &meno, QWidget *rodic)
{
    auto *pole = new PoleDatumu(rodic);
    pole->setObjectName(meno);
    pole->nastavPovinny(true);
    return pole;
}

void RozsahDatumovDnes(PoleDatumu &od, PoleDatumu &po)
{
    const QDate dnes = QDate::currentDate();
    for (PoleDatumu *pole : {&od, &po}) {
        // The maximum is set before the date, so both end up limited to today and showing it.
        pole->nastavMaximum(dnes);
        pole->nastavDatum(dnes);
    }
}
