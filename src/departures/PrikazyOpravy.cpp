/*
 * Builds the UPDATE statements that a correction or deletion of a departure runs against the
 * movement table pohyby and the register table regzv. Each function writes its SQL text piece by
 * piece into a TextPrikazu. Numbers go through SqlText::cislo and other values through hodnota,
 * and the text is finished with prikaz(). Register statements find the animal by its country and
 * number through kdeZviera; movement statements find their row by ID_pohybu. The functions share
 * no state, and which of them run, and in what order, is decided by the caller.
 */
#include "departures/PrikazyOpravy.h"

#include "departures/TextPrikazu.h"

namespace {

// "   DatUh = NULL " or "   DatUh = '{DatUh}' "
void datumUhynu(TextPrikazu &t, const QString &zaciatok, const QDate &datum)
{
    (t << zaciatok).hodnota(DatumAleboNull(datum)) << QStringLiteral(" ");
}

} // namespace

// Rewrites the stored departure row chosen by id. The owner column is written only when ineZviera
// is true, so a correction of the same animal keeps the stored owner. Every column in the list
// ends in ", ", and the date of death is written last without a comma, which closes the SET list
// before WHERE.
SqlPrikaz PrikazOpravyOdsunu(int id, int farmaId, const TOdsun &odsun, bool ineZviera, const QString &poznamka,
                             const QDate &datumUh)
{
    TextPrikazu t;
    t << QStringLiteral("UPDATE pohyby SET farma_id = ") << SqlText::cislo(farmaId) << QStringLiteral(", ");
    if (ineZviera)
        t << QStringLiteral("vlastnik_id = ") << SqlText::cislo(odsun.Zviera.Vlastnik_ID) << QStringLiteral(", ");
    t << QStringLiteral("udal_id = ") << SqlText::cislo(odsun.Udal_ID) << QStringLiteral(", ");
    // Column prefixes paired with their values, written in this order. The departure date goes
    // through DatumAleboNull, so an empty date is stored as NULL; the other values are passed as
    // they are.
    const std::pair<QString, QVariant> stlpce[] = {
        {QStringLiteral("datudal = "), DatumAleboNull(odsun.DatUdal)}, {QStringLiteral("pocisfarmy = "), odsun.POCisFarmy},
        {QStringLiteral("ovlastnik = "), odsun.OVlastnik},             {QStringLiteral("postat = "), odsun.PoStat},
        {QStringLiteral("poznamka = "), poznamka},                     {QStringLiteral("zvstat = "), odsun.Zviera.ZVStat},
        {QStringLiteral("jccehz = "), odsun.Zviera.JCCEHZ}};
    for (const auto &[stlpec, hodnota] : stlpce)
        (t << stlpec).hodnota(hodnota) << QStringLiteral(", ");
    datumUhynu(t, QStringLiteral("datuh = "), datumUh);
    t << QStringLiteral(" WHERE ID_pohybu = ") << SqlText::cislo(id);
    return t.prikaz();
}

// Puts the animal back on farmaId with the owner taken from povodne and writes NULL into DatUh,
// whatever date of death the departure had stored.
SqlPrikaz PrikazNavratuNaFarmu(int farmaId, const TZviera &povodne)
{
    TextPrikazu t;
    t << QStringLiteral("UPDATE regzv SET farma_id = ") << SqlText::cislo(farmaId) << QStringLiteral(", ")
      << QStringLiteral(" vlastnik_id = ") << SqlText::cislo(povodne.Vlastnik_ID) << QStringLiteral(", ")
      << QStringLiteral(" DatUh = NULL ");
    // The row is found by the country and number of povodne, the animal as passed in, not by any
    // corrected entry.
    return t.kdeZviera(povodne.ZVStat, povodne.JCCEHZ).prikaz();
}

// For a correction that gains an own farm: the animal goes to novaFarma with owner vlastnik. The
// date of death comes from datumUh, or NULL when that date is empty.
SqlPrikaz PrikazPresunuOpravy(int novaFarma, int vlastnik, const QDate &datumUh, const TZviera &zviera)
{
    TextPrikazu t;
    t << QStringLiteral("UPDATE regzv SET farma_id = ") << SqlText::cislo(novaFarma) << QStringLiteral(", ")
      << QStringLiteral("   vlastnik_id = ") << SqlText::cislo(vlastnik) << QStringLiteral(", ");
    datumUhynu(t, QStringLiteral("   DatUh = "), datumUh);
    return t.kdeZviera(zviera.ZVStat, zviera.JCCEHZ).prikaz();
}

