/*
 * Checks a new departure before it is saved and gathers what the save needs. skontroluj first
 * fills the departure record from the fields, then runs the checks in a fixed order and returns at
 * the first failure: the code "00" date of death, the event, the cancelled arrival, the automatic
 * arrival, the age, the destination and the departure date. The static checks are shared with the
 * correction, which passes RezimOdsunu::Oprava to get its own messages and rules. The owner and
 * own-farm lookups read the database through m_dm.
 */
#include "departures/KontrolaOdsunu.h"

#include "core/CisloZvierata.h"
#include "core/KodyUdalosti.h"
#include "core/TDataModuleHlavny.h"
#include "departures/FarmaOdsunu.h"
#include "departures/KontrolaRusenia.h"

#include <cmath>

namespace {

namespace K = KategoriaOdsunu;
using Zlyhanie = std::optional<ZlyhanieOdsunu>;

ZlyhanieOdsunu chyba(const QString &text, std::optional<PoleOdsunu> pole = std::nullopt)
{
    return {{ChybovaSpravaOdsunu(text)}, pole};
}

// Whole years between the two dates, in either direction, as days over 365.25 truncated.
int celeRoky(const QDate &od, const QDate &po)
{
    // daysTo is negative when po is earlier, hence abs. For example, 365 days gives 0.999, so 0
    // years, and 366 days gives 1.002, so 1.
    return static_cast<int>(std::trunc(std::abs(od.daysTo(po)) / 365.25));
}

} // namespace

KontrolaOdsunu::KontrolaOdsunu(TDataModuleHlavny &dm, KontextOdsunu kontext, ZoznamUdalostiOdsunu udalosti)
    : m_dm(dm), m_kontext(std::move(kontext)), m_udalosti(std::move(udalosti))
{
}

KontrolaOdsunu::Vysledok KontrolaOdsunu::skontroluj(const ZadanieOdsunu &zadanie) const
{
    Vysledok v;
    TOdsun &odsun = v.odsun;
    // The record is filled before any check, so a failed result still holds what was entered. Only
    // the farm is trimmed here; the country is kept as chosen.
    odsun.Udal_ID = zadanie.udalId;
    odsun.DatUdal = zadanie.datumOdsunu;
    odsun.POCisFarmy = zadanie.farmaKam.trimmed();
    odsun.PoStat = zadanie.statKam;

    const std::optional<UdalostOdsunu> udalost = m_udalosti.podlaId(zadanie.udalId);
    // Code "00" takes the buyer's IČO. To a "K" or "VZP" destination it also needs a date of
    // death, which is checked here before the event is confirmed, so this failure comes first.
    if (udalost && udalost->kod == QLatin1String("00")) {
        odsun.OVlastnik = zadanie.ico.trimmed();
        if (!odsun.OVlastnik.isEmpty())
            v.vlastnikPodlaIco = vlastnikPodlaIco(odsun.OVlastnik);
        if (JeKafileriaAleboVzp(odsun.POCisFarmy)) {
            if ((v.zlyhanie = kontrolaDatumuUhynu(zadanie.datumUhynu, odsun.DatUdal, RezimOdsunu::NovyOdsun)))
                return v;
            v.datumUhynu = zadanie.datumUhynu;
        }
    }
    if (!udalost) {
        v.zlyhanie = chyba(SpravyOdsunu::NekorektnyKodUdalosti, PoleOdsunu::Udalost);
        return v;
    }
    v.udalost = *udalost;
    const QString &kod = udalost->kod;
    const QString &kategoria = udalost->kategoria;

    // Codes with a query in KontrolaRusenia::dotaz need every chosen animal to have the cancelled
    // arrival. Its boxes become the failure as they are, with no field to focus, and the farm goes
    // untrimmed, as typed.
    if (KontrolaRusenia::rusiPrisun(kod)) {
        const QList<Sprava> nezhody = KontrolaRusenia(m_dm).skontroluj(
            {kod, odsun.DatUdal, zadanie.farmaKam, zadanie.statKam, zadanie.polozky});
        if (!nezhody.isEmpty()) {
            v.zlyhanie = ZlyhanieOdsunu{nezhody, std::nullopt};
            return v;
        }
    }
    // An automatic arrival is allowed only with code "80", or with code "00" to a destination that
    // JeBitunokAleboZbernaFarma accepts.
    if (zadanie.automatickyPrisun && kod != QLatin1String("80")
        && (kod != QLatin1String("00") || !JeBitunokAleboZbernaFarma(odsun.POCisFarmy))) {
        v.zlyhanie = chyba(SpravyOdsunu::LenVelkonocneJahnata, PoleOdsunu::Udalost);
        return v;
    }
    if (kategoria == K::NaPrechodnuFarmu && (v.zlyhanie = kontrolaVeku(zadanie)))
        return v;
    if ((v.zlyhanie = kontrolaCiela(odsun, kategoria, RezimOdsunu::NovyOdsun)))
        return v;
    // An automatic arrival may be dated up to three days ahead. With dnes the 10th, the 13th
    // passes and the 14th fails. Otherwise today is the latest date.
    const QDate najneskor = m_kontext.dnes.addDays(zadanie.automatickyPrisun ? 3 : 0);
    if ((v.zlyhanie = kontrolaDatumuOdsunu(odsun.DatUdal, najneskor)))
        return v;
    // Only codes "00" and "93" look up the destination as an own farm. The field stays 0 for other
    // codes, or when the farm is not own.
    if (JeKod(kod, {"00", "93"}))
        v.prijimajucaFarma = vlastnaFarma(odsun.POCisFarmy);
    return v;
}

