#pragma once

#include "core/Zaznamy.h"
#include "widgets/ZoznamCiselnika.h"

#include <QDateEdit>

// A date picker's lowest date, shown blank, stands for no date.
inline QDate DatumPola(const QDateEdit *pole)
{
    return pole->date() == pole->minimumDate() ? PrazdnyDatum() : pole->date();
}

inline void NastavDatumPola(QDateEdit *pole, const QDate &hodnota)
{
    pole->setDate(JePrazdnyDatum(hodnota) ? pole->minimumDate() : hodnota);
}

// The code a list field holds, empty when none is chosen.
inline QString KlucZoznamu(const ZoznamCiselnika *zoznam)
{
    return zoznam->hodnota().toString();
}
