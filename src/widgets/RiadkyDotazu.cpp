/*
 * Reads a query's whole result into memory and serves it as a flat table model, turning values
 * into display text. otvor runs the statement through TDataModuleHlavny, gives repeated column
 * names unique suffixes and stores the rows in query order. An optional column list from
 * nastavStlpce picks and titles the columns by field name, and zdrojovyStlpec maps each view
 * column back to its stored position through indexPola. Field names are compared
 * case-insensitively throughout.
 */
#include "widgets/RiadkyDotazu.h"

#include "core/Formaty.h"
#include "core/TDataModuleHlavny.h"
#include "core/Zaznamy.h"

#include <QSqlQuery>
#include <QSqlRecord>

QString TextHodnoty(const QVariant &hodnota)
{
    // A NULL of any type shows as an empty string before its type is looked at.
    if (hodnota.isNull())
        return {};
    switch (hodnota.typeId()) {
    case QMetaType::QDate:
        return JePrazdnyDatum(hodnota.toDate()) ? QString() : Formaty::naObrazovku(hodnota.toDate());
    // JePrazdnyDatum decides which dates count as missing; a date-time adds the time to the date
    // format.
    case QMetaType::QDateTime: {
        const QDateTime cas = hodnota.toDateTime();
        return JePrazdnyDatum(cas.date()) ? QString()
                                          : cas.toString(Formaty::FormatDatum + QStringLiteral(" HH:mm:ss"));
    }
    default:
        return hodnota.toString();
    }
}

void RiadkyDotazu::nastavStlpce(const QList<Stlpec> &stlpce)
{
    beginResetModel();
    m_stlpce = stlpce;
    endResetModel();
}

void RiadkyDotazu::otvor(TDataModuleHlavny &dm, const SqlPrikaz &prikaz)
{
    // Emptying the model first means that a query which throws leaves no rows of the previous one.
    zatvor();
    QSqlQuery dotaz = dm.dotaz(prikaz);
    const QSqlRecord zaznam = dotaz.record();
    QStringList polia;
    for (int i = 0; i < zaznam.count(); ++i) {
        const QString meno = zaznam.fieldName(i);
        QString jedinecne = meno;
        // Two columns named Popis become Popis and Popis_1; a third Popis tries Popis_1, finds it
        // taken and becomes Popis_2.
        for (int poradie = 1; polia.contains(jedinecne, Qt::CaseInsensitive); ++poradie)
            jedinecne = meno + u'_' + QString::number(poradie);
        polia.append(jedinecne);
    }
    // All rows are read before the reset, so views see one reset for the whole result.
    QList<QList<QVariant>> riadky;
    while (dotaz.next()) {
        QList<QVariant> riadok;
        riadok.reserve(polia.size());
        for (int i = 0; i < polia.size(); ++i)
            riadok.append(dotaz.value(i));
        riadky.append(std::move(riadok));
    }
    beginResetModel();
    m_polia = std::move(polia);
    m_riadky = std::move(riadky);
    endResetModel();
}

void RiadkyDotazu::zatvor()
{
    beginResetModel();
    m_polia.clear();
    m_riadky.clear();
    endResetModel();
}

int RiadkyDotazu::indexPola(const QString &pole) const
{
    for (int i = 0; i < m_polia.size(); ++i)
        if (m_polia.at(i).compare(pole, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int RiadkyDotazu::zdrojovyStlpec(int stlpec) const
{
    // With a column list, a field the query lacks gives -1, which data turns into an empty cell.
    return m_stlpce.isEmpty() ? stlpec : indexPola(m_stlpce.at(stlpec).pole);
}

QVariant RiadkyDotazu::hodnota(int riadok, const QString &pole) const
{
    const int stlpec = indexPola(pole);
    // Both the row and the field are checked, so a request out of range yields an invalid
    // QVariant.
    if (riadok < 0 || riadok >= pocet() || stlpec < 0)
        return {};
    return m_riadky.at(riadok).at(stlpec);
}

int RiadkyDotazu::prvyRiadok(const QString &pole, const std::function<bool(const QVariant &)> &podmienka) const
{
    // Rows are tested in order through hodnota, so for an unknown field the condition gets an
    // invalid QVariant on every row.
    for (int riadok = 0; riadok < pocet(); ++riadok)
        if (podmienka(hodnota(riadok, pole)))
            return riadok;
    return -1;
}

int RiadkyDotazu::rowCount(const QModelIndex &rodic) const
{
    // A flat table: a valid parent has no rows.
    return rodic.isValid() ? 0 : pocet();
}

int RiadkyDotazu::columnCount(const QModelIndex &rodic) const
{
    if (rodic.isValid())
        return 0;
    return static_cast<int>(m_stlpce.isEmpty() ? m_polia.size() : m_stlpce.size());
}

QVariant RiadkyDotazu::data(const QModelIndex &index, int rola) const
{
    // The tool tip shows a value its column is too narrow for.
    if ((rola != Qt::DisplayRole && rola != Qt::ToolTipRole) || !index.isValid())
        return {};
    const int stlpec = zdrojovyStlpec(index.column());
    return stlpec < 0 ? QString() : TextHodnoty(m_riadky.at(index.row()).at(stlpec));
}

QVariant RiadkyDotazu::headerData(int sekcia, Qt::Orientation smer, int rola) const
{
    if (rola != Qt::DisplayRole || smer != Qt::Horizontal)
        return {};
    // value gives an empty string for a section outside the field list.
    if (m_stlpce.isEmpty())
        return m_polia.value(sekcia);
    const Stlpec &stlpec = m_stlpce.at(sekcia);
    return stlpec.nadpis.isEmpty() ? stlpec.pole : stlpec.nadpis;
}
