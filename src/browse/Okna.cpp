/*
 * Creates the program's four windows in member order. The farm-list and arrival windows take the
 * main window as parent and reference. The arrival window also takes the farm-list window, so that
 * window must exist before it. The constructor then connects the main window's menu commands that
 * open windows.
 */
#include "browse/Okna.h"

#include "arrivals/TFormNovyPrisun.h"
#include "browse/TFormHlavny.h"
#include "browse/TFormNaseFarmy.h"
#include "browse/TFormSFarmy.h"

Okna::Okna(TDataModuleHlavny &dm)
    : hlavny(std::make_unique<TFormHlavny>(dm)),
      naseFarmy(std::make_unique<TFormNaseFarmy>(dm, *hlavny, hlavny.get())),
      sFarmy(std::make_unique<TFormSFarmy>(dm)),
      novyPrisun(std::make_unique<TFormNovyPrisun>(dm, *hlavny, *sFarmy, hlavny.get()))
{
    hlavny->nastavOkna(this);
    TFormHlavny *h = hlavny.get();
    // Each call enables the menu leaf with exactly this text and runs the lambda when it is
    // triggered.
    h->pripojPrikaz(QStringLiteral("&Výber farmy"), [h] { h->VyberFarmyClick(); });
    h->pripojPrikaz(QStringLiteral("&Moje farmy"), [h] { h->MojeFarmyClick(); });
    h->pripojPrikaz(QStringLiteral("&Farmy SR"), [h] { h->FarmySRClick(); });
    // Closing the arrival window rebuilds the main window's tree.
    h->pripojPrikaz(QStringLiteral("&Nové prísuny"), [h, okno = novyPrisun.get()] {
        // The arrival window gets the main window's current farm on every opening, then runs
        // modally.
        okno->AktualnaFarmaId = h->AktualnaFarmaId;
        okno->exec();
    });
}

// Defined here, where all four window types are complete, as the unique_ptr members require.
Okna::~Okna() = default;
