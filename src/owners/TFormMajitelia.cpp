/*
 * Shows the owners in a grid edited in place over a TabulkaMajitelov model, either for keeping the
 * list (navigator shown) or for picking one owner's ICO_RC (selection button shown). The navigator
 * buttons and the grid's Insert, Ctrl+Delete and Escape keys all go through
 * DBNavigatorMajiteliaClick, which moves the current row or has the model insert, delete, edit,
 * post or cancel. Moving off a row in editing posts it through ulozRiadok. m_meniRiadky marks
 * moves caused by the model's own row changes, so those moves never trigger a post. Every closing
 * path posts first, and zatvorene then reports whether any owners remain.
 */
#include "owners/TFormMajitelia.h"

#include "core/MessageService.h"
#include "owners/MriezkaMajitelov.h"
#include "owners/TabulkaMajitelov.h"
#include "widgets/TlacidloKoniec.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

TFormMajitelia::TFormMajitelia(TDataModuleHlavny &dm, QWidget *parent)
    : QDialog(parent), m_ADOQueryVlastnik(new TabulkaMajitelov(dm, this))
{
    setObjectName(QStringLiteral("FormMajitelia"));
    setWindowTitle(QStringLiteral("FormMajitelia"));
    resize(940, 480);
    auto *rozlozenie = new QVBoxLayout(this);

    GroupBoxZoznam = new QGroupBox(QStringLiteral("Zoznam majiteľov zvierat"), this);
    GroupBoxZoznam->setObjectName(QStringLiteral("GroupBoxZoznam"));
    auto *zoznam = new QVBoxLayout(GroupBoxZoznam);
    DBGridZoznamMajitelov = new MriezkaMajitelov(GroupBoxZoznam);
    DBGridZoznamMajitelov->setObjectName(QStringLiteral("DBGridZoznamMajitelov"));
    DBGridZoznamMajitelov->setModel(m_ADOQueryVlastnik);
    zoznam->addWidget(DBGridZoznamMajitelov);
    rozlozenie->addWidget(GroupBoxZoznam, 1);

    auto *spodok = new QHBoxLayout;
    DBNavigatorMajitelia = new NavigatorDat({NavigatorDat::Prvy, NavigatorDat::Predosly, NavigatorDat::Dalsi,
                                             NavigatorDat::Posledny, NavigatorDat::Vloz, NavigatorDat::Vymaz,
                                             NavigatorDat::Oprav, NavigatorDat::Uloz, NavigatorDat::Zrus,
                                             NavigatorDat::Obnov},
                                            this);
    // Only these two buttons get their own hint text.
    DBNavigatorMajitelia->nastavNapovedu(NavigatorDat::Dalsi, QStringLiteral("Následujúci záznam"));
    DBNavigatorMajitelia->nastavNapovedu(NavigatorDat::Uloz, QStringLiteral("Potvrdenie opravy"));
    DBNavigatorMajitelia->setObjectName(QStringLiteral("DBNavigatorMajitelia"));
    BitBtnVyber = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("Výber majiteľa"), this);
    BitBtnVyber->setObjectName(QStringLiteral("BitBtnVyber"));
    // As the dialog's default button it is pressed by Enter when the focused widget does not take
    // the key itself.
    BitBtnVyber->setDefault(true);
    spodok->addWidget(DBNavigatorMajitelia);
    spodok->addStretch();
    spodok->addWidget(BitBtnVyber);
    BitBtnKoniec = TlacidloKoniec(this, QStringLiteral("BitBtnKoniec"));
    spodok->addWidget(BitBtnKoniec);
    rozlozenie->addLayout(spodok);

    // The filter sees the grid's key presses before the grid handles them, so eventFilter can take
    // Insert, Ctrl+Delete and Escape.
    DBGridZoznamMajitelov->installEventFilter(this);
    // This connection must follow setModel, because QTableView makes a new selection model when a
    // model is set.
    connect(DBGridZoznamMajitelov->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TFormMajitelia::riadokZmeneny);
    // A double click does what the selection button does.
    connect(DBGridZoznamMajitelov, &QTableView::doubleClicked, this, &TFormMajitelia::BitBtnVyberClick);
    // Editing a cell puts the row into editing through uprav, which does nothing unless the model
    // is browsing.
    connect(DBGridZoznamMajitelov, &MriezkaMajitelov::bunkaZmenena, m_ADOQueryVlastnik, &TabulkaMajitelov::uprav);
    connect(BitBtnVyber, &QPushButton::clicked, this, &TFormMajitelia::BitBtnVyberClick);
    connect(DBNavigatorMajitelia, &NavigatorDat::stlacene, this, &TFormMajitelia::DBNavigatorMajiteliaClick);
    // The navigator's enabled buttons follow every change of the editing state and of the row
    // count.
    connect(m_ADOQueryVlastnik, &TabulkaMajitelov::stavZmeneny, this, &TFormMajitelia::aktualizujNavigator);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_ADOQueryVlastnik, signal, this, &TFormMajitelia::aktualizujNavigator);
    // The keeping mode holds until zobrazModalne sets the mode for a showing.
    nastavRezim(RezimUdrzby);
}

