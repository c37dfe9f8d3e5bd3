/*
 * Runs the report of changes against the data module, using statements from PrikazyHlasenia. otvor
 * names the farm and seeds hlaszmien, and stav reads the stored periods. priprav runs the
 * preparation, pripraveneRiadky reads its result, and zaznamenaj records a confirmed report and
 * then empties the working tables.
 */
#include "reports/HlasenieZmien.h"

#include "core/TDataModuleHlavny.h"
#include "reports/PrikazyHlasenia.h"

namespace {

QDateTime casAleboNic(const QVariant &hodnota)
{
    // A null column gives an invalid QDateTime, which the caller can test with isValid.
    return hodnota.isNull() ? QDateTime() : hodnota.toDateTime();
}

} // namespace

void HlasenieZmien::otvor(const QString &cisFarmy)
{
    m_dm.vykonaj(PrikazyHlasenia::nastavFarmu(cisFarmy));
    // LIMIT 1 only tests whether any row exists; the placeholder is added only when the table is
    // empty.
    QSqlQuery hlaszmien = m_dm.dotaz(QStringLiteral("SELECT 1 FROM hlaszmien LIMIT 1"));
    if (!hlaszmien.next())
        m_dm.vykonaj(PrikazyHlasenia::zastupnyRiadok());
}

StavHlasenia HlasenieZmien::stav(int farmaId)
{
    StavHlasenia s;
    SqlPrikaz farma(QStringLiteral("SELECT * FROM FarlLic  WHERE farma_ID=:pfarmaID"));
    farma.nastav(QStringLiteral("pfarmaID"), farmaId);
    QSqlQuery f = m_dm.dotaz(farma);
    // With no FarlLic row, hlasOd and hlasDo keep their default invalid values.
    if (f.next()) {
        s.hlasOd = casAleboNic(f.value(QStringLiteral("HlasOd")));
        s.hlasDo = casAleboNic(f.value(QStringLiteral("HlasDo")));
    }
    QSqlQuery irpar = m_dm.dotaz(QStringLiteral("SELECT HlasDo FROM irpar LIMIT 1"));
    if (irpar.next())
        s.prevzatie = casAleboNic(irpar.value(0));
    return s;
}

void HlasenieZmien::priprav(const ObdobieHlasenia &obdobie)
{
    try {
        for (const SqlPrikaz &prikaz : PrikazyHlasenia::priprava(obdobie))
            m_dm.vykonaj(prikaz);
    } catch (const SqlChyba &) {
        // no later table of the connection may be created with the working tables' engine
        m_dm.vykonaj(PrikazyHlasenia::predvolenyStroj());
        throw;
    }
}

QList<QSqlRecord> HlasenieZmien::pripraveneRiadky()
{
    QList<QSqlRecord> riadky;
    // The table exists only after a preparation, so its absence gives an empty list instead of a
    // failing query.
    QSqlQuery tabulka = m_dm.dotaz(QStringLiteral("SHOW TABLES LIKE 'pohyby07por02'"));
    if (!tabulka.next())
        return riadky;
    QSqlQuery dotaz = m_dm.dotaz(PrikazyHlasenia::ADOQueryHlasenieSql);
    while (dotaz.next())
        riadky << dotaz.record();
    return riadky;
}

void HlasenieZmien::zaznamenaj(const ObdobieHlasenia &obdobie, int farmaId)
{
    {
        // The inner scope ends the transaction before the emptying below runs. If anything inside
        // throws, potvrd is skipped and the tables are not emptied.
        Transakcia transakcia(m_dm);
        m_dm.vykonaj(PrikazyHlasenia::zapisDoHlaszmien());
        // The stored end is read inside the transaction, so the comparison sees what it updates.
        if (const auto posun = PrikazyHlasenia::posunObdobia(obdobie, farmaId, stav(farmaId).hlasDo))
            m_dm.vykonaj(*posun);
        transakcia.potvrd();
    }
    for (const SqlPrikaz &prikaz : PrikazyHlasenia::vyprazdnenie())
        m_dm.vykonaj(prikaz);
}
