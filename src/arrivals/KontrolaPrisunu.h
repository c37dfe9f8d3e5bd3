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
        // The correction: the recorded arrival's animal and whether another one was entered.
        KlucZvierata zaznamenaneZviera;
        bool zmeneneCislo = false;
    };

    // Checks a correction of the recorded arrival idPohybu instead of a new arrival: the
    // event and the slaughterhouse farm are the recorded ones and are not checked, the animal
    // check is the correction's, and a few rules are stricter (sex, the sex correction,
    // the farm of origin of code "88").
    void nastavOpravu(int idPohybu) { m_opravaPohybu = idPohybu; }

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
    std::optional<int> m_opravaPohybu;
};
