#pragma once

#include "arrivals/PlemennaSkladba.h"

#include <QString>

class TDataModuleHlavny;

// What the register says about a parent whose number was just left. The window completes the
// number and defaults the country before asking; an empty number gives an empty result.
struct VysledokRodica
{
    QString otazka;           // Yes/No question (caption "Nový prísun"); No puts the focus back on the number, the handler goes on
    QString chyba;            // error box (caption "Prísun"); focus back on the number, stop (no derivation)
    PlemennaSkladba skladba;  // the parent's registered breeds and code (empty when not in the register)
};

// A registered female on an own farm cannot be the father. An animal on no farm is accepted
// with its registered breeds.
VysledokRodica KontrolaOtca(TDataModuleHlavny &dm, const QString &stat, const QString &cislo);
// A registered male on an own farm cannot be the donor; the donor's breeds are not used.
VysledokRodica KontrolaDonorky(TDataModuleHlavny &dm, const QString &stat, const QString &cislo);
// kategoria = PreEdit of the chosen event: births ("1", "4") and corrections of registered data
// ("7") ask about a mother that is not on the current farm. A question and an error may come
// together (a male on another own farm): the question is shown first.
VysledokRodica KontrolaMatky(TDataModuleHlavny &dm, const QString &stat, const QString &cislo,
                             const QString &kategoria, int aktualnaFarmaId);
