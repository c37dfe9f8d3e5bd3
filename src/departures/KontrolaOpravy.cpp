/*
 * Checks a correction of a recorded departure. skontroluj completes the animal number and confirms
 * that a changed animal is on this farm. It refuses the change when the stored animal is back on
 * an own farm, then rebuilds the record from the fields and runs the shared KontrolaOdsunu checks
 * in correction mode, stopping at the first failure. kontrolaPovodnehoZvierata also serves
 * deletion. Both search through NajdiZviera2, so the row that ADOQueryZviera holds depends on the
 * order of these searches.
 */
#include "departures/KontrolaOpravy.h"

#include "core/CisloZvierata.h"
#include "core/KodyUdalosti.h"
#include "core/TDataModuleHlavny.h"
#include "departures/FarmaOdsunu.h"

namespace {

namespace Stav {
const QString NaTejtoFarme = QStringLiteral("2");
const QString NaInejFarme = QStringLiteral("3");
} // namespace Stav

ZlyhanieOdsunu chyba(const Sprava &sprava, PoleOdsunu pole)
{
    return {{sprava}, pole};
}

} // namespace

bool PohlavieOdporujeKodu(const QString &pohlavie, const QString &kod)
{
    // Only the code's second character counts. For code "13" it is "3", which contradicts a
    // female. An unknown or empty sex never contradicts.
    const QString druhy = kod.mid(1, 1);
    if (pohlavie == PohlavieSamec)
        return druhy == QLatin1String("2") || druhy == QLatin1String("4");
    if (pohlavie == PohlavieSamica)
        return druhy == QLatin1String("1") || druhy == QLatin1String("3");
    return false;
}

KontrolaOpravy::KontrolaOpravy(TDataModuleHlavny &dm, KontextOdsunu kontext, ZoznamUdalostiOdsunu udalosti)
    : m_dm(dm), m_kontext(kontext), m_udalosti(udalosti), m_odsun(dm, std::move(kontext), std::move(udalosti))
{
}

std::optional<ZlyhanieOdsunu> KontrolaOpravy::kontrolaPovodnehoZvierata(const PovodnyOdsun &povodny, bool vymazanie) const
{
    const TZviera &zviera = povodny.odsun.Zviera;
    const QString stav = m_dm.NajdiZviera2(zviera.ZVStat, zviera.JCCEHZ, m_kontext.farmaId);
    // The stored animal may be on another own farm only if it is the one its departure went to.
    // With vlastnaFarma 7, Farma_ID 7 passes and 9 fails; with vlastnaFarma 0, any nonzero
    // Farma_ID fails.
    const bool spat = stav == Stav::NaTejtoFarme
        || (stav == Stav::NaInejFarme
            && m_dm.ADOQueryZviera().value(QStringLiteral("Farma_ID")).toInt() != povodny.vlastnaFarma);
    if (!spat)
        return std::nullopt;
    return chyba(ChybovaSpravaOpravy(vymazanie ? QStringLiteral("Pôvodné zviera v odsune je znovu prisunuté na jednej "
                                                                "z vašich fariem. Nemôžete vymazať odsun !")
                                               : QStringLiteral("Pôvodné zviera v odsune je znovu prisunuté na jednej "
                                                                "z vašich fariem. Nemôžete meniť zviera v odsune !")),
                 PoleOdsunu::CisloZvierata);
}

