/*
 * Handlers, shared by both arrival windows, for leaving a parent's ear-tag number. Each completes
 * the number, runs the check, shows any message with the focus back on the number, and tells the
 * caller whether to go on. OdvodPlemeno then combines the breeds these checks return for the
 * mother and the father into the animal panel.
 */
#include "arrivals/OverenieRodica.h"

#include "arrivals/PanelZvierata.h"
#include "arrivals/PoliaFormulara.h"
#include "arrivals/SpravyPrisunu.h"
#include "arrivals/VypocetPlemena.h"
#include "core/CisloZvierata.h"
#include "core/MessageService.h"
#include "core/TDataModuleHlavny.h"
#include "widgets/ZoznamCiselnika.h"

#include <QLabel>
#include <QLineEdit>

bool OverRodica(TDataModuleHlavny &dm, KontrolaRodica kontrola, ZoznamCiselnika *stat, QLineEdit *cislo,
                QWidget *okno, PlemennaSkladba *skladba)
{
    // Emptied first, so an empty number, an error or a database failure never leaves a previous
    // parent's breeds behind.
    if (skladba)
        *skladba = {};
    // A number still blank after completion is accepted without a check.
    if (!PanelZvierata::doplnCislo(stat, cislo))
        return true;
    try {
        // The caller supplies the check, which receives the selected country key and the completed
        // number.
        const VysledokRodica rodic = kontrola(dm, KlucZoznamu(stat), cislo->text());
        if (!rodic.chyba.isEmpty()) {
            MessageService::zobraz(ChybovaSpravaPrisunu(rodic.chyba), okno);
            cislo->setFocus();
            return false;
        }
        if (skladba)
            *skladba = rodic.skladba;
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, okno);
        return false;
    }
    return true;
}

OverenaMatka OverMatku(TDataModuleHlavny &dm, ZoznamCiselnika *stat, QLineEdit *cislo, const QString &kategoria,
                       int farmaId, QWidget *okno)
{
    OverenaMatka vysledok;
    if (!PanelZvierata::doplnCislo(stat, cislo))
        return vysledok;
    try {
        const VysledokRodica matka = KontrolaMatky(dm, KlucZoznamu(stat), cislo->text(), kategoria, farmaId);
        // The question comes before the error test. No clears prijata, but the error test still
        // runs, so with no error bezChyby becomes true and skladba is filled even though the
        // number was not accepted.
        if (!matka.otazka.isEmpty()) {
            if (MessageService::otazka(matka.otazka, SpravyPrisunu::NadpisNovyPrisun, QMessageBox::Question,
                                       QMessageBox::Yes, okno)) {
                vysledok.potvrdena = KlucZvierata{KlucZoznamu(stat), cislo->text()}.text();
            } else {
                cislo->setFocus();
                vysledok.prijata = false;
            }
        }
        // An error leaves bezChyby false and skladba empty, whatever the answer to the question.
        if (!matka.chyba.isEmpty()) {
            MessageService::zobraz(ChybovaSpravaPrisunu(matka.chyba), okno);
            cislo->setFocus();
            vysledok.prijata = false;
            return vysledok;
        }
        vysledok.bezChyby = true;
        vysledok.skladba = matka.skladba;
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, okno);
        vysledok.prijata = false;
    }
    return vysledok;
}

void OdvodPlemeno(TDataModuleHlavny &dm, VypocetPlemena &vypocet, const PlemennaSkladba &matka,
                  const PlemennaSkladba &otec, PanelZvierata &panel, QLabel *popis, QWidget *okno)
{
    // Only the first breed of each parent is tested. A blank or whitespace-only one clears the
    // label and leaves the panel as it is.
    if (matka.plemena[0].trimmed().isEmpty() || otec.plemena[0].trimmed().isEmpty()) {
        popis->clear();
        return;
    }
    try {
        // When vypocitaj gives no result, both the panel and the label stay unchanged.
        if (const std::optional<PlemennaSkladba> skladba = vypocet.vypocitaj(matka, otec)) {
            panel.zobrazSkladbu(dm, *skladba);
            popis->setText(PlemenoVypocitanePodlaRodicov);
        }
    } catch (const SqlChyba &chyba) {
        // A database error only shows its text, and the panel and label keep what they had.
        MessageService::chyba(chyba.text(), {}, okno);
    }
}
