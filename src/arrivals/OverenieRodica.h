#pragma once

#include "arrivals/KontrolaRodicov.h"

class QLineEdit;
class QWidget;
class ZoznamCiselnika;

using KontrolaRodica = VysledokRodica (*)(TDataModuleHlavny &dm, const QString &stat, const QString &cislo);

// The father's or donor's number just left in either arrival window: completes it, checks it and
// shows the error with the focus back on the number. False stops the handler; an empty number is
// accepted. skladba gets the parent's registered breeds (emptied first) when the caller wants them.
bool OverRodica(TDataModuleHlavny &dm, KontrolaRodica kontrola, ZoznamCiselnika *stat, QLineEdit *cislo,
                QWidget *okno, PlemennaSkladba *skladba = nullptr);
