#pragma once

#include <QString>

#include <functional>
#include <optional>

class QFileDialog;
class QWidget;
class TDataModuleHlavny;

// Backup, restore and the updates of the national farm list and the code lists, run by the
// database's command-line tools. Restore and updates first write a safety dump into the dump
// folder and end the program when they succeed.
class UdrzbaDatabazy
{
public:
    // The dialogs belong to the main window (okno), which the messages are shown over.
    UdrzbaDatabazy(TDataModuleHlavny &dm, QWidget *okno);

    QFileDialog *SaveDialogZaloha = nullptr;
    QFileDialog *OpenDialogObnova = nullptr;
    QFileDialog *OpenDialogAktFarmy = nullptr;
    QFileDialog *OpenDialogAktCisel = nullptr;

    // Ends the program without the backup offer (after a restore or an update).
    std::function<void()> UkonciProgram;

    void ZalohaDatabazy1Click();
    void ObnovaDatabazy1Click();
    void Aktuali1Click();
    void CiselnikovClick();
    // The main window closes: the backup is offered. False while a tool still runs, so the
    // window stays open and the tool is not killed with the program.
    bool ZalohaPriKonci();

private:
    struct TextyZmeny
    {
        QString otazka;
        QString nadpis;
        QString chybaBehu;
        QString uspech;
        QString zlyhanie;
    };

    // Restore and both updates: the chosen file run against the database.
    void zmenDatabazu(QFileDialog *dialog, const TextyZmeny &texty);
    // The failure text, none on success; the tools run under the wait cursor, one at a time.
    std::optional<QString> spusti(const std::function<std::optional<QString>()> &akcia);
    std::optional<QString> zalohuj(const QString &subor);
    std::optional<QString> spustiSkript(const QString &subor);
    QString priecinokZalohy() const;

    TDataModuleHlavny &m_dm;
    QWidget *m_okno;
    bool m_bezi = false;
};
