/*
 * Builds every window once, wiring each to the data module, the shared current-farm and
 * register-change objects and the main window as parent, then attaches the main window's menu
 * commands that open them. Windows that edit a farm's register get the current farm id copied in
 * just before exec. Signal connections keep the tree and views in step after imports, cleanups and
 * a change of farm.
 */
#include "app/Okna.h"

#include "arrivals/ImportZvierat.h"
#include "arrivals/TFormNovyPrisun.h"
#include "arrivals/TFormOpravaPrisunu.h"
#include "browse/TFormHlavny.h"
#include "browse/TFormNaseFarmy.h"
#include "browse/TFormSFarmy.h"
#include "core/MessageService.h"
#include "core/TDataModuleHlavny.h"
#include "departures/TFormOdsun.h"
#include "departures/TFormOpravaOdsunu.h"
#include "maintenance/TFormCistenieDatabazy.h"
#include "maintenance/TFormCiselniky.h"
#include "maintenance/TFormOPrograme.h"
#include "maintenance/TFormPrirucka.h"
#include "maintenance/UdrzbaDatabazy.h"
#include "owners/TFormDruhProd.h"
#include "owners/TFormMajitelia.h"
#include "owners/TFormPrehladDP.h"
#include "owners/TFormZvieraMajitel.h"
#include "reports/TFormHlasenie.h"
#include "reports/TFormPremDF.h"
#include "reports/TFormPremiestnenie.h"
#include "widgets/PoleDatumu.h"

#include <QAction>
#include <QApplication>
#include <QTreeWidget>

// Members are built in declaration order, so aktualnaFarma and zmenaRegistra exist before hlavny
// takes them, and every window given *sFarmy or *majitelia is declared after it.
Okna::Okna(TDataModuleHlavny &dm)
    : hlavny(std::make_unique<TFormHlavny>(dm, aktualnaFarma, zmenaRegistra)),
      majitelia(std::make_unique<TFormMajitelia>(dm)),
      zvieraMajitel(std::make_unique<TFormZvieraMajitel>(dm, hlavny.get())),
      naseFarmy(std::make_unique<TFormNaseFarmy>(dm, aktualnaFarma, hlavny.get())),
      sFarmy(std::make_unique<TFormSFarmy>(dm)),
      novyPrisun(std::make_unique<TFormNovyPrisun>(dm, aktualnaFarma, zmenaRegistra, *sFarmy, hlavny.get())),
      opravaPrisunu(std::make_unique<TFormOpravaPrisunu>(dm, aktualnaFarma, zmenaRegistra, *sFarmy, hlavny.get())),
      odsun(std::make_unique<TFormOdsun>(dm, aktualnaFarma, zmenaRegistra, *sFarmy, *majitelia, hlavny.get())),
      opravaOdsunu(std::make_unique<TFormOpravaOdsunu>(dm, aktualnaFarma, zmenaRegistra, *sFarmy, *majitelia, hlavny.get())),
      udrzba(std::make_unique<UdrzbaDatabazy>(dm, hlavny.get())),
      cistenie(std::make_unique<TFormCistenieDatabazy>(dm, hlavny.get())),
      ciselniky(std::make_unique<TFormCiselniky>(dm, hlavny.get())),
      oPrograme(std::make_unique<TFormOPrograme>(dm, TDataModuleHlavny::cestaKonfiguracie(), hlavny.get())),
      prirucka(std::make_unique<TFormPrirucka>(TFormPrirucka::cestaPrirucky(), hlavny.get())),
      druhProd(std::make_unique<TFormDruhProd>(dm, hlavny.get())),
      prehladDP(std::make_unique<TFormPrehladDP>(dm, hlavny->ZmenaDruhuProdukcie, hlavny.get())),
      importZvierat(std::make_unique<ImportZvierat>(dm, *majitelia, hlavny.get(), hlavny->Panel1, hlavny->ProgressBarImport)),
      hlasenie(std::make_unique<TFormHlasenie>(dm, aktualnaFarma, hlavny.get())),
      premiestnenie(std::make_unique<TFormPremiestnenie>(dm, aktualnaFarma, *sFarmy, hlavny.get())),
      premDF(std::make_unique<TFormPremDF>(dm, aktualnaFarma, hlavny.get()))
{
    // When the own-farms window signals aktivovane, the main window hides its views.
    QObject::connect(naseFarmy.get(), &TFormNaseFarmy::aktivovane, hlavny.get(), &TFormHlavny::skryPohlady);
    pripojPrikazy();
}