std::optional<QString> TFormMajitelia::VyberIcoMajitela(QWidget *rodic)
{
    zobrazModalne(rodic, RezimVyberu);
    // FormShow clears VybranyMajitel on every showing, and only BitBtnVyberClick fills it, so no
    // earlier choice is returned here.
    if (VybranyMajitel.isEmpty())
        return std::nullopt;
    return VybranyMajitel;
}

void TFormMajitelia::Udrzuj(QWidget *rodic)
{
    zobrazModalne(rodic, RezimUdrzby);
}

void TFormMajitelia::nastavRezim(Rezim rezim)
{
    // Exactly one of the two controls is visible and enabled in each mode.
    const bool vyber = rezim == RezimVyberu;
    BitBtnVyber->setVisible(vyber);
    BitBtnVyber->setEnabled(vyber);
    DBNavigatorMajitelia->setVisible(!vyber);
    DBNavigatorMajitelia->setEnabled(!vyber);
}

void TFormMajitelia::zobrazModalne(QWidget *rodic, Rezim rezim)
{
    nastavRezim(rezim);
    // The window stays above the one that opened it, which does not own it.
    if (rodic) {
        // winId creates the native windows, because windowHandle returns null until they exist.
        winId();
        rodic->window()->winId();
        windowHandle()->setTransientParent(rodic->window()->windowHandle());
    }
    // Blocks until done closes the window; the showing meanwhile runs FormShow through showEvent.
    exec();
}

void TFormMajitelia::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    // Spontaneous show events come from the window system, for example when the window is
    // restored, so the list is reloaded only when the program shows the window.
    if (!udalost->spontaneous())
        FormShow();
}

void TFormMajitelia::FormShow()
{
    VybranyMajitel.clear();
    otvor(0);
    DBGridZoznamMajitelov->setFocus();
}

void TFormMajitelia::otvor(int riadok)
{
    try {
        // The rollback resets m_meniRiadky when the try block ends, even when otvor throws. The
        // model's reset moves the current row without the user leaving it.
        const QScopedValueRollback<bool> meniRiadky(m_meniRiadky, true);
        m_ADOQueryVlastnik->otvor();
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, this);
    }
    // The row is clamped to the last one. With 3 rows, otvor(5) goes to row 2. With no rows the
    // target is -1, which prejdiNa ignores.
    prejdiNa(qMin(riadok, m_ADOQueryVlastnik->pocet() - 1));
    aktualizujNavigator();
}

int TFormMajitelia::aktualnyRiadok() const
{
    return DBGridZoznamMajitelov->currentIndex().row();
}

void TFormMajitelia::prejdiNa(int riadok)
{
    if (riadok < 0 || riadok >= m_ADOQueryVlastnik->pocet())
        return;
    // The current column is kept. qMax handles the column -1 that comes with no current index.
    const QModelIndex index = m_ADOQueryVlastnik->index(riadok, qMax(DBGridZoznamMajitelov->currentIndex().column(), 0));
    DBGridZoznamMajitelov->setCurrentIndex(index);
    DBGridZoznamMajitelov->scrollTo(index);
}

void TFormMajitelia::riadokZmeneny(const QModelIndex &novy)
{
    aktualizujNavigator();
    // Leaving a row in editing posts it; when that fails the grid goes back to it.
    const int upravovany = m_ADOQueryVlastnik->upravovanyRiadok();
    // When posting fails, prejdiNa moves back to the row in editing. That move calls this slot
    // again with novy equal to upravovany, so it returns at once.
    if (m_meniRiadky || upravovany < 0 || novy.row() == upravovany)
        return;
    if (!ulozRiadok())
        prejdiNa(upravovany);
}

bool TFormMajitelia::ulozRiadok()
{
    // The text of an open cell editor must reach the model before posting. With nothing in
    // editing, uloz returns at once and this gives true.
    DBGridZoznamMajitelov->potvrdBunku();
    try {
        m_ADOQueryVlastnik->uloz();
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, this);
        return false;
    }
    return true;
}

void TFormMajitelia::aktualizujNavigator()
{
    DBNavigatorMajitelia->nastavStav(aktualnyRiadok(), m_ADOQueryVlastnik->pocet(),
                                     m_ADOQueryVlastnik->upravovanyRiadok() >= 0);
}

