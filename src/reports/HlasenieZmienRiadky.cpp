/*
 * A QSqlQueryModel that shows a fixed list of columns, picked by name from whatever query is
 * opened. otvor maps each shown column to its index in the query. data then reads the base model
 * at that index and converts the value to text only when it is asked for. columnCount and
 * headerData follow the chosen list, not the query.
 */
#include "reports/HlasenieZmienRiadky.h"

#include "core/TDataModuleHlavny.h"
#include "widgets/RiadkyDotazu.h"

#include <QSqlError>
#include <QSqlRecord>

HlasenieZmienRiadky::HlasenieZmienRiadky(QList<Stlpec> stlpce, QObject *rodic)
    : QSqlQueryModel(rodic), m_stlpce(std::move(stlpce))
{
}

void HlasenieZmienRiadky::otvor(TDataModuleHlavny &dm, const QString &sql)
{
    // Not forward-only: the model reads the rows in the order the grid asks for them.
    QSqlQuery dotaz(dm.db());
    if (!dotaz.exec(sql)) {
        // The model is cleared before the throw, so the grid never shows the previous report's
        // rows.
        zatvor();
        throw SqlChyba(dotaz.lastError().text().toStdString());
    }
    const QSqlRecord zaznam = dotaz.record();
    m_zdroj.clear();
    for (const Stlpec &stlpec : std::as_const(m_stlpce))
        m_zdroj << zaznam.indexOf(stlpec.pole);
    setQuery(std::move(dotaz));
}

int HlasenieZmienRiadky::columnCount(const QModelIndex &rodic) const
{
    // Zero for a child index or when no query is loaded; otherwise the chosen count, even when the
    // query has more columns.
    return rodic.isValid() || QSqlQueryModel::columnCount() == 0 ? 0 : static_cast<int>(m_stlpce.size());
}

QVariant HlasenieZmienRiadky::data(const QModelIndex &index, int rola) const
{
    // The tool tip shows a value its column is too narrow for.
    if ((rola != Qt::DisplayRole && rola != Qt::ToolTipRole) || !index.isValid())
        return {};
    const int zdroj = m_zdroj.value(index.column(), -1);
    // A column the query lacks shows an empty text rather than no value.
    if (zdroj < 0)
        return QString();
    // Display and tool tip get the same converted text from the query's own column.
    return TextHodnoty(QSqlQueryModel::data(createIndex(index.row(), zdroj)));
}

QVariant HlasenieZmienRiadky::headerData(int sekcia, Qt::Orientation smer, int rola) const
{
    if (rola != Qt::DisplayRole || smer != Qt::Horizontal || sekcia < 0 || sekcia >= m_stlpce.size())
        return {};
    const Stlpec &stlpec = m_stlpce.at(sekcia);
    // "" falls back to the field name.
    return stlpec.nadpis.isEmpty() ? stlpec.pole : stlpec.nadpis;
}