// Defined here, where every window type is complete, as the unique_ptr destructors need.
Okna::~Okna() = default;

void Okna::pripojPrikazy()
{
    TFormHlavny *h = hlavny.get();
    h->pripojPrikaz(QStringLiteral("&Výber farmy"), [this] { otvorNaseFarmy(TFormNaseFarmy::RezimVyberu); });
    h->pripojPrikaz(QStringLiteral("&Moje farmy"), [this] { otvorNaseFarmy(TFormNaseFarmy::RezimUpravy); });
    h->pripojPrikaz(QStringLiteral("&Farmy SR"), [this, h] { sFarmy->Prezeraj(h); });
    // Each of the four register-editing windows is given the farm id at the moment of the click,
    // since the current farm can change between openings.
    h->pripojPrikaz(QStringLiteral("&Nové prísuny"), [this] {
        novyPrisun->AktualnaFarmaId = aktualnaFarma.AktualnaFarmaId();
        novyPrisun->exec();
    });
    h->pripojPrikaz(QStringLiteral("&Zmena už zapísaných prísunov"), [this] {
        opravaPrisunu->AktualnaFarmaId = aktualnaFarma.AktualnaFarmaId();
        opravaPrisunu->exec();
    });
    h->pripojPrikaz(QStringLiteral("&Nové odsuny"), [this] {
        odsun->AktualnaFarmaId = aktualnaFarma.AktualnaFarmaId();
        odsun->exec();
    });
    h->pripojPrikaz(QStringLiteral("&Zmena už zapísaných odsunov"), [this] {
        opravaOdsunu->AktualnaFarmaId = aktualnaFarma.AktualnaFarmaId();
        opravaOdsunu->exec();
    });
    h->pripojPrikaz(QStringLiteral("M&ajitelia"), [this, h] { majitelia->Udrzuj(h); });
    h->pripojPrikaz(QStringLiteral("&Hlásenie zmien "), [this] { hlasenie->exec(); });
    pripojPriradenieMajitela();
    pripojUdrzbu();
    pripojPomocneOkna();
    pripojImportADruhProdukcie();
    pripojDokladyPremiestnenia();
}

void Okna::pripojImportADruhProdukcie()
{
    TFormHlavny *h = hlavny.get();
    h->pripojPrikaz(QStringLiteral("&Určenie druhu produkcie"),
                    [this] { druhProd->ZobrazZMenu(aktualnaFarma.AktualnaFarmaId()); });
    h->pripojPrikaz(QStringLiteral("&Import zvierat z inej farmy"), [this] { importZvierat->ImportzXML1Click(); });
    // After an import the register change is announced and the main window's views are hidden.
    QObject::connect(importZvierat.get(), &ImportZvierat::naimportovane, h, [this, h] {
        zmenaRegistra.oznam();
        h->skryPohlady();
    });
    // The import calls this to show the production-type overview; it returns the main window's
    // ZmenaDruhuProdukcie flag as read after the overview closes, which decides whether the change
    // window follows.
    importZvierat->zobrazPrehlad = [this, h] {
        prehladDP->exec();
        return h->ZmenaDruhuProdukcie;
    };
    // The current farm, which need not be the one the file named.
    importZvierat->zmenDruhProdukcie = [this](const QDate &datum, const QString &zFarmy) {
        druhProd->ZobrazPoImporte(aktualnaFarma.AktualnaFarmaId(), datum, zFarmy);
    };
}

