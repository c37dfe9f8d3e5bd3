#pragma once

#include "arrivals/KontrolaRodicov.h"

class PanelZvierata;
class QLabel;
class QLineEdit;
class QWidget;
class VypocetPlemena;
class ZoznamCiselnika;

using KontrolaRodica = VysledokRodica (*)(TDataModuleHlavny &dm, const QString &stat, const QString &cislo);

// The father's or donor's number just left in either arrival window: completes it, checks it and
// shows the error with the focus back on the number. False stops the handler; an empty number is
// accepted. skladba gets the parent's registered breeds (emptied first) when the caller wants them.
bool OverRodica(TDataModuleHlavny &dm, KontrolaRodica kontrola, ZoznamCiselnika *stat, QLineEdit *cislo,
                QWidget *okno, PlemennaSkladba *skladba = nullptr);

// The mother's number just left in either arrival window: completed and checked; her question
// asked (No puts the focus back), her error shown with the focus back on the number.
struct OverenaMatka
{
    bool prijata = true;
    bool bezChyby = false;  // a number without error: skladba holds her registered breeds
    QString potvrdena;      // her key when the question was answered Yes
    PlemennaSkladba skladba;
};
OverenaMatka OverMatku(TDataModuleHlavny &dm, ZoznamCiselnika *stat, QLineEdit *cislo, const QString &kategoria,
                       int farmaId, QWidget *okno);

// Breeds and blood share derived from both parents into the panel, with the label saying so;
// the label is emptied when a parent has no breed.
void OdvodPlemeno(TDataModuleHlavny &dm, VypocetPlemena &vypocet, const PlemennaSkladba &matka,
                  const PlemennaSkladba &otec, PanelZvierata &panel, QLabel *popis, QWidget *okno);
