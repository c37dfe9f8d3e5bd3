/*
 * Checks an arrival before it is saved and returns the first failure found. A failure carries the
 * message, the field to focus and, for some checks, a Yes/No question. skontroluj first resolves
 * the event, applies the slaughterhouse-farm rule and checks the ear-tag number. It then hands the
 * register state of the animal to KontrolaZvierata or KontrolaZvierataOpravy, then checks the
 * parents, then the remaining data in kontrolaUdajov. The context, event list and known breeds are
 * fixed at construction. Calling nastavOpravu before skontroluj switches to correcting a recorded
 * arrival, which changes the animal check and tightens several rules.
 */
#include "arrivals/KontrolaPrisunu.h"

#include "arrivals/FarmaPrisunu.h"
#include "arrivals/KontrolaRodicov.h"
#include "core/CisloZvierata.h"
#include "core/KodyUdalosti.h"

#include <algorithm>
#include <array>

namespace {

namespace K = KategoriaPrisunu;
using Zlyhanie = std::optional<ZlyhaniePrisunu>;

const QString NespravnePlemeno = QStringLiteral("Nesprávne plemeno zvieraťa !");

// Only the message and the optional field are set; the question and the sex to apply on Yes stay
// empty.
ZlyhaniePrisunu chyba(const QString &text, std::optional<PolePrisunu> pole = std::nullopt)
{
    return {ChybovaSpravaPrisunu(text), pole, {}, {}};
}

bool jeVyplnene(const QString &hodnota)
{
    return !hodnota.trimmed().isEmpty();
}

// An entered ear-tag number must be a number other than zero; an empty one is refused later
// as a missing animal.
Zlyhanie kontrolaCislaCEHZ(const TZviera &zviera)
{
    // An empty number passes here so that kontrolaZvierata reports it. A filled number that
    // JeCisloCEHZ rejects fails with focus on the animal number.
    if (!jeVyplnene(zviera.JCCEHZ) || JeCisloCEHZ(zviera.JCCEHZ))
        return std::nullopt;
    return chyba(SpravyPrisunu::NekorektneCisloCEHZ, PolePrisunu::ZvieraCislo);
}

bool jeOprava(const QString &kategoria)
{
    return kategoria == K::OpravaPohlavia || kategoria == K::OpravaUdajov;
}

bool zaciatokB(const QString &cisFarmy)
{
    return cisFarmy.startsWith(u'B');
}

// The sex that the code of a new animal requires; empty when it requires none.
QString pozadovanePohlavie(const QString &kod)
{
    // The sex implied by the code wins; the slaughterhouse-code sex is used only when the code
    // implies none.
    const QString zKodu = ImplikovanePohlavie(kod);
    return zKodu.isEmpty() ? PohlavieBitunkovehoKodu(kod) : zKodu;
}

// The origin fields must fit the event category: a farm of origin only from a registered holder, a
// country only for import or cancelled export, and a donor for a birth after embryo transfer.
Zlyhanie kontrolaPovodu(const TPrisun &prisun, const UdalostPrisunu &udalost, bool oprava)
{
    const bool odRegistrovaneho = udalost.kategoria == K::ZRegistrovanehoChovu;
    const bool kod30 = udalost.kod == QLatin1String("30");
    const bool sostatom = udalost.kategoria == K::Import || udalost.kategoria == K::ZrusenieVyvozu;
    // A filled farm is refused for every other category, and also for code "30" even though it
    // comes from a registered holder.
    if (jeVyplnene(prisun.POCisFarmy) && (!odRegistrovaneho || kod30))
        return chyba(QStringLiteral("Farma prísunu môže byť zadaná len pri prísune od reg.držiteľa /rušení odsunu reg.držiteľovi !"));
    // Only the new arrival leaves the buyer's number of code "88" optional.
    const bool bezFarmy = kod30 || (udalost.kod == QLatin1String("88") && !oprava);
    if (odRegistrovaneho && !bezFarmy && !jeVyplnene(prisun.POCisFarmy))
        return chyba(QStringLiteral("Nie je zadaná farma prísunu !"), PolePrisunu::FarmaPrisunu);
    // What leaving the farm field refuses is refused here too.
    if (odRegistrovaneho && jeVyplnene(prisun.POCisFarmy)) {
        const VysledokFarmyPrisunu farma = KontrolaFarmyPrisunu(udalost.kod, prisun.POCisFarmy);
        if (!farma.chyba.isEmpty())
            return chyba(farma.chyba, PolePrisunu::FarmaPrisunu);
    }
    // Country and category go together both ways: a country without import or cancelled export is
    // refused here, and the reverse case is refused on the next check.
    if (jeVyplnene(prisun.PoStat) && !sostatom)
        return chyba(QStringLiteral("Štát prísunu môže byť zadaný len pri importe zvierat !"));
    if (sostatom && !jeVyplnene(prisun.PoStat))
        return chyba(QStringLiteral("Nie je zadaný štát prísunu pri importe / rušení exportu !"), PolePrisunu::StatPrisunu);
    // For a cancelled export any filled country is enough; only Import checks the country with
    // JeStatImportu.
    if (udalost.kategoria == K::Import && !JeStatImportu(prisun.PoStat))
        return chyba(SpravyPrisunu::NespravnyStatImportu, PolePrisunu::StatPrisunu);
    const TZviera &z = prisun.Zviera;
    // Both the donor's country and number must be filled; either one missing refuses the save with
    // focus on the donor country.
    if (udalost.kategoria == K::NarodeniePoET && (!jeVyplnene(z.DonorStat) || !jeVyplnene(z.DonorJCCEHZ)))
        return chyba(QStringLiteral("Nie je/nesprávne zadaná ušná značka donorky pri embryotransfére!"), PolePrisunu::DonorkaStat);
    return std::nullopt;
}

// The correction also checks the sex corrections and asks nothing: the recorded sex stands.
Zlyhanie kontrolaPohlavia(const TZviera &zviera, const UdalostPrisunu &udalost, bool oprava)
{
    const bool opravaPohlavia = oprava && udalost.kategoria == K::OpravaPohlavia;
    // On a new arrival the new-animal categories are checked. On a correction only the
    // sex-correction category is checked. Every other case passes.
    if (!JeVstupNovehoZvierata(udalost.kategoria) && !opravaPohlavia)
        return std::nullopt;
    // A correction uses only the sex implied by the code, so slaughterhouse codes require no sex
    // there. A new arrival falls back to the slaughterhouse-code sex.
    const QString pozadovane = oprava ? ImplikovanePohlavie(udalost.kod) : pozadovanePohlavie(udalost.kod);
    if (pozadovane.isEmpty() || zviera.Pohlavie == pozadovane)
        return std::nullopt;
    ZlyhaniePrisunu zlyhanie = chyba(SpravyPrisunu::NespravnePohlavie);
    // On a correction a wrong sex is a plain error. On a new arrival it becomes a question, with
    // the required sex set for a Yes answer.
    if (oprava)
        return zlyhanie;
    zlyhanie.otazka = SpravyPrisunu::OtazkaPohlavia;
    zlyhanie.pohlavieNaAno = pozadovane;
    return zlyhanie;
}

Zlyhanie kontrolaDatumov(const TPrisun &prisun, const UdalostPrisunu &udalost, bool oprava)
{
    // An empty arrival date is accepted only for the two correction categories.
    if (JePrazdnyDatum(prisun.DatUdal) && !jeOprava(udalost.kategoria))
        return chyba(QStringLiteral("Nesprávny dátum prísunu zvieraťa !"), PolePrisunu::DatumPrisunu);
    // An empty birth date skips the comparison. A birth date after the arrival date fails.
    if (!JePrazdnyDatum(prisun.Zviera.DatNar) && prisun.Zviera.DatNar > prisun.DatUdal) {
        std::optional<PolePrisunu> pole;
        // No field is focused only for a new sex-correction entry; in every other case focus goes
        // to the birth date.
        if (udalost.kategoria != K::OpravaPohlavia || oprava)
            pole = PolePrisunu::DatumNarodenia;
        return chyba(SpravyPrisunu::DatumNarodeniaVacsi, pole);
    }
    return std::nullopt;
}

Zlyhanie kontrolaZvierata(const TZviera &zviera, const UdalostPrisunu &udalost)
{
    if (!jeVyplnene(zviera.ZVStat) || !jeVyplnene(zviera.JCCEHZ))
        return chyba(QStringLiteral("Nesprávne zadané zviera !"), PolePrisunu::ZvieraCislo);
    // Only the two known sex values count as entered. The correction categories may leave the sex
    // empty.
    const bool pohlavieZadane = zviera.Pohlavie == PohlavieSamica || zviera.Pohlavie == PohlavieSamec;
    if (!pohlavieZadane && !jeOprava(udalost.kategoria))
        return chyba(QStringLiteral("Nesprávne zadané pohlavie !"), PolePrisunu::Pohlavie);
    return std::nullopt;
}

// A recorded sex correction can only be cancelled: any save of it is refused.
Zlyhanie kontrolaOpravyPohlavia(const TZviera &z, const UdalostPrisunu &udalost, bool oprava)
{
    if (udalost.kategoria != K::OpravaPohlavia)
        return std::nullopt;
    if (oprava)
        return chyba(QStringLiteral("Pri pohybe Oprava pohlavia... sa nezadávajú iné údaje okrem udalosti a ušnej značky CEHZ !"));
    // If any of these fifteen fields is filled, the save is refused.
    const std::array ineUdaje{z.LUC,      z.PUC,       z.PovStat,     z.PovCEHZ, z.OtStat, z.OtJCCEHZ,
                              z.MaStat,   z.MaJCCEHZ,  z.DonorStat,   z.DonorJCCEHZ, z.PL1, z.PL2,
                              z.PL3,      z.PL4,       z.KodPKrvi};
    if (std::ranges::any_of(ineUdaje, jeVyplnene))
        return chyba(QStringLiteral("Pri pohybe Oprava pohlavia... sa nezadávajú iné údaje okrem udalosti a ušnej značky CEHZ !"));
    return std::nullopt;
}

Zlyhanie kontrolaDruhuProdukcie(const TZviera &zviera, const UdalostPrisunu &udalost, bool oprava)
{
    // Slaughterhouse codes are exempt among new-animal arrivals. The product-type field is focused
    // only on a correction.
    if (JeVstupNovehoZvierata(udalost.kategoria) && !JeBitunkovyKod(udalost.kod) && !jeVyplnene(zviera.DruhProd))
        return chyba(QStringLiteral("Pri narodení, narod. po ET, importe alebo zaradení starš.žij.zvieraťa treba zadať druh produkcie !"),
                     oprava ? std::optional(PolePrisunu::DruhProd) : std::nullopt);
    return std::nullopt;
}

} // namespace

