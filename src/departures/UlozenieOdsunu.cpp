/*
 * Turns a checked departure into per-animal statements and runs a whole selection in one
 * transaction. The constructor reads the arrival codes once and keeps arrival records for a
 * receiving own farm and for the automatic birth arrival. prikazy puts the current animal into
 * those records and picks the statements by its register state. uloz first loads the register rows
 * of the selection into m_register, so najdiZviera answers from memory, and resets it after the
 * last statement; outside uloz, najdiZviera queries the database per animal.
 */
#include "departures/UlozenieOdsunu.h"

#include "core/CisloZvierata.h"
#include "core/KodyUdalosti.h"
#include "core/TDataModuleHlavny.h"
#include "departures/FarmaOdsunu.h"
#include "departures/PrikazyOdsunu.h"

namespace {

namespace Stav {
const QString NieJeVRegistri = QStringLiteral("0");
const QString NaZiadnejFarme = QStringLiteral("1");
const QString NaTejtoFarme = QStringLiteral("2");
const QString NaInejFarme = QStringLiteral("3");
} // namespace Stav

// The temporary-farm code of the animal's sex and the species.
QString kodPrechodnejFarmy(const QString &pohlavie, bool ovce)
{
    // A female gets the second code of its species, any other sex, an empty one included, the
    // first: a female with ovce false gives "74".
    if (pohlavie == PohlavieSamica)
        return ovce ? QStringLiteral("72") : QStringLiteral("74");
    return ovce ? QStringLiteral("71") : QStringLiteral("73");
}

} // namespace

UlozenieOdsunu::UlozenieOdsunu(TDataModuleHlavny &dm, UdajeOdsunu udaje, ZoznamUdalostiOdsunu udalosti)
    : m_dm(dm), m_udaje(std::move(udaje)), m_udalosti(std::move(udalosti)),
      m_autoPrisun(m_udaje.autoPrisun.begin(), m_udaje.autoPrisun.end())
{
    const QDate &datum = m_udaje.odsun.DatUdal;
    // Only a departure to an own farm prepares that farm's arrival: code "00" takes the "00" code
    // of Typ 'P', any other code takes "97", and the arrival comes from the current farm number.
    if (m_udaje.prijimajucaFarma != 0) {
        const QString sql = m_udaje.udalost.kod == QLatin1String("00")
            ? QStringLiteral("SELECT * FROM KodUdal WHERE Kod='00' AND Typ='P'")
            : QStringLiteral("SELECT * FROM KodUdal WHERE Kod='97'");
        m_naVlastnuFarmu = PripravAutomatickyPrisun(m_dm, sql, datum, m_udaje.aktualnaCisFarmy);
    }
    // The birth arrival is dated DniOdNarodeniaPoOdsun days before the departure (a departure on
    // 20 May gives 8 April) and has no source farm.
    if (m_udaje.automatickyPrisun) {
        const QString sql = m_udaje.ovce ? QStringLiteral("SELECT * FROM KodUdal WHERE Kod='01' AND Typ='P'")
                                         : QStringLiteral("SELECT * FROM KodUdal WHERE Kod='03' AND Typ='P'");
        m_narodenia = PripravAutomatickyPrisun(m_dm, sql, datum.addDays(-DniOdNarodeniaPoOdsun), {});
    }
}

AutomatickyPrisun PripravAutomatickyPrisun(TDataModuleHlavny &dm, const QString &sql, const QDate &datum,
                                           const QString &poCisFarmy)
{
    AutomatickyPrisun a;
    QSqlQuery q = dm.dotaz(sql);
    if (q.next()) {
        a.prisun.Udal_ID = q.value(QStringLiteral("Udal_ID")).toInt();
        a.poznamka = q.value(QStringLiteral("Poznamka")).toString();
    }
    a.prisun.DatUdal = datum;
    a.prisun.POCisFarmy = poCisFarmy;
    return a;
}