void TFormMajitelia::DBNavigatorMajiteliaClick(NavigatorDat::Tlacidlo tlacidlo)
{
    DBGridZoznamMajitelov->potvrdBunku();
    // The row is read before the action. Predosly on row 0 asks for -1, and Dalsi on the last row
    // asks for pocet(); prejdiNa ignores both.
    const int riadok = aktualnyRiadok();
    switch (tlacidlo) {
    case NavigatorDat::Prvy: prejdiNa(0); break;
    case NavigatorDat::Predosly: prejdiNa(riadok - 1); break;
    case NavigatorDat::Dalsi: prejdiNa(riadok + 1); break;
    case NavigatorDat::Posledny: prejdiNa(m_ADOQueryVlastnik->pocet() - 1); break;
    case NavigatorDat::Vloz: vlozRiadok(); break;
    case NavigatorDat::Vymaz: vymazRiadok(); break;
    // With no current row, riadok is -1 and uprav ignores it, as it does while another row is in
    // editing.
    case NavigatorDat::Oprav: m_ADOQueryVlastnik->uprav(riadok); break;
    case NavigatorDat::Uloz: ulozRiadok(); break;
    case NavigatorDat::Zrus: {
        // Removing an inserted row moves the grid without the user leaving a row. Afterwards the
        // old row is clamped: cancelling inserted row 4 of 5 leaves 4 rows, and the grid goes to
        // row 3.
        const QScopedValueRollback<bool> meniRiadky(m_meniRiadky, true);
        m_ADOQueryVlastnik->zrus();
        prejdiNa(qMin(riadok, m_ADOQueryVlastnik->pocet() - 1));
        break;
    }
    case NavigatorDat::Obnov:
        // Reloading is done only after the row in editing has been posted; otherwise the reload
        // would throw its changes away.
        if (ulozRiadok())
            otvor(riadok);
        break;
    case NavigatorDat::PocetTlacidiel: break;
    }
    aktualizujNavigator();
    DBGridZoznamMajitelov->setFocus();
}

void TFormMajitelia::vlozRiadok()
{
    // A pending row is posted before a new one is started. When that fails, nothing is inserted.
    if (!ulozRiadok())
        return;
    // With no current row the blank row goes first.
    const int riadok = qMax(aktualnyRiadok(), 0);
    {
        const QScopedValueRollback<bool> meniRiadky(m_meniRiadky, true);
        m_ADOQueryVlastnik->vloz(riadok);
    }
    // The model has already put the new row into editing, so moving onto it posts nothing.
    prejdiNa(riadok);
}

void TFormMajitelia::vymazRiadok()
{
    const int riadok = aktualnyRiadok();
    // Nothing happens without a current row or when the user declines. The question's default
    // answer is No.
    if (riadok < 0 || !MessageService::otazka(QStringLiteral("Vymazať záznam?"), {}, QMessageBox::Question,
                                              QMessageBox::No, this))
        return;
    std::optional<QString> odmietnutie;
    try {
        const QScopedValueRollback<bool> meniRiadky(m_meniRiadky, true);
        // The model cancels the row in editing itself when it is the one being deleted.
        odmietnutie = m_ADOQueryVlastnik->vymaz(riadok);
    } catch (const SqlChyba &chyba) {
        MessageService::chybaDatabazy(chyba, this);
        return;
    }
    if (odmietnutie)
        MessageService::chyba(*odmietnutie, {}, this);
    // The grid goes to the row that took the deleted one's place, or to the new last row.
    prejdiNa(qMin(riadok, m_ADOQueryVlastnik->pocet() - 1));
}

void TFormMajitelia::BitBtnVyberClick()
{
    // Posting first means the chosen ICO_RC is the stored, padded text.
    if (!ulozRiadok())
        return;
    // Without a current row, text gives an empty string, so the caller gets no owner even though
    // the dialog is accepted.
    VybranyMajitel = m_ADOQueryVlastnik->text(aktualnyRiadok(), QStringLiteral("ICO_RC"));
    accept();
}

void TFormMajitelia::done(int vysledok)
{
    // Every way of closing comes here, including Koniec and the dialog's reject. A failed post
    // keeps the window open with the row still in editing.
    if (!ulozRiadok())
        return;
    QDialog::done(vysledok);
    // Emitted only after the window has really closed.
    emit zatvorene(m_ADOQueryVlastnik->pocet() > 0);
}

bool TFormMajitelia::eventFilter(QObject *objekt, QEvent *udalost)
{
    // The grid's own keys for the rows, in both modes: Insert, Ctrl+Delete, and Escape
    // outside a cell for cancelling the row in editing (as in a DBGrid).
    if (objekt == DBGridZoznamMajitelov && udalost->type() == QEvent::KeyPress) {
        const auto *klaves = static_cast<QKeyEvent *>(udalost);
        if (klaves->key() == Qt::Key_Insert && klaves->modifiers() == Qt::NoModifier) {
            DBNavigatorMajiteliaClick(NavigatorDat::Vloz);
            return true;
        }
        if (klaves->key() == Qt::Key_Delete && klaves->modifiers() == Qt::ControlModifier) {
            DBNavigatorMajiteliaClick(NavigatorDat::Vymaz);
            return true;
        }
        if (klaves->key() == Qt::Key_Escape && m_ADOQueryVlastnik->upravovanyRiadok() >= 0
            && !DBGridZoznamMajitelov->upravujeBunku()) {
            DBNavigatorMajiteliaClick(NavigatorDat::Zrus);
            return true;
        }
    }
    // Other keys, and events of other objects, get the default handling.
    return QDialog::eventFilter(objekt, udalost);
}
