/*
 * A dialog over the own farms in the FarlLic table, in two modes chosen by ZobrazZoznamFariem:
 * editing, with a grid of all farms and a record navigator, or choosing the current farm from a
 * combo box. Every query goes through otvor, which remembers the command in m_prikaz and calls
 * prejdiNa. prejdiNa sets m_riadok, the displayed row (-1 for none), and copies that row into the
 * detail edits. Edits are compared with the row to keep the navigator's save state current. Saves
 * run inside a Transakcia and then read the rows again with m_prikaz. The current-farm choice is
 * written to the database before AktualnaFarma is updated.
 */
#include "browse/TFormNaseFarmy.h"

#include "browse/DetailyFarmy.h"
#include "browse/VstupyFarmy.h"
#include "core/AktualnaFarma.h"
#include "core/MessageService.h"
#include "core/TDataModuleHlavny.h"
#include "core/Zaznamy.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/PoleDatumu.h"
#include "widgets/PosunNaEnter.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/TlacidloKoniec.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Where the details group starts each section: the farm, the holder as a legal person,
// as a natural person, the holder's address and contacts.
const QHash<QString, QString> &nadpisySekcii()
{
    // Keyed by column name: vytvorDetaily puts a bold heading above the edit of each listed
    // column.
    static const QHash<QString, QString> nadpisy{
        {QStringLiteral("Nazov"), QStringLiteral("Farma")},
        {QStringLiteral("DFirma"), QStringLiteral("Držiteľ - právnická osoba")},
        {QStringLiteral("DTitulPred"), QStringLiteral("Držiteľ - fyzická osoba")},
        {QStringLiteral("DUlica"), QStringLiteral("Adresa držiteľa")},
    };
    return nadpisy;
}

} // namespace

// m_prikaz starts as the whole table and is replaced by every otvor.
TFormNaseFarmy::TFormNaseFarmy(TDataModuleHlavny &dm, AktualnaFarma &aktualnaFarma, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_aktualnaFarma(aktualnaFarma), m_ADOQueryFarLic2(new RiadkyDotazu(this)),
      m_prikaz(QStringLiteral("select * from FarlLic"))
{
    setObjectName(QStringLiteral("FormNaseFarmy"));
    resize(760, 680);
    auto *rozlozenie = new QVBoxLayout(this);

    GroupBoxZoznamFarmy = new QGroupBox(QStringLiteral("Zoznam našich fariem"), this);
    GroupBoxZoznamFarmy->setObjectName(QStringLiteral("GroupBoxZoznamFarmy"));
    auto *zoznam = new QVBoxLayout(GroupBoxZoznamFarmy);
    DBGridNFarmy = new MriezkaDotazu(GroupBoxZoznamFarmy);
    DBGridNFarmy->setObjectName(QStringLiteral("DBGridNFarmy"));
    DBGridNFarmy->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridNFarmy->horizontalHeader()->setStretchLastSection(true);
    m_ADOQueryFarLic2->nastavStlpce({{QStringLiteral("CisFarmy"), QStringLiteral("Číslo farmy")},
                                     {QStringLiteral("Nazov"), QStringLiteral("Názov farmy")}});
    DBGridNFarmy->setModel(m_ADOQueryFarLic2);
    zoznam->addWidget(DBGridNFarmy);
    rozlozenie->addWidget(GroupBoxZoznamFarmy, 1);

    GroupBoxVyberFarmy = new QGroupBox(QStringLiteral("Výber aktuálnej farmy"), this);
    GroupBoxVyberFarmy->setObjectName(QStringLiteral("GroupBoxVyberFarmy"));
    auto *vyber = new QVBoxLayout(GroupBoxVyberFarmy);
    ComboBoxNFarmy = new QComboBox(GroupBoxVyberFarmy);
    ComboBoxNFarmy->setObjectName(QStringLiteral("ComboBoxNFarmy"));
    vyber->addWidget(ComboBoxNFarmy);
    rozlozenie->addWidget(GroupBoxVyberFarmy);

    // vytvorDetaily creates BitBtnUloz, so it must run before the connect below that uses it.
    rozlozenie->addWidget(vytvorDetaily());
    // Without the grid the spare room stays below the details.
    rozlozenie->addStretch();

    auto *spodok = new QHBoxLayout;
    DBNavigatorNFarmy = new NavigatorDat({NavigatorDat::Prvy, NavigatorDat::Predosly, NavigatorDat::Dalsi,
                                          NavigatorDat::Posledny, NavigatorDat::Uloz},
                                         this);
    DBNavigatorNFarmy->setObjectName(QStringLiteral("DBNavigatorNFarmy"));
    BitBtnOK = new QPushButton(QStringLiteral("Ulož výber farmy"), this);
    BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
    BitBtnOK->setDefault(true);
    BitBtnKoniec = TlacidloKoniec(this, QStringLiteral("BitBtnKoniec"));
    spodok->addWidget(DBNavigatorNFarmy);
    spodok->addStretch();
    spodok->addWidget(BitBtnOK);
    spodok->addWidget(BitBtnKoniec);
    rozlozenie->addLayout(spodok);

    // prejdiNa sets m_riadok before it moves the grid's current index, so the signal this causes
    // sees the same row and does not call prejdiNa again.
    connect(DBGridNFarmy->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &index) {
                if (index.isValid() && index.row() != m_riadok)
                    prejdiNa(index.row());
            });
    // activated fires only on a user's choice, so the setCurrentIndex in ZobrazZoznamFariem does
    // not reload the details.
    connect(ComboBoxNFarmy, &QComboBox::activated, this, &TFormNaseFarmy::ComboBoxNaseFarmyChange);
    connect(DBNavigatorNFarmy, &NavigatorDat::stlacene, this, &TFormNaseFarmy::DBNavigatorNFarmyClick);
    connect(BitBtnOK, &QPushButton::clicked, this, &TFormNaseFarmy::BitBtnOKClick);
    connect(BitBtnUloz, &QPushButton::clicked, this, &TFormNaseFarmy::BitBtnUlozClick);
    // Before any query m_riadok is -1, so the navigator starts with no row.
    aktualizujNavigator();
}