void UlozenieOdsunu::nacitajRegister(const QStringList &polozky)
{
    // Each state's numbers are quoted and split into IN lists of at most 1000: 2500 animals of one
    // state take queries of 1000, 1000 and 500.
    constexpr qsizetype VDotaze = 1000;
    QHash<QString, QStringList> cislaPodlaStatu;
    for (const QString &polozka : polozky) {
        const KlucZvierata kluc = KlucZvierata::zTextu(polozka);
        cislaPodlaStatu[kluc.stat].append(SqlText::text(kluc.cislo));
    }
    QHash<QString, QSqlRecord> riadky;
    for (auto it = cislaPodlaStatu.cbegin(); it != cislaPodlaStatu.cend(); ++it) {
        for (qsizetype od = 0; od < it.value().size(); od += VDotaze) {
            const QString sql = QStringLiteral("SELECT * FROM RegZv WHERE ZVStat=%1 AND JCCEHZ IN (%2)")
                                    .arg(SqlText::text(it.key()), it.value().mid(od, VDotaze).join(u','));
            // The key takes the state from the query group and the number from the row, giving the
            // same text that najdiZviera builds.
            for (QSqlQuery q = m_dm.dotaz(sql); q.next();)
                riadky.insert(KlucZvierata{it.key(), q.value(QStringLiteral("JCCEHZ")).toString()}.text(), q.record());
        }
    }
    m_register = std::move(riadky);
}

QString UlozenieOdsunu::najdiZviera(const QString &stat, const QString &cislo, QSqlRecord &riadok)
{
    // Without the preloaded map the database is asked and its current animal row is returned, so
    // prikazy also works outside uloz.
    if (!m_register) {
        const QString stav = m_dm.NajdiZviera2(stat, cislo, m_udaje.farmaId);
        riadok = m_dm.ADOQueryZviera();
        return stav;
    }
    riadok = m_register->value(KlucZvierata{stat, cislo}.text());
    if (riadok.isEmpty())
        return Stav::NieJeVRegistri;
    // As NajdiZviera2: a NULL farm counts as another farm.
    const QVariant farma = riadok.value(QStringLiteral("Farma_ID"));
    // Farm "0" means no farm, and a NULL Farma_ID fails both tests: Farma_ID 5 with farmaId 5
    // gives NaTejtoFarme, NULL gives NaInejFarme.
    if (!farma.isNull() && farma.toString() == QLatin1String("0"))
        return Stav::NaZiadnejFarme;
    return !farma.isNull() && farma.toInt() == m_udaje.farmaId ? Stav::NaTejtoFarme : Stav::NaInejFarme;
}

TZviera UlozenieOdsunu::udajeZvierata(const QString &stav, const QSqlRecord &r, const TZviera &kluc, int &hlas) const
{
    TZviera z;
    z.ZVStat = kluc.ZVStat;
    z.JCCEHZ = kluc.JCCEHZ;
    // An animal not on this farm gets made-up arrival data: born DniOdNarodeniaPoOdsun days before
    // the departure, male, fixed PL1 and KodPKrvi, report flag 1, and no owner is assigned.
    if (stav != Stav::NaTejtoFarme) {
        hlas = 1;
        z.DatNar = m_udaje.odsun.DatUdal.addDays(-DniOdNarodeniaPoOdsun);
        z.Pohlavie = PohlavieSamec;
        z.PL1 = QStringLiteral("X ");
        z.KodPKrvi = QStringLiteral("00");
        return z;
    }
    hlas = 0;
    NaplnUdajeZRegistra(z, r);
    // The register owner stays, except when a code "00" departure to an own farm has a buyer from
    // vlastnikPodlaIco, who becomes the owner.
    const bool kupujuciJeMajitel = m_udaje.udalost.kod == QLatin1String("00") && m_udaje.prijimajucaFarma != 0
        && m_udaje.vlastnikPodlaIco > 0;
    z.Vlastnik_ID = kupujuciJeMajitel ? m_udaje.vlastnikPodlaIco : r.value(QStringLiteral("Vlastnik_ID")).toInt();
    return z;
}

void NaplnUdajeZRegistra(TZviera &z, const QSqlRecord &r)
{
    const auto text = [&r](const char *stlpec) { return r.value(QLatin1String(stlpec)).toString(); };
    z.LUC = text("LUC");
    z.PUC = text("PUC");
    const QDate datNar = r.value(QStringLiteral("DatNar")).toDate();
    z.DatNar = datNar.isValid() ? datNar : PrazdnyDatum();
    z.Pohlavie = text("Pohlavie");
    z.PL1 = text("PL1");
    z.PL2 = text("PL2");
    z.PL3 = text("PL3");
    z.PL4 = text("PL4");
    z.KodPKrvi = text("KodPKrvi");
    z.OtStat = text("OtStat");
    z.OtJCCEHZ = text("OtJCCEHZ");
    z.MaStat = text("MaStat");
    z.MaJCCEHZ = text("MaJCCEHZ");
}

