#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QVariant>

class TDataModuleHlavny;

// The carriers (table prepravca) as the code-list grid edits them: a changed or inserted row is
// stored when it is posted and can be cancelled until then. The table has no key, so a stored
// row is found again by all its values as they were read.
class TabulkaPrepravcov : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Stav { Prehliadanie, Uprava, Vkladanie };

    explicit TabulkaPrepravcov(TDataModuleHlavny &dm, QObject *rodic = nullptr);

    // Reads the table anew; a row in editing is dropped. A database error throws SqlChyba.
    void otvor();

    int pocet() const { return static_cast<int>(m_riadky.size()); }
    Stav stav() const { return m_stav; }
    int upravovanyRiadok() const { return m_stav == Prehliadanie ? -1 : m_riadok; }

    void uprav(int riadok);
    // A blank row before the given one, in editing.
    void vloz(int riadok);
    // Stores the row in editing; a database error throws SqlChyba and the row stays in editing.
    void uloz();
    void zrus();
    // A database error throws SqlChyba and the row stays.
    void vymaz(int riadok);

    int rowCount(const QModelIndex &rodic = {}) const override;
    int columnCount(const QModelIndex &rodic = {}) const override;
    QVariant data(const QModelIndex &index, int rola = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &hodnota, int rola = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int sekcia, Qt::Orientation smer, int rola = Qt::DisplayRole) const override;

signals:
    void stavZmeneny();

private:
    using Riadok = QList<QVariant>;

    void nastavStav(Stav stav, int riadok);
    void odstranRiadok(int riadok);

    TDataModuleHlavny &m_dm;
    QList<Riadok> m_riadky;
    Stav m_stav = Prehliadanie;
    int m_riadok = -1;
    Riadok m_povodny;  // the row in editing as it is stored
};
