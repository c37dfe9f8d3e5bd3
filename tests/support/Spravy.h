#pragma once

#include "core/MessageService.h"

#include <QStringList>

// The texts of the message boxes shown since the last MessageService::vymaz(), in order.
inline QStringList texty()
{
    QStringList vysledok;
    for (const Sprava &sprava : MessageService::zobrazene())
        vysledok << sprava.text;
    return vysledok;
}