// Unlike PrikazPresunuOpravy, this leaves DatUh untouched. The trailing spaces end the SET list
// before the condition that kdeZviera appends.
SqlPrikaz PrikazZmenyVlastnejFarmy(int novaFarma, int vlastnik, const TZviera &zviera)
{
    TextPrikazu t;
    t << QStringLiteral("UPDATE regzv SET farma_id = ") << SqlText::cislo(novaFarma) << QStringLiteral(", ")
      << QStringLiteral("   vlastnik_id = ") << SqlText::cislo(vlastnik) << QStringLiteral("  ");
    return t.kdeZviera(zviera.ZVStat, zviera.JCCEHZ).prikaz();
}

// Rewrites the stored automatic arrival idPrisunu: farm, owner and event, then every animal column
// taken from p.Zviera. The arrival row therefore follows a changed animal as well as a changed
// farm.
SqlPrikaz PrikazOpravyPrisunu(int idPrisunu, int novaFarma, const TPrisun &p, const QString &poznamka)
{
    const TZviera &z = p.Zviera;
    TextPrikazu t;
    t << QStringLiteral("UPDATE pohyby SET farma_id = ") << SqlText::cislo(novaFarma) << QStringLiteral(", ")
      << QStringLiteral("vlastnik_id = ") << SqlText::cislo(z.Vlastnik_ID) << QStringLiteral(", ")
      << QStringLiteral("udal_id = ") << SqlText::cislo(p.Udal_ID) << QStringLiteral(", ");
    const std::pair<QString, QVariant> stlpce[] = {
        {QStringLiteral("datudal = "), DatumAleboNull(p.DatUdal)}, {QStringLiteral("pocisfarmy = "), p.POCisFarmy},
        {QStringLiteral("postat = "), p.PoStat},                   {QStringLiteral("zvstat = "), z.ZVStat},
        {QStringLiteral("jccehz ="), z.JCCEHZ},                    {QStringLiteral("poznamka = "), poznamka},
        {QStringLiteral("luc = "), z.LUC},                         {QStringLiteral("puc = "), z.PUC},
        {QStringLiteral("povstat = "), z.PovStat},                 {QStringLiteral("povcehz ="), z.PovCEHZ},
        {QStringLiteral("datnar = "), DatumAleboNull(z.DatNar)},   {QStringLiteral("pohlavie = "), z.Pohlavie},
        {QStringLiteral("pl1 = "), z.PL1},                         {QStringLiteral("pl2 = "), z.PL2},
        {QStringLiteral("pl3 = "), z.PL3},                         {QStringLiteral("pl4 = "), z.PL4},
        {QStringLiteral("kodpkrvi = "), z.KodPKrvi},               {QStringLiteral("otstat = "), z.OtStat},
        {QStringLiteral("otjccehz = "), z.OtJCCEHZ},               {QStringLiteral("mastat = "), z.MaStat}};
    // Each pair gets a trailing comma. majccehz is written after the loop with a space instead,
    // because it is the last column before WHERE.
    for (const auto &[stlpec, hodnota] : stlpce)
        (t << stlpec).hodnota(hodnota) << QStringLiteral(", ");
    (t << QStringLiteral("majccehz =")).hodnota(z.MaJCCEHZ) << QStringLiteral(" ");
    t << QStringLiteral("WHERE ID_pohybu = ") << SqlText::cislo(idPrisunu);
    return t.prikaz();
}

// Takes the animal off any farm by setting farma_id to 0 and gives it staryVlastnik as owner. The
// date of death is written from datumUh, or NULL when that date is empty.
SqlPrikaz PrikazOdchoduZVlastnejFarmy(int staryVlastnik, const QDate &datumUh, const TZviera &zviera)
{
    TextPrikazu t;
    t << QStringLiteral("UPDATE regzv SET farma_id = 0, vlastnik_id = ") << SqlText::cislo(staryVlastnik)
      << QStringLiteral(", ");
    datumUhynu(t, QStringLiteral("   DatUh = "), datumUh);
    return t.kdeZviera(zviera.ZVStat, zviera.JCCEHZ).prikaz();
}

// Same as PrikazOdchoduZVlastnejFarmy, except that the owner column is not written at all.
SqlPrikaz PrikazOdchoduOpravy(const QDate &datumUh, const TZviera &zviera)
{
    TextPrikazu t;
    t << QStringLiteral("UPDATE regzv SET farma_id = 0, ");
    datumUhynu(t, QStringLiteral("   DatUh = "), datumUh);
    return t.kdeZviera(zviera.ZVStat, zviera.JCCEHZ).prikaz();
}
