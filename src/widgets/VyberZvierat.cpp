/*
 * Builds the animal picker used by the departure window (Okno::Odsun) and two other windows. It
 * has an offer grid filled from a query, buttons and criteria panels in the middle, and the list
 * of chosen animals on the right. The Okno value decides which panels, captions and widget names
 * appear, and code that touches a panel some variants lack first tests its member for null. The
 * selection rules live in OperacieVyberu: each handler passes m_vybrane with the offer rows and
 * field texts, then appends to the list widget only the items reported as added. State codes are
 * reloaded on each show made by the program, and the arrival filter refills PohybyPom and reports
 * through filterPrisunuZmeneny.
 */
#include "widgets/VyberZvierat.h"

#include "core/CisloZvierata.h"
#include "core/Masky.h"
#include "core/MessageService.h"
#include "core/TDataModuleHlavny.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/OdchodZPola.h"
#include "widgets/PoleDatumu.h"
#include "widgets/Pomenovanie.h"
#include "widgets/PosunNaEnter.h"
#include "widgets/RiadkyDotazu.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Picks the text of the current variant; an empty literal gives that variant an empty caption, and
// a value outside the enum gives an empty string.
QString textPreOkno(TVyberZvierat::Okno okno, const char *odsun, const char *majitel, const char *druhProd)
{
    switch (okno) {
    case TVyberZvierat::Okno::Odsun: return QString::fromUtf8(odsun);
    case TVyberZvierat::Okno::Majitel: return QString::fromUtf8(majitel);
    case TVyberZvierat::Okno::DruhProd: return QString::fromUtf8(druhProd);
    }
    return {};
}

QPushButton *tlacidlo(const QString &meno, const QString &popis, QWidget *rodic)
{
    return pomenuj(new QPushButton(popis, rodic), meno);
}

// A caption, and the field it names for Alt keys and screen readers.
QLabel *popisPola(const QString &text, QWidget *pole, QWidget *rodic)
{
    auto *popis = new QLabel(text, rodic);
    popis->setBuddy(pole);
    return popis;
}

QLineEdit *maskovanePole(const QString &meno, Maska maska, QWidget *rodic)
{
    auto *pole = pomenuj(new QLineEdit(rodic), meno);
    NastavMasku(pole, maska);
    return pole;
}

// A layout squeezes a line edit down to a few characters; this one keeps room for the widest
// text its mask lets in. QLineEdit's hint is room for 17 x's inside its frame and margins.
void sirkaPodlaMasky(QLineEdit *pole)
{
    const QFontMetrics metriky = pole->fontMetrics();
    // For a maxLength of 10 the width is the hint, less 17 'x' widths, plus 10 'W' widths; a
    // masked field's maxLength follows its mask.
    pole->setMinimumWidth(pole->sizeHint().width() - 17 * metriky.horizontalAdvance(u'x')
                          + metriky.horizontalAdvance(QString(pole->maxLength(), u'W')));
}

// A count after its caption.
QLabel *pridajPocet(QBoxLayout *rozlozenie, const QString &popis, const QString &meno, QWidget *rodic)
{
    auto *riadok = new QHBoxLayout;
    riadok->addWidget(new QLabel(popis, rodic));
    auto *pocet = pomenuj(new QLabel(QStringLiteral("0"), rodic), meno);
    riadok->addWidget(pocet);
    riadok->addStretch();
    rozlozenie->addLayout(riadok);
    return pocet;
}

// The offer grid columns of the production-type window, in display order; the other variants show
// every query column.
const QStringList StlpceDruhuProdukcie{QStringLiteral("ZvStat"), QStringLiteral("JCCEHZ"), QStringLiteral("DatNar"),
                                       QStringLiteral("pohlavie"), QStringLiteral("druhprod2"), QStringLiteral("pl1"),
                                       QStringLiteral("pl2"), QStringLiteral("pl3"), QStringLiteral("pl4"),
                                       QStringLiteral("Kodpkrvi")};

} // namespace

