/*
 * Runs the new-departure dialog. On each show asked for by the program it reloads the event and
 * country lists, rebuilds the working table and the offer of animals for AktualnaFarmaId, and
 * clears the entry. Leaving the event, destination-farm and ICO fields runs their exit handlers
 * through the event filter, guarded by m_obsluhaBezi. Saving first reruns the exit check of the
 * focused field, then passes the entry from NacitajZadanie to KontrolaOdsunu. Only a result
 * without zlyhanie reaches UlozenieOdsunu; after that the dialog reports, offers the relocation
 * document for code "00", and starts over. Closing always notifies ZmenaRegistra.
 */
#include "departures/TFormOdsun.h"

#include "core/AktualnaFarma.h"
#include "core/KodyUdalosti.h"
#include "core/TDataModuleHlavny.h"
#include "departures/OknoOdsunu.h"
#include "departures/UlozenieOdsunu.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/OdchodZPola.h"
#include "widgets/PoleDatumu.h"
#include "widgets/PosunNaEnter.h"
#include "widgets/VyberFarmy.h"
#include "widgets/VyberMajitela.h"
#include "widgets/VyberZvierat.h"
#include "widgets/ZoznamCiselnika.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

using OknoOdsunu::datumPola;

TFormOdsun::TFormOdsun(TDataModuleHlavny &dm, const AktualnaFarma &aktualnaFarma, ZmenaRegistra &zmenaRegistra,
                       VyberFarmy &vyberFarmy, VyberMajitela &vyberMajitela, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_aktualnaFarma(aktualnaFarma), m_zmenaRegistra(zmenaRegistra),
      m_vyberFarmy(vyberFarmy), m_vyberMajitela(vyberMajitela), m_posunNaEnter(new PosunNaEnter(this))
{
    setObjectName(QStringLiteral("FormOdsun"));
    setModal(true);
    // The widget pointers start as nullptr in the class, and the steps below use them, so
    // vytvorRozlozenie must run first.
    vytvorRozlozenie();
    nastavKlavesnicu();
    prepojObsluhy();
    DateTimePickerDatumOznaceniaZvierata->nastavDatum(QDate::currentDate());
}

TFormOdsun::~TFormOdsun()
{
    // The base class hides the controls when this class's members are already gone.
    for (QObject *ovladac : findChildren<QObject *>()) {
        // Without this, a focus change during the hiding would reach eventFilter or a slot and
        // read members that are already gone.
        ovladac->removeEventFilter(this);
        ovladac->disconnect(this);
    }
}

void TFormOdsun::nastavKlavesnicu()
{
    // Save never becomes the default button and takes focus only by Tab, not by a click. A click
    // on it therefore leaves the focus in the field being edited, which BitBtnUlozClick then
    // checks.
    BitBtnUloz->setAutoDefault(false);
    BitBtnUloz->setFocusPolicy(Qt::TabFocus);
    const QList<QWidget *> poradie{DBLookupComboBoxUdalost, DateTimePickerDatumOdsunu, EditFarmaKam,
                                   DBLookupComboBoxStatKam, MaskEditICO, DateTimePickerDatUh,
                                   DateTimePickerDatumOznaceniaZvierata, BitBtnUloz, BitBtnKoniec};
    // Links each widget to the next, starting at 1 so each pair (i-1, i) is linked once; the 9
    // widgets give 8 links.
    for (qsizetype i = 1; i < poradie.size(); ++i)
        setTabOrder(poradie.at(i - 1), poradie.at(i));
    // The three fields with exit handlers get the filter, and so does the country list, so that
    // Delete can clear it.
    for (QWidget *pole : {static_cast<QWidget *>(DBLookupComboBoxUdalost), static_cast<QWidget *>(EditFarmaKam),
                          static_cast<QWidget *>(MaskEditICO), static_cast<QWidget *>(DBLookupComboBoxStatKam)})
        pole->installEventFilter(this);
    MaskEditICO->installEventFilter(new PoziciaMaskEdit(this));
    m_posunNaEnter->sleduj(GroupBoxUdalost);
}

void TFormOdsun::prepojObsluhy()
{
    // Upper-cases the typed farm mark and keeps the cursor where it was. setText does not emit
    // textEdited, so this handler does not run again on its own change.
    connect(EditFarmaKam, &QLineEdit::textEdited, EditFarmaKam, [this](const QString &text) {
        const int kurzor = EditFarmaKam->cursorPosition();
        EditFarmaKam->setText(text.toUpper());
        EditFarmaKam->setCursorPosition(kurzor);
    });
    connect(SpeedButtonVyberFarmu, &QToolButton::clicked, this, &TFormOdsun::SpeedButtonVyberFarmuClick);
    connect(SpeedButtonVyberMaj, &QToolButton::clicked, this, &TFormOdsun::SpeedButtonVyberMajClick);
    connect(CheckBoxAutomatickyPrisun, &QCheckBox::clicked, this, &TFormOdsun::CheckBoxAutomatickyPrisunClick);
    connect(BitBtnUloz, &QPushButton::clicked, this, &TFormOdsun::BitBtnUlozClick);
}

void TFormOdsun::showEvent(QShowEvent *udalost)
{
    // Only a show asked for by the program reloads and clears. A spontaneous show from the window
    // system, such as restoring a minimised window, keeps the entry.
    QDialog::showEvent(udalost);
    if (udalost->spontaneous())
        return;
    FormShow();
    VycistiFormular();
}

void TFormOdsun::done(int vysledok)
{
    // Closing discards the entry: the focused field is not checked on the way out.
    const Obsluha zatvaranie(m_obsluhaBezi);
    QDialog::done(vysledok);
    // Sent after every close, whether or not anything was saved.
    m_zmenaRegistra.oznam();
}

bool TFormOdsun::eventFilter(QObject *objekt, QEvent *udalost)
{
    // Delete in the country list clears the choice and is consumed, so the list itself never gets
    // the key.
    if (objekt == DBLookupComboBoxStatKam && udalost->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(udalost)->key() == Qt::Key_Delete) {
        DBLookupComboBoxStatKam->setCurrentIndex(-1);
        return true;
    }
    // Only one exit handler runs at a time. The event is still passed on to QDialog whatever the
    // handler found, so a refused exit does not block the focus change; the handler puts the focus
    // back itself.
    if (JeOdchodZPola(udalost)) {
        const Obsluha obsluha(m_obsluhaBezi);
        if (obsluha.volna())
            obsluzOdchod(objekt);
    }
    return QDialog::eventFilter(objekt, udalost);
}

// The ICO handler shows nothing, so its field always counts as accepted. Any other widget, such as
// the country list, also returns true.
bool TFormOdsun::obsluzOdchod(QObject *objekt)
{
    if (objekt == DBLookupComboBoxUdalost)
        return DBLookupComboBoxUdalostExit();
    if (objekt == EditFarmaKam)
        return EditFarmaKamExit();
    if (objekt == MaskEditICO)
        MaskEditICOExit();
    return true;
}

void TFormOdsun::nastavNadpis()
{
    setWindowTitle(QStringLiteral("Nový odsun z farmy ") + m_aktualnaFarma.AktualnaCisFarmy() + u' '
                   + m_aktualnaFarma.AktualnaFarmaNazov());
}

void TFormOdsun::FormShow()
{
    nastavNadpis();
    try {
        // A failed list load is shown, and the show goes on with the other steps.
        otvorZoznamy();
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
    // A working table that cannot be rebuilt leaves the offer of what it holds; the window opens.
    try {
        m_dm.VytvorPohybyMax(AktualnaFarmaId);
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, this);
    }
    VyberZvierat->nastavFarmu(AktualnaFarmaId);
    otvorPonuku();

    const QDate dnes = QDate::currentDate();
    VyberZvierat->vychodzieDatumyPrisunu(dnes);
    // The departure date may be at most tomorrow until nastavNajneskorsiOdsun widens it for an
    // event and the automatic mode. The date of death may be at most today and starts at today.
    DateTimePickerDatumOdsunu->nastavMaximum(dnes.addDays(1));
    DateTimePickerDatUh->nastavMaximum(dnes);
    DateTimePickerDatUh->nastavDatum(dnes);
    VyberZvierat->vyprazdniAutoPrisun();
    LabelDatumOznacenia->hide();
    DateTimePickerDatumOznaceniaZvierata->hide();
}

void TFormOdsun::otvorZoznamy()
{
    // The events are kept in m_udalosti so that zvolenaUdalost can map the list's id back to the
    // whole event; the list holds only the id and the description.
    m_udalosti = ZoznamUdalostiOdsunu::nacitaj(m_dm);
    QList<ZoznamCiselnika::Polozka> udalosti;
    for (const UdalostOdsunu &u : m_udalosti.udalosti())
        udalosti.append({u.udalId, u.popis});
    DBLookupComboBoxUdalost->napln(udalosti);
    QSqlQuery staty = m_dm.dotaz(CiselnikySql::StatyOdsunu);
    DBLookupComboBoxStatKam->napln(ZoznamCiselnika::polozky(staty, QStringLiteral("KodSt"), QStringLiteral("kodnazov")));
}

void TFormOdsun::otvorPonuku()
{
    // The statement text comes from the data module, and only its FarmaId parameter is set here.
    SqlPrikaz prikaz(TDataModuleHlavny::ADOQueryZvierataSql);
    prikaz.nastav(QStringLiteral("FarmaId"), AktualnaFarmaId);
    try {
        VyberZvierat->otvorPonuku(prikaz);
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}

void TFormOdsun::VycistiFormular()
{
    // The guard keeps exit handlers from running while clearing. Otherwise the focus moved to the
    // grid at the end would run the exit check of the emptied event field and show a message about
    // the empty event.
    const Obsluha obsluha(m_obsluhaBezi);
    DBLookupComboBoxUdalost->setCurrentIndex(-1);
    DateTimePickerDatumOdsunu->nastavDatum(QDate::currentDate());
    EditFarmaKam->clear();
    DBLookupComboBoxStatKam->setCurrentIndex(-1);
    for (QLineEdit *pole : {VyberZvierat->MaskEditCisloMax, VyberZvierat->MaskEditCisloMin, VyberZvierat->MaskEditZvieraStat,
                            VyberZvierat->MaskEditZvieraCislo, VyberZvierat->MaskEditRocnik, VyberZvierat->EditStat,
                            MaskEditICO})
        pole->clear();
    CheckBoxAutomatickyPrisun->setChecked(false);
    VyberZvierat->nastavAutomatickyPrisun(false);
    VyberZvierat->vyprazdniZoznam();
    // With no event chosen no event field is open.
    NastavPolia(UdalostOdsunu{});
    zobrazDatumOznacenia();
    VyberZvierat->gridPonuky()->setFocus();
}

std::optional<UdalostOdsunu> TFormOdsun::zvolenaUdalost() const
{
    return m_udalosti.podlaId(DBLookupComboBoxUdalost->hodnota().toInt());
}

// The fields are read whether they are enabled or not.
ZadanieOdsunu TFormOdsun::NacitajZadanie() const
{
    ZadanieOdsunu z;
    z.udalId = DBLookupComboBoxUdalost->hodnota().toInt();
    z.datumOdsunu = datumPola(DateTimePickerDatumOdsunu);
    z.farmaKam = EditFarmaKam->text();
    z.statKam = DBLookupComboBoxStatKam->hodnota().toString();
    z.ico = MaskEditICO->text();
    z.datumUhynu = datumPola(DateTimePickerDatUh);
    z.automatickyPrisun = CheckBoxAutomatickyPrisun->isChecked();
    z.polozky = VyberZvierat->ZoznamVybranych();
    return z;
}

// Maps a field named by a refusal to its widget. CisloZvierata gives nullptr here, and
// zobrazZlyhanie calls setFocus on the result, so a refusal shown in this window is expected not
// to name that field.
QWidget *TFormOdsun::pole(PoleOdsunu pole) const
{
    switch (pole) {
    case PoleOdsunu::Udalost: return DBLookupComboBoxUdalost;
    case PoleOdsunu::DatumOdsunu: return DateTimePickerDatumOdsunu;
    case PoleOdsunu::FarmaKam: return EditFarmaKam;
    case PoleOdsunu::StatKam: return DBLookupComboBoxStatKam;
    case PoleOdsunu::DatumUhynu: return DateTimePickerDatUh;
    case PoleOdsunu::CisloZvierata: break;  // the window has no number field
    }
    return nullptr;
}

void TFormOdsun::zobrazZlyhanie(const ZlyhanieOdsunu &zlyhanie)
{
    // All boxes are shown first, in order; only then does the focus go to the named field, if
    // there is one.
    for (const Sprava &sprava : zlyhanie.spravy)
        MessageService::zobraz(sprava, this);
    if (zlyhanie.pole)
        pole(*zlyhanie.pole)->setFocus();
}

void TFormOdsun::BitBtnUlozClick()
{
    // The field being left is checked first, as leaving it would; when it showed a message the
    // save stops there, so no message comes twice.
    const Obsluha obsluha(m_obsluhaBezi);
    // A click is ignored while another handler holds the guard.
    if (!obsluha.volna())
        return;
    // focusWidget is still the edited field, because Save takes no focus from a click.
    if (QWidget *pole = focusWidget(); pole && !obsluzOdchod(pole))
        return;
    const QStringList polozky = VyberZvierat->ZoznamVybranych();
    // An empty list stops the save before any database work.
    if (polozky.isEmpty()) {
        MessageService::informacia(SpravyOdsunu::PrazdnyZoznam, {}, this);
        return;
    }
    try {
        // The check gets the farm id, the farm number, today's date and the loaded events.
        const KontrolaOdsunu kontrola(m_dm, {AktualnaFarmaId, m_aktualnaFarma.AktualnaCisFarmy(), QDate::currentDate()},
                                      m_udalosti);
        const KontrolaOdsunu::Vysledok vysledok = kontrola.skontroluj(NacitajZadanie());
        if (vysledok.zlyhanie) {
            zobrazZlyhanie(*vysledok.zlyhanie);
            return;
        }
        uloz(vysledok, polozky);
    } catch (const SqlChyba &chyba) {
        // Catches database errors raised by the check, and by the save outside the catch that uloz
        // has of its own.
        MessageService::chybaDatabazy(chyba, this);
    }
}

void TFormOdsun::uloz(const KontrolaOdsunu::Vysledok &kontrola, const QStringList &polozky)
{
    // Most of UdajeOdsunu comes from the check's result rather than from the fields. Only the
    // automatic mode, the marking date and the arrivals list are taken straight from the window.
    UdajeOdsunu udaje;
    udaje.farmaId = AktualnaFarmaId;
    udaje.aktualnaCisFarmy = m_aktualnaFarma.AktualnaCisFarmy();
    udaje.ovce = m_dm.ovce();
    udaje.udalost = kontrola.udalost;
    udaje.odsun = kontrola.odsun;
    udaje.datumUhynu = kontrola.datumUhynu;
    udaje.vlastnikPodlaIco = kontrola.vlastnikPodlaIco;
    udaje.prijimajucaFarma = kontrola.prijimajucaFarma;
    udaje.automatickyPrisun = CheckBoxAutomatickyPrisun->isChecked();
    // The marking date is passed only while it is shown, that is in automatic mode with event
    // "00"; otherwise it stays unset.
    if (DateTimePickerDatumOznaceniaZvierata->isVisibleTo(this))
        udaje.datumOznacenia = datumPola(DateTimePickerDatumOznaceniaZvierata);
    udaje.autoPrisun = VyberZvierat->ZoznamAutoPrisun();
    try {
        UlozenieOdsunu(m_dm, udaje, m_udalosti).uloz(polozky);
    } catch (const SqlChyba &chyba) {
        // The list and the entries stay; after a connection lost at the commit the holder checks the farm.
        MessageService::chybaDatabazy(chyba, this, QStringLiteral("prehľad pohybov farmy"));
        return;
    }
    // Said only once the departure is durable.
    MessageService::informacia(SpravyOdsunu::OdsunVlozeny(polozky.size()), {}, this);
    // A receiving own farm other than 0 means arrivals were written too, one for each of the same
    // animals.
    if (kontrola.prijimajucaFarma != 0)
        MessageService::informacia(SpravyOdsunu::PrisunNaVlastnuFarmuVlozeny(polozky.size()), {}, this);
    // The document is offered only for code "00", and only after the user answers Yes.
    if (kontrola.udalost.kod == QLatin1String("00")
        && MessageService::otazka(SpravyOdsunu::OtazkaDokladu, SpravyOdsunu::NadpisNovyOdsun, QMessageBox::Information,
                                  QMessageBox::Yes, this))
        ponukniDoklad({kontrola.odsun.DatUdal, kontrola.odsun.POCisFarmy, kontrola.odsun.OVlastnik});
    // The entry is cleared and the offer reopened from the database, after the saved departures.
    VycistiFormular();
    otvorPonuku();
}

void TFormOdsun::ponukniDoklad(const DokladPremiestnenia &doklad)
{
    if (OtvorDokladPremiestnenia)
        OtvorDokladPremiestnenia(doklad);
    else
        MessageService::informacia(SpravyOdsunu::DokladNedostupny, SpravyOdsunu::NadpisNovyOdsun, this);
}
