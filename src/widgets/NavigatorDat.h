#pragma once

#include <QList>
#include <QWidget>

#include <array>

class QPushButton;

// The buttons that move through a window's rows and change them (a DBNavigator). Each window
// shows the buttons it offers; the others are not created.
class NavigatorDat : public QWidget
{
    Q_OBJECT

public:
    enum Tlacidlo { Prvy, Predosly, Dalsi, Posledny, Vloz, Vymaz, Oprav, Uloz, Zrus, Obnov, PocetTlacidiel };

    explicit NavigatorDat(const QList<Tlacidlo> &tlacidla, QWidget *rodic = nullptr);

    // Null for a button the window does not offer.
    QPushButton *tlacidlo(Tlacidlo ktore) const { return m_tlacidla.at(ktore); }
    void nastavNapovedu(Tlacidlo ktore, const QString &napoveda);
    // Moving is offered where there is somewhere to move; storing and cancelling while the row
    // is being changed; editing and deleting while there is a row.
    void nastavStav(int riadok, int pocet, bool upravuje);

signals:
    void stlacene(NavigatorDat::Tlacidlo ktore);

private:
    void povol(Tlacidlo ktore, bool povolene);

    std::array<QPushButton *, PocetTlacidiel> m_tlacidla{};
};