TVyberZvierat::TVyberZvierat(TDataModuleHlavny &dm, Okno okno, QWidget *rodic)
    : QWidget(rodic), m_dm(dm), m_okno(okno), m_ponuka(new RiadkyDotazu(this))
{
    setObjectName(QStringLiteral("VyberZvierat"));
    if (m_okno == Okno::DruhProd) {
        QList<RiadkyDotazu::Stlpec> stlpce;
        for (const QString &pole : StlpceDruhuProdukcie)
            stlpce.append({pole, {}});
        m_ponuka->nastavStlpce(stlpce);
    }

    auto *rozlozenie = new QHBoxLayout(this);
    rozlozenie->setContentsMargins(0, 0, 0, 0);
    auto *vlavo = new QVBoxLayout;
    vlavo->addWidget(vytvorPonuku(), 1);
    if (m_okno != Okno::Odsun)
        vlavo->addWidget(vytvorFilter());
    // Stretch factors 3 and 2 split the spare width between the offer and the chosen list, and the
    // middle column keeps its natural width.
    rozlozenie->addLayout(vlavo, 3);

    auto *stred = new QVBoxLayout;
    stred->addWidget(vytvorTlacidla());
    stred->addWidget(vytvorCiselnuRadu());
    if (m_okno == Okno::Odsun)
        stred->addWidget(vytvorRocnikADatum());
    stred->addWidget(vytvorHladanie());
    stred->addStretch();
    rozlozenie->addLayout(stred);
    rozlozenie->addWidget(vytvorZoznam(), 2);

    // Connecting needs every control built above. DateTimePicker1 exists only outside the
    // departure variant and the arrival dates only inside it, hence the branch below.
    pripojUdalosti();
    // The owning windows set the dates again each time they are shown.
    if (m_okno == Okno::Odsun)
        vychodzieDatumyPrisunu(QDate::currentDate());
    else
        DateTimePicker1->nastavDatum(QDate::currentDate());
}

QWidget *TVyberZvierat::vytvorPonuku()
{
    const bool odsun = m_okno == Okno::Odsun;
    GroupBoxPonuka = pomenuj(new QGroupBox(textPreOkno(m_okno, " Zvieratá na farme ",
                                                          "Zvieratá na aktuálnej farme bez majiteľa",
                                                          "Zvieratá na aktuálnej farme "),
                                              this),
                                QStringLiteral("GroupBoxPonuka"));
    auto *rozlozenie = new QVBoxLayout(GroupBoxPonuka);
    // Each variant has its own grid name, under which windows and tests find it.
    m_grid = pomenuj(new MriezkaDotazu(GroupBoxPonuka),
                        odsun ? QStringLiteral("DBGridZvierataNaFarme") : QStringLiteral("DBGridPonuka"));
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the offer for the buttons; the arrow keys walk its rows.
    m_grid->setTabKeyNavigation(false);
    m_grid->setModel(m_ponuka);
    rozlozenie->addWidget(m_grid);
    // Only the non-departure variants show an offer count, so zapisPocetPonuky tests LabelPocet1
    // first.
    if (!odsun)
        LabelPocet1 = pridajPocet(rozlozenie, QStringLiteral("Počet zvierat v ponuke : "), QStringLiteral("LabelPocet1"),
                                  GroupBoxPonuka);
    return GroupBoxPonuka;
}

QWidget *TVyberZvierat::vytvorTlacidla()
{
    auto *panel = new QWidget(this);
    auto *rozlozenie = new QVBoxLayout(panel);
    rozlozenie->setContentsMargins(0, 0, 0, 0);
    // Each button gets the departure text or the text shared by the other two variants; an empty
    // text belongs to a button that variant does not build.
    const auto pridaj = [&](const QString &meno, const char *odsun, const char *ine) {
        auto *nove = tlacidlo(meno, textPreOkno(m_okno, odsun, ine, ine), panel);
        rozlozenie->addWidget(nove);
        return nove;
    };
    ButtonVyberZviera = pridaj(QStringLiteral("ButtonVyberZviera"), "Pridaj zviera >>>", "Pridaj zviera > > >");
    ButtonOdoberZviera = pridaj(QStringLiteral("ButtonOdoberZviera"), "<<< Odober zviera", "< < < Odober zviera");
    // The departure variant adds the whole farm and the others every offered animal; both buttons
    // end in ButtonVyberVsetkyClick.
    if (m_okno == Okno::Odsun)
        ButtonVyberCelaFarma = pridaj(QStringLiteral("ButtonVyberCelaFarma"), "Celá farma >>>", "");
    else
        ButtonVyberVsetky = pridaj(QStringLiteral("ButtonVyberVsetky"), "", "Všetky zvieratá  > > >");
    ButtonOdoberVsetky = pridaj(QStringLiteral("ButtonOdoberVsetky"), "<<< Odober všetky zvieratá ",
                                "< < < Odober všetky ");
    return panel;
}

