#pragma once

#include "core/Zaznamy.h"
#include "widgets/PoleDatumu.h"
#include "widgets/ZoznamCiselnika.h"

// A date field without an acceptable date stands for no date (the zero date).
inline QDate DatumPola(const PoleDatumu *pole)
{
    const QDate datum = pole->datum();
    return datum.isValid() ? datum : PrazdnyDatum();
}

// The code a list field holds, empty when none is chosen.
inline QString KlucZoznamu(const ZoznamCiselnika *zoznam)
{
    return zoznam->hodnota().toString();
}