QList<SqlPrikaz> UlozenieOdsunu::prikazy(const QString &polozka)
{
    const KlucZvierata kluc = KlucZvierata::zTextu(polozka);
    TOdsun odsun = m_udaje.odsun;
    odsun.Zviera.ZVStat = kluc.stat;
    odsun.Zviera.JCCEHZ = kluc.cislo;
    QSqlRecord register_;
    const QString stav = najdiZviera(kluc.stat, kluc.cislo, register_);
    odsun.Zviera.Vlastnik_ID = stav == Stav::NieJeVRegistri ? 0 : register_.value(QStringLiteral("Vlastnik_ID")).toInt();

    UdalostOdsunu udalost = m_udaje.udalost;
    // A departure to a temporary farm takes its event id and note from the code for the animal's
    // sex; if that code is not in the list, the chosen event stays.
    if (udalost.kategoria == KategoriaOdsunu::NaPrechodnuFarmu) {
        const QString pohlavie = register_.value(QStringLiteral("Pohlavie")).toString();
        if (const auto podlaPohlavia = m_udalosti.podlaKodu(kodPrechodnejFarmy(pohlavie, m_udaje.ovce))) {
            odsun.Udal_ID = podlaPohlavia->udalId;
            udalost.poznamka = podlaPohlavia->poznamka;
        }
    }

    int hlas = 0;
    const TZviera zviera = udajeZvierata(stav, register_, odsun.Zviera, hlas);
    // The prepared arrivals are reused for every animal, so each call overwrites the previous
    // animal's data.
    if (m_naVlastnuFarmu)
        m_naVlastnuFarmu->prisun.Zviera = zviera;
    if (m_narodenia)
        m_narodenia->prisun.Zviera = zviera;

    DoplnkyOdsunu doplnky;
    // The death date goes only with code "00" to a destination JeKafileriaAleboVzp accepts, the
    // marking date only for animals in autoPrisun while its date is set.
    if (m_udaje.udalost.kod == QLatin1String("00") && JeKafileriaAleboVzp(odsun.POCisFarmy))
        doplnky.datumUhynu = m_udaje.datumUhynu;
    if (m_udaje.datumOznacenia && m_autoPrisun.contains(polozka))
        doplnky.datumOznacenia = m_udaje.datumOznacenia;

    QList<SqlPrikaz> vysledok;
    const bool neregistrovane = stav == Stav::NieJeVRegistri || stav == Stav::NaZiadnejFarme;
    if (m_narodenia && neregistrovane)
        vysledok.append(PrikazNarodenia({m_narodenia->prisun, m_udaje.farmaId, hlas, m_narodenia->poznamka, {}}, doplnky));
    vysledok.append(PrikazOdsunu(odsun, m_udaje.farmaId, udalost.poznamka, doplnky));

    std::optional<SqlPrikaz> prikazRegistra;
    // With an own-farm arrival, any registered animal moves to that farm. Otherwise an animal on
    // this farm leaves it, an unregistered one or one on another farm is registered, and one on no
    // farm gets no register statement. Without either arrival, the departure's own register
    // statement is used.
    if (m_naVlastnuFarmu || m_narodenia) {
        if (m_naVlastnuFarmu && stav != Stav::NieJeVRegistri)
            prikazRegistra = PrikazPresunuNaVlastnuFarmu(zviera, m_udaje.prijimajucaFarma, doplnky);
        else if (stav == Stav::NaTejtoFarme)
            prikazRegistra = PrikazOdchoduZFarmy(zviera, doplnky);
        else if (stav != Stav::NaZiadnejFarme)
            prikazRegistra = PrikazRegistracie(zviera, m_udaje.prijimajucaFarma);
    } else {
        prikazRegistra = PrikazOdsunuZRegistra(odsun, m_udaje.udalost.popis, doplnky);
    }
    if (m_naVlastnuFarmu) {
        // Code "93" passes "X" as the arrival's last field, and other codes pass an empty text.
        const QString rusenie = m_udaje.udalost.kod == QLatin1String("93") ? QStringLiteral("X") : QString();
        vysledok.append(PrikazPrisunuNaVlastnuFarmu(
            {m_naVlastnuFarmu->prisun, m_udaje.prijimajucaFarma, hlas, m_naVlastnuFarmu->poznamka, rusenie}, doplnky));
    }
    if (prikazRegistra)
        vysledok.append(*prikazRegistra);
    return vysledok;
}

void UlozenieOdsunu::uloz(const QStringList &polozky)
{
    // The register read and every animal share the transaction; a throwing statement skips the
    // commit.
    Transakcia transakcia(m_dm);
    nacitajRegister(polozky);
    for (const QString &polozka : polozky)
        for (const SqlPrikaz &prikaz : prikazy(polozka))
            m_dm.vykonaj(prikaz);
    m_register.reset();
    transakcia.potvrd();
}
