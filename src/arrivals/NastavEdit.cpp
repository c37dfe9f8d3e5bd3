/*
 * Decides which switchable fields of the arrival windows are enabled and which are emptied, based
 * on an event's edit category and code. NastavEdit serves the new-arrival window and
 * NastavEditOpravy the correction window. Both build their lists from the same field groups and
 * helper predicates, so the production type, the owner and the farm of arrival follow one rule in
 * both windows. VyprazdnenePolia returns the fields to empty when the event field is left. For the
 * farm of arrival and the production type, its tests are the exact negations of the enabling
 * tests, so a field is emptied exactly when it is disabled.
 */
#include "arrivals/NastavEdit.h"

#include "core/KodyUdalosti.h"

namespace {

namespace K = KategoriaPrisunu;

// Fields of the animal itself. Both windows enable them only for a code where JeBitunkovyKod is
// false.
const PoliaPrisunu PoliaZvierata{PolePrisunu::UsneCisloLave, PolePrisunu::UsneCisloPrave, PolePrisunu::DatumNarodenia,
                                 PolePrisunu::Plemeno1,      PolePrisunu::Plemeno2,       PolePrisunu::Plemeno3,
                                 PolePrisunu::Plemeno4,      PolePrisunu::PodielKrvi,     PolePrisunu::OtecStat,
                                 PolePrisunu::OtecCislo,     PolePrisunu::MatkaStat,      PolePrisunu::MatkaCislo};
// Emptied for K::OpravaPohlavia, K::OpravaUdajov or a JeBitunkovyKod code. It also holds DruhProd,
// which the separate production-type test may add to the emptied list again.
const PoliaPrisunu PoliaPlemena{PolePrisunu::Plemeno1, PolePrisunu::Plemeno2, PolePrisunu::Plemeno3,
                                PolePrisunu::Plemeno4, PolePrisunu::PodielKrvi, PolePrisunu::DruhProd};
// Emptied only with a JeBitunkovyKod code, and the owner goes with the parents.
const PoliaPrisunu PoliaRodicov{PolePrisunu::OtecStat,    PolePrisunu::OtecCislo,    PolePrisunu::MatkaStat,
                                PolePrisunu::MatkaCislo,  PolePrisunu::DonorkaStat,  PolePrisunu::DonorkaCislo,
                                PolePrisunu::Majitel};

// Exact string match against each literal, and an empty list gives false. For example "5" matches
// {"0", "5"} but "05" does not.
bool jeJednaZ(const QString &hodnota, std::initializer_list<const char *> moznosti)
{
    for (const char *moznost : moznosti)
        if (hodnota == QLatin1String(moznost))
            return true;
    return false;
}

// The production type and the owner follow the same rules in both arrival windows.
bool sDruhomProdukcie(const QString &kategoria, const QString &kod)
{
    // Code "00" gives true for any category, and K::OpravaUdajov gives true for any code. A
    // category where JeVstupNovehoZvierata holds gives true unless JeBitunkovyKod holds for the
    // code.
    return (JeVstupNovehoZvierata(kategoria) && !JeBitunkovyKod(kod)) || kod == QLatin1String("00")
        || kategoria == K::OpravaUdajov;
}

bool sMajitelom(const QString &kategoria, const QString &kod, bool vlastniciExistuju)
{
    const bool bezMajitela = kod == QLatin1String("97") || kod == QLatin1String("88");
    // The category test is a QString comparison, so codes are ordered character by character.
    // Codes "97" and "88" drop the owner except under K::OpravaUdajov. With no owners in the list,
    // the field is never enabled.
    return vlastniciExistuju && ((kategoria < K::ZrusenieOdsunu40a41 && !bezMajitela) || kategoria == K::OpravaUdajov);
}

bool sFarmouPrisunu(const QString &kategoria, const QString &kod)
{
    // Only K::ZRegistrovanehoChovu with a code other than "30" enables the farm of arrival and its
    // search. VyprazdnenePolia empties the farm in exactly the remaining cases.
    return kategoria == K::ZRegistrovanehoChovu && kod != QLatin1String("30");
}

} // namespace

// Built once, on the first call, and returned by reference, so the list lives until the program
// ends.
const QList<PolePrisunu> &PrepinatelnePolia()
{
    static const QList<PolePrisunu> polia{
        PolePrisunu::FarmaPrisunu, PolePrisunu::NajdiFarmu,     PolePrisunu::StatPrisunu,  PolePrisunu::UsneCisloLave,
        PolePrisunu::UsneCisloPrave, PolePrisunu::PovodnyStat,  PolePrisunu::PovodneCislo, PolePrisunu::DatumNarodenia,
        PolePrisunu::DatumOznacenia, PolePrisunu::Pohlavie,     PolePrisunu::OtecStat,     PolePrisunu::OtecCislo,
        PolePrisunu::MatkaStat,    PolePrisunu::MatkaCislo,     PolePrisunu::DonorkaStat,  PolePrisunu::DonorkaCislo,
        PolePrisunu::Plemeno1,     PolePrisunu::Plemeno2,       PolePrisunu::Plemeno3,     PolePrisunu::Plemeno4,
        PolePrisunu::PodielKrvi,   PolePrisunu::Majitel,        PolePrisunu::DruhProd};
    return polia;
}