Zlyhanie KontrolaOdsunu::kontrolaCiela(const TOdsun &odsun, const QString &kategoria, RezimOdsunu rezim)
{
    const bool oprava = rezim == RezimOdsunu::Oprava;
    // A farm is allowed for the registered keeper, export and transit categories, and in a
    // correction also when the event has no category.
    const bool sFarmou = kategoria == K::DoRegistrovanehoChovu || kategoria == K::Vyvoz
        || kategoria == K::NaPrechodnuFarmu || (oprava && kategoria.isEmpty());
    if (!sFarmou && !odsun.POCisFarmy.isEmpty())
        return chyba(oprava ? QStringLiteral("Farma odsunu môže byť zadaná len pri odsune registrovanému držiteľovi alebo exporte!")
                            : QStringLiteral("Farma odsunu/exp.farma môže byť zadaná len pri odsune registr. držiteľovi alebo exporte!"),
                     PoleOdsunu::FarmaKam);
    if (kategoria == K::DoRegistrovanehoChovu && odsun.POCisFarmy.isEmpty())
        return chyba(QStringLiteral("Nie je zadaná farma odsunu !"), PoleOdsunu::FarmaKam);
    // A country is allowed only for export, and in a correction also for the cancelled import.
    // Export requires one, so export with a farm but no country passes the farm checks and fails
    // at the next check.
    const bool soStatom = kategoria == K::Vyvoz || (oprava && kategoria == K::ZrusenieImportu);
    if (!soStatom && !odsun.PoStat.isEmpty())
        return chyba(oprava ? QStringLiteral("Štát odsunu môže byť zadaný len pri exporte zvierat / zrušení importu !")
                            : QStringLiteral("Štát odsunu môže byť zadaný len pri exporte zvierat !"),
                     PoleOdsunu::StatKam);
    if (kategoria == K::Vyvoz && odsun.PoStat.isEmpty())
        return chyba(QStringLiteral("Nie je zadaný štát odsunu pri exporte !"), PoleOdsunu::StatKam);
    return std::nullopt;
}

Zlyhanie KontrolaOdsunu::kontrolaDatumuUhynu(const QDate &datumUhynu, const QDate &datumOdsunu, RezimOdsunu rezim)
{
    const bool oprava = rezim == RezimOdsunu::Oprava;
    if (JePrazdnyDatum(datumUhynu))
        return chyba(oprava ? QStringLiteral("Nie je zadaný dátum úhynu !")
                            : QStringLiteral("Nie je zadaný dátum úhynu (odsun do kafilérie, VZP)!"),
                     PoleOdsunu::DatumUhynu);
    // A death on the departure day passes; only a death after it fails.
    if (datumOdsunu < datumUhynu)
        return chyba(oprava ? QStringLiteral("Dátum úhynu je väčší ako dátum odsunu !")
                            : QStringLiteral("Dátum úhynu je väčší ako dátum odsunu!"),
                     PoleOdsunu::DatumUhynu);
    return std::nullopt;
}

Zlyhanie KontrolaOdsunu::kontrolaDatumuOdsunu(const QDate &datum, const QDate &najneskor)
{
    // There is no earliest bound, so any non-empty date up to najneskor passes.
    if (JePrazdnyDatum(datum) || datum > najneskor)
        return chyba(QStringLiteral("Nesprávny dátum odsunu zvieraťa !"), PoleOdsunu::DatumOdsunu);
    return std::nullopt;
}

int KontrolaOdsunu::vlastnikPodlaIco(const QString &ico) const
{
    // Scans the owner rows in order and takes the first whose ICO_RC begins with the IČO, so "123"
    // matches "12345678". No match gives 0.
    for (QSqlQuery q = m_dm.dotaz(TDataModuleHlavny::ADOQueryMajitelSql); q.next();)
        if (q.value(QStringLiteral("ICO_RC")).toString().startsWith(ico))
            return q.value(QStringLiteral("Vlastnik_ID")).toInt();
    return 0;
}

// One message per animal a year old or more on the departure date, then the failure. An
// animal without a birth date in the register counts as too old.
std::optional<ZlyhanieOdsunu> KontrolaOdsunu::kontrolaVeku(const ZadanieOdsunu &zadanie) const
{
    ZlyhanieOdsunu zlyhanie;
    for (const QString &polozka : zadanie.polozky) {
        const KlucZvierata kluc = KlucZvierata::zTextu(polozka);
        m_dm.NajdiZviera2(kluc.stat, kluc.cislo, m_kontext.farmaId);
        const QDate datNar = m_dm.ADOQueryZviera().value(QStringLiteral("DatNar")).toDate();
        // An animal is skipped only when it has a valid birth date and is under one whole year
        // old. Each message is an information box, and any one makes the whole result a failure
        // with no field.
        if (datNar.isValid() && celeRoky(datNar, zadanie.datumOdsunu) == 0)
            continue;
        zlyhanie.spravy.append(InformaciaOdsunu(
            QStringLiteral("Zviera%1%2 má v deň odsunu viac ako 1 rok").arg(kluc.stat, kluc.cislo)));
    }
    return zlyhanie.spravy.isEmpty() ? std::nullopt : std::optional(zlyhanie);
}

int KontrolaOdsunu::vlastnaFarma(const QString &cisFarmy) const
{
    SqlPrikaz prikaz(QStringLiteral("select * from FarlLic where \nCisFarmy =:pCisFarmy"));
    prikaz.nastav(QStringLiteral("pCisFarmy"), cisFarmy);
    QSqlQuery q = m_dm.dotaz(prikaz);
    // The number is bound as a parameter, and the first matching row's Farma_ID is returned.
    return q.next() ? q.value(QStringLiteral("Farma_ID")).toInt() : 0;
}
