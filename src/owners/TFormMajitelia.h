#pragma once

#include "widgets/NavigatorDat.h"
#include "widgets/VyberMajitela.h"

#include <QDialog>

class QGroupBox;
class QPushButton;
class MriezkaMajitelov;
class TabulkaMajitelov;
class TDataModuleHlavny;

// The owners of animals: kept in a grid edited in place, and chosen from it by the windows
// that need an owner's IČO.
class TFormMajitelia : public QDialog, public VyberMajitela
{
    Q_OBJECT

public:
    enum Rezim { RezimUdrzby, RezimVyberu };

    explicit TFormMajitelia(TDataModuleHlavny &dm, QWidget *parent = nullptr);

    // Shown modally in the selection mode; the chosen owner's ICO_RC, nothing without a choice.
    std::optional<QString> VyberIcoMajitela(QWidget *rodic) override;
    // Shown modally in the keeping mode (the main menu's "M&ajitelia").
    void Udrzuj(QWidget *rodic);
    // The selection mode shows "Výber majiteľa", the keeping mode the navigator.
    void nastavRezim(Rezim rezim);

    QString VybranyMajitel;  // empty when the window was closed without a choice

    QGroupBox *GroupBoxZoznam = nullptr;
    MriezkaMajitelov *DBGridZoznamMajitelov = nullptr;
    NavigatorDat *DBNavigatorMajitelia = nullptr;
    QPushButton *BitBtnVyber = nullptr;
    QPushButton *BitBtnKoniec = nullptr;
    TabulkaMajitelov *ADOQueryVlastnik() const { return m_ADOQueryVlastnik; }

public slots:
    void BitBtnVyberClick();
    void DBNavigatorMajiteliaClick(NavigatorDat::Tlacidlo tlacidlo);
    // A row in editing is posted first; when that fails the window stays open.
    void done(int vysledok) override;

signals:
    // The window closed: the owner assignment is offered while owners exist.
    void zatvorene(bool existujuMajitelia);

protected:
    void showEvent(QShowEvent *udalost) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void FormShow();
    void zobrazModalne(QWidget *rodic, Rezim rezim);
    int aktualnyRiadok() const;
    void prejdiNa(int riadok);
    void riadokZmeneny(const QModelIndex &novy);
    // Posts the row in editing; a database error is shown and the row stays in editing.
    bool ulozRiadok();
    void vlozRiadok();
    void vymazRiadok();
    void otvor(int riadok);
    void aktualizujNavigator();

    TabulkaMajitelov *m_ADOQueryVlastnik;
    // Set while the rows themselves change, which moves the grid without the user leaving a row.
    bool m_meniRiadky = false;
};
