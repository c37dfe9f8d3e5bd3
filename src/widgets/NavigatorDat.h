#pragma once

#include <QWidget>

#include <array>

class QPushButton;

// The buttons that move through a window's rows and store the displayed one (a DBNavigator
// with the buttons first, prior, next, last and post).
class NavigatorDat : public QWidget
{
    Q_OBJECT

public:
    enum Tlacidlo { Prvy, Predosly, Dalsi, Posledny, Uloz };

    explicit NavigatorDat(QWidget *rodic = nullptr);

    QPushButton *tlacidlo(Tlacidlo ktore) const { return m_tlacidla.at(ktore); }
    // Moving is offered where there is somewhere to move, storing while the row is changed.
    void nastavStav(int riadok, int pocet, bool zmeneny);

signals:
    void stlacene(NavigatorDat::Tlacidlo ktore);

private:
    std::array<QPushButton *, 5> m_tlacidla{};
};
