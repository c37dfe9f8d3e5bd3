#include "widgets/NavigatorDat.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

NavigatorDat::NavigatorDat(QWidget *rodic) : QWidget(rodic)
{
    struct Popis
    {
        const char *meno;
        const char *napoveda;
        QStyle::StandardPixmap ikona;
    };
    static const std::array<Popis, 5> popisy{{
        {"nbFirst", "Prvý záznam", QStyle::SP_MediaSkipBackward},
        {"nbPrior", "Predchádzajúci záznam", QStyle::SP_MediaSeekBackward},
        {"nbNext", "Nasledujúci záznam", QStyle::SP_MediaSeekForward},
        {"nbLast", "Posledný záznam", QStyle::SP_MediaSkipForward},
        {"nbPost", "Uložiť zmeny", QStyle::SP_DialogApplyButton},
    }};
    auto *rozlozenie = new QHBoxLayout(this);
    rozlozenie->setContentsMargins(0, 0, 0, 0);
    rozlozenie->setSpacing(0);
    for (int i = 0; i < static_cast<int>(popisy.size()); ++i) {
        auto *tlacidlo = new QPushButton(style()->standardIcon(popisy[i].ikona), QString(), this);
        tlacidlo->setObjectName(QString::fromLatin1(popisy[i].meno));
        tlacidlo->setToolTip(QString::fromUtf8(popisy[i].napoveda));
        tlacidlo->setAutoDefault(false);
        connect(tlacidlo, &QPushButton::clicked, this, [this, i] { emit stlacene(static_cast<Tlacidlo>(i)); });
        rozlozenie->addWidget(tlacidlo);
        m_tlacidla[i] = tlacidlo;
    }
    rozlozenie->addStretch();
}

void NavigatorDat::nastavStav(int riadok, int pocet, bool zmeneny)
{
    const bool naZaciatku = riadok <= 0;
    const bool naKonci = riadok < 0 || riadok >= pocet - 1;
    m_tlacidla[Prvy]->setEnabled(!naZaciatku);
    m_tlacidla[Predosly]->setEnabled(!naZaciatku);
    m_tlacidla[Dalsi]->setEnabled(!naKonci);
    m_tlacidla[Posledny]->setEnabled(!naKonci);
    m_tlacidla[Uloz]->setEnabled(zmeneny && riadok >= 0);
}
