/*
 * Reads one stored departure movement and writes its correction or deletion while keeping the
 * own-farm arrival it wrote in step. nacitaj fills PovodnyOdsun from the movement, its event code
 * and the farllic farm of its destination. automatickyPrisun finds the matching arrival by farm,
 * animal, date and source farm. uloz and vymaz look that arrival up before opening their
 * transaction and report through Vysledok whether an arrival was touched, or was expected but
 * missing.
 */
#include "departures/UlozenieOpravy.h"

#include "core/TDataModuleHlavny.h"
#include "departures/PrikazyOdsunu.h"
#include "departures/PrikazyOpravy.h"
#include "departures/UlozenieOdsunu.h"

#include <QSqlQuery>

namespace {

QDate datumAleboPrazdny(const QVariant &hodnota)
{
    const QDate datum = hodnota.toDate();
    return datum.isValid() ? datum : PrazdnyDatum();
}

} // namespace

UlozenieOpravy::UlozenieOpravy(TDataModuleHlavny &dm, int farmaId, QString aktualnaCisFarmy)
    : m_dm(dm), m_farmaId(farmaId), m_aktualnaCisFarmy(std::move(aktualnaCisFarmy))
{
}

PovodnyOdsun UlozenieOpravy::nacitaj(int id) const
{
    SqlPrikaz prikaz(QStringLiteral("SELECT *, f.farma_id AS lic_farma_id, p.farma_id AS p_farma_id, k.kod\n"
                                    "FROM pohyby p\n"
                                    "    LEFT JOIN kodudal k on p.udal_id=k.udal_ID\n"
                                    "    LEFT JOIN farllic f on f.cisfarmy = p.pocisfarmy\n"
                                    "WHERE Id_pohybu=:pIDpohybu"));
    prikaz.nastav(QStringLiteral("pIDpohybu"), id);
    QSqlQuery q = m_dm.dotaz(prikaz);
    PovodnyOdsun p;
    // An unknown id returns a default PovodnyOdsun, with id and vlastnaFarma unchanged.
    if (!q.next())
        return p;
    const auto text = [&q](const char *stlpec) { return q.value(QLatin1String(stlpec)).toString(); };
    p.id = id;
    p.odsun.Udal_ID = q.value(QStringLiteral("Udal_ID")).toInt();
    p.odsun.DatUdal = datumAleboPrazdny(q.value(QStringLiteral("DatUdal")));
    p.odsun.POCisFarmy = text("POCisFarmy");
    p.odsun.OVlastnik = text("OVlastnik");
    p.odsun.PoStat = text("PoStat");
    p.odsun.Zviera.ZVStat = text("ZVStat");
    p.odsun.Zviera.JCCEHZ = text("JCCEHZ");
    p.odsun.Zviera.Vlastnik_ID = q.value(QStringLiteral("Vlastnik_ID")).toInt();
    p.datumUhynu = datumAleboPrazdny(q.value(QStringLiteral("DatUh")));
    // Only codes "00" and "93" count as going to an own farm, and a destination without a farllic
    // row gives NULL, read as 0.
    if (JeKod(text("kod"), {"00", "93"}))
        p.vlastnaFarma = q.value(QStringLiteral("lic_farma_id")).toInt();
    return p;
}

std::optional<int> UlozenieOpravy::automatickyPrisun(const PovodnyOdsun &povodny) const
{
    if (povodny.vlastnaFarma <= 0)
        return std::nullopt;
    // Any Typ 'P' movement on the own farm with the same animal, the same date and the current
    // farm as its source matches, and the first row found is taken.
    SqlPrikaz prikaz(QStringLiteral("SELECT * FROM Pohyby p, KodUdal k \n"
                                    "WHERE  p.udal_id = k.udal_id AND  k.typ = 'P' AND\n"
                                    "  p.farma_id = :pFarmaID AND \n"
                                    " ZvStat=:pZvStat AND \n"
                                    " JCCEHZ=:pJCCEHZ AND\n"
                                    " DatUdal=:pDatUdal AND POCisFarmy=:pPOCisFarmy "));
    prikaz.nastav(QStringLiteral("pFarmaID"), povodny.vlastnaFarma);
    prikaz.nastav(QStringLiteral("pZvStat"), povodny.odsun.Zviera.ZVStat);
    prikaz.nastav(QStringLiteral("pJCCEHZ"), povodny.odsun.Zviera.JCCEHZ);
    prikaz.nastav(QStringLiteral("pDatUdal"), povodny.odsun.DatUdal);
    prikaz.nastav(QStringLiteral("pPOCisFarmy"), m_aktualnaCisFarmy);
    QSqlQuery q = m_dm.dotaz(prikaz);
    return q.next() ? std::optional(q.value(QStringLiteral("id_pohybu")).toInt()) : std::nullopt;
}