TFormNaseFarmy::~TFormNaseFarmy() = default;

QWidget *TFormNaseFarmy::vytvorDetaily()
{
    GroupBoxDetaily = new QGroupBox(QStringLiteral("Detaily farmy"), this);
    GroupBoxDetaily->setObjectName(QStringLiteral("GroupBoxDetaily"));
    auto *mriezka = new QGridLayout(GroupBoxDetaily);
    auto *posunNaEnter = new PosunNaEnter(this);

    mriezka->addWidget(new QLabel(QStringLiteral("Číslo farmy:"), GroupBoxDetaily), 0, 0);
    // Row 0 holds the farm number, so the field rows below start at 1.
    DBTextCisFarmy = new QLabel(GroupBoxDetaily);
    DBTextCisFarmy->setObjectName(QStringLiteral("DBTextCisFarmy"));
    mriezka->addWidget(DBTextCisFarmy, 0, 1);

    // Two columns: the farm and the legal person on the left, the natural person,
    // the holder's address and contacts on the right.
    int riadok = 1;
    int stlpec = 0;
    for (const PoleDetailuFarmy &pole : PoliaDetailovFarmy()) {
        // The natural-person fields start the right column, back at row 0. For example, heading
        // "Farma" takes left row 1 and its first edit row 2, while "Držiteľ - fyzická osoba" takes
        // right row 0 and its edit row 1.
        if (pole.stlpec == QLatin1String("DTitulPred")) {
            riadok = 0;
            stlpec = 2;
        }
        const QString nadpis = nadpisySekcii().value(pole.stlpec);
        if (!nadpis.isEmpty())
            mriezka->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(nadpis), GroupBoxDetaily), riadok++, stlpec, 1, 2);
        auto *edit = new QLineEdit(GroupBoxDetaily);
        edit->setObjectName(QStringLiteral("DBEdit") + pole.stlpec);
        edit->setMaxLength(pole.dlzka);
        edit->installEventFilter(posunNaEnter);
        // textEdited comes only from typing, so each keystroke re-checks jeZmeneny and the
        // navigator's save state follows it.
        connect(edit, &QLineEdit::textEdited, this, &TFormNaseFarmy::aktualizujNavigator);
        m_polia.insert(pole.stlpec, edit);
        mriezka->addWidget(new QLabel(pole.popis, GroupBoxDetaily), riadok, stlpec);
        mriezka->addWidget(edit, riadok++, stlpec + 1);
        // EditDatNar is created only after this column, and later methods use it without a check,
        // so the field list must contain this column.
        if (pole.stlpec == QLatin1String("DTiltulZa")) {
            mriezka->addWidget(new QLabel(QStringLiteral("Dátum narodenia (DD.MM.RRRR) : "), GroupBoxDetaily),
                               riadok, stlpec);
            EditDatNar = VstupyFarmy::PoleDatumuNarodenia(GroupBoxDetaily);
            EditDatNar->installEventFilter(posunNaEnter);
            connect(EditDatNar, &PoleDatumu::opustene, this, &TFormNaseFarmy::EditDatNarExit);
            mriezka->addWidget(EditDatNar, riadok++, stlpec + 1);
        }
    }
    auto *poznamka = new QLabel(
        QStringLiteral("(vyplňte buď právnickú alebo fyzickú osobu, podľa toho kto je držiteľom farmy)"), GroupBoxDetaily);
    poznamka->setWordWrap(true);
    // rowCount is the height of the taller column, so the note and the save button sit below both
    // columns.
    const int spodnyRiadok = mriezka->rowCount();
    mriezka->addWidget(poznamka, spodnyRiadok, 0, 1, 3);
    BitBtnUloz = new QPushButton(QStringLiteral("Ulož zmeny detailov farmy"), GroupBoxDetaily);
    BitBtnUloz->setObjectName(QStringLiteral("BitBtnUloz"));
    BitBtnUloz->setAutoDefault(false);
    // A click leaves the focus in the date of birth, so a refused date is refused once, by the save.
    BitBtnUloz->setFocusPolicy(Qt::TabFocus);
    mriezka->addWidget(BitBtnUloz, spodnyRiadok, 3);
    return GroupBoxDetaily;
}

