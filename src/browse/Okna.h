#pragma once

#include <memory>

class TDataModuleHlavny;
class TFormHlavny;
class TFormNaseFarmy;
class TFormSFarmy;
class TFormNovyPrisun;

// Every window of the program, created once at start-up in this order and living until
// the program ends; the main window opens the others through it.
class Okna
{
public:
    explicit Okna(TDataModuleHlavny &dm);
    ~Okna();

    std::unique_ptr<TFormHlavny> hlavny;
    std::unique_ptr<TFormNaseFarmy> naseFarmy;
    std::unique_ptr<TFormSFarmy> sFarmy;  // also the farm picker (VyberFarmy) of other windows
    std::unique_ptr<TFormNovyPrisun> novyPrisun;
};
