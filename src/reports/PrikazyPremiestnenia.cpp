/*
 * Builds the SQL text of the relocation document. vyber empties pohybypom and fills it with the
 * day's departures, or the arrivals to cancel, between the farm and the destination. It then
 * empties pohyby09por01 and fills it from pohyby01por02 with the document's owner, dealer and
 * carrier values. The numbered rows are read from pohyby10por01; zapisDoPresun copies them into
 * presun, and vyprazdnenie empties both working tables. Values enter the text only through the
 * SqlText helpers.
 */
#include "reports/PrikazyPremiestnenia.h"

namespace {

using SqlText::text;

// A relocation takes the departures "00" of the day to the farm (of the buyer, when one is
// given); a cancellation the arrivals "97" of the day from it, whoever the buyer.
const QString kOdsuny = QStringLiteral(
    "INSERT INTO pohybypom SELECT p.* FROM pohyby p, kodudal k WHERE p.udal_id = k.udal_id AND  p.Farma_ID = %1 AND  "
    "p.DatUdal = %2 AND  p.POCisFarmy = %3 AND  (p.OVlastnik =  %4 OR  %4='' ) AND  k.kod = '00' AND k.Typ = 'O' ; ");
// %1 is the farm id, %2 the day and %3 the destination farm. There is no owner filter, unlike
// departures.
const QString kZrusenia = QStringLiteral(
    "INSERT INTO pohybypom SELECT p.* FROM pohyby p, kodudal k WHERE p.udal_id = k.udal_id AND  p.Farma_ID = %1 AND  "
    "p.DatUdal = %2 AND  p.POCisFarmy = %3 AND  k.kod = '97' AND k.Typ = 'P' ; ");

// %1 is the owner used when the row gives none; %2 to %5 are the dealer and the carrier's
// registration, name and vehicle.
const QString kDoklad = QStringLiteral(
    "INSERT INTO pohyby09por01 (id_pohybu, Farma_id,vlastnik_id, ZDROJ_REG_CISLO, CIEL_REG_CISLO, CielVlastnik, "
    "OBCH_REG_CISLO, RUSENIE, PrepRegCis, PrepMeno, PrepEvCisVoz, STAT, REG_CISLO_ZV, UDALOST, TypUdalosti, "
    "PreHlasenie, EU, DATUM_UD, DATUH) SELECT p.id_pohybu, p.Farma_id, p.vlastnik_id, p.CisloFarmy, "
    "p.PriOdsExpFarma, case when p.KomuVlastnik is null then %1 else p.KomuVlastnik end, %2, p.Rusenie,%3,%4,%5,   "
    "p.STAT, p.REG_CISLO, p.UDALOST, p.TypUdalosti, p.PreHlasenie, p.EU, p.DATUM, p.DatUh FROM pohyby01por02 p ;");

const QString kZapis = QStringLiteral(
    "INSERT INTO presun (id_pohybu, Farma_id, vlastnik_id, DATUM, KOD, ZDROJ_REG_CISLO, CIEL_REG_CISLO, CielVlastnik, "
    "OBCH_REG_CISLO, RUSENIE, RIADOK, LIST, CISLO_RIADKU, STAT, REG_CISLO_ZV, DATUM_UD, UDALOST) SELECT  p.id_pohybu, "
    "p.Farma_id, p.vlastnik_id, p.DATUM, p.KOD, p.ZDROJ_REG_CISLO, p.CIEL_REG_CISLO, p.CielVlastnik, p.OBCH_REG_CISLO, "
    "p.RUSENIE, p.RIADOK, p.LIST, p.CISLO_RIADKU, p.STAT, p.REG_CISLO_ZV, p.DATUM_UD, p.UDALOST FROM pohyby10por01 p; ");

} // namespace

const QString PrikazyPremiestnenia::ADOQueryPresunXMLSql = QStringLiteral("select * from pohyby10por01");
const QString PrikazyPremiestnenia::ADOQueryPresunSql = QStringLiteral("SELECT * from pohyby13por01");
// Only departure rows ("00") are joined to the register by state and ear-tag number, in document
// line order.
const QString PrikazyPremiestnenia::ADOQueryExportOdsunSql = QStringLiteral(
    "SELECT r.*, p.ZDROJ_REG_CISLO, p.CIEL_REG_CISLO FROM regzv r, pohyby10por01 p\n"
    "where r.ZVStat = p.STAT and r.JCCEHZ = p.REG_CISLO_ZV and p.UDALOST = '00' order by p.RIADOK");

SqlPrikaz PrikazyPremiestnenia::nastavFarmu(const QString &cisFarmy)
{
    return SqlPrikaz(QStringLiteral("UPDATE irpar SET CisFarmy = %1; ").arg(text(cisFarmy)));
}

SqlPrikaz PrikazyPremiestnenia::nazovFarmy(const QString &cisFarmy)
{
    return SqlPrikaz(QStringLiteral("SELECT * FROM Farmy Where CisFarmy=%1").arg(text(cisFarmy)));
}

QList<SqlPrikaz> PrikazyPremiestnenia::vyber(const VyberPremiestnenia &v)
{
    const QString farma = SqlText::cislo(v.farmaId);
    const QString datum = SqlText::datum(v.datum);
    const QString kam = text(v.farmaKam);
    // A cancellation ignores the ICO. For departures, %4 appears twice and arg fills both, so an
    // empty trimmed ICO makes "''=''" true and matches every owner.
    const QString pohyby = v.rusenie ? kZrusenia.arg(farma, datum, kam)
                                     : kOdsuny.arg(farma, datum, kam, text(v.ico.trimmed()));
    return {SqlPrikaz(QStringLiteral("TRUNCATE pohybypom;")), SqlPrikaz(pohyby),
            SqlPrikaz(QStringLiteral("TRUNCATE pohyby09por01;")),
            SqlPrikaz(kDoklad.arg(text(v.ico), text(v.obchodnik), text(v.regCisPrep), text(v.prepravca),
                                  text(v.evCisVoz)))};
}

SqlPrikaz PrikazyPremiestnenia::zapisDoPresun()
{
    return SqlPrikaz(kZapis);
}

QList<SqlPrikaz> PrikazyPremiestnenia::vyprazdnenie()
{
    // Empties the document table, then the movement selection; each TRUNCATE stands on its own.
    return {SqlPrikaz(QStringLiteral("TRUNCATE pohyby09por01; ")), SqlPrikaz(QStringLiteral("TRUNCATE pohybypom; "))};
}
