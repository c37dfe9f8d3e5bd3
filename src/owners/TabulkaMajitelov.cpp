/*
 * A table model that holds the owner rows in memory. Each row has its Vlastnik_ID and one text per
 * PoliaMajitela entry, and the columns follow that list's order. Edits go into the row itself,
 * while m_stav and m_riadok record which row is in editing. uloz stores the row through
 * UlozenieMajitela. zrus restores the copy kept in m_povodny or removes the inserted row. Every
 * change of state emits stavZmeneny.
 */
#include "owners/TabulkaMajitelov.h"

#include "core/TDataModuleHlavny.h"

TabulkaMajitelov::TabulkaMajitelov(TDataModuleHlavny &dm, QObject *rodic)
    : QAbstractTableModel(rodic), m_dm(dm), m_ulozenie(dm)
{
}

void TabulkaMajitelov::otvor()
{
    QSqlQuery dotaz = m_dm.dotaz(QStringLiteral("select * from vlastnik"));
    // The rows are read into a local list first, so a query that fails leaves the shown rows and
    // the editing state untouched.
    QList<ZaznamMajitela> riadky;
    while (dotaz.next()) {
        ZaznamMajitela zaznam{dotaz.value(QStringLiteral("Vlastnik_ID")), {}};
        for (const PoleMajitela &pole : PoliaMajitela())
            zaznam.hodnoty << dotaz.value(pole.pole).toString();
        riadky.append(zaznam);
    }
    beginResetModel();
    m_riadky = std::move(riadky);
    // The reset ends any editing, because the reloaded rows replace the one being edited.
    m_stav = Prehliadanie;
    m_riadok = -1;
    endResetModel();
    emit stavZmeneny();
}

QString TabulkaMajitelov::text(int riadok, const QString &pole) const
{
    if (riadok < 0 || riadok >= pocet())
        return {};
    // The field name is matched without regard to case. An unknown name, like a row out of range,
    // gives an empty string.
    for (qsizetype i = 0; i < PoliaMajitela().size(); ++i)
        if (PoliaMajitela().at(i).pole.compare(pole, Qt::CaseInsensitive) == 0)
            return m_riadky.at(riadok).hodnoty.value(i);
    return {};
}

void TabulkaMajitelov::nastavStav(Stav stav, int riadok)
{
    m_stav = stav;
    m_riadok = riadok;
    emit stavZmeneny();
}

void TabulkaMajitelov::zmenenyRiadok(int riadok)
{
    // The whole row is reported changed, so the grid shows the padded ICO_RC.
    emit dataChanged(index(riadok, 0), index(riadok, columnCount() - 1));
}

void TabulkaMajitelov::uprav(int riadok)
{
    if (m_stav != Prehliadanie || riadok < 0 || riadok >= pocet())
        return;
    // The stored state is copied, so that zrus can bring it back.
    m_povodny = m_riadky.at(riadok);
    nastavStav(Uprava, riadok);
}

void TabulkaMajitelov::vloz(int riadok)
{
    if (m_stav != Prehliadanie)
        return;
    // qBound clamps the position. With 3 rows, vloz(-1) inserts at 0 and vloz(7) at 3.
    riadok = qBound(0, riadok, pocet());
    beginInsertRows({}, riadok, riadok);
    // The new row has a null Vlastnik_ID and an empty text for each field.
    m_riadky.insert(riadok, ZaznamMajitela{QVariant(), QStringList(PoliaMajitela().size(), QString())});
    endInsertRows();
    nastavStav(Vkladanie, riadok);
}

void TabulkaMajitelov::uloz()
{
    if (m_stav == Prehliadanie)
        return;
    ZaznamMajitela &zaznam = m_riadky[m_riadok];
    // Field 0 is ICO_RC. It is padded and shown before storing, so when storing throws, the row
    // keeps the padded text and stays in editing.
    zaznam.hodnoty[0] = DoplnIcoRc(zaznam.hodnoty.at(0));
    zmenenyRiadok(m_riadok);
    // The stored row's Vlastnik_ID is whatever UlozenieMajitela returns.
    zaznam.Vlastnik_ID = m_ulozenie.uloz(zaznam);
    nastavStav(Prehliadanie, -1);
}

void TabulkaMajitelov::zrus()
{
    if (m_stav == Vkladanie) {
        beginRemoveRows({}, m_riadok, m_riadok);
        m_riadky.removeAt(m_riadok);
        endRemoveRows();
    } else if (m_stav == Uprava) {
        m_riadky[m_riadok] = m_povodny;
        zmenenyRiadok(m_riadok);
    }
    nastavStav(Prehliadanie, -1);
}

std::optional<QString> TabulkaMajitelov::vymaz(int riadok)
{
    if (riadok < 0 || riadok >= pocet())
        return std::nullopt;
    // Deleting the row in editing first drops its changes. An inserted row is gone after that, and
    // nothing needs deleting in the database.
    if (m_stav != Prehliadanie && riadok == m_riadok) {
        const bool vlozeny = m_stav == Vkladanie;
        zrus();
        if (vlozeny)
            return std::nullopt;
    }
    // When UlozenieMajitela refuses, the row stays in the table.
    if (const auto odmietnutie = m_ulozenie.vymaz(m_riadky.at(riadok).Vlastnik_ID))
        return odmietnutie;
    beginRemoveRows({}, riadok, riadok);
    m_riadky.removeAt(riadok);
    endRemoveRows();
    // m_riadok keeps pointing at the row in editing. Editing row 5 and deleting row 2 leaves
    // m_riadok at 4.
    if (m_stav != Prehliadanie && m_riadok > riadok)
        --m_riadok;
    return std::nullopt;
}

int TabulkaMajitelov::rowCount(const QModelIndex &rodic) const
{
    return rodic.isValid() ? 0 : pocet();
}

int TabulkaMajitelov::columnCount(const QModelIndex &rodic) const
{
    return rodic.isValid() ? 0 : static_cast<int>(PoliaMajitela().size());
}

QVariant TabulkaMajitelov::data(const QModelIndex &index, int rola) const
{
    if (!index.isValid() || (rola != Qt::DisplayRole && rola != Qt::EditRole))
        return {};
    return m_riadky.at(index.row()).hodnoty.value(index.column());
}

bool TabulkaMajitelov::setData(const QModelIndex &index, const QVariant &hodnota, int rola)
{
    if (!index.isValid() || rola != Qt::EditRole)
        return false;
    const int riadok = index.row();
    const QString text = hodnota.toString();
    // Text that has not changed is accepted without putting the row into editing, so leaving a
    // cell untouched starts nothing.
    if (m_riadky.at(riadok).hodnoty.at(index.column()) == text)
        return true;
    // Only the row in editing takes changes; a browsed row goes into editing by the first one.
    if (m_stav == Prehliadanie)
        uprav(riadok);
    else if (riadok != m_riadok)
        return false;
    m_riadky[riadok].hodnoty[index.column()] = text;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags TabulkaMajitelov::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every valid cell is editable.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant TabulkaMajitelov::headerData(int sekcia, Qt::Orientation smer, int rola) const
{
    if (smer != Qt::Horizontal || rola != Qt::DisplayRole || sekcia < 0 || sekcia >= PoliaMajitela().size())
        return {};
    return PoliaMajitela().at(sekcia).nadpis;
}
