// The correction window's field handlers, the parents and their breeds, the save and the
// cancellation of the shown arrival.
#include "arrivals/TFormOpravaPrisunu.h"

#include "arrivals/KontrolaPrisunu.h"
#include "arrivals/KontrolaRodicov.h"
#include "arrivals/OverenieRodica.h"
#include "arrivals/KontrolaZvierata.h"
#include "arrivals/PanelZvierata.h"
#include "arrivals/PoliaFormulara.h"
#include "arrivals/SpravyPrisunu.h"
#include "core/CisloZvierata.h"
#include "core/MessageService.h"
#include "core/TDataModuleHlavny.h"
#include "widgets/PoleDatumu.h"
#include "widgets/VyberFarmy.h"
#include "widgets/ZoznamCiselnika.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

namespace K = KategoriaPrisunu;

// The correction dialogs use this caption. The question dialogs add a trailing blank to it.
const QString NadpisZmeny = QStringLiteral("Zmena už zapísaných prísunov");

bool jeNarodenie(const QString &kategoria)
{
    // For these two categories, the date exit handlers keep the arrival date and the birth date
    // equal.
    return kategoria == K::Narodenie || kategoria == K::NarodeniePoET;
}

} // namespace

bool TFormOpravaPrisunu::opytaj(const QString &otazka, const QString &nadpis, QMessageBox::Icon ikona)
{
    return MessageService::otazka(otazka, nadpis, ikona, QMessageBox::Yes, this);
}

void TFormOpravaPrisunu::chybaOpravy(const QString &text)
{
    MessageService::zobraz({NadpisZmeny, text, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok}, this);
}

// Asked before a reported arrival changes; the caption ends with a blank.
bool TFormOpravaPrisunu::potvrdHlasenyPrisun()
{
    // m_zobrazeny must be set. Both callers return earlier when it is not.
    if (!ZmenaVyzadujeOtazku(m_koniecHlasenia, m_zobrazeny->datumEvid))
        return true;
    return opytaj(QStringLiteral("Prísun už bol hlásený do CEHZ. Opravu hláseného prísunu by si mal robiť pohybom "
                                 "rušenie.... Ak potvrdíš zápis tejto zmeny, musíš si sám ošetriť hlásenie tejto opravy "
                                 "do CEHZ. Chceš zmenu skutočne vykonať ?"),
                  NadpisZmeny + u' ', QMessageBox::Warning);
}

// A refused animal gives way to the recorded one again.
void TFormOpravaPrisunu::obnovZaznamenaneZviera()
{
    // Reads the animal recorded for the movement from the database, not from the fields.
    const KlucZvierata zviera = ZvieraPohybu(m_dm, m_zobrazeny->idPohybu);
    ComboBoxZvieraStat->nastavHodnotu(zviera.stat);
    MaskEditZvieraCislo->setText(zviera.cislo);
}

bool TFormOpravaPrisunu::MaskEditZvieraCisloExit()
{
    // With no arrival shown, leaving the field is accepted without any check.
    if (!m_zobrazeny)
        return true;
    // An empty number, or one whose first character sorts below '0' such as a space or '-', is
    // refused, and focus moves to the left ear number.
    if (MaskEditZvieraCislo->text().isEmpty() || MaskEditZvieraCislo->text().at(0) < u'0') {
        chybaPrisunu(SpravyPrisunu::NekorektneCisloCEHZ, EditUsneCisloLave);
        return false;
    }
    // The number is completed before the check, so the check sees the padded value.
    PanelZvierata::doplnCislo(ComboBoxZvieraStat, MaskEditZvieraCislo);
    try {
        const VysledokKontrolyZvierata v = KontrolaZvierataOpravy(m_dm, NacitajPrisun(), m_zobrazeny->udalost,
                                                                  m_zobrazeny->idPohybu, kontext(), RezimKontroly::Odchod);
        if (!v.vyhovuje()) {
            MessageService::zobraz({{}, v.chyba, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok}, this);
            // After a refusal the message is shown and the recorded animal is put back into the
            // fields.
            obnovZaznamenaneZviera();
            return false;
        }
        // Register data for the animal, when returned, fills the panel, and a returned sex
        // replaces the shown one.
        if (v.zRegistra)
            m_panel->zobrazZRegistra(m_dm, *v.zRegistra);
        if (v.pohlavie)
            m_panel->nastavPohlavie(*v.pohlavie);
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, this);
        return false;
    }
    return true;
}