KontrolaPrisunu::KontrolaPrisunu(TDataModuleHlavny &dm, KontextPrisunu kontext, ZoznamUdalostiPrisunu udalosti,
                                 QStringList plemena)
    : m_dm(dm), m_kontext(std::move(kontext)), m_udalosti(std::move(udalosti)), m_plemena(std::move(plemena))
{
}

KontrolaPrisunu::Vysledok KontrolaPrisunu::skontroluj(const TPrisun &prisun, const QString &potvrdenaMatka) const
{
    Vysledok vysledok;
    const std::optional<UdalostPrisunu> udalost = m_udalosti.podlaId(prisun.Udal_ID);
    // An event ID missing from the list fails before anything else, with no event copied into the
    // result.
    if (!udalost) {
        vysledok.zlyhanie = chyba(SpravyPrisunu::NekorektnyKodUdalosti, PolePrisunu::Udalost);
        return vysledok;
    }
    vysledok.udalost = *udalost;
    // On a new arrival, a slaughterhouse code is allowed only when the current farm number starts
    // with 'B'. A correction skips this rule because it keeps the recorded event.
    if (!m_opravaPohybu && JeBitunkovyKod(udalost->kod) && !zaciatokB(m_kontext.aktualnaCisFarmy)) {
        vysledok.zlyhanie = chyba(SpravyPrisunu::KodLenPreBitunok(m_kontext.ovce), PolePrisunu::Udalost);
        return vysledok;
    }
    // The check's result is assigned inside the condition, so a failure is both stored and
    // returned.
    if ((vysledok.zlyhanie = kontrolaCislaCEHZ(prisun.Zviera)))
        return vysledok;
    // Both animal checks run in save mode, in which register values are not copied into the
    // result; only Odchod mode copies them.
    const VysledokKontrolyZvierata zviera = m_opravaPohybu
        ? KontrolaZvierataOpravy(m_dm, prisun, *udalost, *m_opravaPohybu, m_kontext, RezimKontroly::Ulozenie)
        : KontrolaZvierata(m_dm, prisun, *udalost, m_kontext, RezimKontroly::Ulozenie);
    // State, recorded animal and changed-number flag are copied before the failure test, so the
    // caller gets them even with a failure.
    vysledok.stavRegistra = zviera.stav;
    vysledok.zaznamenaneZviera = zviera.zaznamenaneZviera;
    vysledok.zmeneneCislo = zviera.zmeneneCislo;
    if (!zviera.vyhovuje()) {
        // The animal failure is built directly, not through chyba(): the animal check's text, no
        // icon, an Ok button, and focus on the animal number.
        vysledok.zlyhanie = ZlyhaniePrisunu{{{}, zviera.chyba, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok},
                                            PolePrisunu::ZvieraCislo, {}, {}};
        return vysledok;
    }
    // Parents are checked before the other data, so a parent failure hides any later one.
    if ((vysledok.zlyhanie = kontrolaRodicov(prisun, *udalost, potvrdenaMatka)))
        return vysledok;
    vysledok.zlyhanie = kontrolaUdajov(prisun, *udalost);
    return vysledok;
}

