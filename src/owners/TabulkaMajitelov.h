#pragma once

#include "owners/ZaznamMajitela.h"

#include <QAbstractTableModel>

// The owners table as the grid edits it in place (an ADO query with its dataset states): a
// row is changed or inserted in the table first and stored only when it is posted; until
// then it can be cancelled. One row at a time is in editing.
class TabulkaMajitelov : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Stav { Prehliadanie, Uprava, Vkladanie };

    explicit TabulkaMajitelov(TDataModuleHlavny &dm, QObject *rodic = nullptr);

    // "select * from vlastnik"; a row in editing is dropped. A database error throws SqlChyba.
    void otvor();

    int pocet() const { return static_cast<int>(m_riadky.size()); }
    Stav stav() const { return m_stav; }
    // The row in editing; -1 while browsing.
    int upravovanyRiadok() const { return m_stav == Prehliadanie ? -1 : m_riadok; }
    QString text(int riadok, const QString &pole) const;

    // Puts a stored row into editing.
    void uprav(int riadok);
    // A blank row before the given one (at the end for pocet()), in editing.
    void vloz(int riadok);
    // Stores the row in editing, its ICO_RC padded first. A database error throws SqlChyba
    // and the row stays in editing.
    void uloz();
    // Drops the changes of the row in editing, or the inserted row.
    void zrus();
    // Deletes a stored row (an inserted one is only dropped); the refusal when animals or
    // movements name the owner. A database error throws SqlChyba.
    std::optional<QString> vymaz(int riadok);

    int rowCount(const QModelIndex &rodic = {}) const override;
    int columnCount(const QModelIndex &rodic = {}) const override;
    QVariant data(const QModelIndex &index, int rola = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &hodnota, int rola = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int sekcia, Qt::Orientation smer, int rola = Qt::DisplayRole) const override;

signals:
    // A row went into editing or out of it.
    void stavZmeneny();

private:
    void nastavStav(Stav stav, int riadok);
    void zmenenyRiadok(int riadok);

    TDataModuleHlavny &m_dm;
    UlozenieMajitela m_ulozenie;
    QList<ZaznamMajitela> m_riadky;
    Stav m_stav = Prehliadanie;
    int m_riadok = -1;
    ZaznamMajitela m_povodny;  // the row in editing as it was stored
};
