/*
 * Decides from the register whether the animal of an arrival may arrive or have its data
 * corrected. KontrolaZvierata looks the animal up on the current farm with NajdiZviera2 and
 * branches on three cases: not registered, registered on no farm, or on an own farm. Each branch
 * fills the result's error, sex, register copy or question. KontrolaZvierataOpravy does the same
 * for a correction of a recorded arrival. It first reads the recorded animal with ZvieraPohybu,
 * then checks whether the number may change. Register values are copied into zRegistra only in
 * Odchod mode.
 */
#include "arrivals/KontrolaZvierata.h"

#include "arrivals/SpravyPrisunu.h"
#include "core/CisloZvierata.h"
#include "core/KodyUdalosti.h"
#include "core/TDataModuleHlavny.h"

#include <QSqlRecord>

namespace {

namespace K = KategoriaPrisunu;

const QString ZrusenyOdsunChyba = QStringLiteral(
    "Neexistuje rušený odsun pre dané zviera. Nemôže byť vykonaný pohyb ZRUŠENIE OMYLOM...!");

// %1 takes the code condition. The query matches a departure (kodudal typ 'O') of the same animal
// on the current farm with the arrival's date. The second template also requires the same farm of
// origin.
const QString OdsunyNaZrusenie = QStringLiteral(
    "SELECT * FROM  pohyby p, kodudal k  WHERE p.udal_id = k.udal_id AND k.typ = 'O' AND %1 AND p.farma_id = :pFarma "
    "AND p.DatUdal=:pDatum AND p.ZVStat=:pZStat AND p.JCCEHZ=:pCislo");
const QString OdsunNaZrusenieKodu = QStringLiteral(
    "SELECT * FROM pohyby p, kodudal k  WHERE p.udal_id = k.udal_id AND k.typ = 'O' AND %1 AND p.farma_id = :pFarma "
    "AND p.DatUdal=:pDatum AND p.ZVStat=:pZStat AND p.JCCEHZ=:pCislo AND p.POCisFarmy=:pPOCisFarmy");

bool jeOprava(const QString &kategoria)
{
    return kategoria == K::OpravaPohlavia || kategoria == K::OpravaUdajov;
}

QString text(const QSqlRecord &riadok, const char *pole)
{
    return riadok.value(QLatin1String(pole)).toString();
}

QDate datum(const QSqlRecord &riadok, const char *pole)
{
    const QDate hodnota = riadok.value(QLatin1String(pole)).toDate();
    // An unreadable or NULL date becomes PrazdnyDatum, so callers can test it with the same
    // emptiness rules as entered dates.
    return hodnota.isValid() ? hodnota : PrazdnyDatum();
}

// Register columns are mapped onto TZviera fields under their own names, for example PovZVStat to
// PovStat. The animal's own country and number are not copied.
TZviera zviera(const QSqlRecord &riadok)
{
    TZviera z;
    z.LUC = text(riadok, "LUC");
    z.PUC = text(riadok, "PUC");
    z.PovStat = text(riadok, "PovZVStat");
    z.PovCEHZ = text(riadok, "PovJCCEHZ");
    z.DatNar = datum(riadok, "DatNar");
    z.Pohlavie = text(riadok, "Pohlavie");
    z.PL1 = text(riadok, "Pl1");
    z.PL2 = text(riadok, "Pl2");
    z.PL3 = text(riadok, "Pl3");
    z.PL4 = text(riadok, "Pl4");
    z.KodPKrvi = text(riadok, "KodPKrvi");
    z.Vlastnik_ID = riadok.value(QStringLiteral("Vlastnik_id")).toInt();
    z.MaStat = text(riadok, "MaStat");
    z.MaJCCEHZ = text(riadok, "MaJCCEHZ");
    z.OtStat = text(riadok, "OtStat");
    z.OtJCCEHZ = text(riadok, "OtJCCEHZ");
    const QString druhProd = text(riadok, "DruhProd");
    // A blank product type becomes ZiadnyDruhProd instead of staying empty.
    z.DruhProd = druhProd.trimmed().isEmpty() ? ZiadnyDruhProd : druhProd;
    return z;
}

// The sex the code of a new animal carries; slaughterhouse codes pair as "65"/"67" male.
QString pohlavieNovehoZvierata(const QString &kod)
{
    // The result is male if either the implied sex or the slaughterhouse sex is male. Anything
    // else, including no sex at all, gives female.
    const QString zKodu = ImplikovanePohlavie(kod);
    if (zKodu == PohlavieSamec || PohlavieBitunkovehoKodu(kod) == PohlavieSamec)
        return PohlavieSamec;
    return PohlavieSamica;
}

// The query for the departure that a cancellation by mistake cancels; the case that applies
// last wins. Nothing when the event cancels no departure.
std::optional<SqlPrikaz> dotazZrusenehoOdsunu(const TPrisun &prisun, const UdalostPrisunu &udalost,
                                              const KontextPrisunu &kontext)
{
    const bool ovce = kontext.ovce;
    std::optional<SqlPrikaz> prikaz;
    // The ifs are independent. If an event matched more than one, the later emplace would replace
    // the earlier query.
    if (udalost.kategoria == K::ZrusenieOdsunu40a41)
        prikaz.emplace(OdsunyNaZrusenie.arg(QStringLiteral("(k.Kod='40' OR k.kod='41')")));
    if (udalost.kategoria == K::ZrusenieOdsunu51a61)
        prikaz.emplace(OdsunyNaZrusenie.arg(QStringLiteral("(k.Kod='51' OR k.kod='61')")));
    if (udalost.kategoria == K::ZrusenieVyvozu) {
        // A cancelled export must match an "80" departure to the same country of origin.
        prikaz.emplace(OdsunyNaZrusenie.arg(QStringLiteral("k.Kod=:pkod1")) + QStringLiteral(" AND p.POStat=:pStat"));
        prikaz->nastav(QStringLiteral("pkod1"), QStringLiteral("80"));
        prikaz->nastav(QStringLiteral("pStat"), prisun.PoStat);
    }
    if (udalost.kod == QLatin1String("97")) {
        prikaz.emplace(OdsunNaZrusenieKodu.arg(QStringLiteral("k.Kod=:pkod1")));
        prikaz->nastav(QStringLiteral("pkod1"), QStringLiteral("00"));
    }
    if (udalost.kod == QLatin1String("88")) {
        prikaz.emplace(OdsunNaZrusenieKodu.arg(QStringLiteral("(k.Kod=:pkod1 OR k.Kod=:pkod2)")));
        // The code pair depends on kontext.ovce.
        prikaz->nastav(QStringLiteral("pkod1"), ovce ? QStringLiteral("71") : QStringLiteral("73"));
        prikaz->nastav(QStringLiteral("pkod2"), ovce ? QStringLiteral("72") : QStringLiteral("74"));
    }
    if (prikaz) {
        // The five parameters are set on the query whichever template was chosen; the farm of
        // origin is trimmed before binding.
        prikaz->nastav(QStringLiteral("pFarma"), kontext.aktualnaFarmaId);
        prikaz->nastav(QStringLiteral("pDatum"), prisun.DatUdal);
        prikaz->nastav(QStringLiteral("pZStat"), prisun.Zviera.ZVStat);
        prikaz->nastav(QStringLiteral("pCislo"), prisun.Zviera.JCCEHZ);
        prikaz->nastav(QStringLiteral("pPOCisFarmy"), prisun.POCisFarmy.trimmed());
    }
    return prikaz;
}

void kontrolaNeregistrovaneho(const UdalostPrisunu &udalost, VysledokKontrolyZvierata &vysledok)
{
    // An unregistered animal cannot be corrected. New-animal categories take their sex from the
    // code; every other category is female.
    if (jeOprava(udalost.kategoria))
        vysledok.chyba = QStringLiteral("Dané zviera nie je na farme. Nemôžete opravovať jeho údaje!");
    else if (JeVstupNovehoZvierata(udalost.kategoria))
        vysledok.pohlavie = pohlavieNovehoZvierata(udalost.kod);
    else
        vysledok.pohlavie = PohlavieSamica;
}

QString cisloFarmyZvierata(TDataModuleHlavny &dm)
{
    return dm.CisloVlastnejFarmy(dm.ADOQueryZviera().value(QStringLiteral("Farma_ID")));
}

// The animal found last is on an own farm, where it cannot arrive again.
QString uzPrisunute(const QString &cisFarmy)
{
    return QStringLiteral("Dané zviera je už prisunuté na farme ") + cisFarmy + QStringLiteral(". Nemôžem ho prisunuť!");
}

void kontrolaNaVlastnejFarme(TDataModuleHlavny &dm, const UdalostPrisunu &udalost, VysledokKontrolyZvierata &vysledok)
{
    // The row is copied before cisloFarmyZvierata reads ADOQueryZviera again.
    const QSqlRecord riadok = dm.ADOQueryZviera();
    const QString cisFarmy = cisloFarmyZvierata(dm);
    // Without a correction, an animal already on an own farm cannot arrive again.
    if (!jeOprava(udalost.kategoria)) {
        vysledok.chyba = uzPrisunute(cisFarmy);
        return;
    }
    // Corrections are allowed only on the current farm. On another own farm they are refused,
    // naming that farm.
    if (vysledok.stav != StavRegistra::NaAktualnejFarme) {
        vysledok.chyba = QStringLiteral("Dané zviera je prisunuté na farme ") + cisFarmy
            + QStringLiteral(". Nemôžete opravovať jeho údaje!");
        return;
    }
    vysledok.registrovanyDatumNarodenia = datum(riadok, "DatNar");
    const QString registrovane = text(riadok, "Pohlavie");
    if (udalost.kategoria == K::OpravaUdajov) {
        // A correction of data keeps the registered sex; only "31" and "32" change it.
        vysledok.pohlavie = registrovane;
        return;
    }
    // Code "31" requires male; any other code in this category requires female. If the animal
    // already has that sex, the correction is refused as unnecessary.
    const QString pozadovane = udalost.kod == QLatin1String("31") ? PohlavieSamec : PohlavieSamica;
    if (registrovane == pozadovane)
        vysledok.chyba = QStringLiteral("Zviera má požadované pohlavie. Netreba robiť opravu");
    else
        vysledok.pohlavie = pozadovane;
}

void kontrolaMimoFarmy(TDataModuleHlavny &dm, const TPrisun &prisun, const UdalostPrisunu &udalost,
                       const KontextPrisunu &kontext, RezimKontroly rezim, VysledokKontrolyZvierata &vysledok)
{
    // Categories are compared as strings. Register data is taken below OpravaPohlavia, except for
    // slaughterhouse codes, and above OpravaUdajov.
    const bool preberaUdaje = (udalost.kategoria < K::OpravaPohlavia && !JeBitunkovyKod(udalost.kod))
        || udalost.kategoria > K::OpravaUdajov;
    if (rezim == RezimKontroly::Odchod && preberaUdaje) {
        const QSqlRecord riadok = dm.ADOQueryZviera();
        vysledok.zRegistra = zviera(riadok);
        const QString zKodu = ImplikovanePohlavie(udalost.kod);
        // A new-animal code that implies a sex different from the registered one adds a question,
        // with the code's sex set for a Yes answer.
        if (JeVstupNovehoZvierata(udalost.kategoria) && !zKodu.isEmpty() && text(riadok, "Pohlavie") != zKodu) {
            vysledok.otazkaPohlavia = SpravyPrisunu::OtazkaPohlavia;
            vysledok.pohlavieNaAno = zKodu;
        }
    }
    // A correction is refused here even after the register data was copied above.
    if (jeOprava(udalost.kategoria)) {
        vysledok.chyba = QStringLiteral("Dané zviera už nie je na farme. Nemôžete opravovať jeho údaje!");
        return;
    }
    const std::optional<SqlPrikaz> zruseny = dotazZrusenehoOdsunu(prisun, udalost, kontext);
    // A cancellation with no matching departure is refused. Events that build no query pass.
    if (zruseny && !dm.dotaz(*zruseny).next())
        vysledok.chyba = ZrusenyOdsunChyba;
}

} // namespace

