#include "reports/PrikazyHlasenia.h"

#include "core/Formaty.h"

namespace {

QString cas(const QDateTime &hodnota)
{
    return SqlText::text(hodnota.toString(Formaty::FormatSqlDatumCas));
}

SqlPrikaz prikaz(const QString &text)
{
    return SqlPrikaz(text);
}

// The movements already reported and the codes never reported (departures and arrivals between
// registered holders, their cancellations, temporary farms) stay out.
const QString kKandidati = QStringLiteral(
    "INSERT INTO pohyby03por01 (id_pohybu, Farma_id,vlastnik_id, REG_CISLO, STAT, REG_CISLO_ZV, UDALOST, TypUdalosti, "
    "PreHlasenie, EU, DATUM_UD, STAT_MATKA, REG_CISLO_MATKA, STAT_OTEC, REG_CISLO_OTEC, PLEMENO_1, PLEMENO_2, PLEMENO_3, "
    "PLEMENO_4, KRV, DRUHPROD,R2_STAT, R2_REG_CISLO_ZV, R2_DATUM_UD, R2_STAT_MATKA, R2_REG_CISLO_MATKA, R2_STAT_OTEC, "
    "R2_REG_CISLO_OTEC, R2_PLEMENO_1, R2_PLEMENO_2, R2_PLEMENO_3, R2_PLEMENO_4, R2_KRV, R2_DRUHPROD) SELECT p.id_pohybu, "
    "p.Farma_id, 0, p.CisloFarmy, p.STAT, p.REG_CISLO, p.UDALOST, p.TypUdalosti, p.PreHlasenie, p.EU, p.DATUM, "
    "p.STAT_MATKA, p.REG_CISLO_MATKA, p.STAT_OTEC, p.REG_CISLO_OTEC, p.PLEMENO_1, p.PLEMENO_2, p.PLEMENO_3, p.PLEMENO_4, "
    "p.KRV, p.DruhProd, p.R2_STAT, p.R2_REG_CISLO, p.R2_DATUM, p.R2_STAT_MATKA, p.R2_REG_CISLO_MATKA, p.R2_STAT_OTEC, "
    "p.R2_REG_CISLO_OTEC, p.R2_PLEMENO_1, p.R2_PLEMENO_2, p.R2_PLEMENO_3, p.R2_PLEMENO_4, p.R2_KRV,p.R2_DRUHPROD FROM "
    "pohyby02por01 p WHERE (p.hlas <> 1 OR p.hlas is null) AND p.UDALOST <> '00' AND p.UDALOST <> '93'  AND "
    "p.UDALOST <> '97' AND p.UDALOST <> '88' AND p.UDALOST <> '71' AND p.UDALOST <> '72'  AND p.UDALOST <> '73' AND "
    "p.UDALOST <> '74' ; ");

// Main lines and the second lines of former ear tags, written in report order, so that the
// table numbers them as they come; a second line reports no event of its own.
const QString kPoradie = QStringLiteral(
    "INSERT INTO pohyby06por01 (id_pohybu, Farma_id, vlastnik_id, REG_CISLO, STAT, REG_CISLO_ZV, UDALOST, TypUdalosti, "
    "PreHlasenie, EU, DATUM_UD, STAT_MATKA, REG_CISLO_MATKA, STAT_OTEC, REG_CISLO_OTEC, PLEMENO_1, PLEMENO_2, PLEMENO_3, "
    "PLEMENO_4, KRV, DruhProd,Poradie) SELECT id_pohybu, Farma_id, vlastnik_id, REG_CISLO, STAT, REG_CISLO_ZV, UDALOST, "
    "TypUdalosti, PreHlasenie, EU, DATUM_UD, STAT_MATKA, REG_CISLO_MATKA, STAT_OTEC, REG_CISLO_OTEC, PLEMENO_1, "
    "PLEMENO_2, PLEMENO_3, PLEMENO_4, KRV, DruhProd, Poradie FROM pohyby04por01 p1 UNION SELECT id_pohybu, Farma_id, "
    "vlastnik_id, REG_CISLO, STAT, REG_CISLO_ZV, '  ', TypUdalosti, PreHlasenie, EU, DATUM_UD, STAT_MATKA, "
    "REG_CISLO_MATKA, STAT_OTEC, REG_CISLO_OTEC, PLEMENO_1, PLEMENO_2, PLEMENO_3, PLEMENO_4, KRV, DruhProd, Poradie FROM "
    "pohyby05por01 p2 ORDER BY Poradie; ");

// The UNION finds duplicates in a temporary table; with room in memory for a large farm's
// report (some 130,000 lines) it is not moved to disk halfway. The statement itself is unchanged.
const QString kPametPreZjednotenie =
    QStringLiteral("SET STATEMENT max_heap_table_size = 67108864, tmp_table_size = 67108864 FOR ");

const QString kZapis = QStringLiteral(
    "INSERT INTO hlaszmien (id_pohybu, Farma_id, vlastnik_id, DATUM, KOD, REG_CISLO, RIADOK, LIST, CISLO_RIADKU, STAT, "
    "REG_CISLO_ZV, DATUM_UD, UDALOST, STAT_MATKA, REG_CISLO_MATKA, STAT_OTEC,  REG_CISLO_OTEC, PLEMENO_1, PLEMENO_2, "
    "PLEMENO_3, PLEMENO_4, KRV, DRUHPROD) SELECT  p.id_pohybu, p.Farma_id, p.vlastnik_id, p.DATUM, p.KOD, p.REG_CISLO, "
    "p.RIADOK, p.LIST, p.CISLO_RIADKU, p.STAT, p.REG_CISLO_ZV, p.DATUM_UD, p.UDALOST, p.STAT_MATKA, p.REG_CISLO_MATKA, "
    "p.STAT_OTEC, p.REG_CISLO_OTEC, p.PLEMENO_1, p.PLEMENO_2, p.PLEMENO_3, p.PLEMENO_4, p.KRV, p.DruhProd FROM "
    "pohyby07por02 p ;");

} // namespace

