/*
 * A dialog over the national farm list, read by a RiadkyDotazu query into a grid. VyberFarmu and
 * Prezeraj both open it modally through zobrazModalne. Each non-spontaneous show runs
 * FormActivate, which clears the search fields and the last choice and loads the whole list in the
 * first order. The search and ordering controls build their SQL through HladanieFarmy in
 * m_hladanie. "Výber" or a double click stores the current row's number and name and accepts the
 * dialog, and VyberFarmu turns those into its result.
 */
#include "browse/TFormSFarmy.h"

#include "core/MessageService.h"
#include "core/TDataModuleHlavny.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/PosunNaEnter.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/SkupinaPrepinacov.h"
#include "widgets/TlacidloKoniec.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <QWindow>

TFormSFarmy::TFormSFarmy(TDataModuleHlavny &dm, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_ADOQuerySFarmy(new RiadkyDotazu(this))
{
    setObjectName(QStringLiteral("FormSFarmy"));
    setWindowTitle(QStringLiteral("Farmy Slovenska"));
    resize(860, 600);
    auto *rozlozenie = new QVBoxLayout(this);

    DBGridSFarmy = new MriezkaDotazu(this);
    DBGridSFarmy->setObjectName(QStringLiteral("DBGridSFarmy"));
    DBGridSFarmy->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ADOQuerySFarmy->nastavStlpce({{QStringLiteral("CisFarmy"), QStringLiteral("číslo farmy")},
                                    {QStringLiteral("Nazov"), QStringLiteral("názov farmy")},
                                    {QStringLiteral("NazovP"), QStringLiteral("názov podniku")},
                                    {QStringLiteral("obec"), {}},
                                    {QStringLiteral("ulica"), {}},
                                    {QStringLiteral("pcislo"), QStringLiteral("popisné číslo")},
                                    {QStringLiteral("PSC"), QStringLiteral("PSČ")}});
    DBGridSFarmy->setModel(m_ADOQuerySFarmy);
    DBGridSFarmy->horizontalHeader()->setStretchLastSection(true);
    rozlozenie->addWidget(DBGridSFarmy, 1);

    auto *spodok = new QHBoxLayout;
    auto *hladanie = new QGroupBox(QStringLiteral("Vyhľadanie farmy"), this);
    auto *polia = new QGridLayout(hladanie);
    EditCislo = new QLineEdit(hladanie);
    EditCislo->setObjectName(QStringLiteral("EditCislo"));
    // A farm number is at most 6 characters.
    EditCislo->setMaxLength(6);
    EditNazov = new QLineEdit(hladanie);
    EditNazov->setObjectName(QStringLiteral("EditNazov"));
    RadioGroupNazov = new SkupinaPrepinacov(QStringLiteral("hľadaj názov"),
                                            {QStringLiteral("farmy"), QStringLiteral("podniku")}, hladanie);
    RadioGroupNazov->setObjectName(QStringLiteral("RadioGroupNazov"));
    BitBtnVyhladaj = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                     QStringLiteral("&Vyhľadaj"), hladanie);
    BitBtnVyhladaj->setObjectName(QStringLiteral("BitBtnVyhladaj"));
    polia->addWidget(new QLabel(QStringLiteral("Číslo :"), hladanie), 0, 0);
    polia->addWidget(EditCislo, 0, 1);
    polia->addWidget(new QLabel(QStringLiteral("Názov :"), hladanie), 1, 0);
    polia->addWidget(EditNazov, 1, 1);
    polia->addWidget(RadioGroupNazov, 0, 2, 2, 1);
    polia->addWidget(BitBtnVyhladaj, 0, 3, 2, 1);
    spodok->addWidget(hladanie, 1);

    RadioGroupTriedenie = new SkupinaPrepinacov(
        QStringLiteral("Usporiadať podľa"),
        {QStringLiteral("čísla farmy"), QStringLiteral("názvu farmy"), QStringLiteral("názvu podniku"),
         QStringLiteral("názvu obce")},
        this);
    RadioGroupTriedenie->setObjectName(QStringLiteral("RadioGroupTriedenie"));
    spodok->addWidget(RadioGroupTriedenie);

    auto *tlacidla = new QVBoxLayout;
    BitBtnVyber = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("Výber"), this);
    BitBtnVyber->setObjectName(QStringLiteral("BitBtnVyber"));
    BitBtnZavriet = TlacidloKoniec(this, QStringLiteral("BitBtnZavriet"));
    tlacidla->addStretch();
    tlacidla->addWidget(BitBtnVyber);
    tlacidla->addWidget(BitBtnZavriet);
    spodok->addLayout(tlacidla);
    rozlozenie->addLayout(spodok);

    // Enter walks through the search fields and presses a focused button instead of closing the window.
    for (QPushButton *tlacidlo : {BitBtnVyhladaj, BitBtnVyber})
        tlacidlo->setAutoDefault(false);
    auto *posunNaEnter = new PosunNaEnter(this);
    posunNaEnter->sleduj(this);

    // setText moves the cursor to the end, so it is put back. setText does not emit textEdited, so
    // the upper-casing does not repeat.
    connect(EditCislo, &QLineEdit::textEdited, EditCislo, [this](const QString &text) {
        const int kurzor = EditCislo->cursorPosition();
        EditCislo->setText(text.toUpper());
        EditCislo->setCursorPosition(kurzor);
    });
    connect(BitBtnVyhladaj, &QPushButton::clicked, this, &TFormSFarmy::BitBtnVyhladajClick);
    connect(RadioGroupTriedenie, &SkupinaPrepinacov::kliknutie, this, &TFormSFarmy::RadioGroupTriedenieClick);
    connect(BitBtnVyber, &QPushButton::clicked, this, &TFormSFarmy::BitBtnVyberClick);
    // A double click on a row does the same as the "Výber" button.
    connect(DBGridSFarmy, &QTableView::doubleClicked, this, &TFormSFarmy::BitBtnVyberClick);
}

