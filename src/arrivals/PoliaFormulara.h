#pragma once

#include "core/Zaznamy.h"
#include "widgets/PoleDatumu.h"
#include "widgets/SkupinaPrepinacov.h"
#include "widgets/ZoznamCiselnika.h"

#include <QLineEdit>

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

// Empties a list, a text field or a radio group.
inline void VyprazdniPole(QWidget *pole)
{
    if (auto *zoznam = qobject_cast<ZoznamCiselnika *>(pole))
        zoznam->setCurrentIndex(-1);
    else if (auto *text = qobject_cast<QLineEdit *>(pole))
        text->clear();
    else if (auto *skupina = qobject_cast<SkupinaPrepinacov *>(pole))
        skupina->setItemIndex(-1);
}