KontrolaOpravy::Vysledok KontrolaOpravy::skontroluj(const ZadanieOpravy &zadanie, const PovodnyOdsun &povodny) const
{
    Vysledok v;
    v.cislo = zadanie.cislo;
    DoplnCislo(v.cislo);
    // A blank country takes PredvolenyStat; a country that is given is kept untrimmed.
    v.stat = zadanie.stat.trimmed().isEmpty() ? PredvolenyStat : zadanie.stat;

    const TZviera &povodne = povodny.odsun.Zviera;
    const bool ineZviera = v.stat != povodne.ZVStat || v.cislo != povodne.JCCEHZ;
    QSqlRecord noveZviera;
    if (ineZviera) {
        // A different animal must be on this farm. Its row is taken now because
        // kontrolaPovodnehoZvierata searches again, and afterwards the query holds the stored
        // animal.
        if (m_dm.NajdiZviera2(v.stat, v.cislo, m_kontext.farmaId) != Stav::NaTejtoFarme) {
            v.zlyhanie = chyba(ChybovaSpravaOpravy(SpravyOdsunu::ZvieraNieJeNaFarme), PoleOdsunu::CisloZvierata);
            return v;
        }
        noveZviera = m_dm.ADOQueryZviera();
    }
    if ((v.zlyhanie = kontrolaPovodnehoZvierata(povodny, false)))
        return v;
    // The sex compared with the code is the departing animal's: the new one's when it changed.
    if (!ineZviera)
        noveZviera = m_dm.ADOQueryZviera();

    // The event is found by its text, not by an id, and Udal_ID comes from the found row.
    const std::optional<UdalostOdsunu> udalost = m_udalosti.podlaPopisu(zadanie.udalost);
    if (!udalost) {
        v.zlyhanie = chyba(ChybovaSpravaOdsunu(SpravyOdsunu::NekorektnyKodUdalosti), PoleOdsunu::Udalost);
        return v;
    }
    v.udalost = *udalost;
    const QString &kod = udalost->kod;
    const QString &kategoria = udalost->kategoria;

    TOdsun &odsun = v.odsun;
    odsun.Udal_ID = udalost->udalId;
    odsun.DatUdal = zadanie.datumOdsunu;
    odsun.POCisFarmy = zadanie.farmaKam.trimmed();
    // Unlike a new departure, the date of death is only carried here and is checked last, after
    // the destination and the date.
    const bool kafileria = kod == QLatin1String("00") && JeKafileriaAleboVzp(odsun.POCisFarmy);
    if (kod == QLatin1String("00")) {
        odsun.OVlastnik = zadanie.ico.trimmed();
        if (!odsun.OVlastnik.isEmpty())
            v.vlastnikPodlaIco = m_odsun.vlastnikPodlaIco(odsun.OVlastnik);
        if (kafileria)
            v.datumUhynu = zadanie.datumUhynu;
    }
    odsun.PoStat = zadanie.statKam.trimmed().left(2);
    odsun.Zviera.ZVStat = v.stat;
    odsun.Zviera.JCCEHZ = v.cislo;
    // The owner written is the departing animal's, taken from its register row.
    odsun.Zviera.Vlastnik_ID = noveZviera.value(QStringLiteral("Vlastnik_ID")).toInt();

    if (kategoria == KategoriaOdsunu::NaPrechodnuFarmu
        && PohlavieOdporujeKodu(noveZviera.value(QStringLiteral("Pohlavie")).toString(), kod)) {
        v.zlyhanie = chyba(ChybovaSpravaOdsunu(QStringLiteral("Pohlavie zvieraťa neodpovedá kódu ulalosti!")),
                           PoleOdsunu::Udalost);
        return v;
    }
    if ((v.zlyhanie = KontrolaOdsunu::kontrolaCiela(odsun, kategoria, RezimOdsunu::Oprava)))
        return v;
    // The latest allowed date is today, with no days ahead.
    if ((v.zlyhanie = KontrolaOdsunu::kontrolaDatumuOdsunu(odsun.DatUdal, m_kontext.dnes)))
        return v;
    if (kod == QLatin1String("00") || kod == QLatin1String("93"))
        v.prijimajucaFarma = m_odsun.vlastnaFarma(odsun.POCisFarmy);
    // This last check's result becomes the final result, whether it fails or passes.
    if (kafileria)
        v.zlyhanie = KontrolaOdsunu::kontrolaDatumuUhynu(zadanie.datumUhynu, odsun.DatUdal, RezimOdsunu::Oprava);
    return v;
}
