/*
 * Reads and checks the detail fields of the correction window. NacitajZadanie gathers them into a
 * ZadanieOpravy for KontrolaOpravy, and eventFilter sends each leave event of the four filtered
 * fields to obsluzOdchod, which picks that field's exit handler. The exit handlers normalize the
 * text, show messages, refocus the field and return false on a problem; the event handler also
 * enables the fields its event needs through nastavPolia. The two picker buttons fill a field from
 * a selection window and return focus to it.
 */
#include "departures/TFormOpravaOdsunu.h"

#include "core/AktualnaFarma.h"
#include "core/CisloZvierata.h"
#include "core/KodyUdalosti.h"
#include "core/TDataModuleHlavny.h"
#include "departures/FarmaOdsunu.h"
#include "departures/OknoOdsunu.h"
#include "widgets/OdchodZPola.h"
#include "widgets/PoleDatumu.h"
#include "widgets/VyberFarmy.h"
#include "widgets/VyberMajitela.h"
#include "widgets/ZoznamCiselnika.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using OknoOdsunu::datumPola;

ZadanieOpravy TFormOpravaOdsunu::NacitajZadanie() const
{
    ZadanieOpravy z;
    z.udalost = ComboBoxOUdalost->currentText();
    z.datumOdsunu = datumPola(DateTimePickerDatumOdsunu);
    z.stat = ComboBoxZvStat->currentText();
    z.cislo = MaskEditZvieraCislo->text();
    z.farmaKam = MaskEditFarmaKam->text();
    // The country is the code value of the selected item, not its displayed code-and-name text.
    z.statKam = ComboBoxStatkam->hodnota().toString();
    z.ico = MaskEditICO->text();
    z.datumUhynu = datumPola(DateTimePickerDatUh);
    return z;
}

bool TFormOpravaOdsunu::eventFilter(QObject *objekt, QEvent *udalost)
{
    // The check runs only when no other handler holds the guard, so not while NacitajOdsun fills
    // the fields or a save is running. The event is always passed on: a failed check pulls focus
    // back rather than blocking the move.
    if (JeOdchodZPola(udalost)) {
        const Obsluha obsluha(m_obsluhaBezi);
        if (obsluha.volna())
            obsluzOdchod(objekt);
    }
    return QDialog::eventFilter(objekt, udalost);
}

bool TFormOpravaOdsunu::obsluzOdchod(QObject *objekt)
{
    if (objekt == ComboBoxOUdalost)
        return ComboBoxOUdalostExit();
    if (objekt == MaskEditZvieraCislo)
        return MaskEditZvieraCisloExit();
    if (objekt == MaskEditFarmaKam)
        return MaskEditFarmaKamExit();
    // The ICO exit cannot fail, so it, like any unfiltered object, gives true.
    if (objekt == MaskEditICO)
        MaskEditICOExit();
    return true;
}

// The fields of the event's PreEdit, as the new-departure window opens them, with the country
// also for the cancellation of an import.
void TFormOpravaOdsunu::nastavPolia()
{
    const PoliaUdalostiOdsunu polia = NastavPolia(m_udalost, MaskEditFarmaKam->text(), RezimOdsunu::Oprava);
    MaskEditFarmaKam->setEnabled(polia.farmaKam);
    SpeedButtonVyberFarmu->setEnabled(polia.farmaKam);
    // The ICO label, field and picker button are enabled or disabled together.
    for (QWidget *ico : {static_cast<QWidget *>(LabelICO), static_cast<QWidget *>(MaskEditICO),
                         static_cast<QWidget *>(SpeedButtonVyberMaj)})
        ico->setEnabled(polia.ico);
    ComboBoxStatkam->setEnabled(polia.statKam);
    DateTimePickerDatUh->setEnabled(polia.datumUhynu);
}

