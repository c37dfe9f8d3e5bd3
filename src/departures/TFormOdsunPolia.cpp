/*
 * Holds the new-departure dialog's reactions to single fields: the exit handlers of the event,
 * destination-farm and ICO fields, the two picker buttons and the automatic-mode check box. They
 * keep the enabled fields, the latest allowed departure date and the visibility of the marking
 * date in step with the chosen event and the check box. The rules themselves come from
 * ::NastavPolia, KontrolaFarmyOdsunu and DoplnIco.
 */
#include "departures/TFormOdsun.h"

#include "core/AktualnaFarma.h"
#include "core/KodyUdalosti.h"
#include "departures/FarmaOdsunu.h"
#include "widgets/PoleDatumu.h"
#include "widgets/VyberFarmy.h"
#include "widgets/VyberMajitela.h"
#include "widgets/VyberZvierat.h"
#include "widgets/ZoznamCiselnika.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Gives false when no event is chosen, so callers need no separate check.
bool jeKod(const std::optional<UdalostOdsunu> &udalost, const char *kod)
{
    return udalost && udalost->kod == QLatin1String(kod);
}

} // namespace

bool TFormOdsun::DBLookupComboBoxUdalostExit()
{
    const std::optional<UdalostOdsunu> udalost = zvolenaUdalost();
    if (!udalost) {
        MessageService::zobraz(ChybovaSpravaOdsunu(SpravyOdsunu::NekorektnyKodUdalosti), this);
        DBLookupComboBoxUdalost->setFocus();
        return false;
    }
    bool prijate = true;
    // In automatic mode only codes "80" and "00" are accepted. A refused event still sets the
    // fields below; only the return value reports the refusal.
    if (CheckBoxAutomatickyPrisun->isChecked() && !jeKod(udalost, "80") && !jeKod(udalost, "00")) {
        MessageService::zobraz(ChybovaSpravaOdsunu(SpravyOdsunu::LenVelkonocneJahnata), this);
        DBLookupComboBoxUdalost->setFocus();
        prijate = false;
    }
    nastavNajneskorsiOdsun();
    NastavPolia(*udalost);
    // A farm mark belongs only to the registered-herd category and a country only to export, so
    // other events clear them.
    if (udalost->kategoria != KategoriaOdsunu::DoRegistrovanehoChovu)
        EditFarmaKam->clear();
    if (udalost->kategoria != KategoriaOdsunu::Vyvoz)
        DBLookupComboBoxStatKam->setCurrentIndex(-1);
    zobrazDatumOznacenia();
    return prijate;
}

void TFormOdsun::NastavPolia(const UdalostOdsunu &udalost)
{
    // The free function decides from the event and the current farm text which fields are open.
    const PoliaUdalostiOdsunu polia = ::NastavPolia(udalost, EditFarmaKam->text());
    EditFarmaKam->setEnabled(polia.farmaKam);
    SpeedButtonVyberFarmu->setEnabled(polia.farmaKam);
    for (QWidget *ico : {static_cast<QWidget *>(LabelICO), static_cast<QWidget *>(MaskEditICO),
                         static_cast<QWidget *>(SpeedButtonVyberMaj)})
        ico->setEnabled(polia.ico);
    DBLookupComboBoxStatKam->setEnabled(polia.statKam);
    DateTimePickerDatUh->setEnabled(polia.datumUhynu);
}

// The marking date belongs to the young animals sold with code "00" in the automatic mode.
void TFormOdsun::zobrazDatumOznacenia()
{
    const bool zobrazit = CheckBoxAutomatickyPrisun->isChecked() && jeKod(zvolenaUdalost(), "00");
    LabelDatumOznacenia->setVisible(zobrazit);
    DateTimePickerDatumOznaceniaZvierata->setVisible(zobrazit);
}

// Easter lambs may leave up to three days ahead, everything else at most tomorrow.
void TFormOdsun::nastavNajneskorsiOdsun()
{
    const std::optional<UdalostOdsunu> udalost = zvolenaUdalost();
    const bool vopred = CheckBoxAutomatickyPrisun->isChecked() && (jeKod(udalost, "80") || jeKod(udalost, "00"));
    DateTimePickerDatumOdsunu->nastavMaximum(QDate::currentDate().addDays(vopred ? 3 : 1));
}

bool TFormOdsun::EditFarmaKamExit()
{
    const std::optional<UdalostOdsunu> udalost = zvolenaUdalost();
    if (!udalost)
        return true;
    // The result's text replaces the field's text even when the result carries messages.
    const VysledokFarmyOdsunu farma = KontrolaFarmyOdsunu(EditFarmaKam->text(), *udalost,
                                                          m_aktualnaFarma.AktualnaCisFarmy(),
                                                          CheckBoxAutomatickyPrisun->isChecked());
    EditFarmaKam->setText(farma.text);
    for (const Sprava &sprava : farma.spravy)
        MessageService::zobraz(sprava, this);
    // An unset datumUhynu leaves the date field as it was; true opens it at today, false closes
    // it.
    if (farma.datumUhynu) {
        DateTimePickerDatUh->setEnabled(*farma.datumUhynu);
        if (*farma.datumUhynu)
            DateTimePickerDatUh->nastavDatum(QDate::currentDate());
    }
    // Any message counts as a refusal: the focus goes back to the farm field, and false stops a
    // save.
    if (farma.spravy.isEmpty())
        return true;
    EditFarmaKam->setFocus();
    return false;
}

void TFormOdsun::MaskEditICOExit()
{
    // DoplnIco's result replaces the text on every exit from the field.
    MaskEditICO->setText(DoplnIco(MaskEditICO->text()));
}

void TFormOdsun::SpeedButtonVyberFarmuClick()
{
    // A cancelled choice leaves the text as it was. The focus goes to the field either way, so its
    // exit check runs when the user leaves it.
    if (const std::optional<VybranaFarma> farma = m_vyberFarmy.VyberFarmu(this))
        EditFarmaKam->setText(farma->CisFarmy);
    EditFarmaKam->setFocus();
}

void TFormOdsun::SpeedButtonVyberMajClick()
{
    if (const std::optional<QString> ico = m_vyberMajitela.VyberIcoMajitela(this))
        MaskEditICO->setText(*ico);
    MaskEditICO->setFocus();
}

void TFormOdsun::CheckBoxAutomatickyPrisunClick()
{
    const bool zapnuty = CheckBoxAutomatickyPrisun->isChecked();
    VyberZvierat->nastavAutomatickyPrisun(zapnuty);
    // Turning the mode off empties the chosen list, and turning it on keeps the list. Both then
    // recompute the latest departure date and the marking date's visibility.
    if (!zapnuty)
        VyberZvierat->vyprazdniZoznam();
    nastavNajneskorsiOdsun();
    zobrazDatumOznacenia();
}
