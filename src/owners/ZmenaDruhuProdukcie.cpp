/*
 * Loads the production type code list, maps a combo text to one of its codes, and writes a
 * production type change for the chosen animals. zmen reads the shared note once, then runs the
 * two statements that prikazy builds for each item, in order, and calls potvrd only after every
 * item has run.
 */
#include "owners/ZmenaDruhuProdukcie.h"

#include "core/KodyUdalosti.h"
#include "core/TDataModuleHlavny.h"
#include "owners/PriradenieMajitela.h"

QList<DruhProdukcie> NacitajDruhyProdukcie(TDataModuleHlavny &dm)
{
    QList<DruhProdukcie> druhy;
    QSqlQuery dotaz = dm.dotaz(CiselnikySql::DruhProd);
    while (dotaz.next())
        druhy.append({dotaz.value(QStringLiteral("kod")).toString(), dotaz.value(QStringLiteral("kodpopis")).toString()});
    return druhy;
}

QString KodDruhuProdukcie(const QList<DruhProdukcie> &druhy, const QString &text)
{
    if (text.isEmpty())
        return {};
    for (const DruhProdukcie &druh : druhy)
        if (druh.kod.startsWith(text.at(0)))
            return druh.kod;
    return {};
}

QList<SqlPrikaz> ZmenaDruhuProdukcie::prikazy(const UdajeZmenyDruhu &udaje, const QString &poznamka,
                                              const QString &polozka)
{
    // An item "{ZVStat} {JCCEHZ}" is split by position: "SK 123456789012" gives "SK", and mid(3,
    // 12) skips the separator to give "123456789012". Any characters beyond those 12 are dropped.
    const QString stat = polozka.left(2);
    const QString cislo = polozka.mid(3, 12);
    // datumevid comes from the server's clock, not from udaje.datum.
    SqlPrikaz pohyb(QStringLiteral("INSERT INTO pohyby (farma_id, udal_id, datudal,     zvstat, jccehz, druhprod, "
                                   "poznamka, datumevid) VALUES (:pFarma,    :pUdal,    :pDatum,    :pStat,    :pCislo,    "
                                   ":pKod,    :pPoznamka,    now())"));
    pohyb.nastav(QStringLiteral("pFarma"), udaje.farmaId);
    pohyb.nastav(QStringLiteral("pUdal"), UdalId::DruhProdukcie);
    pohyb.nastav(QStringLiteral("pDatum"), udaje.datum);
    pohyb.nastav(QStringLiteral("pStat"), stat);
    pohyb.nastav(QStringLiteral("pCislo"), cislo);
    pohyb.nastav(QStringLiteral("pKod"), udaje.kod);
    pohyb.nastav(QStringLiteral("pPoznamka"), poznamka);
    // When no register row matches the state and number, nothing changes here, but the movement
    // row above is still inserted.
    SqlPrikaz register_(QStringLiteral("UPDATE regzv SET DruhProd = :pKod  WHERE zvstat = :pStat AND    jccehz = :pCislo"));
    register_.nastav(QStringLiteral("pKod"), udaje.kod);
    register_.nastav(QStringLiteral("pStat"), stat);
    register_.nastav(QStringLiteral("pCislo"), cislo);
    // The movement comes first and the register update second; zmen runs them in this order.
    return {pohyb, register_};
}

void ZmenaDruhuProdukcie::zmen(const UdajeZmenyDruhu &udaje, const QStringList &polozky)
{
    Transakcia transakcia(m_dm);
    // The owner assignment's rows and these share the note of code "39".
    const QString poznamka = PriradenieMajitela(m_dm).poznamka();
    for (const QString &polozka : polozky)
        for (const SqlPrikaz &prikaz : prikazy(udaje, poznamka, polozka))
            m_dm.vykonaj(prikaz);
    transakcia.potvrd();
}