QWidget *TVyberZvierat::vytvorCiselnuRadu()
{
    GroupBoxCiselnaRada = pomenuj(new QGroupBox(this), QStringLiteral("GroupBoxCiselnaRada"));
    auto *mriezka = new QGridLayout(GroupBoxCiselnaRada);
    EditStat = pomenuj(new QLineEdit(GroupBoxCiselnaRada), QStringLiteral("EditStat"));
    // A state code has two letters, which are upper-cased as they are typed (see pripojUdalosti).
    EditStat->setMaxLength(2);
    MaskEditCisloMin = maskovanePole(QStringLiteral("MaskEditCisloMin"), Maska::CisloZvierata, GroupBoxCiselnaRada);
    MaskEditCisloMax = maskovanePole(QStringLiteral("MaskEditCisloMax"), Maska::CisloZvierata, GroupBoxCiselnaRada);
    ButtonVyberCisRada = tlacidlo(QStringLiteral("ButtonVyberCisRada"), QStringLiteral("Čiselná rada >>>"),
                                  GroupBoxCiselnaRada);
    int riadok = 0;
    // Each row pairs a caption with its field, the caption being the field's buddy.
    for (const auto &[popis, pole] : {std::pair{QStringLiteral("Štát :"), EditStat},
                                      std::pair{QStringLiteral("Od : "), MaskEditCisloMin},
                                      std::pair{QStringLiteral("Do : "), MaskEditCisloMax}}) {
        mriezka->addWidget(popisPola(popis, pole, GroupBoxCiselnaRada), riadok, 0);
        mriezka->addWidget(pole, riadok++, 1);
    }
    // riadok is 3 after the loop, so the range button takes the fourth row across both columns;
    // pridajDoCiselnejRady appends further rows below it.
    mriezka->addWidget(ButtonVyberCisRada, riadok, 0, 1, 2);
    return GroupBoxCiselnaRada;
}

QWidget *TVyberZvierat::vytvorRocnikADatum()
{
    auto *panel = new QWidget(this);
    auto *mriezka = new QGridLayout(panel);
    mriezka->setContentsMargins(0, 0, 0, 0);
    MaskEditRocnik = maskovanePole(QStringLiteral("MaskEditRocnik"), Maska::Rocnik, panel);
    mriezka->addWidget(popisPola(QStringLiteral("Rok narodenia : "), MaskEditRocnik, panel), 0, 0);
    mriezka->addWidget(MaskEditRocnik, 0, 1);
    ButtonVyberRocnik = tlacidlo(QStringLiteral("ButtonVyberRocnik"), QStringLiteral("Ročník narodenia >>>"), panel);
    mriezka->addWidget(ButtonVyberRocnik, 1, 0, 1, 2);

    DateTimePickerPrisunOd = pomenuj(new PoleDatumu(panel), QStringLiteral("DateTimePickerPrisunOd"));
    DateTimePickerPrisunDo = pomenuj(new PoleDatumu(panel), QStringLiteral("DateTimePickerPrisunDo"));
    // Both arrival dates are required, so the fields themselves refuse to be left empty.
    for (PoleDatumu *pole : {DateTimePickerPrisunOd, DateTimePickerPrisunDo})
        pole->nastavPovinny(true);
    mriezka->addWidget(popisPola(QStringLiteral("Od :"), DateTimePickerPrisunOd, panel), 2, 0);
    mriezka->addWidget(DateTimePickerPrisunOd, 2, 1);
    mriezka->addWidget(popisPola(QStringLiteral("Do :"), DateTimePickerPrisunDo, panel), 3, 0);
    mriezka->addWidget(DateTimePickerPrisunDo, 3, 1);
    ButtonDatumPrisunu = tlacidlo(QStringLiteral("ButtonDatumPrisunu"), QStringLiteral("Dátum prísunu >>>"), panel);
    mriezka->addWidget(ButtonDatumPrisunu, 4, 0, 1, 2);
    return panel;
}

