#pragma once

#include "arrivals/KontrolaZvierata.h"
#include "arrivals/SpravyPrisunu.h"
#include "arrivals/UdalostPrisunu.h"

#include <QStringList>

#include <optional>

class TDataModuleHlavny;

// The checks of an arrival before it is saved, in their fixed order; the first failure stops.
class KontrolaPrisunu
{
public:
    KontrolaPrisunu(TDataModuleHlavny &dm, KontextPrisunu kontext, ZoznamUdalostiPrisunu udalosti, QStringList plemena);

    struct Vysledok
    {
        std::optional<ZlyhaniePrisunu> zlyhanie;
        UdalostPrisunu udalost;  // the chosen event's row, once the event passed
        QString stavRegistra;    // from the animal check, once it ran
    };

    // A database error throws SqlChyba.
    Vysledok skontroluj(const TPrisun &prisun) const;

private:
    std::optional<ZlyhaniePrisunu> kontrolaUdajov(const TPrisun &prisun, const UdalostPrisunu &udalost) const;
    std::optional<ZlyhaniePrisunu> kontrolaPlemien(const TZviera &zviera, const UdalostPrisunu &udalost) const;
    bool jePlemeno(const QString &kod) const;

    TDataModuleHlavny &m_dm;
    KontextPrisunu m_kontext;
    ZoznamUdalostiPrisunu m_udalosti;
    QStringList m_plemena;
};