// The parents and the donor as leaving their numbers checks them.
std::optional<ZlyhaniePrisunu> KontrolaPrisunu::kontrolaRodicov(const TPrisun &prisun, const UdalostPrisunu &udalost,
                                                                const QString &potvrdenaMatka) const
{
    const TZviera &z = prisun.Zviera;
    if (const VysledokRodica otec = KontrolaOtca(m_dm, z.OtStat, z.OtJCCEHZ); !otec.chyba.isEmpty())
        return chyba(otec.chyba, PolePrisunu::OtecCislo);
    const VysledokRodica matka = KontrolaMatky(m_dm, z.MaStat, z.MaJCCEHZ, udalost.kategoria, m_kontext.aktualnaFarmaId);
    // The mother's question wins over her error, unless her "country number" key equals
    // potvrdenaMatka. Once the caller passes the confirmed key, the next call reports her error,
    // if any.
    if (!matka.otazka.isEmpty() && KlucZvierata{z.MaStat, z.MaJCCEHZ}.text() != potvrdenaMatka) {
        // The question failure has an empty message and focus on the mother's number.
        ZlyhaniePrisunu otazka{{}, PolePrisunu::MatkaCislo, matka.otazka, {}, true};
        return otazka;
    }
    if (!matka.chyba.isEmpty())
        return chyba(matka.chyba, PolePrisunu::MatkaCislo);
    if (const VysledokRodica donorka = KontrolaDonorky(m_dm, z.DonorStat, z.DonorJCCEHZ); !donorka.chyba.isEmpty())
        return chyba(donorka.chyba, PolePrisunu::DonorkaCislo);
    return std::nullopt;
}