QWidget *TVyberZvierat::vytvorHladanie()
{
    // The departure variant's search box has no title.
    GroupBoxHladaj = pomenuj(new QGroupBox(m_okno == Okno::Odsun ? QString() : QStringLiteral("Vyhľadaj zviera"), this),
                                QStringLiteral("GroupBoxHladaj"));
    auto *rozlozenie = new QHBoxLayout(GroupBoxHladaj);
    MaskEditZvieraStat = maskovanePole(QStringLiteral("MaskEditZvieraStat"), Maska::Stat, GroupBoxHladaj);
    MaskEditZvieraCislo = maskovanePole(QStringLiteral("MaskEditZvieraCislo"), Maska::CisloZvierata, GroupBoxHladaj);
    ButtonVyhladaj = tlacidlo(QStringLiteral("ButtonVyhladaj"), QStringLiteral("Vyhľadaj"), GroupBoxHladaj);
    rozlozenie->addWidget(MaskEditZvieraStat);
    rozlozenie->addWidget(MaskEditZvieraCislo, 1);
    rozlozenie->addWidget(ButtonVyhladaj);
    return GroupBoxHladaj;
}

QWidget *TVyberZvierat::vytvorFilter()
{
    GroupBoxFilter = pomenuj(new QGroupBox(textPreOkno(m_okno, "", "Filter zvierat bez majiteľa",
                                                          "Filter zvierat  podľa prísunu"),
                                              this),
                                QStringLiteral("GroupBoxFilter"));
    auto *rozlozenie = new QHBoxLayout(GroupBoxFilter);
    CheckBoxFilter = pomenuj(new QCheckBox(QStringLiteral("Vypnutý filter"), GroupBoxFilter),
                                QStringLiteral("CheckBoxFilter"));
    DateTimePicker1 = pomenuj(new PoleDatumu(GroupBoxFilter), QStringLiteral("DateTimePicker1"));
    // The filter date is required, so FilterPrisunu does not get an empty date from a field the
    // user has left.
    DateTimePicker1->nastavPovinny(true);
    MaskEditFarma = maskovanePole(QStringLiteral("MaskEditFarma"), Maska::Farma, GroupBoxFilter);
    // After an import it holds the sending farm's number, which must show whole.
    sirkaPodlaMasky(MaskEditFarma);
    rozlozenie->addWidget(CheckBoxFilter);
    rozlozenie->addWidget(popisPola(textPreOkno(m_okno, "", "Dátum prísunu : ", "Dát.prísunu : "), DateTimePicker1,
                                    GroupBoxFilter));
    rozlozenie->addWidget(DateTimePicker1);
    rozlozenie->addWidget(popisPola(QStringLiteral("Z farmy :"), MaskEditFarma, GroupBoxFilter));
    rozlozenie->addWidget(MaskEditFarma);
    rozlozenie->addStretch();
    return GroupBoxFilter;
}

QWidget *TVyberZvierat::vytvorZoznam()
{
    const bool odsun = m_okno == Okno::Odsun;
    GroupBoxVyber = pomenuj(new QGroupBox(odsun ? QStringLiteral(" Zoznam zvierat na odsun ")
                                                   : QStringLiteral("Zoznam vybraných zvierat "),
                                             this),
                               QStringLiteral("GroupBoxVyber"));
    auto *rozlozenie = new QVBoxLayout(GroupBoxVyber);
    auto *zoznam = pomenuj(new QListWidget(GroupBoxVyber),
                              odsun ? QStringLiteral("ListBoxVyber") : QStringLiteral("ListBoxVybraneZvierata"));
    // Every item has the same height: a whole farm lays out at once.
    zoznam->setUniformItemSizes(true);
    rozlozenie->addWidget(zoznam);
    (odsun ? ListBoxVyber : ListBoxVybraneZvierata) = zoznam;
    if (odsun)
        LabelPocetZvierat = pridajPocet(rozlozenie, QStringLiteral("Počet odsúvaných zvierat:"),
                                        QStringLiteral("LabelPocetZvierat"), GroupBoxVyber);
    else
        LabelPocet2 = pridajPocet(rozlozenie, QStringLiteral("Počet vybraných zvierat : "), QStringLiteral("LabelPocet2"),
                                  GroupBoxVyber);
    return GroupBoxVyber;
}

