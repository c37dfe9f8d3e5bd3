#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;
class SqlChyba;

// Every message box of the program goes through here, so tests can read what was
// shown and script the answers instead of clicking through real modal boxes.
struct Sprava
{
    QString nadpis;
    QString text;
    QMessageBox::Icon ikona = QMessageBox::Information;
    QMessageBox::StandardButtons tlacidla = QMessageBox::Ok;
    QMessageBox::StandardButton predvolene = QMessageBox::NoButton;
};

class MessageService
{
public:
    static QMessageBox::StandardButton zobraz(const Sprava &sprava, QWidget *rodic = nullptr);

    static void informacia(const QString &text, const QString &nadpis = {}, QWidget *rodic = nullptr);
    static void chyba(const QString &text, const QString &nadpis = {}, QWidget *rodic = nullptr);
    static void varovanie(const QString &text, const QString &nadpis = {}, QWidget *rodic = nullptr);
    // A failed writing action: "Chyba: " and the database's text; for a connection lost during
    // the commit, that the outcome is unknown and where to look after a new start (kdeOverit,
    // by default the window the holder was writing in).
    static void chybaDatabazy(const SqlChyba &chyba, QWidget *rodic = nullptr, const QString &kdeOverit = {});
    // Yes/No question; returns true on Yes.
    static bool otazka(const QString &text, const QString &nadpis, QMessageBox::Icon ikona,
                       QMessageBox::StandardButton predvolene, QWidget *rodic = nullptr);

    // The caption a box gets when its caller names none.
    static QString predvolenyNadpis();

    // Scripted mode for tests: nothing is shown; each box is recorded and answered with
    // the next queued answer, or with its default button (OK when it has none).
    static void nastavSkriptovane(bool zapnute);
    static void pridajOdpoved(QMessageBox::StandardButton odpoved);
    // Runs for each box at the moment it would be shown (what the program has done by then).
    static void nastavSledovanie(std::function<void(const Sprava &)> sledovanie);
    static const QList<Sprava> &zobrazene();
    static void vymaz();
};