VysledokKontrolyZvierata KontrolaZvierata(TDataModuleHlavny &dm, const TPrisun &prisun, const UdalostPrisunu &udalost,
                                          const KontextPrisunu &kontext, RezimKontroly rezim)
{
    VysledokKontrolyZvierata vysledok;
    vysledok.stav = dm.NajdiZviera2(prisun.Zviera.ZVStat, prisun.Zviera.JCCEHZ, kontext.aktualnaFarmaId);
    // The state decides the branch; any state other than the two off-farm ones is treated as an
    // own farm.
    if (vysledok.stav == StavRegistra::NieJeVRegistri)
        kontrolaNeregistrovaneho(udalost, vysledok);
    else if (vysledok.stav == StavRegistra::NaZiadnejFarme)
        kontrolaMimoFarmy(dm, prisun, udalost, kontext, rezim, vysledok);
    else
        kontrolaNaVlastnejFarme(dm, udalost, vysledok);
    return vysledok;
}

VysledokKontrolyZvierata KontrolaZvierataOpravy(TDataModuleHlavny &dm, const TPrisun &prisun,
                                                const UdalostPrisunu &udalost, int idPohybu,
                                                const KontextPrisunu &kontext, RezimKontroly rezim)
{
    VysledokKontrolyZvierata vysledok;
    // A missing movement row gives an empty key, which differs from any entered animal with a
    // country or number.
    vysledok.zaznamenaneZviera = ZvieraPohybu(dm, idPohybu);
    const KlucZvierata &povodne = vysledok.zaznamenaneZviera;
    const TZviera &zadane = prisun.Zviera;
    const bool ineZviera = zadane.ZVStat != povodne.stat || zadane.JCCEHZ != povodne.cislo;
    // For these codes the number cannot change at all, so only cancelling the arrival remains.
    if (JeCisloZvierataNemenne(udalost.kod) && ineZviera) {
        vysledok.chyba = QStringLiteral("Pri tomto kóde udalosti nemôžete opravovať prísun. Môžete ho len zrušiť !");
        return vysledok;
    }
    if (udalost.kod == QLatin1String("39") && ineZviera) {
        vysledok.chyba = QStringLiteral("Pri tomto kóde prísunu nemôžete meniť číslo zvieraťa !");
        return vysledok;
    }
    // If the number did not change, the recorded animal's state is the result.
    vysledok.stav = dm.NajdiZviera2(povodne.stat, povodne.cislo, kontext.aktualnaFarmaId);
    if (!ineZviera)
        return vysledok;

    vysledok.zmeneneCislo = true;
    // The number may change only while the recorded animal is still on the current farm.
    if (vysledok.stav != StavRegistra::NaAktualnejFarme) {
        vysledok.chyba = QStringLiteral("Pôvodné zviera už nie je na farme. Nemôžete meniť číslo zvieraťa !");
        return vysledok;
    }
    // The new number's state replaces the recorded one and decides the rest of the check.
    vysledok.stav = dm.NajdiZviera2(zadane.ZVStat, zadane.JCCEHZ, kontext.aktualnaFarmaId);
    if (vysledok.stav == StavRegistra::NieJeVRegistri)
        vysledok.pohlavie = ImplikovanePohlavie(udalost.kod) == PohlavieSamec ? PohlavieSamec : PohlavieSamica;
    else if (vysledok.stav != StavRegistra::NaZiadnejFarme)
        vysledok.chyba = uzPrisunute(cisloFarmyZvierata(dm));
    else if (rezim == RezimKontroly::Odchod)
        vysledok.zRegistra = zviera(dm.ADOQueryZviera());
    return vysledok;
}

KlucZvierata ZvieraPohybu(TDataModuleHlavny &dm, int idPohybu)
{
    SqlPrikaz citanie(QStringLiteral("SELECT * FROM pohyby WHERE id_pohybu = :pId"));
    citanie.nastav(QStringLiteral("pId"), idPohybu);
    QSqlQuery pohyb = dm.dotaz(citanie);
    if (!pohyb.next())
        return {};
    return {pohyb.value(QStringLiteral("zvstat")).toString(), pohyb.value(QStringLiteral("jccehz")).toString()};
}
