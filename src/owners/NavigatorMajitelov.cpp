/*
 * Builds a row of icon buttons, one per Tlacidlo value in enum order, and emits stlacene with that
 * value when a button is clicked. nastavStav then enables the buttons from the current row, the
 * row count and the editing state.
 */
#include "owners/NavigatorMajitelov.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

NavigatorMajitelov::NavigatorMajitelov(QWidget *rodic) : QWidget(rodic)
{
    struct Popis
    {
        const char *meno;
        const char *napoveda;
        QStyle::StandardPixmap ikona;
    };
    // The entries must stay in the order of the Tlacidlo enum. The loop index i becomes the enum
    // value both for m_tlacidla and for the signal.
    static const std::array<Popis, PocetTlacidiel> popisy{{
        {"nbFirst", "Prvý záznam", QStyle::SP_MediaSkipBackward},
        {"nbPrior", "Predchádzajúci záznam", QStyle::SP_MediaSeekBackward},
        {"nbNext", "Následujúci záznam", QStyle::SP_MediaSeekForward},
        {"nbLast", "Posledný záznam", QStyle::SP_MediaSkipForward},
        {"nbInsert", "Vlož záznam", QStyle::SP_FileDialogNewFolder},
        {"nbDelete", "Vymaž záznam", QStyle::SP_TrashIcon},
        {"nbEdit", "Oprav záznam", QStyle::SP_FileDialogDetailedView},
        {"nbPost", "Potvrdenie opravy", QStyle::SP_DialogApplyButton},
        {"nbCancel", "Zrušenie opravy", QStyle::SP_DialogCancelButton},
        {"nbRefresh", "Ulož dáta", QStyle::SP_BrowserReload},
    }};
    auto *rozlozenie = new QHBoxLayout(this);
    rozlozenie->setContentsMargins(0, 0, 0, 0);
    rozlozenie->setSpacing(0);
    for (int i = 0; i < PocetTlacidiel; ++i) {
        auto *tlacidlo = new QPushButton(style()->standardIcon(popisy[i].ikona), QString(), this);
        tlacidlo->setObjectName(QString::fromLatin1(popisy[i].meno));
        tlacidlo->setToolTip(QString::fromUtf8(popisy[i].napoveda));
        // autoDefault is off, so Enter in a dialog does not press a navigator button.
        tlacidlo->setAutoDefault(false);
        // The grid keeps the focus, so the keys go on working on its current row.
        tlacidlo->setFocusPolicy(Qt::TabFocus);
        connect(tlacidlo, &QPushButton::clicked, this, [this, i] { emit stlacene(static_cast<Tlacidlo>(i)); });
        rozlozenie->addWidget(tlacidlo);
        m_tlacidla[i] = tlacidlo;
    }
    rozlozenie->addStretch();
}

void NavigatorMajitelov::nastavStav(int riadok, int pocet, bool upravuje)
{
    // Example: riadok 0 of pocet 3 disables first and previous and enables next and last; riadok 2
    // of 3 does the reverse. riadok -1, meaning no current row, disables all four, delete and
    // edit.
    const bool naZaciatku = riadok <= 0;
    const bool naKonci = riadok < 0 || riadok >= pocet - 1;
    m_tlacidla[Prvy]->setEnabled(!naZaciatku);
    m_tlacidla[Predosly]->setEnabled(!naZaciatku);
    m_tlacidla[Dalsi]->setEnabled(!naKonci);
    m_tlacidla[Posledny]->setEnabled(!naKonci);
    m_tlacidla[Vymaz]->setEnabled(riadok >= 0);
    m_tlacidla[Oprav]->setEnabled(riadok >= 0 && !upravuje);
    m_tlacidla[Potvrd]->setEnabled(upravuje);
    // Vloz and Obnov are never touched here and stay enabled.
    m_tlacidla[Zrus]->setEnabled(upravuje);
}