void TVyberZvierat::pripojUdalosti()
{
    connect(ButtonVyberZviera, &QPushButton::clicked, this, &TVyberZvierat::ButtonVyberZvieraClick);
    // A double click in the grid adds its current row, and a double click in the list removes the
    // selected item.
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &TVyberZvierat::ButtonVyberZvieraClick);
    connect(ButtonOdoberZviera, &QPushButton::clicked, this, &TVyberZvierat::ButtonOdoberZvieraClick);
    connect(zoznam(), &QListWidget::itemDoubleClicked, this, &TVyberZvierat::ButtonOdoberZvieraClick);
    // Each variant builds only one of the two add-all buttons.
    connect(ButtonVyberCelaFarma ? ButtonVyberCelaFarma : ButtonVyberVsetky, &QPushButton::clicked, this,
            &TVyberZvierat::ButtonVyberVsetkyClick);
    connect(ButtonOdoberVsetky, &QPushButton::clicked, this, &TVyberZvierat::ButtonOdoberVsetkyClick);
    connect(ButtonVyberCisRada, &QPushButton::clicked, this, &TVyberZvierat::ButtonVyberCisRadaClick);
    connect(ButtonVyhladaj, &QPushButton::clicked, this, &TVyberZvierat::ButtonVyhladajClick);
    // textEdited fires only for the user's edits, so the setText here does not re-enter; the caret
    // is put back because setText moves it to the end.
    connect(EditStat, &QLineEdit::textEdited, EditStat, [this](const QString &text) {
        const int kurzor = EditStat->cursorPosition();
        EditStat->setText(text.toUpper());
        EditStat->setCursorPosition(kurzor);
    });
    // This widget filters these three fields so that eventFilter can run their leave checks.
    for (QLineEdit *pole : {EditStat, MaskEditCisloMin, MaskEditCisloMax})
        pole->installEventFilter(this);

    if (m_okno == Okno::Odsun) {
        connect(ButtonVyberRocnik, &QPushButton::clicked, this, &TVyberZvierat::ButtonVyberRocnikClick);
        connect(ButtonDatumPrisunu, &QPushButton::clicked, this, &TVyberZvierat::ButtonDatumPrisunuClick);
        // Whenever either arrival date changes and From is a valid date in range, To may not be
        // earlier than From; nastavMinimum also raises To's maximum if From lies beyond it.
        for (PoleDatumu *pole : {DateTimePickerPrisunOd, DateTimePickerPrisunDo})
            connect(pole, &PoleDatumu::datumZmeneny, this, [this] {
                if (DateTimePickerPrisunOd->datum().isValid())
                    DateTimePickerPrisunDo->nastavMinimum(DateTimePickerPrisunOd->datum());
            });
    } else {
        connect(CheckBoxFilter, &QCheckBox::toggled, this, &TVyberZvierat::FilterPrisunu);
    }

    auto *poziciaMaskEdit = new PoziciaMaskEdit(this);
    // MaskEditRocnik exists only in the departure variant and MaskEditFarma only outside it, so
    // null fields are skipped.
    for (QLineEdit *pole : {MaskEditCisloMin, MaskEditCisloMax, MaskEditRocnik, MaskEditZvieraStat,
                            MaskEditZvieraCislo, MaskEditFarma})
        if (pole)
            pole->installEventFilter(poziciaMaskEdit);
    m_posunNaEnter = new PosunNaEnter(this);
    // sleduj covers only the controls that exist now, so it runs last; controls added later go
    // through pridajDoCiselnejRady.
    m_posunNaEnter->sleduj(this);
}

bool TVyberZvierat::eventFilter(QObject *objekt, QEvent *udalost)
{
    // Leaving the state field or either number field runs its check; the event is never consumed.
    if (JeOdchodZPola(udalost)) {
        if (objekt == EditStat)
            EditStatExit();
        else if (objekt == MaskEditCisloMin || objekt == MaskEditCisloMax)
            MaskEditCisloExit(static_cast<QLineEdit *>(objekt));
    }
    return QWidget::eventFilter(objekt, udalost);
}

void TVyberZvierat::showEvent(QShowEvent *udalost)
{
    QWidget::showEvent(udalost);
    // Spontaneous show events come from the window system, such as restoring a minimised window,
    // so only a show made by the program reloads the state codes.
    if (!udalost->spontaneous())
        otvorStaty();
}

