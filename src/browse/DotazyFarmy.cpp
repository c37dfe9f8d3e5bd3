/*
 * Builds the farm view's queries: the own-farm row by farm number, the animals on a farm, and the
 * farm's movements, plus fixed statements for the filter choice lists. Each optional condition has
 * the form (test OR NOT(flag)). With the flag false, the clause is true whatever the parameter
 * holds. Statements are assembled from lines joined with newlines.
 */
#include "browse/DotazyFarmy.h"

#include "core/KodyUdalosti.h"

namespace {

QString riadky(const QStringList &riadky)
{
    // The newline between pieces keeps tokens at a piece boundary apart, e.g. an "AND" ending one
    // line and the "(" starting the next.
    return riadky.join(u'\n');
}

} // namespace

namespace DotazyFarmy {

SqlPrikaz ADOQueryFarLic(const QString &cisFarmy)
{
    SqlPrikaz prikaz(QStringLiteral("SELECT * FROM FarlLic WHERE CisFarmy=:pCisFarmy"));
    prikaz.nastav(QStringLiteral("pCisFarmy"), cisFarmy);
    return prikaz;
}

SqlPrikaz ADOQueryZvierata(const FilterZvierat &filter)
{
    // With no DruhProd match, d.kod is NULL, and MySQL's CONCAT then makes kodpopis NULL too. Rows
    // come sorted by state, then ear-tag number.
    SqlPrikaz prikaz(riadky({
        QStringLiteral("SELECT *,  CONCAT(d.kod,' - ',d.popis) AS kodpopis"),
        QStringLiteral(" FROM RegZv r  LEFT JOIN cpohl c ON  r.pohlavie=c.pohl "),
        QStringLiteral("LEFT JOIN DruhProd d ON r.DruhProd=d.kod "),
        QStringLiteral("WHERE Farma_ID=:pFarmaID AND "),
        QStringLiteral("(pohlavie=:PPohlavie OR NOT(:pVyberPohlavia)) AND"),
        QStringLiteral("(year(DatNar)=:pRokNar OR NOT(:pVyberRokNar))    AND"),
        QStringLiteral("(vlastnik_id=:pvlastnik OR NOT(:pVyberVlastnika))    AND"),
        QStringLiteral("(druhprod=:pdruhprod OR NOT(:pVyberDruhProd)) "),
        QStringLiteral("ORDER BY ZVStat,JCCEHZ"),
    }));
    prikaz.nastav(QStringLiteral("pFarmaID"), filter.farmaId);
    prikaz.nastav(QStringLiteral("pPohlavie"), filter.pohlavie);
    prikaz.nastav(QStringLiteral("pVyberPohlavia"), filter.vyberPohlavia);
    prikaz.nastav(QStringLiteral("pRokNar"), filter.rokNar);
    prikaz.nastav(QStringLiteral("pVyberRokNar"), filter.vyberRokNar);
    prikaz.nastav(QStringLiteral("pVlastnik"), filter.vlastnik);
    prikaz.nastav(QStringLiteral("pVyberVlastnika"), filter.vyberVlastnika);
    prikaz.nastav(QStringLiteral("pdruhprod"), filter.druhProd);
    prikaz.nastav(QStringLiteral("pVyberDruhProd"), filter.vyberDruhProd);
    return prikaz;
}

SqlPrikaz ADOQueryPohyby(const FilterPohybov &filter)
{
    // AND binds tighter than OR, so the date test reads as (from ≤ date ≤ to) OR NOT flag. In the
    // last group, with vyberKod false, the whole group is true, so vyberFarmy and vyberStat change
    // nothing. With vyberKod true, a row must match udal_ID and any switched-on farm and state
    // conditions.
    SqlPrikaz prikaz(riadky({
        QStringLiteral("SELECT  p.ZVStat, p.JCCEHZ, f.CisFarmy,"),
        QStringLiteral("   ") + KodudalSql::KodFarmy + QStringLiteral(", "),
        QStringLiteral(" p.DatUdal, p.POCisFarmy,"),
        QStringLiteral("   p.POStat, p.MaStat,  p.Majccehz, p.OtStat, p.OtJCCEHZ, "),
        QStringLiteral("   p.pl1, p.pl2, p.pl3, p.pl4, p.KodPKrvi, p.pohlavie,"),
        QStringLiteral("   p.PovStat, p.PovCEHZ, k.preEdit, k.Typ, k.popis as kpopis, c.popis ,"),
        QStringLiteral(" CONCAT(d.kod,' - ',d.popis) AS kodpopis"),
        QStringLiteral(" FROM KodUdal k, FarlLic f,  Pohyby p"),
        QStringLiteral("     LEFT JOIN cpohl c on p.pohlavie=c.pohl  "),
        QStringLiteral("     LEFT JOIN druhprod d on p.druhprod=d.kod "),
        QStringLiteral(" WHERE p.Udal_ID=k.Udal_ID AND p.Farma_ID=f.Farma_ID AND p.farma_ID=:pFarmaID AND "),
        QStringLiteral("((k.Typ=:pTyp) OR (not(:pvyberTyp)))  AND"),
        QStringLiteral("    (p.DatUdal >= :pDatumOd AND p.DatUdal<= :pDatumDO OR "),
        QStringLiteral("      not(:pVyberDatumu)) "),
        QStringLiteral("AND ( p.udal_ID=:pkod AND"),
        QStringLiteral("          (p.POCisFarmy=:pPOCisFarmy OR NOT(:pVyberFarmy))  AND"),
        QStringLiteral("          (p.POStat=:pStat OR NOT(:pVyberStat))"),
        QStringLiteral("        OR NOT(:pVyberKod))"),
    }));
    prikaz.nastav(QStringLiteral("pFarmaID"), filter.farmaId);
    // The type and date placeholders are not bound in this function; this call on the inherited
    // part of the filter is the only other binding step.
    filter.nastavParametre(prikaz);
    // The code is bound as text against the numeric udal_ID. It counts only when vyberKod is set.
    prikaz.nastav(QStringLiteral("pkod"), filter.kod);
    prikaz.nastav(QStringLiteral("pVyberKod"), filter.vyberKod);
    prikaz.nastav(QStringLiteral("pPOCisFarmy"), filter.poCisFarmy);
    prikaz.nastav(QStringLiteral("pVyberFarmy"), filter.vyberFarmy);
    prikaz.nastav(QStringLiteral("pStat"), filter.stat);
    prikaz.nastav(QStringLiteral("pVyberStat"), filter.vyberStat);
    return prikaz;
}

// These lists take no parameters and are fixed strings.
const QString ADOQueryTabStatSql = QStringLiteral("SELECT CONCAT(KodSt,' - ',NazST) AS KodNazov FROM TABSTAT");
// CONCAT_WS skips NULL arguments, so a missing title or company name does not make the whole owner
// name NULL.
const QString ADOQueryMajitelSql = riadky({
    QStringLiteral("select * , CONCAT_WS(' ',CONCAT_WS(' - ',pnazov,titulpred),"
                   "CONCAT_WS(' ',priezvisko,meno,rtrim(titulza),',',obec)) AS menovlastnika"),
    QStringLiteral("from vlastnik"),
});
const QString ADOQueryDruhProdFSql = riadky({QStringLiteral("SELECT *, CONCAT(kod,' - ',popis) AS kodpopis"),
                                             QStringLiteral("FROM DruhProd")});

} // namespace DotazyFarmy
