#pragma once

#include "arrivals/PolePrisunu.h"

#include <QList>
#include <QString>

// The fields whose enabling follows the chosen event (the event, the arrival date and the
// animal's ear tag are always enabled). DatumOznacenia stands for the marking date being shown.
const QList<PolePrisunu> &PrepinatelnePolia();

// The switchable fields enabled for an event of this edit category (PreEdit) and code.
PoliaPrisunu NastavEdit(const QString &kategoria, const QString &kod, bool vlastniciExistuju);

// The same for the correction of a recorded arrival, whose event cannot change: its ear
// numbers are always open and the country of origin only for an import.
PoliaPrisunu NastavEditOpravy(const QString &kategoria, const QString &kod, bool vlastniciExistuju);

// The fields emptied when the event field is left with this event chosen.
PoliaPrisunu VyprazdnenePolia(const QString &kategoria, const QString &kod);

// Births ("1", "4") take the home country for the animal's ear tag.
bool NastavujeDomaciStat(const QString &kategoria);
