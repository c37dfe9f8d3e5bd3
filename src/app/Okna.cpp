#include "app/Okna.h"

#include "arrivals/TFormNovyPrisun.h"
#include "browse/TFormHlavny.h"
#include "browse/TFormNaseFarmy.h"
#include "browse/TFormSFarmy.h"
#include "core/MessageService.h"
#include "owners/TFormMajitelia.h"
#include "owners/TFormZvieraMajitel.h"

#include <QAction>
#include <QTreeWidget>

Okna::Okna(TDataModuleHlavny &dm)
    : hlavny(std::make_unique<TFormHlavny>(dm, aktualnaFarma, zmenaRegistra)),
      majitelia(std::make_unique<TFormMajitelia>(dm)),
      zvieraMajitel(std::make_unique<TFormZvieraMajitel>(dm, hlavny.get())),
      naseFarmy(std::make_unique<TFormNaseFarmy>(dm, aktualnaFarma, hlavny.get())),
      sFarmy(std::make_unique<TFormSFarmy>(dm)),
      novyPrisun(std::make_unique<TFormNovyPrisun>(dm, aktualnaFarma, zmenaRegistra, *sFarmy, hlavny.get()))
{
    QObject::connect(naseFarmy.get(), &TFormNaseFarmy::aktivovane, hlavny.get(), &TFormHlavny::skryPohlady);
    pripojPrikazy();
}

Okna::~Okna() = default;

void Okna::pripojPrikazy()
{
    TFormHlavny *h = hlavny.get();
    h->pripojPrikaz(QStringLiteral("&Výber farmy"), [this] { otvorNaseFarmy(TFormNaseFarmy::RezimVyberu); });
    h->pripojPrikaz(QStringLiteral("&Moje farmy"), [this] { otvorNaseFarmy(TFormNaseFarmy::RezimUpravy); });
    h->pripojPrikaz(QStringLiteral("&Farmy SR"), [this, h] { sFarmy->Prezeraj(h); });
    h->pripojPrikaz(QStringLiteral("&Nové prísuny"), [this] {
        novyPrisun->AktualnaFarmaId = aktualnaFarma.AktualnaFarmaId();
        novyPrisun->exec();
    });
    h->pripojPrikaz(QStringLiteral("M&ajitelia"), [this, h] { majitelia->Udrzuj(h); });
    pripojPriradenieMajitela();
}

void Okna::pripojPriradenieMajitela()
{
    TFormHlavny *h = hlavny.get();
    const QString popis = QStringLiteral("&Priradenie majiteľa zvieratám");
    h->pripojPrikaz(popis, [this] {
        zvieraMajitel->AktualnaFarmaId = aktualnaFarma.AktualnaFarmaId();
        zvieraMajitel->exec();
    });
    QAction *priradenie = h->akcia(popis);
    // Known once the main window is shown, and again whenever the owners window closes.
    priradenie->setEnabled(false);
    QObject::connect(h, &TFormHlavny::majiteliaNacitani, priradenie, &QAction::setEnabled);
    QObject::connect(majitelia.get(), &TFormMajitelia::zatvorene, priradenie, &QAction::setEnabled);
}

void Okna::otvorNaseFarmy(int rezim)
{
    try {
        if (!naseFarmy->ZobrazZoznamFariem(rezim)) {
            MessageService::chyba(QStringLiteral("Nie sú evidované žiadne licenčné farmy !"),
                                  QStringLiteral("Zoznam fariem"), hlavny.get());
            return;
        }
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, hlavny.get());
        return;
    }
    naseFarmy->exec();
    // The current farm may have changed, and so may its details: its node is selected anew,
    // even when it was selected before, so the farm view hidden by the window comes back.
    hlavny->TreeViewZvierata->setCurrentItem(nullptr);
    hlavny->VyberAktualnuFarmuVStrome();
}