std::optional<ZlyhaniePrisunu> KontrolaPrisunu::kontrolaUdajov(const TPrisun &prisun, const UdalostPrisunu &udalost) const
{
    const TZviera &z = prisun.Zviera;
    // Each check is cheap and free of side effects; the first failure in this order counts.
    const bool oprava = m_opravaPohybu.has_value();
    // All seven checks are evaluated before the search. The array order decides which failure is
    // reported: a missing country of origin comes ahead of a wrong sex.
    const std::array kontroly{kontrolaPovodu(prisun, udalost, oprava), kontrolaPohlavia(z, udalost, oprava),
                              kontrolaDatumov(prisun, udalost, oprava), kontrolaZvierata(z, udalost),
                              kontrolaPlemien(z, udalost),              kontrolaOpravyPohlavia(z, udalost, oprava),
                              kontrolaDruhuProdukcie(z, udalost, oprava)};
    const auto prva = std::ranges::find_if(kontroly, [](const Zlyhanie &zlyhanie) { return zlyhanie.has_value(); });
    return prva == kontroly.end() ? std::nullopt : *prva;
}

std::optional<ZlyhaniePrisunu> KontrolaPrisunu::kontrolaPlemien(const TZviera &z, const UdalostPrisunu &udalost) const
{
    // A breed may be left empty for the correction categories and for slaughterhouse codes.
    const bool bezPlemena = jeOprava(udalost.kategoria) || JeBitunkovyKod(udalost.kod);
    if (!jeVyplnene(z.PL1) && !bezPlemena)
        return chyba(NespravnePlemeno, PolePrisunu::Plemeno1);
    if (jeVyplnene(z.PL1) && !jePlemeno(z.PL1))
        return chyba(NespravnePlemeno, PolePrisunu::Plemeno1);
    // This is reached only with an empty or known PL1. For a sex correction, any filled PL1 is
    // refused without focusing a field.
    if (udalost.kategoria == K::OpravaPohlavia && jeVyplnene(z.PL1))
        return chyba(QStringLiteral("Pri pohybe Oprava pohlavia sa neudáva plemeno zvieraťa !"));
    const std::array<std::pair<QString, PolePrisunu>, 3> dalsie{{{z.PL2, PolePrisunu::Plemeno2},
                                                                 {z.PL3, PolePrisunu::Plemeno3},
                                                                 {z.PL4, PolePrisunu::Plemeno4}}};
    // PL2 to PL4 are optional. The first filled one that is unknown fails and focuses its own
    // field.
    for (const auto &[plemeno, pole] : dalsie)
        if (jeVyplnene(plemeno) && !jePlemeno(plemeno))
            return chyba(NespravnePlemeno, pole);
    // Consistency of the breeds with the blood-share code is checked last, taking the category and
    // code into account.
    if (!PodielKrviJeKonzistentny(z.PL1, z.PL2, z.PL3, z.PL4, z.KodPKrvi, udalost.kategoria, udalost.kod))
        return chyba(SpravaNespravnyPodielKrvi, PolePrisunu::PodielKrvi);
    return std::nullopt;
}

bool KontrolaPrisunu::jePlemeno(const QString &kod) const
{
    // The code is trimmed and then matched exactly, case-sensitively, against the breed list given
    // to the constructor.
    return m_plemena.contains(kod.trimmed());
}
