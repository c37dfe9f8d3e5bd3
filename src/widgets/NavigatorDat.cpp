/*
 * A row of buttons for moving through and changing records. The constructor creates only the
 * buttons listed, taking icon, object name and tool tip from the table in popisy by their Tlacidlo
 * value, and keeps each in m_tlacidla so later calls reach it by that value. A click is re-emitted
 * as stlacene with the button's value; nastavStav enables the buttons from the current row, the
 * row count and whether the row is being changed.
 */
#include "widgets/NavigatorDat.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

namespace {

struct Popis
{
    const char *meno;
    const char *napoveda;
    QStyle::StandardPixmap ikona;
};

// Indexed by Tlacidlo, so the entries follow the enum's order; at() throws for PocetTlacidiel or
// anything past it.
const std::array<Popis, NavigatorDat::PocetTlacidiel> &popisy()
{
    static const std::array<Popis, NavigatorDat::PocetTlacidiel> popisy{{
        {"nbFirst", "Prvý záznam", QStyle::SP_MediaSkipBackward},
        {"nbPrior", "Predchádzajúci záznam", QStyle::SP_MediaSeekBackward},
        {"nbNext", "Nasledujúci záznam", QStyle::SP_MediaSeekForward},
        {"nbLast", "Posledný záznam", QStyle::SP_MediaSkipForward},
        {"nbInsert", "Vlož záznam", QStyle::SP_FileDialogNewFolder},
        {"nbDelete", "Vymaž záznam", QStyle::SP_TrashIcon},
        {"nbEdit", "Oprav záznam", QStyle::SP_FileDialogDetailedView},
        {"nbPost", "Uložiť zmeny", QStyle::SP_DialogApplyButton},
        {"nbCancel", "Zrušenie opravy", QStyle::SP_DialogCancelButton},
        {"nbRefresh", "Ulož dáta", QStyle::SP_BrowserReload},
    }};
    return popisy;
}

} // namespace

NavigatorDat::NavigatorDat(const QList<Tlacidlo> &tlacidla, QWidget *rodic) : QWidget(rodic)
{
    auto *rozlozenie = new QHBoxLayout(this);
    rozlozenie->setContentsMargins(0, 0, 0, 0);
    rozlozenie->setSpacing(0);
    for (const Tlacidlo ktore : tlacidla) {
        const Popis &popis = popisy().at(ktore);
        auto *tlacidlo = new QPushButton(style()->standardIcon(popis.ikona), QString(), this);
        tlacidlo->setObjectName(QString::fromLatin1(popis.meno));
        tlacidlo->setToolTip(QString::fromUtf8(popis.napoveda));
        tlacidlo->setAutoDefault(false);
        // A click leaves the focus in the field or grid, whose keys go on working on its row.
        tlacidlo->setFocusPolicy(Qt::TabFocus);
        connect(tlacidlo, &QPushButton::clicked, this, [this, ktore] { emit stlacene(ktore); });
        rozlozenie->addWidget(tlacidlo);
        // Buttons not listed stay null here, and povol and nastavNapovedu skip them.
        m_tlacidla[ktore] = tlacidlo;
    }
    rozlozenie->addStretch();
}

void NavigatorDat::nastavNapovedu(Tlacidlo ktore, const QString &napoveda)
{
    if (QPushButton *tlacidlo = m_tlacidla.at(ktore))
        tlacidlo->setToolTip(napoveda);
}

void NavigatorDat::povol(Tlacidlo ktore, bool povolene)
{
    if (QPushButton *tlacidlo = m_tlacidla.at(ktore))
        tlacidlo->setEnabled(povolene);
}

void NavigatorDat::nastavStav(int riadok, int pocet, bool upravuje)
{
    // A row of -1 means no current row. Row 0 of 5 disables first and previous; row 4 of 5
    // disables next and last; -1 disables all four; with 0 rows even row 0 counts as the end,
    // since 0 >= -1.
    const bool naZaciatku = riadok <= 0;
    const bool naKonci = riadok < 0 || riadok >= pocet - 1;
    povol(Prvy, !naZaciatku);
    povol(Predosly, !naZaciatku);
    povol(Dalsi, !naKonci);
    povol(Posledny, !naKonci);
    povol(Vymaz, riadok >= 0);
    povol(Oprav, riadok >= 0 && !upravuje);
    povol(Uloz, upravuje && riadok >= 0);
    povol(Zrus, upravuje);
}
