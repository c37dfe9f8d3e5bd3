#pragma once

#include <QList>
#include <QSqlQueryModel>

class TDataModuleHlavny;

// The prepared rows of the report of changes as the grid shows them: the chosen columns under
// their titles. The server's result stays buffered as it came; a value is turned into text
// only when the grid paints its cell, so a report of tens of thousands of lines opens at once.
class HlasenieZmienRiadky : public QSqlQueryModel
{
    Q_OBJECT

public:
    struct Stlpec
    {
        QString pole;
        QString nadpis;  // empty: the field name
    };

    HlasenieZmienRiadky(QList<Stlpec> stlpce, QObject *rodic = nullptr);

    // A database error throws SqlChyba and leaves the model empty.
    void otvor(TDataModuleHlavny &dm, const QString &sql);
    void zatvor() { clear(); }

    int columnCount(const QModelIndex &rodic = {}) const override;
    QVariant data(const QModelIndex &index, int rola = Qt::DisplayRole) const override;
    QVariant headerData(int sekcia, Qt::Orientation smer, int rola = Qt::DisplayRole) const override;

private:
    QList<Stlpec> m_stlpce;
    QList<int> m_zdroj;  // the query's column of each shown column, -1 when the query lacks it
};