// ---------------------------------------------------------------------------
// The offer and the chosen list
// ---------------------------------------------------------------------------

void TVyberZvierat::otvorPonuku(const SqlPrikaz &prikaz)
{
    // On a database error otvor has already emptied the model, so the count shows 0 before the
    // error goes on to the caller.
    try {
        m_ponuka->otvor(m_dm, prikaz);
    } catch (const SqlChyba &) {
        zapisPocetPonuky();
        throw;
    }
    // The first row becomes current, so the add button works without a click into the grid.
    if (m_ponuka->pocet() > 0)
        m_grid->setCurrentIndex(m_ponuka->index(0, 0));
    zapisPocetPonuky();
}

void TVyberZvierat::zapisPocetPonuky()
{
    if (LabelPocet1)
        LabelPocet1->setText(QString::number(m_ponuka->pocet()));
}

QListWidget *TVyberZvierat::zoznam() const
{
    return ListBoxVyber ? ListBoxVyber : ListBoxVybraneZvierata;
}

QLabel *TVyberZvierat::pocet() const
{
    return LabelPocetZvierat ? LabelPocetZvierat : LabelPocet2;
}

void TVyberZvierat::zapisPocet()
{
    pocet()->setText(QString::number(m_vybrane.pocet()));
}

void TVyberZvierat::zobrazPridane(const QStringList &pridane)
{
    // One insertion for the whole lot, however many there are.
    if (!pridane.isEmpty())
        zoznam()->addItems(pridane);
    // The count is rewritten even when nothing was added.
    zapisPocet();
}

void TVyberZvierat::vyprazdniZoznam()
{
    m_vybrane.vyprazdni();
    zoznam()->clear();
    zapisPocet();
}

void TVyberZvierat::pridajRiadkyPonuky(const std::function<bool(int riadok)> &vyhovuje)
{
    QList<RiadokPonuky> vyhovujuce;
    // Matching rows are gathered first and handed over in one call, so the list widget gets one
    // insertion.
    for (int riadok = 0; riadok < m_ponuka->pocet(); ++riadok)
        if (vyhovuje(riadok))
            vyhovujuce.append(riadokPonuky(riadok));
    zobrazPridane(OperacieVyberu::PridajVsetky(m_vybrane, vyhovujuce));
}

RiadokPonuky TVyberZvierat::riadokPonuky(int riadok) const
{
    // Field names are looked up case-insensitively, so "ZVStat" finds the ZvStat column.
    return {m_ponuka->hodnota(riadok, QStringLiteral("ZVStat")).toString(),
            m_ponuka->hodnota(riadok, QStringLiteral("JCCEHZ")).toString(),
            m_ponuka->hodnota(riadok, QStringLiteral("DatNar")), m_ponuka->hodnota(riadok, QStringLiteral("DatUdal"))};
}

QList<RiadokPonuky> TVyberZvierat::riadkyPonuky() const
{
    QList<RiadokPonuky> riadky;
    riadky.reserve(m_ponuka->pocet());
    for (int riadok = 0; riadok < m_ponuka->pocet(); ++riadok)
        riadky.append(riadokPonuky(riadok));
    return riadky;
}

void TVyberZvierat::zaostri(PoleVyberu pole)
{
    switch (pole) {
    // Ziadne leaves the focus where it is.
    case PoleVyberu::Ziadne: return;
    case PoleVyberu::CisloMin: MaskEditCisloMin->setFocus(); return;
    case PoleVyberu::CisloMax: MaskEditCisloMax->setFocus(); return;
    case PoleVyberu::Rocnik: MaskEditRocnik->setFocus(); return;
    }
}

// ---------------------------------------------------------------------------
// The controls
// ---------------------------------------------------------------------------

void TVyberZvierat::ButtonVyberZvieraClick()
{
    const QModelIndex aktualny = m_grid->currentIndex();
    // With no current row, OperacieVyberu gets a null row and decides what to report.
    if (!aktualny.isValid()) {
        zobrazPridane(OperacieVyberu::PridajZviera(m_vybrane, nullptr, this));
        return;
    }
    const RiadokPonuky riadok = riadokPonuky(aktualny.row());
    zobrazPridane(OperacieVyberu::PridajZviera(m_vybrane, &riadok, this));
}