TPrisun UlozenieOpravy::prisunNaVlastnuFarmu(const KontrolaOpravy::Vysledok &oprava, QString &poznamka)
{
    AutomatickyPrisun a = PripravAutomatickyPrisun(m_dm, QStringLiteral("SELECT * FROM KodUdal WHERE Kod='00' AND Typ='P'"),
                                                   oprava.odsun.DatUdal, m_aktualnaCisFarmy);
    TZviera &z = a.prisun.Zviera;
    z.ZVStat = oprava.odsun.Zviera.ZVStat;
    z.JCCEHZ = oprava.odsun.Zviera.JCCEHZ;
    // ADOQueryZviera is read right after NajdiZviera for the corrected animal and gives its data
    // and, without a buyer from vlastnikPodlaIco, its owner.
    m_dm.NajdiZviera(z.ZVStat, z.JCCEHZ);
    NaplnUdajeZRegistra(z, m_dm.ADOQueryZviera());
    z.Vlastnik_ID = oprava.vlastnikPodlaIco > 0 ? oprava.vlastnikPodlaIco
                                                : m_dm.ADOQueryZviera().value(QStringLiteral("Vlastnik_ID")).toInt();
    poznamka = a.poznamka;
    return a.prisun;
}

UlozenieOpravy::Vysledok UlozenieOpravy::uloz(const PovodnyOdsun &povodny, const KontrolaOpravy::Vysledok &oprava)
{
    const TOdsun &odsun = oprava.odsun;
    const TZviera &zviera = odsun.Zviera;
    const TZviera &povodne = povodny.odsun.Zviera;
    // Codes "41", "51" and "61" use the departure date as the death date, and other codes keep the
    // checked one.
    const QDate datumUhynu = JeKod(oprava.udalost.kod, {"41", "51", "61"}) ? odsun.DatUdal : oprava.datumUhynu;
    const std::optional<int> idPrisunu = automatickyPrisun(povodny);
    const int novaFarma = oprava.prijimajucaFarma;
    QString poznamkaPrisunu;
    const TPrisun prisun = novaFarma > 0 ? prisunNaVlastnuFarmu(oprava, poznamkaPrisunu) : TPrisun();

    Transakcia transakcia(m_dm);
    // If the correction names another animal, the stored animal is returned to the farm before any
    // statement for the new one.
    const bool ineZviera = zviera.ZVStat != povodne.ZVStat || zviera.JCCEHZ != povodne.JCCEHZ;
    if (ineZviera)
        m_dm.vykonaj(PrikazNavratuNaFarmu(m_farmaId, povodne));
    SqlPrikaz registra;
    std::optional<SqlPrikaz> prisunu;
    // With a found arrival, a new own farm rewrites the register and that arrival, while no own
    // farm takes the animal off it and deletes the arrival. With no arrival, a new own farm moves
    // the animal and inserts an arrival with report flag 0, and otherwise only the departure's
    // register change runs.
    if (idPrisunu) {
        if (novaFarma > 0) {
            registra = PrikazZmenyVlastnejFarmy(novaFarma, prisun.Zviera.Vlastnik_ID, zviera);
            prisunu = PrikazOpravyPrisunu(*idPrisunu, novaFarma, prisun, poznamkaPrisunu);
        } else {
            registra = PrikazOdchoduZVlastnejFarmy(povodne.Vlastnik_ID, datumUhynu, zviera);
            prisunu = PrikazVymazaniaPohybu(*idPrisunu);
        }
    } else if (novaFarma > 0) {
        registra = PrikazPresunuOpravy(novaFarma, prisun.Zviera.Vlastnik_ID, datumUhynu, zviera);
        prisunu = PrikazPrisunuNaVlastnuFarmu({prisun, novaFarma, 0, poznamkaPrisunu, {}}, {}, false);
    } else {
        registra = PrikazOdchoduOpravy(datumUhynu, zviera);
    }
    m_dm.vykonaj(registra);
    m_dm.vykonaj(PrikazOpravyOdsunu(povodny.id, m_farmaId, odsun, ineZviera, oprava.udalost.poznamka, datumUhynu));
    if (prisunu)
        m_dm.vykonaj(*prisunu);
    transakcia.potvrd();
    // prisunNenajdeny is true only when the stored departure had an own farm but its arrival was
    // not found.
    return {prisunu.has_value(), povodny.vlastnaFarma > 0 && !idPrisunu};
}

UlozenieOpravy::Vysledok UlozenieOpravy::vymaz(const PovodnyOdsun &povodny)
{
    const std::optional<int> idPrisunu = automatickyPrisun(povodny);
    Transakcia transakcia(m_dm);
    // Deletion always returns the stored animal, deletes the departure row and, if found, its
    // arrival row.
    m_dm.vykonaj(PrikazNavratuNaFarmu(m_farmaId, povodny.odsun.Zviera));
    m_dm.vykonaj(PrikazVymazaniaPohybu(povodny.id));
    if (idPrisunu)
        m_dm.vykonaj(PrikazVymazaniaPohybu(*idPrisunu));
    transakcia.potvrd();
    return {idPrisunu.has_value(), povodny.vlastnaFarma > 0 && !idPrisunu};
}
