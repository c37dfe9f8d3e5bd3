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

    // potvrdenaMatka: the mother ("{MaStat} {MaJCCEHZ}") the user already confirmed in this
    // entry, whose question is not asked again. A database error throws SqlChyba.
    Vysledok skontroluj(const TPrisun &prisun, const QString &potvrdenaMatka = {}) const;

private:
    std::optional<ZlyhaniePrisunu> kontrolaRodicov(const TPrisun &prisun, const UdalostPrisunu &udalost,
                                                   const QString &potvrdenaMatka) const;
    std::optional<ZlyhaniePrisunu> kontrolaUdajov(const TPrisun &prisun, const UdalostPrisunu &udalost) const;
    std::optional<ZlyhaniePrisunu> kontrolaPlemien(const TZviera &zviera, const UdalostPrisunu &udalost) const;
    bool jePlemeno(const QString &kod) const;

    TDataModuleHlavny &m_dm;
    KontextPrisunu m_kontext;
    ZoznamUdalostiPrisunu m_udalosti;
    QStringList m_plemena;
};