bool TFormNaseFarmy::ZobrazZoznamFariem(int rezim)
{
    // Editing mode shows the grid and navigator. Choosing mode shows the combo box and BitBtnOK
    // instead.
    const bool vyber = rezim == RezimVyberu;
    GroupBoxZoznamFarmy->setVisible(!vyber);
    GroupBoxVyberFarmy->setVisible(vyber);
    BitBtnOK->setVisible(vyber);
    DBNavigatorNFarmy->setVisible(!vyber);
    if (!vyber) {
        setWindowTitle(QStringLiteral("Licenčné farmy - zoznam fariem"));
        otvor(SqlPrikaz(QStringLiteral("SELECT * FROM farllic")));
        return true;
    }

    setWindowTitle(QStringLiteral("Licenčné farmy - vyber aktualnej farmy"));
    otvor(SqlPrikaz(QStringLiteral("SELECT *,CONCAT(CisFarmy,' ',Nazov) AS \nfarma, farma_ID  FROM farllic")));
    ComboBoxNFarmy->clear();
    ZoznamFarmaId.clear();
    // With no own farm the query is closed and prejdiNa(-1) blanks the details.
    if (m_ADOQueryFarLic2->pocet() == 0) {
        m_ADOQueryFarLic2->zatvor();
        prejdiNa(-1);
        return false;
    }
    // The combo items and ZoznamFarmaId are filled in step, so item i's id is ZoznamFarmaId[i].
    for (int riadok = 0; riadok < m_ADOQueryFarLic2->pocet(); ++riadok) {
        ComboBoxNFarmy->addItem(m_ADOQueryFarLic2->hodnota(riadok, QStringLiteral("farma")).toString());
        ZoznamFarmaId.append(m_ADOQueryFarLic2->hodnota(riadok, QStringLiteral("Farma_ID")).toInt());
    }
    // Without a current farm among the own farms nothing is chosen, so nothing can be saved
    // as the current farm until the user chooses.
    const int aktualna = static_cast<int>(ZoznamFarmaId.indexOf(m_aktualnaFarma.AktualnaFarmaId()));
    // indexOf gives -1 when the current farm is not listed. setCurrentIndex(-1) leaves the combo
    // empty and VybranaFarmaId stays 0.
    ComboBoxNFarmy->setCurrentIndex(aktualna);
    VybranaFarmaId = aktualna < 0 ? 0 : ZoznamFarmaId.at(aktualna);

    // The list query is replaced by the current farm's single row. If that farm is missing, the
    // result has no row, m_riadok becomes -1, and BitBtnOK does nothing.
    SqlPrikaz detail(QStringLiteral("SELECT * FROM FarlLic WHERE Farma_ID=:pFarmaId"));
    detail.nastav(QStringLiteral("pFarmaId"), QString::number(m_aktualnaFarma.AktualnaFarmaId()));
    otvor(detail);
    return true;
}

