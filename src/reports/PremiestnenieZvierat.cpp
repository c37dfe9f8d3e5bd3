/*
 * Runs the relocation statements of PrikazyPremiestnenia through the data module and collects the
 * rows they yield. The call order is nastavFarmu, then priprav to fill the working tables. After
 * that, riadkyDokladu and zvierataPreFarmu read the prepared rows, and zaznamenaj records them in
 * presun and empties the working tables.
 */
#include "reports/PremiestnenieZvierat.h"

#include "core/TDataModuleHlavny.h"

std::optional<Prepravca> NajdiPrepravcu(const QList<Prepravca> &prepravcovia, const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    // A case-sensitive prefix match in list order: "Agro" returns the first carrier whose name
    // starts with it.
    for (const Prepravca &p : prepravcovia)
        if (p.Nazov.startsWith(text))
            return p;
    return std::nullopt;
}

void PremiestnenieZvierat::nastavFarmu(const QString &cisFarmy)
{
    m_dm.vykonaj(PrikazyPremiestnenia::nastavFarmu(cisFarmy));
}

QList<Prepravca> PremiestnenieZvierat::prepravcovia()
{
    QList<Prepravca> zoznam;
    QSqlQuery dotaz = m_dm.dotaz(QStringLiteral("SELECT RegCislo, Nazov, RegZnacVozidla FROM prepravca"));
    while (dotaz.next())
        zoznam << Prepravca{dotaz.value(0).toString(), dotaz.value(1).toString(), dotaz.value(2).toString()};
    return zoznam;
}

QString PremiestnenieZvierat::nazovFarmy(const QString &cisFarmy)
{
    QSqlQuery dotaz = m_dm.dotaz(PrikazyPremiestnenia::nazovFarmy(cisFarmy));
    // Only the first matching row is read; no row gives an empty name.
    return dotaz.next() ? dotaz.value(QStringLiteral("Nazov")).toString() : QString();
}

void PremiestnenieZvierat::priprav(const VyberPremiestnenia &vyber)
{
    // Runs the statements in the order given, each TRUNCATE before the INSERT that refills its
    // table.
    for (const SqlPrikaz &prikaz : PrikazyPremiestnenia::vyber(vyber))
        m_dm.vykonaj(prikaz);
}

QList<QSqlRecord> PremiestnenieZvierat::riadky(const QString &sql)
{
    QList<QSqlRecord> vysledok;
    QSqlQuery dotaz = m_dm.dotaz(sql);
    while (dotaz.next())
        vysledok << dotaz.record();
    return vysledok;
}

QList<QSqlRecord> PremiestnenieZvierat::riadkyDokladu()
{
    return riadky(PrikazyPremiestnenia::ADOQueryPresunXMLSql);
}

QList<QSqlRecord> PremiestnenieZvierat::zvierataPreFarmu()
{
    return riadky(PrikazyPremiestnenia::ADOQueryExportOdsunSql);
}

void PremiestnenieZvierat::zaznamenaj()
{
    {
        // The transaction ends with this block, before the emptying. If the insert throws, nothing
        // is emptied and the prepared rows remain.
        Transakcia transakcia(m_dm);
        m_dm.vykonaj(PrikazyPremiestnenia::zapisDoPresun());
        transakcia.potvrd();
    }
    for (const SqlPrikaz &prikaz : PrikazyPremiestnenia::vyprazdnenie())
        m_dm.vykonaj(prikaz);
}
