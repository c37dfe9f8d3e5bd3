/*
 * Holds the register report's statement and the step that refills its working table.
 * ADOQueryRegister binds the filter into ADOQueryRegisterSql, taking the sort key only from
 * TriedeniaRegistra, and ObnovRegister copies the stlpceRegistra columns from pohyby17por01 into
 * an emptied pohyby18por01.
 */
#include "reports/TDataModuleZostavy.h"

#include "core/TDataModuleHlavny.h"

namespace {

// The same list names both the target and the source columns, so both tables must have all of
// them.
const QString stlpceRegistra = QStringLiteral(
    "CisFarmy, ZVStat, JCCEHZ, DatNar, PopisPohl, PL1, PL2, PL3, PL4, KodPKrvi, DruhProd, DatUdal, POCisFarmy, POStat, "
    "ODatUdal, OFarma, OStat, OPoznamka, Mastat, MaJCCEHZ, OtStat, OtJCCEHZ, Poznamka, DatumEvid, Kod,DatOznacenia");

} // namespace

// The left join to regzv keeps animals that have no register row, with a null Farma_ID. The number
// condition applies only when pVyberCisloZvierata is true. With lenVyradene false, "not(false)"
// passes every row; with it true, only rows with Farma_ID 0 or null pass. DatOznaceniaSPopisom is
// a single space when there is no marking date.
const QString TDataModuleZostavy::ADOQueryRegisterSql = QStringList{
    QStringLiteral("select p.* , CONCAT(d.kod,' - ',d.popis) AS kodpopis, IF(p.DatOznacenia IS NOT NULL, "
                   "CONCAT('Dátum označenia zvieraťa: ', DATE_FORMAT(p.DatOznacenia, \"%d.%m.%Y\")),  ' ') "
                   "AS DatOznaceniaSPopisom "),
    QStringLiteral("from pohyby18por01 p left join regzv r on p.ZVStat=r.ZvStat and p.JCCEHZ=r.JCCEHZ"),
    QStringLiteral("left join druhprod d on p.druhprod=d.kod"),
    QStringLiteral("where "),
    QStringLiteral("((((p.JCCEHZ = :pCisloZvierata) and (p.ZVStat = :pStatZvierata)) or not(:pVyberCisloZvierata)) and"),
    QStringLiteral("((((r.Farma_ID = 0) or (r.Farma_ID is null)) and :pVyberVyradeneZvierata) or not(:pVyberVyradeneZvierata2)))"),
    // riadok keeps rows with the same key in register order
    QStringLiteral("order by :pTriedenie, p.riadok"),
}.join(u'\n');

const QString TDataModuleZostavy::TriedeniePodlaCisla = QStringLiteral("p.ZVStat, p.JCCEHZ");
const QString TDataModuleZostavy::TriedeniePodlaDatumuUdalosti = QStringLiteral("p.DatUdal");
const QString TDataModuleZostavy::TriedeniePodlaDatumuZapisu = QStringLiteral("p.DatumEvid");
const QStringList TDataModuleZostavy::TriedeniaRegistra{TriedeniePodlaCisla, TriedeniePodlaDatumuUdalosti,
                                                         TriedeniePodlaDatumuZapisu};

SqlPrikaz TDataModuleZostavy::ADOQueryRegister(const FilterRegistra &filter)
{
    SqlPrikaz prikaz(ADOQueryRegisterSql);
    prikaz.nastav(QStringLiteral("pCisloZvierata"), filter.cisloZvierata);
    prikaz.nastav(QStringLiteral("pStatZvierata"), filter.statZvierata);
    prikaz.nastav(QStringLiteral("pVyberCisloZvierata"), filter.vyberCisla);
    prikaz.nastav(QStringLiteral("pVyberVyradeneZvierata"), filter.lenVyradene);
    // The same flag is bound twice because the statement uses it under two placeholder names.
    prikaz.nastav(QStringLiteral("pVyberVyradeneZvierata2"), filter.lenVyradene);
    prikaz.nastavStlpec(QStringLiteral("pTriedenie"), filter.triedenie, TriedeniaRegistra);
    return prikaz;
}

void TDataModuleZostavy::ObnovRegister(TDataModuleHlavny &dm)
{
    // Emptied first so that the INSERT does not add the rows a second time.
    dm.vykonaj(QStringLiteral("TRUNCATE pohyby18por01; "));
    // %1 appears twice, so one column list serves both sides and keeps them in the same order.
    dm.vykonaj(QStringLiteral("INSERT INTO pohyby18por01 (%1) SELECT %1 FROM pohyby17por01 p ;").arg(stlpceRegistra));
}