const QString PrikazyHlasenia::ADOQueryHlasenieSql = QStringLiteral("SELECT * FROM Pohyby07Por02");

SqlPrikaz PrikazyHlasenia::nastavFarmu(const QString &cisFarmy)
{
    return prikaz(QStringLiteral("UPDATE irpar SET CisFarmy = %1; ").arg(SqlText::text(cisFarmy)));
}

QList<SqlPrikaz> PrikazyHlasenia::priprava(const ObdobieHlasenia &obdobie)
{
    return {prikaz(QStringLiteral("UPDATE irpar SET TypHlas = %1, PomHlasOd =  %2, PomHlasDo =  %3, KodUdal =  %4; ")
                       .arg(SqlText::cislo(obdobie.typ), cas(obdobie.od), cas(obdobie.po), SqlText::text(obdobie.kodUdal))),
            prikaz(QStringLiteral("TRUNCATE ZozMaj;")),
            prikaz(QStringLiteral("TRUNCATE pohyby03por01;")),
            prikaz(kKandidati),
            prikaz(QStringLiteral("TRUNCATE pohyby06por01; ")),
            prikaz(kPametPreZjednotenie + kPoradie),
            prikaz(QStringLiteral("DROP TABLE IF EXISTS Pohyby07Por02")),
            // Pohyby07Por02 is a working table, only read once written, that no transaction has to
            // undo: Aria takes its rows at a fraction of InnoDB's cost. The engine is the
            // connection's for this one statement, whose text stays as it is.
            prikaz(QStringLiteral("SET SESSION default_storage_engine = Aria")),
            prikaz(QStringLiteral("CREATE TABLE Pohyby07Por02 SELECT * FROM Pohyby07Por01")),
            predvolenyStroj()};
}

SqlPrikaz PrikazyHlasenia::predvolenyStroj()
{
    return prikaz(QStringLiteral("SET SESSION default_storage_engine = DEFAULT"));
}

SqlPrikaz PrikazyHlasenia::zapisDoHlaszmien()
{
    return prikaz(kZapis);
}

std::optional<SqlPrikaz> PrikazyHlasenia::posunObdobia(const ObdobieHlasenia &obdobie, int farmaId,
                                                       const QDateTime &ulozeneHlasDo)
{
    const QString farma = SqlText::cislo(farmaId);
    if (obdobie.pokracuje && obdobie.posuva)
        return prikaz(QStringLiteral("UPDATE FarlLic SET HlasOd =  %1, HlasDo =  %2 WHERE farma_id = %3; ")
                          .arg(cas(obdobie.od), cas(obdobie.po), farma));
    if (obdobie.posuva && (!ulozeneHlasDo.isValid() || obdobie.po > ulozeneHlasDo))
        return prikaz(QStringLiteral("UPDATE FarlLic SET HlasDo =  %1 WHERE farma_id = %2; ").arg(cas(obdobie.po), farma));
    return std::nullopt;
}

QList<SqlPrikaz> PrikazyHlasenia::vyprazdnenie()
{
    return {prikaz(QStringLiteral("TRUNCATE pohyby03por01; ")), prikaz(QStringLiteral("TRUNCATE pohyby06por01; "))};
}

SqlPrikaz PrikazyHlasenia::zastupnyRiadok()
{
    return prikaz(QStringLiteral("INSERT INTO hlaszmien (id_pohybu, Farma_id, vlastnik_id, KOD) VALUES (0,0,0,0)"));
}