void TFormNaseFarmy::otvor(const SqlPrikaz &prikaz, int riadok)
{
    m_prikaz = prikaz;
    // The row is unset before the model reloads. On failure the details are blanked and the
    // SqlChyba goes on to the caller.
    m_riadok = -1;
    try {
        m_ADOQueryFarLic2->otvor(m_dm, prikaz);
    } catch (const SqlChyba &) {
        prejdiNa(-1);
        throw;
    }
    // The wanted row is clamped to the last row. For example, row 3 of 2 rows gives 1, and 0 rows
    // give -1, so no row is shown.
    prejdiNa(qMin(riadok, m_ADOQueryFarLic2->pocet() - 1));
}

void TFormNaseFarmy::prejdiNa(int riadok)
{
    m_riadok = riadok;
    // With -1 the grid keeps its selection, but the details still refresh from the null values of
    // no row.
    if (riadok >= 0)
        DBGridNFarmy->setCurrentIndex(m_ADOQueryFarLic2->index(riadok, 0));
    DataSourceFarLicDataChange();
}

QVariant TFormNaseFarmy::hodnotaRiadku(const QString &stlpec) const
{
    return m_ADOQueryFarLic2->hodnota(m_riadok, stlpec);
}

void TFormNaseFarmy::DataSourceFarLicDataChange()
{
    DBTextCisFarmy->setText(hodnotaRiadku(QStringLiteral("CisFarmy")).toString());
    for (auto it = m_polia.cbegin(); it != m_polia.cend(); ++it)
        it.value()->setText(TextHodnoty(hodnotaRiadku(it.key())));
    const QDate datNar = hodnotaRiadku(QStringLiteral("DDatNar")).toDate();
    EditDatNar->nastavDatum(datNar);
    // An empty date from the database is stored as PrazdnyDatum, the same value the save commands
    // then receive.
    DatumNarodeniaDrzitela = JePrazdnyDatum(datNar) ? PrazdnyDatum() : datNar;
    // Just after loading, jeZmeneny is false, because the edits were filled with the same
    // TextHodnoty conversion it compares against.
    aktualizujNavigator();
}

bool TFormNaseFarmy::jeZmeneny() const
{
    // Only the text edits count as a change. The date of birth is not compared.
    for (auto it = m_polia.cbegin(); it != m_polia.cend(); ++it)
        if (it.value()->text() != TextHodnoty(hodnotaRiadku(it.key())))
            return true;
    return false;
}

void TFormNaseFarmy::aktualizujNavigator()
{
    DBNavigatorNFarmy->nastavStav(m_riadok, m_ADOQueryFarLic2->pocet(), jeZmeneny());
}

DetailyFarmy TFormNaseFarmy::detaily() const
{
    DetailyFarmy detaily;
    // The id comes from the displayed row. The texts come from the edits as typed, and the date
    // from the last accepted value, not from the field's text.
    detaily.Farma_ID = hodnotaRiadku(QStringLiteral("Farma_ID")).toLongLong();
    for (auto it = m_polia.cbegin(); it != m_polia.cend(); ++it)
        detaily.texty.insert(it.key(), it.value()->text());
    detaily.DDatNar = DatumNarodeniaDrzitela;
    return detaily;
}