void Okna::pripojDokladyPremiestnenia()
{
    TFormHlavny *h = hlavny.get();
    // Opened from the menu, the document starts with today's date and a blank destination; the ICO
    // field is not cleared here.
    h->pripojPrikaz(QStringLiteral("&Doklad k premiesteniu"), [this] {
        premiestnenie->DateTimePickerDatumPrem->nastavDatum(QDate::currentDate());
        premiestnenie->MaskEditFarmaKam->clear();
        premiestnenie->EditNazovFarmyKam->clear();
        premiestnenie->exec();
    });
    h->pripojPrikaz(QStringLiteral("&Premiestnenie na dočasnú farmu"), [this] { premDF->exec(); });
    // Asked after the departure's commit, so the document sees its rows.
    odsun->OtvorDokladPremiestnenia = [this](const DokladPremiestnenia &doklad) {
        premiestnenie->DateTimePickerDatumPrem->nastavDatum(doklad.datum);
        premiestnenie->MaskEditFarmaKam->setText(doklad.farmaKam);
        premiestnenie->EditNazovFarmyKam->clear();
        premiestnenie->MaskEditICO->setText(doklad.ico);
        premiestnenie->exec();
    };
}

void Okna::pripojPomocneOkna()
{
    TFormHlavny *h = hlavny.get();
    h->pripojPrikaz(QStringLiteral("Číselníky"), [this] { ciselniky->exec(); });
    h->pripojPrikaz(QStringLiteral("O programe"), [this] { oPrograme->exec(); });
    h->pripojPrikaz(QStringLiteral("Príručka"), [this] { prirucka->Prruka1Click(); });
}

void Okna::pripojUdrzbu()
{
    TFormHlavny *h = hlavny.get();
    UdrzbaDatabazy *u = udrzba.get();
    h->pripojPrikaz(QStringLiteral("&Záloha databázy"), [u] { u->ZalohaDatabazy1Click(); });
    h->pripojPrikaz(QStringLiteral("&Obnova databázy"), [u] { u->ObnovaDatabazy1Click(); });
    h->pripojPrikaz(QStringLiteral("&Fariem Slovenska"), [u] { u->Aktuali1Click(); });
    h->pripojPrikaz(QStringLiteral("Čí&selníkov"), [u] { u->CiselnikovClick(); });
    // Closing the main window asks UdrzbaDatabazy about the backup and passes its answer back.
    h->FormClose = [u] { return u->ZalohaPriKonci(); };
    // When maintenance ends the program, the close-time backup is skipped, the main window closed
    // and the event loop quit.
    u->UkonciProgram = [h] {
        h->BezZalohyPriKonci = true;
        h->close();
        QApplication::quit();
    };
    h->pripojPrikaz(QStringLiteral("Čistenie databázy"), [this] { cistenie->ZobrazPoOtazke(); });
    // After a cleanup removes items, the tree is reloaded and the views hidden, since they may
    // still show deleted rows.
    QObject::connect(cistenie.get(), &TFormCistenieDatabazy::polozkyVymazane, h, [h] {
        h->NacitajStrom();
        h->skryPohlady();
    });
}

void Okna::pripojPriradenieMajitela()
{
    TFormHlavny *h = hlavny.get();
    const QString popis = QStringLiteral("&Priradenie majiteľa zvieratám");
    h->pripojPrikaz(popis, [this] {
        zvieraMajitel->AktualnaFarmaId = aktualnaFarma.AktualnaFarmaId();
        zvieraMajitel->exec();
    });
    // The action is found by the same label it was attached with, so the two strings must stay
    // equal.
    QAction *priradenie = h->akcia(popis);
    // Known once the main window is shown, and again whenever the owners window closes.
    priradenie->setEnabled(false);
    // Both signals carry a bool straight into setEnabled.
    QObject::connect(h, &TFormHlavny::majiteliaNacitani, priradenie, &QAction::setEnabled);
    QObject::connect(majitelia.get(), &TFormMajitelia::zatvorene, priradenie, &QAction::setEnabled);
}

void Okna::otvorNaseFarmy(int rezim)
{
    // Only the loading of the farm list is guarded: an SQL error is shown and the window does not
    // open.
    try {
        // A false result means no licensed farms exist; the message is shown and the window stays
        // closed.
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