void TVyberZvierat::ButtonOdoberZvieraClick()
{
    const QModelIndexList oznacene = zoznam()->selectionModel()->selectedIndexes();
    // -1 when nothing is selected; the list item is taken only when OdoberZviera reports a removal
    // at that same index in m_vybrane.
    const int index = oznacene.isEmpty() ? -1 : oznacene.first().row();
    if (OperacieVyberu::OdoberZviera(m_vybrane, index))
        delete zoznam()->takeItem(index);
    zapisPocet();
}

void TVyberZvierat::ButtonVyberVsetkyClick()
{
    zobrazPridane(OperacieVyberu::PridajVsetky(m_vybrane, riadkyPonuky()));
}

void TVyberZvierat::ButtonOdoberVsetkyClick()
{
    vyprazdniZoznam();
}

void TVyberZvierat::ButtonVyberCisRadaClick()
{
    const OperacieVyberu::CiselnaRada rada{EditStat->text(), MaskEditCisloMin->text(), MaskEditCisloMax->text()};
    VysledokVyberu vysledok;
    // In the departure window with automatic arrival, each number of the range is looked up in the
    // database for m_farmaId instead of among the offered rows.
    if (m_okno == Okno::Odsun && m_automatickyPrisun) {
        const auto najdi = [this](const QString &stat, const QString &cislo) {
            return m_dm.NajdiZviera2(stat, cislo, m_farmaId);
        };
        // Numbers looked up before a database error stay chosen.
        const int predtym = m_vybrane.pocet();
        try {
            vysledok = OperacieVyberu::PridajCiselnuRaduAutomaticky(m_vybrane, m_autoPrisun, rada, najdi, this);
        } catch (const SqlChyba &chyba) {
            // Whatever was added before the error still appears: with 10 chosen before the call
            // and 13 after it, the last three are shown.
            vysledok.pridane = m_vybrane.polozky().mid(predtym);
            MessageService::chybaDatabazy(chyba, this);
        }
    } else {
        vysledok = OperacieVyberu::PridajCiselnuRadu(m_vybrane, riadkyPonuky(), rada, this);
    }
    zobrazPridane(vysledok.pridane);
    // The focus goes to the field whose value was refused, if there is one.
    zaostri(vysledok.chybnePole);
}

void TVyberZvierat::ButtonVyberRocnikClick()
{
    const VysledokVyberu vysledok =
        OperacieVyberu::PridajRocnik(m_vybrane, riadkyPonuky(), MaskEditRocnik->text(), QDate::currentDate(), this);
    // The year field shows the year as OperacieVyberu returned it.
    MaskEditRocnik->setText(vysledok.rocnik);
    zobrazPridane(vysledok.pridane);
    zaostri(vysledok.chybnePole);
}

void TVyberZvierat::ButtonDatumPrisunuClick()
{
    // Either date is null when its text is not a valid date within its range.
    zobrazPridane(OperacieVyberu::PridajPodlaPrisunu(m_vybrane, riadkyPonuky(), DateTimePickerPrisunOd->datum(),
                                                     DateTimePickerPrisunDo->datum()));
}

void TVyberZvierat::ButtonVyhladajClick()
{
    const OperacieVyberu::Hladanie hladanie =
        OperacieVyberu::Vyhladaj(riadkyPonuky(), MaskEditZvieraStat->text(), MaskEditZvieraCislo->text(), this);
    // Both search fields show the texts as the search returned them, even when nothing is found.
    MaskEditZvieraStat->setText(hladanie.stat);
    MaskEditZvieraCislo->setText(hladanie.cislo);
    if (hladanie.riadok < 0)
        return;
    const QModelIndex najdeny = m_ponuka->index(hladanie.riadok, 0);
    // A found row becomes current and is scrolled into view.
    m_grid->setCurrentIndex(najdeny);
    m_grid->scrollTo(najdeny);
}

void TVyberZvierat::EditStatExit()
{
    const OperacieVyberu::KontrolaStatu kontrola = OperacieVyberu::SkontrolujStat(m_staty, EditStat->text(), this);
    EditStat->setText(kontrola.stat);
    // A refused state keeps the focus in the field, with the text as SkontrolujStat returned it.
    if (!kontrola.prijaty)
        EditStat->setFocus();
}