void TFormNaseFarmy::ComboBoxNaseFarmyChange(int polozka)
{
    // Guards against -1 and against an item with no id.
    if (polozka < 0 || polozka >= ZoznamFarmaId.size())
        return;
    VybranaFarmaId = ZoznamFarmaId.at(polozka);
    SqlPrikaz detail(QStringLiteral("SELECT * FROM FarlLic WHERE Farma_ID=:pFarmaId"));
    detail.nastav(QStringLiteral("pFarmaId"), QString::number(VybranaFarmaId));
    // The error is shown here rather than thrown, since this runs from the combo box.
    try {
        otvor(detail);
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}

void TFormNaseFarmy::BitBtnOKClick()
{
    // Without a displayed row there is no farm number to save.
    if (m_riadok < 0)
        return;
    const QString cisFarmy = hodnotaRiadku(QStringLiteral("CisFarmy")).toString();
    try {
        Transakcia transakcia(m_dm);
        // VybranaFarmaId comes from the combo box, cisFarmy from the displayed detail row.
        m_dm.UlozAktualnuFarmu(VybranaFarmaId, cisFarmy);
        transakcia.potvrd();
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, this);
        return;
    }
    // This is reached only after the commit, so a failed write leaves the in-memory current farm
    // unchanged.
    m_aktualnaFarma.nastav(VybranaFarmaId, cisFarmy, hodnotaRiadku(QStringLiteral("Nazov")).toString());
}

bool TFormNaseFarmy::EditDatNarExit()
{
    // A refused date returns false and keeps the previous DatumNarodeniaDrzitela.
    if (!VstupyFarmy::DatumPrijaty(*EditDatNar))
        return false;
    DatumNarodeniaDrzitela = VstupyFarmy::DatumNarodenia(*EditDatNar);
    return true;
}

void TFormNaseFarmy::BitBtnUlozClick()
{
    // A date typed just before the click is checked here too, so a refused one is never saved.
    if (m_riadok < 0 || !EditDatNarExit())
        return;
    try {
        Transakcia transakcia(m_dm);
        m_dm.vykonaj(PrikazUlozDetailyFarmy(detaily()));
        transakcia.potvrd();
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, this);
        return;
    }
    MessageService::informacia(QStringLiteral("Zmeny boli uložené."), {}, this);
    // Reruns m_prikaz at row 0. In choosing mode that is the same single farm; in editing mode the
    // grid goes back to the first farm.
    znovuOtvor(0);
}

void TFormNaseFarmy::DBNavigatorNFarmyClick(NavigatorDat::Tlacidlo tlacidlo)
{
    switch (tlacidlo) {
    case NavigatorDat::Prvy: prejdiNa(0); break;
    // Previous and Next stay within the rows. For example, Next on the last of 5 rows gives min(5,
    // 4) = 4, so the row does not change.
    case NavigatorDat::Predosly: prejdiNa(qMax(m_riadok - 1, 0)); break;
    case NavigatorDat::Dalsi: prejdiNa(qMin(m_riadok + 1, m_ADOQueryFarLic2->pocet() - 1)); break;
    case NavigatorDat::Posledny: prejdiNa(m_ADOQueryFarLic2->pocet() - 1); break;
    case NavigatorDat::Uloz: ulozRiadok(); break;
    default: break;
    }
}

void TFormNaseFarmy::ulozRiadok()
{
    if (m_riadok < 0)
        return;
    try {
        Transakcia transakcia(m_dm);
        // Unlike BitBtnUlozClick, this uses the row command, does not re-check the date field,
        // shows no message and stays on the same row.
        m_dm.vykonaj(PrikazUlozRiadokFarmy(detaily()));
        transakcia.potvrd();
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, this);
        return;
    }
    znovuOtvor(m_riadok);
}

void TFormNaseFarmy::znovuOtvor(int riadok)
{
    try {
        // Callers are click handlers, so the error is shown instead of rethrown.
        otvor(m_prikaz, riadok);
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
}

void TFormNaseFarmy::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    // Spontaneous show events come from the window system, for example a restore, so aktivovane
    // fires only when the program shows the dialog.
    if (!udalost->spontaneous())
        emit aktivovane();
}
