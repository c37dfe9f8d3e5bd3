#pragma once

#include "departures/KontrolaOpravy.h"

#include <optional>

class TDataModuleHlavny;

// Writes the correction or the deletion of one recorded departure of the farm, each in one
// transaction that also takes back the return of the stored animal on any error, and
// keeps the automatic arrival onto an own farm in step: inserted, rewritten or deleted. Every
// action builds its statements afresh from what it is given.
class UlozenieOpravy
{
public:
    UlozenieOpravy(TDataModuleHlavny &dm, int farmaId, QString aktualnaCisFarmy);

    // The stored departure row; a database error throws SqlChyba.
    PovodnyOdsun nacitaj(int id) const;
    // The arrival row the stored departure wrote onto its own farm; none when it has no own
    // farm or the row is no longer there.
    std::optional<int> automatickyPrisun(const PovodnyOdsun &povodny) const;

    struct Vysledok
    {
        bool vlastnaFarma = false;  // an automatic arrival was inserted, rewritten or deleted
        // The stored departure went to an own farm but its automatic arrival was not found:
        // the action treated it as a departure without an own farm.
        bool prisunNenajdeny = false;
    };

    // A database error throws SqlChyba after a complete rollback.
    Vysledok uloz(const PovodnyOdsun &povodny, const KontrolaOpravy::Vysledok &oprava);
    Vysledok vymaz(const PovodnyOdsun &povodny);

private:
    // PrisunNaVlastnuFarmu of the correction: always code "00", the animal data from its register row.
    TPrisun prisunNaVlastnuFarmu(const KontrolaOpravy::Vysledok &oprava, QString &poznamka);

    TDataModuleHlavny &m_dm;
    int m_farmaId;
    QString m_aktualnaCisFarmy;
};
