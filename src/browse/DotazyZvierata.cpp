/*
 * Builds the animal view's queries: one register row by ear tag, that animal's movements filtered
 * by event type and date, and the lists of blood-share codes and owners. It also builds the UPDATE
 * that changes the animal's owner. The animal's state and number are bound in one place,
 * nastavZviera, which all three animal statements share.
 */
#include "browse/DotazyZvierata.h"

#include "core/KodyUdalosti.h"

#include <QStringList>

namespace DotazyZvierata {

namespace {

QString riadky(const QStringList &riadky)
{
    return riadky.join(u'\n');
}

void nastavZviera(SqlPrikaz &prikaz, const KlucZvierata &zviera)
{
    prikaz.nastav(QStringLiteral("pZvStat"), zviera.stat);
    prikaz.nastav(QStringLiteral("pJCCEHZ"), zviera.cislo);
}

} // namespace

// The skladba column shows the code followed by the four breed shares, each with a percent sign.
const QString PodielKrvi = riadky({"SELECT *, CONCAT(ciskod,' - ',pl1,'% ',pl2,'% ',pl3,'% ',pl4,'%') AS skladba",
                                   "FROM podkrvi "});
const QString Majitel = riadky({"select * , CONCAT_WS(' ',CONCAT_WS(' - ',pnazov,titulpred),"
                                "CONCAT_WS(' ',priezvisko,meno,rtrim(titulza),',',obec)) AS menovlastnika",
                                "from vlastnik"});

SqlPrikaz Zviera(const KlucZvierata &zviera)
{
    // The LEFT JOIN on the first breed keeps the animal's row even when pl1 has no entry in
    // plemena.
    SqlPrikaz prikaz(riadky({"SELECT * FROM RegZV r ", " LEFT JOIN plemena p ON p.kodpl12=r.pl1",
                             " WHERE ZVStat=:pZvStat AND JCCEHZ=:pJCCEHZ ", " "}));
    nastavZviera(prikaz, zviera);
    return prikaz;
}

SqlPrikaz Pohyby(const KlucZvierata &zviera, const FilterTypuADatumu &filter)
{
    // Movements are listed oldest first, by event date and then by registration date for events on
    // the same day.
    SqlPrikaz prikaz(riadky({
        "SELECT *,  " + KodudalSql::Kod2 + ",",
        "  CONCAT(d.kod,' - ',d.popis) AS kodpopis",
        "FROM KodUdal k, FarlLic f,  Pohyby p ",
        "     LEFT JOIN cpohl c on p.pohlavie=c.pohl  LEFT JOIN DruhProd d on p.druhprod=d.kod ",
        " WHERE p.Udal_ID=k.Udal_ID AND p.farma_ID=f.farma_ID ",
        "        AND ZvStat=:pZvStat AND JCCEHZ=:pJCCEHZ",
        "        AND (k.Typ=:pTyp OR NOT(:pVyberTyp))",
        "        AND ((p.DatUdal>=:pDatumOd  AND p.DatUdal<=:pDatumDo) OR NOT(:pVyberDatumu))",
        "ORDER BY p.DatUdal,p.DatumEvid",
    }));
    nastavZviera(prikaz, zviera);
    filter.nastavParametre(prikaz);
    return prikaz;
}


// Only Vlastnik_id changes, on every register row with this state and ear-tag number.
SqlPrikaz UlozMajitela(const KlucZvierata &zviera, qint64 vlastnikId)
{
    SqlPrikaz prikaz(QStringLiteral(
        "UPDATE REgZv SET Vlastnik_id = :pVlastnik WHERE ZvStat = :pZvStat AND JCCEHZ = :pJCCEHZ"));
    prikaz.nastav(QStringLiteral("pVlastnik"), vlastnikId);
    nastavZviera(prikaz, zviera);
    return prikaz;
}

} // namespace DotazyZvierata