std::optional<VybranaFarma> TFormSFarmy::VyberFarmu(QWidget *rodic)
{
    zobrazModalne(rodic, true);
    // An empty number means no choice, including a farm whose CisFarmy is itself empty.
    // FormActivate clears it on every show, so an earlier choice is not returned again.
    if (VybranaCisFarmy.isEmpty())
        return std::nullopt;
    return VybranaFarma{VybranaCisFarmy, VybranyNazovFarmy};
}

void TFormSFarmy::Prezeraj(QWidget *rodic)
{
    zobrazModalne(rodic, false);
}

void TFormSFarmy::zobrazModalne(QWidget *rodic, bool sVyberom)
{
    BitBtnVyber->setVisible(sVyberom);
    // The window stays above the one that opened it, which does not own it.
    if (rodic) {
        // windowHandle is null until a native window exists, so winId creates one for this dialog
        // and for the opener's window before they are linked.
        winId();
        rodic->window()->winId();
        windowHandle()->setTransientParent(rodic->window()->windowHandle());
    }
    exec();
}

void TFormSFarmy::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    // FormActivate runs only when the program shows the dialog, not on a restore from the window
    // system.
    if (!udalost->spontaneous())
        FormActivate();
}

void TFormSFarmy::FormActivate()
{
    // The search starts empty, so the first ordering and the whole list are used again.
    m_hladanie = HladanieFarmy{};
    EditCislo->clear();
    EditNazov->clear();
    VybranaCisFarmy.clear();
    VybranyNazovFarmy.clear();
    RadioGroupNazov->setItemIndex(0);
    RadioGroupTriedenie->setItemIndex(0);
    try {
        otvor(HladanieFarmy::prikazCelehoZoznamu(m_hladanie.triedenie));
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}

void TFormSFarmy::otvor(const SqlPrikaz &prikaz)
{
    m_ADOQuerySFarmy->otvor(m_dm, prikaz);
    // An empty result leaves the grid's selection as it was, because prejdiNa ignores row 0 of no
    // rows.
    prejdiNa(0);
}

void TFormSFarmy::prejdiNa(int riadok)
{
    if (riadok < 0 || riadok >= m_ADOQuerySFarmy->pocet())
        return;
    const QModelIndex index = m_ADOQuerySFarmy->index(riadok, 0);
    DBGridSFarmy->setCurrentIndex(index);
    // scrollTo keeps a found row in view, even deep in the list.
    DBGridSFarmy->scrollTo(index);
}

QString TFormSFarmy::hodnotaAktualnehoRiadku(const QString &stlpec) const
{
    // Without a current row the row is -1, which gives an empty text.
    return m_ADOQuerySFarmy->hodnota(DBGridSFarmy->currentIndex().row(), stlpec).toString();
}

void TFormSFarmy::BitBtnVyhladajClick()
{
    m_hladanie.cislo = EditCislo->text();
    m_hladanie.nazov = EditNazov->text();
    // Item 1 of the group, "podniku", searches by company name instead of farm name.
    m_hladanie.nazovPodniku = RadioGroupNazov->ItemIndex() == 1;
    try {
        otvor(m_hladanie.prikaz());
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
        return;
    }
    if (m_hladanie.hladaCislo()) {
        // For a number search the whole result is opened, and the grid moves to the first row
        // whose CisFarmy passes m_hladanie.zacinaCislom.
        const int riadok = m_ADOQuerySFarmy->prvyRiadok(
            QStringLiteral("CisFarmy"), [this](const QVariant &cislo) { return m_hladanie.zacinaCislom(cislo.toString()); });
        if (riadok < 0)
            MessageService::zobraz({{}, QStringLiteral("Daná farma nie je v databáze!"), QMessageBox::NoIcon,
                                    QMessageBox::Ok, QMessageBox::Ok},
                                   this);
        else
            prejdiNa(riadok);
    }
    DBGridSFarmy->setFocus();
}

void TFormSFarmy::RadioGroupTriedenieClick(int polozka)
{
    // An index outside StlpceTriedeniaFariem falls back to the first order.
    m_hladanie.triedenie = StlpceTriedeniaFariem.value(polozka, StlpceTriedeniaFariem.first());
    try {
        // The search is rerun from m_hladanie, so it uses the fields as they were at the last
        // "Vyhľadaj", not any text typed since.
        otvor(m_hladanie.prikaz());
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}

void TFormSFarmy::BitBtnVyberClick()
{
    // With no current row both values are empty, so VyberFarmu returns nothing even though the
    // dialog is accepted.
    VybranaCisFarmy = hodnotaAktualnehoRiadku(QStringLiteral("CisFarmy"));
    VybranyNazovFarmy = hodnotaAktualnehoRiadku(QStringLiteral("Nazov"));
    accept();
}
