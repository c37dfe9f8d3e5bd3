/*
 * An editable table model over the prepravca table that holds all rows in memory. m_stav together
 * with m_riadok tells which single row, if any, is being edited. uprav and vloz start editing, and
 * setData starts it on the first change; uloz writes the row and zrus undoes it. Updates and
 * deletes find the stored row by its old values, not by a key. Every state change emits
 * stavZmeneny.
 */
#include "maintenance/TabulkaPrepravcov.h"

#include "core/TDataModuleHlavny.h"

namespace {

struct Stlpec
{
    const char *pole;
    const char *nadpis;
    int dlzka;
};

// dlzka is the most characters setData keeps in that column.
const std::array<Stlpec, 3> kStlpce{{
    {"RegCislo", "Registračné číslo prepravcu", 50},
    {"Nazov", "Meno a priezvisko / obchodné meno prepravcu", 100},
    {"RegZnacVozidla", "Evidenčné číslo vozidla", 20},
}};

// The stored row with exactly these values (NULL matching NULL); one of identical rows.
const QString kPodmienka = QStringLiteral(" WHERE RegCislo <=> :pR AND Nazov <=> :pN AND RegZnacVozidla <=> :pV LIMIT 1");

// Binds the row's old values to the :pR, :pN and :pV parameters of kPodmienka.
void nastavPovodny(SqlPrikaz &prikaz, const QList<QVariant> &riadok)
{
    prikaz.nastav(QStringLiteral("pR"), riadok.at(0));
    prikaz.nastav(QStringLiteral("pN"), riadok.at(1));
    prikaz.nastav(QStringLiteral("pV"), riadok.at(2));
}

} // namespace

TabulkaPrepravcov::TabulkaPrepravcov(TDataModuleHlavny &dm, QObject *rodic) : QAbstractTableModel(rodic), m_dm(dm) {}

void TabulkaPrepravcov::otvor()
{
    QSqlQuery dotaz = m_dm.dotaz(QStringLiteral("SELECT RegCislo, Nazov, RegZnacVozidla FROM prepravca"));
    QList<Riadok> riadky;
    while (dotaz.next())
        riadky.append({dotaz.value(0), dotaz.value(1), dotaz.value(2)});
    beginResetModel();
    m_riadky = std::move(riadky);
    endResetModel();
    // Reloading drops any edit in progress.
    nastavStav(Prehliadanie, -1);
}

void TabulkaPrepravcov::nastavStav(Stav stav, int riadok)
{
    m_stav = stav;
    m_riadok = riadok;
    emit stavZmeneny();
}

void TabulkaPrepravcov::uprav(int riadok)
{
    // Works only while browsing, so a second call during editing cannot overwrite the saved
    // original.
    if (m_stav != Prehliadanie || riadok < 0 || riadok >= pocet())
        return;
    // The original values are used by zrus to restore the row and by uloz to find the stored row.
    m_povodny = m_riadky.at(riadok);
    nastavStav(Uprava, riadok);
}

void TabulkaPrepravcov::vloz(int riadok)
{
    if (m_stav != Prehliadanie)
        return;
    // Example: with 3 rows, 9 becomes 3 (appended) and -1 becomes 0.
    riadok = qBound(0, riadok, pocet());
    beginInsertRows({}, riadok, riadok);
    // Each column starts as an empty string, not NULL.
    m_riadky.insert(riadok, Riadok(kStlpce.size(), QVariant(QString())));
    endInsertRows();
    nastavStav(Vkladanie, riadok);
}