bool TFormOpravaOdsunu::ComboBoxOUdalostExit()
{
    const std::optional<UdalostOdsunu> udalost = m_udalosti.podlaPopisu(ComboBoxOUdalost->currentText());
    // Unknown text keeps the previous m_udalost, so the enabled fields stay as they were.
    if (!udalost) {
        MessageService::zobraz(ChybovaSpravaOdsunu(SpravyOdsunu::NekorektnyKodUdalosti), this);
        ComboBoxOUdalost->setFocus();
        return false;
    }
    m_udalost = *udalost;
    nastavPolia();
    // Fields that the new category does not use are cleared, so their old values are not saved
    // with it.
    if (udalost->kategoria != KategoriaOdsunu::DoRegistrovanehoChovu)
        MaskEditFarmaKam->clear();
    if (udalost->kategoria != KategoriaOdsunu::Vyvoz)
        ComboBoxStatkam->setCurrentIndex(-1);
    if (udalost->kod != QLatin1String("00"))
        MaskEditICO->clear();
    return true;
}

bool TFormOpravaOdsunu::MaskEditZvieraCisloExit()
{
    QString cislo = MaskEditZvieraCislo->text();
    // A blank number is refused before it is completed.
    if (cislo.trimmed().isEmpty()) {
        MessageService::zobraz(ChybovaSpravaOpravy(QStringLiteral("Nekorektne uvedené číslo CEHZ !")), this);
        MaskEditZvieraCislo->setFocus();
        return false;
    }
    DoplnCislo(cislo);
    MaskEditZvieraCislo->setText(cislo);
    if (ComboBoxZvStat->currentText().trimmed().isEmpty())
        ComboBoxZvStat->setEditText(PredvolenyStat);
    const QString stat = ComboBoxZvStat->currentText();
    const TZviera &povodne = m_povodny.odsun.Zviera;
    // The animal already stored in the record is accepted without a lookup; any other must get the
    // result "2" from NajdiZviera2.
    if (stat == povodne.ZVStat && cislo == povodne.JCCEHZ)
        return true;
    if (m_dm.NajdiZviera2(stat, cislo, AktualnaFarmaId) == QLatin1String("2"))
        return true;
    MessageService::zobraz(ChybovaSpravaOpravy(SpravyOdsunu::ZvieraNieJeNaFarme), this);
    MaskEditZvieraCislo->setFocus();
    return false;
}

bool TFormOpravaOdsunu::MaskEditFarmaKamExit()
{
    const VysledokFarmyOdsunu farma = KontrolaFarmyOpravy(MaskEditFarmaKam->text(), m_udalost,
                                                          m_aktualnaFarma.AktualnaCisFarmy());
    MaskEditFarmaKam->setText(farma.text);
    for (const Sprava &sprava : farma.spravy)
        MessageService::zobraz(sprava, this);
    // The death date field is switched only when the check returned a value for it.
    if (farma.datumUhynu)
        DateTimePickerDatUh->setEnabled(*farma.datumUhynu);
    // Success means no messages; any message refocuses the field and gives false.
    if (farma.spravy.isEmpty())
        return true;
    MaskEditFarmaKam->setFocus();
    return false;
}

void TFormOpravaOdsunu::MaskEditICOExit()
{
    MaskEditICO->setText(DoplnIco(MaskEditICO->text()));
}

void TFormOpravaOdsunu::SpeedButtonVyberFarmuClick()
{
    // A cancelled picker leaves the text unchanged; focus returns to the field either way, so its
    // exit check runs when it is left.
    if (const std::optional<VybranaFarma> farma = m_vyberFarmy.VyberFarmu(this))
        MaskEditFarmaKam->setText(farma->CisFarmy);
    MaskEditFarmaKam->setFocus();
}

void TFormOpravaOdsunu::SpeedButtonVyberMajClick()
{
    if (const std::optional<QString> ico = m_vyberMajitela.VyberIcoMajitela(this))
        MaskEditICO->setText(*ico);
    MaskEditICO->setFocus();
}