void TFormOpravaPrisunu::ComboBoxPodielKrviEnter()
{
    // When RozsahPodielu gives no range for the four breeds, the blood-share list opens with the
    // range 00 to 00.
    const std::optional<RozsahKodov> rozsah = RozsahPodielu(KlucZoznamu(ComboBoxPlemeno1), KlucZoznamu(ComboBoxPlemeno2),
                                                            KlucZoznamu(ComboBoxPlemeno3), KlucZoznamu(ComboBoxPlemeno4));
    try {
        m_panel->otvorPodielKrvi(m_dm, rozsah.value_or(RozsahKodov{QStringLiteral("00"), QStringLiteral("00")}));
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}

void TFormOpravaPrisunu::DateTimePickerDatumPrisunuExit()
{
    // For birth events, leaving the arrival date copies it to the birth date.
    if (jeNarodenie(kategoria()))
        DateTimePickerDatumNarodenia->nastavDatum(DatumPola(DateTimePickerDatumPrisunu));
}

bool TFormOpravaPrisunu::DateTimePickerDatumNarodeniaExit()
{
    // For birth events the birth date is copied to the arrival date first, so the comparison
    // holds. For other events, a birth date after the arrival date is refused.
    if (jeNarodenie(kategoria()))
        DateTimePickerDatumPrisunu->nastavDatum(DatumPola(DateTimePickerDatumNarodenia));
    if (DatumPola(DateTimePickerDatumNarodenia) <= DatumPola(DateTimePickerDatumPrisunu))
        return true;
    chybaPrisunu(SpravyPrisunu::DatumNarodeniaVacsi, DateTimePickerDatumNarodenia);
    return false;
}

void TFormOpravaPrisunu::RadioGroupPohlavieClick()
{
    // For codes that JeBitunkovyKod accepts, focus skips the breed fields and goes straight to
    // Ulož.
    if (JeBitunkovyKod(kod())) {
        BitBtnUloz->setFocus();
        return;
    }
    ComboBoxPlemeno1->setEnabled(true);
    ComboBoxPlemeno1->setFocus();
}

void TFormOpravaPrisunu::SpeedButtonNajdiFarmuClick()
{
    // A cancelled pick leaves the farm number as it was, and focus returns to it either way.
    if (const std::optional<VybranaFarma> farma = m_vyberFarmy.VyberFarmu(this))
        MaskEditFarmaPrisunu->setText(farma->CisFarmy);
    MaskEditFarmaPrisunu->setFocus();
}

bool TFormOpravaPrisunu::MaskEditOtecCisloExit()
{
    // The father's composition is kept in m_skladbaOtca for the derivation that runs when the
    // mother field is left.
    return OverRodica(m_dm, KontrolaOtca, ComboBoxOtecStat, MaskEditOtecCislo, this, &m_skladbaOtca);
}

bool TFormOpravaPrisunu::MaskEditDonorkaCisloExit()
{
    // The donor is checked, but her composition is not kept.
    return OverRodica(m_dm, KontrolaDonorky, ComboBoxDonorkaStat, MaskEditDonorkaCislo, this);
}

// Unlike the new arrival, the composition is derived again only when the parents changed
// since it was last derived (at first: the recorded parents), and no mother interval is checked.
bool TFormOpravaPrisunu::MaskEditMatkaCisloExit()
{
    // Clearing the composition first means a failed mother check leaves no composition from an
    // earlier mother.
    m_skladbaMatky = {};
    const OverenaMatka matka = OverMatku(m_dm, ComboBoxMatkaStat, MaskEditMatkaCislo, kategoria(), AktualnaFarmaId, this);
    // Only a non-empty confirmation replaces the earlier one, which the save check passes on.
    if (!matka.potvrdena.isEmpty())
        m_potvrdenaMatka = matka.potvrdena;
    // When the check reports an error, its accept result is returned without any derivation.
    if (!matka.bezChyby)
        return matka.prijata;
    const QString rodicia = KlucZvierata{KlucZoznamu(ComboBoxMatkaStat), MaskEditMatkaCislo->text()}.text() + u' '
                            + KlucZvierata{KlucZoznamu(ComboBoxOtecStat), MaskEditOtecCislo->text()}.text();
    LabelvypocetPlemena->clear();
    // With unchanged parents the breed is not derived again, and the label stays cleared.
    if (rodicia == m_poslednyRodicia)
        return matka.prijata;
    m_skladbaMatky = matka.skladba;
    odvodPlemeno();
    // The parents are recorded only after a derivation has run.
    m_poslednyRodicia = rodicia;
    return matka.prijata;
}

void TFormOpravaPrisunu::odvodPlemeno()
{
    // Uses the father's composition only if the father field has been left since this arrival was
    // shown. Otherwise m_skladbaOtca is still empty from zobrazPrisun.
    OdvodPlemeno(m_dm, m_vypocetPlemena, m_skladbaMatky, m_skladbaOtca, *m_panel, LabelvypocetPlemena, this);
}

void TFormOpravaPrisunu::zobrazZlyhanie(const ZlyhaniePrisunu &zlyhanie)
{
    // An empty message text shows no message box, and a failing field that is missing from m_polia
    // gets no focus.
    if (!zlyhanie.sprava.text.isEmpty())
        MessageService::zobraz(zlyhanie.sprava, this);
    if (zlyhanie.pole)
        if (QWidget *pole = m_polia.value(*zlyhanie.pole))
            pole->setFocus();
}

void TFormOpravaPrisunu::BitBtnUlozClick()
{
    if (!m_zobrazeny)
        return;
    // A disabled date picker's error is ignored.
    for (PoleDatumu *datum : {DateTimePickerDatumPrisunu, DateTimePickerDatumNarodenia}) {
        if (datum->isEnabled() && !datum->chyba().isEmpty()) {
            chybaPrisunu(datum->chyba(), datum);
            return;
        }
    }
    // The record is read once, before the question, and each check pass uses it.
    const TPrisun prisun = NacitajPrisun();
    if (!potvrdHlasenyPrisun())
        return;
    KontrolaPrisunu kontrola(m_dm, kontext(), m_udalosti, m_plemena);
    kontrola.nastavOpravu(m_zobrazeny->idPohybu);
    try {
        // Each pass repeats the whole check with the current mother confirmation. The loop ends on
        // success, on a failure that is not about the mother, or when the user declines.
        for (;;) {
            const KontrolaPrisunu::Vysledok vysledok = kontrola.skontroluj(prisun, m_potvrdenaMatka);
            if (!vysledok.zlyhanie) {
                const StavOpravy stav{vysledok.stavRegistra, vysledok.zaznamenaneZviera, vysledok.zmeneneCislo};
                OpravaPrisunu(m_dm, AktualnaFarmaId).zmen(prisun, *m_zobrazeny, stav);
                break;
            }
            const ZlyhaniePrisunu &zlyhanie = *vysledok.zlyhanie;
            // The correction asks only about the mother.
            if (!zlyhanie.potvrdenieMatky || !opytaj(zlyhanie.otazka, SpravyPrisunu::NadpisNovyPrisun, QMessageBox::Question)) {
                zobrazZlyhanie(zlyhanie);
                return;
            }
            // The confirmed mother key is stored so that the next pass and later saves accept this
            // mother.
            m_potvrdenaMatka = KlucZvierata{prisun.Zviera.MaStat, prisun.Zviera.MaJCCEHZ}.text();
        }
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, this);
        return;
    }
    MessageService::informacia(QStringLiteral("Prísun bol zmenený."), {}, this);
    // The list is reopened so the grid and fields show the stored values.
    obnovZoznam();
}