PoliaPrisunu NastavEdit(const QString &kategoria, const QString &kod, bool vlastniciExistuju)
{
    // A JeBitunkovyKod code turns off the sex, the animal's data and the original tag, whatever
    // the category.
    const bool bitunok = JeBitunkovyKod(kod);
    PoliaPrisunu polia;
    if (jeJednaZ(kategoria, {"0", "5", "7", "8", "9"}) && !bitunok)
        polia << PolePrisunu::Pohlavie;
    // Under K::OpravaPohlavia the animal's data stay off, and the enabled fields come only from
    // the other tests.
    if (kategoria != K::OpravaPohlavia && !bitunok)
        polia += PoliaZvierata;
    if (kategoria == K::Import && !bitunok)
        polia << PolePrisunu::PovodnyStat << PolePrisunu::PovodneCislo;
    if (sDruhomProdukcie(kategoria, kod))
        polia << PolePrisunu::DruhProd;
    if (sFarmouPrisunu(kategoria, kod))
        polia << PolePrisunu::FarmaPrisunu << PolePrisunu::NajdiFarmu;
    if (kategoria == K::Import || kategoria == K::ZrusenieVyvozu)
        polia << PolePrisunu::StatPrisunu;
    if (kategoria == K::NarodeniePoET)
        polia << PolePrisunu::DonorkaStat << PolePrisunu::DonorkaCislo;
    if (sMajitelom(kategoria, kod, vlastniciExistuju))
        polia << PolePrisunu::Majitel;
    // The marking date depends on the code alone: codes "01" to "04" show it in any category.
    if (jeJednaZ(kod, {"01", "02", "03", "04"}))
        polia << PolePrisunu::DatumOznacenia;
    return polia;
}

// Unlike NastavEdit, the sex is open for every category, the country of arrival only for
// K::Import, and the marking date never. With a JeBitunkovyKod code, only the ear numbers and the
// tests below remain.
PoliaPrisunu NastavEditOpravy(const QString &kategoria, const QString &kod, bool vlastniciExistuju)
{
    // The recorded sex, birth date and breeds stay open to correction whatever the category.
    PoliaPrisunu polia{PolePrisunu::UsneCisloLave, PolePrisunu::UsneCisloPrave};
    if (!JeBitunkovyKod(kod)) {
        polia += PoliaZvierata;
        polia << PolePrisunu::Pohlavie;
        if (kategoria == K::Import)
            polia << PolePrisunu::PovodnyStat << PolePrisunu::PovodneCislo;
    }
    if (sDruhomProdukcie(kategoria, kod))
        polia << PolePrisunu::DruhProd;
    if (sFarmouPrisunu(kategoria, kod))
        polia << PolePrisunu::FarmaPrisunu << PolePrisunu::NajdiFarmu;
    if (kategoria == K::Import)
        polia << PolePrisunu::StatPrisunu;
    if (kategoria == K::NarodeniePoET)
        polia << PolePrisunu::DonorkaStat << PolePrisunu::DonorkaCislo;
    if (sMajitelom(kategoria, kod, vlastniciExistuju))
        polia << PolePrisunu::Majitel;
    return polia;
}

PoliaPrisunu VyprazdnenePolia(const QString &kategoria, const QString &kod)
{
    const bool bitunok = JeBitunkovyKod(kod);
    PoliaPrisunu polia;
    // Negation of sFarmouPrisunu, so the farm is emptied whenever it is disabled.
    if (kategoria != K::ZRegistrovanehoChovu || kod == QLatin1String("30"))
        polia << PolePrisunu::FarmaPrisunu;
    // Every category but K::Import loses the country of arrival and the original tag.
    if (kategoria != K::Import)
        polia << PolePrisunu::StatPrisunu << PolePrisunu::PovodnyStat << PolePrisunu::PovodneCislo;
    if (kategoria == K::OpravaPohlavia || kategoria == K::OpravaUdajov || bitunok)
        polia += PoliaPlemena;
    if (bitunok)
        polia += PoliaRodicov;
    const bool novyDruhProdukcie = JeVstupNovehoZvierata(kategoria) && !bitunok;
    // Negation of sDruhomProdukcie. With a JeBitunkovyKod code, for example, the type is emptied
    // unless the code is "00" or the category is K::OpravaUdajov.
    if (!novyDruhProdukcie && kod != QLatin1String("00") && kategoria != K::OpravaUdajov)
        polia << PolePrisunu::DruhProd;
    return polia;
}

bool NastavujeDomaciStat(const QString &kategoria)
{
    return kategoria == K::Narodenie || kategoria == K::NarodeniePoET;
}
