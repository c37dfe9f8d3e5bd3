#pragma once

#include "browse/TFormHlavny.h"
#include "core/AktualnaFarma.h"

// The main window together with the current farm and the register signal it is given,
// for tests that need the main window without the rest of the program's windows.
struct StavHlavnehoOkna
{
    AktualnaFarma farma;
    ZmenaRegistra zmenaRegistra;
};

class HlavneOkno : private StavHlavnehoOkna, public TFormHlavny
{
public:
    explicit HlavneOkno(TDataModuleHlavny &dm) : StavHlavnehoOkna(), TFormHlavny(dm, farma, zmenaRegistra) {}

    using StavHlavnehoOkna::zmenaRegistra;
    int AktualnaFarmaId() const { return farma.AktualnaFarmaId(); }
    const QString &AktualnaCisFarmy() const { return farma.AktualnaCisFarmy(); }
};
