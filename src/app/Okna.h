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
class TFormOpravaPrisunu;
class TFormOdsun;
class TFormOpravaOdsunu;
class TFormHlasenie;
class TFormPremiestnenie;
class TFormPremDF;
class UdrzbaDatabazy;
class TFormCistenieDatabazy;
class TFormCiselniky;
class TFormOPrograme;
class TFormPrirucka;
class TFormDruhProd;
class TFormPrehladDP;
class ImportZvierat;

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
    std::unique_ptr<TFormOpravaPrisunu> opravaPrisunu;
    std::unique_ptr<TFormOdsun> odsun;
    std::unique_ptr<TFormOpravaOdsunu> opravaOdsunu;
    std::unique_ptr<UdrzbaDatabazy> udrzba;  // backup, restore and updates; the backup offered on close
    std::unique_ptr<TFormCistenieDatabazy> cistenie;
    std::unique_ptr<TFormCiselniky> ciselniky;
    std::unique_ptr<TFormOPrograme> oPrograme;
    std::unique_ptr<TFormPrirucka> prirucka;  // the one window that is not modal
    std::unique_ptr<TFormDruhProd> druhProd;
    std::unique_ptr<TFormPrehladDP> prehladDP;
    std::unique_ptr<ImportZvierat> importZvierat;  // drives the import of a breeder's file in the main window
    std::unique_ptr<TFormHlasenie> hlasenie;
    std::unique_ptr<TFormPremiestnenie> premiestnenie;  // also opened by a departure "00"
    std::unique_ptr<TFormPremDF> premDF;

private:
    void pripojPrikazy();
    // "&Výber farmy" and "&Moje farmy": the own-farms window in its two modes (the editing
    // mode always has farms to show).
    void otvorNaseFarmy(int rezim);
    // "&Priradenie majiteľa zvieratám" is offered while owners exist.
    void pripojPriradenieMajitela();
    // Backup, restore, updates, the backup offered on close and the cleanup.
    void pripojUdrzbu();
    // "Číselníky", "Príručka" and "O programe".
    void pripojPomocneOkna();
    // "&Import zvierat z inej farmy" and the production-type windows it leads to.
    void pripojImportADruhProdukcie();
    // The two relocation documents; the departure window's question opens the first prefilled.
    void pripojDokladyPremiestnenia();
};
