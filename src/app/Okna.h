#pragma once

#include "core/AktualnaFarma.h"

#include <memory>

class TDataModuleHlavny;
class TFormHlavny;
class TFormMajitelia;
class TFormZvieraMajitel;
class TFormNaseFarmy;
class TFormSFarmy;
class TFormNovyPrisun;

// Every window of the program, created once at start-up in this order and living until
// the program ends, and the menu commands that open them: the one place that knows them all.
class Okna
{
public:
    explicit Okna(TDataModuleHlavny &dm);
    ~Okna();

    AktualnaFarma aktualnaFarma;
    ZmenaRegistra zmenaRegistra;

    std::unique_ptr<TFormHlavny> hlavny;
    std::unique_ptr<TFormMajitelia> majitelia;  // also the owner picker (VyberMajitela) of other windows
    std::unique_ptr<TFormZvieraMajitel> zvieraMajitel;
    std::unique_ptr<TFormNaseFarmy> naseFarmy;
    std::unique_ptr<TFormSFarmy> sFarmy;  // also the farm picker (VyberFarmy) of other windows
    std::unique_ptr<TFormNovyPrisun> novyPrisun;

private:
    void pripojPrikazy();
    // "&Výber farmy" and "&Moje farmy": the own-farms window in its two modes (the editing
    // mode always has farms to show).
    void otvorNaseFarmy(int rezim);
    // "&Priradenie majiteľa zvieratám" is offered while owners exist.
    void pripojPriradenieMajitela();
};