void TVyberZvierat::MaskEditCisloExit(QLineEdit *pole)
{
    QString cislo = pole->text();
    DoplnCislo(cislo);
    // DoplnCislo completes the number in place; the text is written back only when it changed.
    if (cislo != pole->text())
        pole->setText(cislo);
}

void TVyberZvierat::otvorStaty()
{
    try {
        // m_staty is replaced only after every row is read, so on an error the previous list stays
        // and a message is shown.
        QSqlQuery staty = m_dm.dotaz(QStringLiteral("select * from TabStat "));
        QStringList kody;
        while (staty.next())
            kody.append(staty.value(QStringLiteral("KodSt")).toString());
        m_staty = kody;
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, this);
    }
}

// ---------------------------------------------------------------------------
// The offer filter by arrival
// ---------------------------------------------------------------------------

bool TVyberZvierat::filterPrisunuZapnuty() const
{
    // CheckBoxFilter and DateTimePicker1 exist only outside the departure variant, hence the null
    // checks.
    return CheckBoxFilter && CheckBoxFilter->isChecked();
}

QDate TVyberZvierat::datumFiltra() const
{
    return DateTimePicker1 ? DateTimePicker1->datum() : QDate();
}

void TVyberZvierat::FilterPrisunu()
{
    const bool zapnuty = filterPrisunuZapnuty();
    CheckBoxFilter->setText(zapnuty ? QStringLiteral("Zapnutý filter") : QStringLiteral("Vypnutý filter"));
    if (zapnuty) {
        try {
            // PohybyPom is emptied, then filled with the movements of the given event id, filter
            // date, typed farm number and m_farmaId; if the insert fails the table stays empty and
            // no signal is sent.
            m_dm.vykonaj(QStringLiteral("TRUNCATE TABLE PohybyPom"));
            SqlPrikaz prisuny(QStringLiteral(
                "INSERT INTO pohybypom SELECT * FROM pohyby p WHERE (p.Udal_ID=18) AND (p.DatUdal= :pDatum) AND "
                "(p.POCisFarmy=:pFarma) AND (p.Farma_ID = :pFarmaId)"));
            prisuny.nastav(QStringLiteral("pDatum"), datumFiltra());
            prisuny.nastav(QStringLiteral("pFarma"), MaskEditFarma->text());
            prisuny.nastav(QStringLiteral("pFarmaId"), m_farmaId);
            m_dm.vykonaj(prisuny);
        } catch (const SqlChyba &chyba) {
            MessageService::chybaDatabazy(chyba, this);
            return;
        }
    }
    // Switching off emits too, with today's date in place of the filter date.
    emit filterPrisunuZmeneny(zapnuty, zapnuty ? datumFiltra() : QDate::currentDate());
}

// ---------------------------------------------------------------------------
// The departure window's additions
// ---------------------------------------------------------------------------

void TVyberZvierat::vychodzieDatumyPrisunu(const QDate &dnes)
{
    // With today 10.3.2026: To allows up to 11.3. and shows 10.3., and From allows up to 10.3. and
    // shows the date 365 days back, which also becomes To's minimum. nastavDatum emits no
    // datumZmeneny, so the link at connect time is set here by hand.
    DateTimePickerPrisunDo->nastavMaximum(dnes.addDays(1));
    DateTimePickerPrisunDo->nastavDatum(dnes);
    DateTimePickerPrisunOd->nastavMaximum(dnes);
    DateTimePickerPrisunOd->nastavDatum(dnes.addDays(-365));
    DateTimePickerPrisunDo->nastavMinimum(dnes.addDays(-365));
}

void TVyberZvierat::pridajDoCiselnejRady(QWidget *pole)
{
    // The box's layout is the QGridLayout made in vytvorCiselnuRadu, so the cast holds; the
    // control takes a new row across both columns, under the range button.
    auto *mriezka = static_cast<QGridLayout *>(GroupBoxCiselnaRada->layout());
    mriezka->addWidget(pole, mriezka->rowCount(), 0, 1, 2);
    // The control arrives after sleduj ran, so it is given the Enter filter here.
    if (pole->focusPolicy() & Qt::TabFocus)
        pole->installEventFilter(m_posunNaEnter);
}
