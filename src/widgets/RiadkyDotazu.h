#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <functional>

class SqlPrikaz;
class TDataModuleHlavny;

// A missing date (NULL or the zero date) shows blank, a date as dd.mm.yyyy.
QString TextHodnoty(const QVariant &hodnota);

// The rows of a query read whole, as a grid shows them. A column name that a query
// returns twice gets the suffixes _1, _2 ... ("Popis_1"), so each can be read by name.
class RiadkyDotazu : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Stlpec
    {
        QString pole;
        QString nadpis;  // empty: the field name
    };

    using QAbstractTableModel::QAbstractTableModel;

    // The columns a grid shows; with none, every column of the query.
    void nastavStlpce(const QList<Stlpec> &stlpce);

    // Replaces the rows; a database error throws SqlChyba and leaves the model empty.
    void otvor(TDataModuleHlavny &dm, const SqlPrikaz &prikaz);
    void zatvor();

    int pocet() const { return static_cast<int>(m_riadky.size()); }
    // Null for a row or field that is not there.
    QVariant hodnota(int riadok, const QString &pole) const;
    // The first row whose field satisfies the condition, -1 when none does.
    int prvyRiadok(const QString &pole, const std::function<bool(const QVariant &)> &podmienka) const;

    int rowCount(const QModelIndex &rodic = {}) const override;
    int columnCount(const QModelIndex &rodic = {}) const override;
    QVariant data(const QModelIndex &index, int rola = Qt::DisplayRole) const override;
    QVariant headerData(int sekcia, Qt::Orientation smer, int rola = Qt::DisplayRole) const override;

private:
    int indexPola(const QString &pole) const;
    int zdrojovyStlpec(int stlpec) const;

    QStringList m_polia;
    QList<QList<QVariant>> m_riadky;
    QList<Stlpec> m_stlpce;
};
