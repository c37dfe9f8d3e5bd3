#pragma once

#include <QWidget>

#include <array>

class QPushButton;

// The record navigator of the owners grid, with every button of a DBNavigator: moving,
// inserting, deleting, editing, posting, cancelling and reading the rows again.
class NavigatorMajitelov : public QWidget
{
    Q_OBJECT

public:
    enum Tlacidlo { Prvy, Predosly, Dalsi, Posledny, Vloz, Vymaz, Oprav, Potvrd, Zrus, Obnov, PocetTlacidiel };

    explicit NavigatorMajitelov(QWidget *rodic = nullptr);

    QPushButton *tlacidlo(Tlacidlo ktore) const { return m_tlacidla.at(ktore); }
    // Moving is offered where there is somewhere to move, posting and cancelling while a
    // row is in editing, editing and deleting while there is a row.
    void nastavStav(int riadok, int pocet, bool upravuje);

signals:
    void stlacene(NavigatorMajitelov::Tlacidlo ktore);

private:
    std::array<QPushButton *, PocetTlacidiel> m_tlacidla{};
};
