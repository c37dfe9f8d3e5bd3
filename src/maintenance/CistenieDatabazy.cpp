/*
 * Deletes old movements together with the register rows of animals on no farm and words the
 * resulting count.
 */
#include "maintenance/CistenieDatabazy.h"

#include "core/TDataModuleHlavny.h"

int CistenieDatabazy::VymazStarePolozky(TDataModuleHlavny &dm, const QDate &doDna)
{
    // Removes, in one statement, movements dated up to doDna inclusive and the register rows they
    // join when Farma_ID is 0 or NULL, and animals still on a farm are untouched.
    SqlPrikaz prikaz(QStringLiteral(
        "DELETE p.*, r.* FROM pohyby p, RegZv r WHERE p.DatUdal <= :pDatum AND p.JCCEHZ = r.JCCEHZ AND "
        "p.ZVStat = r.ZVStat AND ((r.Farma_ID = 0) OR (r.Farma_ID IS NULL))"));
    prikaz.nastav(QStringLiteral("pDatum"), doDna);
    Transakcia transakcia(dm);
    const int pocet = dm.dotaz(prikaz).numRowsAffected();
    transakcia.potvrd();
    return pocet;
}

QString CistenieDatabazy::SpravaCistenia(int pocet)
{
    if (pocet == 0)
        return QStringLiteral("Čistením databázy nebola odstránená žiadna položka.");
    if (pocet == 1)
        return QStringLiteral("Čistenie databázy prebehlo úspešne. Bola vymazaná 1 položka.");
    // Slovak counting: 1 is singular, 2 to 4 take one plural form, and every other count,
    // negatives included, takes the genitive plural.
    if (pocet >= 2 && pocet <= 4)
        return QStringLiteral("Čistenie databázy prebehlo úspešne. Spolu boli vymazané %1 položky.").arg(pocet);
    return QStringLiteral("Čistenie databázy prebehlo úspešne. Spolu bolo vymazaných %1 položiek.").arg(pocet);
}
