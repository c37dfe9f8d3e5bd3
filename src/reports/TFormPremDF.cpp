/*
 * Lists the animals moved on one day to one buyer's temporary farm, then prints the document with
 * the buyer's data. Each programmatic show clears the fields and closes the animal query. OK opens
 * the query for the chosen date, buyer number and cancel flag, and keeps its SQL in m_sqlZvierat.
 * Output first writes the buyer through SQL commands and then hands that SQL to ReportDvor. Output
 * run before any successful OK prints the closed query, which lists no animals.
 */
#include "reports/TFormPremDF.h"

#include "core/AktualnaFarma.h"
#include "core/Cesty.h"
#include "core/Druh.h"
#include "core/MessageService.h"
#include "core/TDataModuleHlavny.h"
#include "reports/DokladDocasnejFarmy.h"
#include "reports/ReportEngine.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/OdchodZPola.h"
#include "widgets/PoleDatumu.h"
#include "widgets/RiadkyDotazu.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

// Name of the report that m_tlac runs.
const QString kReport = QStringLiteral("ReportDvor");

} // namespace

TFormPremDF::TFormPremDF(TDataModuleHlavny &dm, const AktualnaFarma &farma, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_farma(farma)
{
    setObjectName(QStringLiteral("FormPremDF"));
    vytvorOvladace();
    // By default the engine runs the report with this dialog as parent. nastavTlac can replace
    // this.
    m_tlac = [this](ReportEngine &engine, const QString &report) { return engine.spusti(report, this); };
    connect(BitBtnOK, &QPushButton::clicked, this, &TFormPremDF::BitBtnOKClick);
    connect(BitBtnVystup, &QPushButton::clicked, this, &TFormPremDF::BitBtnVystupClick);
}

// The nine buyer fields that FormShow clears. BitBtnVystupClick reads the same fields one by one.
QList<QLineEdit *> TFormPremDF::poliaKupujuceho() const
{
    return {EditPriezvisko, EditMeno, EditTitul, EditCisloOP, EditRodCislo, EditObec, EditUlica, EditPopCislo, EditPSC};
}

void TFormPremDF::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    // Only a show by the program resets the form; a spontaneous show keeps what was entered.
    if (!udalost->spontaneous())
        FormShow();
}

bool TFormPremDF::eventFilter(QObject *objekt, QEvent *udalost)
{
    // When focus leaves the buyer number field, the number is completed and checked. The event is
    // still passed on.
    if (objekt == EditFarmaKam && JeOdchodZPola(udalost))
        EditFarmaKamExit();
    return QDialog::eventFilter(objekt, udalost);
}

void TFormPremDF::FormShow()
{
    CheckBoxRusenie->setChecked(false);
    const QDate dnes = QDate::currentDate();
    DateTimePickerDatumPrem->nastavMaximum(dnes);
    DateTimePickerDatumPrem->nastavDatum(dnes);
    EditFarmaKam->clear();
    for (QLineEdit *pole : poliaKupujuceho())
        pole->clear();
    zatvorZvierata();
}

void TFormPremDF::zatvorZvierata()
{
    // The grid is emptied, and m_sqlZvierat falls back to a query that matches no animals.
    m_zvierata->zatvor();
    // The report of a closed query lists no animals: no movement is of farm 0.
    m_sqlZvierat = DokladDocasnejFarmy::ADOQueryPremDF(false, 0, {}, {}).vysledok();
}

void TFormPremDF::EditFarmaKamExit()
{
    const DokladDocasnejFarmy::CisloKupujuceho cislo = DokladDocasnejFarmy::DoplnCisloKupujuceho(EditFarmaKam->text());
    // The completed text replaces the entry even when it is wrong. A wrong number then shows a
    // message and keeps the focus in the field.
    EditFarmaKam->setText(cislo.text);
    if (!cislo.chybne)
        return;
    MessageService::informacia(DokladDocasnejFarmy::ChybneCisloKupujuceho, {}, this);
    EditFarmaKam->setFocus();
}

void TFormPremDF::BitBtnOKClick()
{
    // Closing first means a failing query leaves the grid empty and leaves m_sqlZvierat on the
    // closed query.
    zatvorZvierata();
    try {
        const SqlPrikaz dotaz = DokladDocasnejFarmy::ADOQueryPremDF(
            CheckBoxRusenie->isChecked(), m_farma.AktualnaFarmaId(), DateTimePickerDatumPrem->datum(), EditFarmaKam->text());
        m_zvierata->otvor(m_dm, dotaz);
        // Stored only after otvor succeeds, so the report always gets the query the grid shows.
        m_sqlZvierat = dotaz.vysledok();
        DBGridPresun->prisposobStlpce();
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}

void TFormPremDF::BitBtnVystupClick()
{
    DokladDocasnejFarmy::Kupujuci k;
    k.cisFarmy = m_farma.AktualnaCisFarmy();
    k.meno = EditMeno->text();
    k.priezvisko = EditPriezvisko->text();
    k.titul = EditTitul->text();
    k.cisloOP = EditCisloOP->text();
    k.rodCislo = EditRodCislo->text();
    k.obec = EditObec->text();
    k.ulica = EditUlica->text();
    k.popCislo = EditPopCislo->text();
    k.psc = EditPSC->text();
    try {
        // The buyer commands run one by one. The first SQL error shows a message and stops before
        // printing.
        for (const SqlPrikaz &prikaz : DokladDocasnejFarmy::zapisKupujuceho(k))
            m_dm.vykonaj(prikaz);
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
        return;
    }
    ReportEngine engine(m_dm);
    // The project is always the installation file for "1", whatever the current species.
    engine.nastavProjekt(Cesty::naPlatformu(Druh::pre(QStringLiteral("1")).projektZostav));
    engine.nastavDataSet(QStringLiteral("RvDataSetConnectionDvor"), DokladDocasnejFarmy::ADOQueryDvorSql);
    engine.nastavDataSet(QStringLiteral("RvDataSetConnectionPremDocF"), m_sqlZvierat);
    // The printer's result is ignored, because nothing follows the printing.
    m_tlac(engine, kReport);
}
