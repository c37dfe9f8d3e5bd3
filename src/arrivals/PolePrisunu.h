#pragma once

#include <QSet>

// The entry fields of the new-arrival window, one per control: the enabling rules, the
// fields emptied by an event and the field a failed check puts the focus on name them.
enum class PolePrisunu {
    Udalost,
    DatumPrisunu,
    FarmaPrisunu,
    NajdiFarmu,
    StatPrisunu,
    ZvieraStat,
    ZvieraCislo,
    UsneCisloLave,
    UsneCisloPrave,
    PovodnyStat,
    PovodneCislo,
    DatumNarodenia,
    DatumOznacenia,
    Pohlavie,
    OtecStat,
    OtecCislo,
    MatkaStat,
    MatkaCislo,
    DonorkaStat,
    DonorkaCislo,
    Plemeno1,
    Plemeno2,
    Plemeno3,
    Plemeno4,
    PodielKrvi,
    Majitel,
    DruhProd,
};

using PoliaPrisunu = QSet<PolePrisunu>;
