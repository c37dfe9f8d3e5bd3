/*
 * Turns a correction or a cancellation of a recorded arrival into an ordered list of SQL
 * statements and runs each list in one transaction. zmen goes through prikazyZmeny. That asks
 * prikazDruhuProdukcie whether the production-type row needs a statement, which in turn queries
 * riadokDruhuProdukcie for the row's id. zrus goes through prikazyZrusenia. Both reach the
 * database only through vykonaj.
 */
#include "arrivals/OpravaPrisunu.h"

#include "arrivals/UlozeniePrisunu.h"
#include "core/KodyUdalosti.h"
#include "core/TDataModuleHlavny.h"

QList<SqlPrikaz> OpravaPrisunu::prikazyZmeny(const TPrisun &prisun, const ZaznamenanyPrisun &zaznam,
                                              const StavOpravy &stav)
{
    QList<SqlPrikaz> prikazy;
    // The replaced animal leaves the farm before the register statement for the entered animal
    // runs.
    if (stav.zmeneneCislo)
        prikazy.append(PrikazVyradeniaZFarmy(stav.zaznamenaneZviera));
    prikazy.append(PrikazOpravyPohybu(prisun, zaznam.idPohybu));
    // The register statement is built as for a first entry, then marked as a correction and told
    // whether the animal changed.
    UdajeUlozenia udaje{m_farmaId, zaznam.udalost, stav.stavRegistra, false};
    udaje.oprava = true;
    udaje.zmeneneCislo = stav.zmeneneCislo;
    prikazy.append(PrikazRegistra(prisun, udaje));
    if (const std::optional<SqlPrikaz> druh = prikazDruhuProdukcie(prisun, zaznam, stav))
        prikazy.append(*druh);
    return prikazy;
}

// Besides a changed production type, the row also follows a changed animal or arrival date,
// so it never stays behind with data its arrival no longer has.
std::optional<SqlPrikaz> OpravaPrisunu::prikazDruhuProdukcie(const TPrisun &prisun, const ZaznamenanyPrisun &zaznam,
                                                             const StavOpravy &stav)
{
    // Only a code "00" arrival has a production-type row.
    if (zaznam.udalost.kod != QLatin1String("00"))
        return std::nullopt;
    const QString &novy = prisun.Zviera.DruhProd;
    const bool zmenenyDruh = novy != zaznam.druhProd;
    // Same type, same animal and same date mean the row already matches, so nothing is written.
    if (!zmenenyDruh && !stav.zmeneneCislo && prisun.DatUdal == zaznam.datUdal)
        return std::nullopt;
    std::optional<int> riadok;
    // No row exists when the recorded type was ZiadnyDruhProd. The lookup uses the recorded
    // animal, because the row still carries that animal.
    if (zaznam.druhProd != ZiadnyDruhProd)
        riadok = riadokDruhuProdukcie(zaznam, stav.zaznamenaneZviera);
    // Recorded type A changed to none deletes the found row. A changed to B, or A kept with a new
    // date or animal, updates the row from the arrival.
    if (riadok)
        return novy == ZiadnyDruhProd ? PrikazVymazaniaPohybu(*riadok) : PrikazZmenyDruhuProdukcie(prisun, *riadok);
    // Without a found row, a new one is inserted only when a type is now chosen and it differs
    // from the recorded one. A changed animal or date alone writes nothing.
    if (novy == ZiadnyDruhProd || !zmenenyDruh)
        return std::nullopt;
    return PrikazDruhuProdukcie(prisun, m_farmaId, PoznamkaKodu39(m_dm));
}

// Looked up by the recorded date: the row was written with it.
std::optional<int> OpravaPrisunu::riadokDruhuProdukcie(const ZaznamenanyPrisun &zaznam, const KlucZvierata &zviera)
{
    // Matches rows of the production-type event written after the arrival's movement, with the
    // recorded date and the recorded animal. The first row returned is taken.
    SqlPrikaz prikaz(QStringLiteral("SELECT * from pohyby where Id_pohybu > :pId and udal_id = :pUdal and datudal = :pDatum "
                                    "and zvstat = :pStat and jccehz = :pCislo"));
    prikaz.nastav(QStringLiteral("pId"), zaznam.idPohybu);
    prikaz.nastav(QStringLiteral("pUdal"), UdalId::DruhProdukcie);
    prikaz.nastav(QStringLiteral("pDatum"), zaznam.datUdal);
    prikaz.nastav(QStringLiteral("pStat"), zviera.stat);
    prikaz.nastav(QStringLiteral("pCislo"), zviera.cislo);
    QSqlQuery q = m_dm.dotaz(prikaz);
    if (!q.next())
        return std::nullopt;
    return q.value(QStringLiteral("id_pohybu")).toInt();
}

QList<SqlPrikaz> OpravaPrisunu::prikazyZrusenia(const ZaznamenanyPrisun &zaznam, const KlucZvierata &zviera) const
{
    // A cancelled sex correction is undone; any other arrival takes the animal off the farm.
    // The production-type row of a "00" arrival stays.
    const bool opravaPohlavia = zaznam.udalost.kategoria == KategoriaPrisunu::OpravaPohlavia;
    // The movement row is deleted first, then the animal's state is undone.
    return {PrikazVymazaniaPohybu(zaznam.idPohybu),
            opravaPohlavia ? PrikazVrateniaPohlavia(zviera, zaznam.udalost.kod) : PrikazVyradeniaZFarmy(zviera)};
}

void OpravaPrisunu::zmen(const TPrisun &prisun, const ZaznamenanyPrisun &zaznam, const StavOpravy &stav)
{
    vykonaj(prikazyZmeny(prisun, zaznam, stav));
}

void OpravaPrisunu::zrus(const ZaznamenanyPrisun &zaznam, const KlucZvierata &zviera)
{
    vykonaj(prikazyZrusenia(zaznam, zviera));
}

void OpravaPrisunu::vykonaj(const QList<SqlPrikaz> &prikazy)
{
    // Statements run in list order. If one throws, potvrd is never reached, so nothing from the
    // list is committed.
    Transakcia transakcia(m_dm);
    for (const SqlPrikaz &prikaz : prikazy)
        m_dm.vykonaj(prikaz);
    transakcia.potvrd();
}