void TabulkaPrepravcov::uloz()
{
    if (m_stav == Prehliadanie)
        return;
    // In Uprava and Vkladanie, m_riadok is the row set by uprav or vloz.
    const Riadok &riadok = m_riadky.at(m_riadok);
    SqlPrikaz prikaz(m_stav == Vkladanie
                         ? QStringLiteral("INSERT INTO prepravca (RegCislo, Nazov, RegZnacVozidla) VALUES (:pR2, :pN2, :pV2)")
                         : QStringLiteral("UPDATE prepravca SET RegCislo = :pR2, Nazov = :pN2, RegZnacVozidla = :pV2") + kPodmienka);
    prikaz.nastav(QStringLiteral("pR2"), riadok.at(0));
    prikaz.nastav(QStringLiteral("pN2"), riadok.at(1));
    prikaz.nastav(QStringLiteral("pV2"), riadok.at(2));
    if (m_stav == Uprava)
        nastavPovodny(prikaz, m_povodny);
    // If vykonaj throws, nastavStav is skipped and the row stays in editing.
    Transakcia transakcia(m_dm);
    m_dm.vykonaj(prikaz);
    transakcia.potvrd();
    nastavStav(Prehliadanie, -1);
}

void TabulkaPrepravcov::zrus()
{
    // Browsing first: the grid leaving a removed row must not post it.
    const Stav stav = m_stav;
    const int riadok = m_riadok;
    nastavStav(Prehliadanie, -1);
    if (stav == Vkladanie) {
        odstranRiadok(riadok);
    } else if (stav == Uprava) {
        // In Uprava the row gets its original values back and the views repaint the whole row.
        m_riadky[riadok] = m_povodny;
        emit dataChanged(index(riadok, 0), index(riadok, columnCount() - 1));
    }
}

void TabulkaPrepravcov::vymaz(int riadok)
{
    if (riadok < 0 || riadok >= pocet())
        return;
    // A row being inserted exists only in memory, so cancelling it removes it and no DELETE runs.
    // A row in editing is restored first, so its original values find the stored row.
    if (riadok == upravovanyRiadok()) {
        const bool vlozeny = m_stav == Vkladanie;
        zrus();
        if (vlozeny)
            return;
    }
    SqlPrikaz prikaz(QStringLiteral("DELETE FROM prepravca") + kPodmienka);
    nastavPovodny(prikaz, m_riadky.at(riadok));
    Transakcia transakcia(m_dm);
    m_dm.vykonaj(prikaz);
    transakcia.potvrd();
    odstranRiadok(riadok);
    // Keeps m_riadok on the same row: editing row 4 and deleting row 1 makes it 3.
    if (m_stav != Prehliadanie && m_riadok > riadok)
        --m_riadok;
}

void TabulkaPrepravcov::odstranRiadok(int riadok)
{
    beginRemoveRows({}, riadok, riadok);
    m_riadky.removeAt(riadok);
    endRemoveRows();
}

int TabulkaPrepravcov::rowCount(const QModelIndex &rodic) const
{
    return rodic.isValid() ? 0 : pocet();
}

int TabulkaPrepravcov::columnCount(const QModelIndex &rodic) const
{
    return rodic.isValid() ? 0 : static_cast<int>(kStlpce.size());
}

QVariant TabulkaPrepravcov::data(const QModelIndex &index, int rola) const
{
    if (!index.isValid() || (rola != Qt::DisplayRole && rola != Qt::EditRole))
        return {};
    // Every value is shown as text, so a NULL shows as empty.
    return m_riadky.at(index.row()).at(index.column()).toString();
}

bool TabulkaPrepravcov::setData(const QModelIndex &index, const QVariant &hodnota, int rola)
{
    if (!index.isValid() || rola != Qt::EditRole)
        return false;
    const int riadok = index.row();
    // Unchanged text is accepted without starting an edit.
    if (m_riadky.at(riadok).at(index.column()).toString() == hodnota.toString())
        return true;
    // A change to a row other than the one in editing is refused.
    if (m_stav == Prehliadanie)
        uprav(riadok);
    else if (riadok != m_riadok)
        return false;
    // The field's length, as the grid column of the table allows it.
    m_riadky[riadok][index.column()] = hodnota.toString().left(kStlpce.at(index.column()).dlzka);
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags TabulkaPrepravcov::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags;
}

QVariant TabulkaPrepravcov::headerData(int sekcia, Qt::Orientation smer, int rola) const
{
    if (smer != Qt::Horizontal || rola != Qt::DisplayRole || sekcia < 0 || sekcia >= columnCount())
        return {};
    return QString::fromUtf8(kStlpce.at(sekcia).nadpis);
}