void TFormOpravaPrisunu::BitBtnZrusPrisunClick()
{
    if (!m_zobrazeny)
        return;
    // An arrival with event code 39 cannot be cancelled.
    if (kod() == QLatin1String("39")) {
        chybaOpravy(QStringLiteral("Udalosť 39 (oprava evidovaných údajov) nemôžete vymazať !"));
        return;
    }
    // The general question comes first, then the extra question for an arrival already reported.
    if (!opytaj(QStringLiteral("Skutočne chcete zrušiť prísun ?"), NadpisZmeny + u' ', QMessageBox::Question))
        return;
    if (!potvrdHlasenyPrisun())
        return;
    try {
        // The recorded animal, whatever the fields hold now.
        const KlucZvierata zviera = ZvieraPohybu(m_dm, m_zobrazeny->idPohybu);
        // The cancellation goes ahead only while the recorded animal is on the current farm
        // according to NajdiZviera2.
        if (m_dm.NajdiZviera2(zviera.stat, zviera.cislo, AktualnaFarmaId) != StavRegistra::NaAktualnejFarme) {
            chybaOpravy(QStringLiteral("Zviera už nie je na farme. Nemôžete vymazať jeho prísun !"));
            return;
        }
        OpravaPrisunu(m_dm, AktualnaFarmaId).zrus(*m_zobrazeny, zviera);
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, this);
        return;
    }
    MessageService::informacia(QStringLiteral("Prísun bol vymazaný."), {}, this);
    // The cancelled arrival leaves the list, and the first row is shown.
    obnovZoznam();
}
