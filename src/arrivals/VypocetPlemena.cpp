#include "arrivals/VypocetPlemena.h"

#include "core/TDataModuleHlavny.h"

#include <array>

namespace {

// A breed with a smaller share is folded into the larger ones.
constexpr double MalyPodiel = 11;
constexpr double Celok = 100;

// One working slot: a breed code (possibly empty) and its share in percent.
struct Slot
{
    QString plemeno;
    double podiel = 0;

    bool prazdny() const { return plemeno.trimmed().isEmpty(); }
    void vyprazdni() { plemeno.clear(); podiel = 0; }
};

using Podiely = std::array<double, 4>;
using VsetkySloty = std::array<Slot, 8>;   // the mother's breeds 1 to 4, then the father's
using VysledneSloty = std::array<Slot, 4>;

std::optional<Podiely> nacitajPodiely(TDataModuleHlavny &dm, const QString &kodPKrvi)
{
    // The code is quoted: an empty or odd code finds no row instead of breaking the statement.
    SqlPrikaz prikaz(QStringLiteral("SELECT * FROM PodKrvi where CisKod=:pKod"));
    prikaz.nastav(QStringLiteral("pKod"), kodPKrvi);
    QSqlQuery q = dm.dotaz(prikaz);
    if (!q.next())
        return std::nullopt;
    Podiely podiely;
    for (int i = 0; i < 4; ++i)
        podiely[i] = q.value(QStringLiteral("pl%1").arg(i + 1)).toDouble();
    return podiely;
}

// A father's breed that the mother has too (blanks aside) joins her slot.
void zlucOtcaDoMatky(VsetkySloty &sloty)
{
    for (int i = 0; i < 4; ++i) {
        if (sloty[i].prazdny())
            continue;
        for (int j = 4; j < 8; ++j) {
            if (sloty[i].plemeno.trimmed() == sloty[j].plemeno.trimmed()) {
                sloty[i].podiel += sloty[j].podiel;
                sloty[j].vyprazdni();
            }
        }
    }
}

// The four largest shares, halved (the parents' shares add up to 200), in the database's
// order for equal shares.
VysledneSloty najvacsiePodiely(TDataModuleHlavny &dm, const VsetkySloty &sloty)
{
    dm.vykonaj(QStringLiteral("DROP TABLE IF EXISTS vplempot"));
    dm.vykonaj(QStringLiteral("CREATE TABLE VPlemPot (Plem char(2), Pkrvi float(4,1)) DEFAULT CHARSET=utf8mb4"));
    for (const Slot &slot : sloty) {
        SqlPrikaz vloz(QStringLiteral("INSERT INTO vplempot (Plem, pKrvi) VALUES (:pPlem,  :pKrvi); "));
        vloz.nastav(QStringLiteral("pPlem"), slot.plemeno);
        vloz.nastav(QStringLiteral("pKrvi"), slot.podiel);
        dm.vykonaj(vloz);
    }

    VysledneSloty najvacsie;
    QSqlQuery q = dm.dotaz(QStringLiteral(" SELECT * FROM VPlemPot ORDER BY pKrvi DESC"));
    for (Slot &slot : najvacsie) {
        if (!q.next())
            break;
        slot = {q.value(QStringLiteral("Plem")).toString(), q.value(QStringLiteral("pKrvi")).toDouble() / 2};
    }
    return najvacsie;
}

void zlucMalePodiely(VysledneSloty &sloty)
{
    if (sloty[1].podiel < MalyPodiel) {
        sloty[0].podiel += sloty[1].podiel;
        sloty[1].vyprazdni();
    }
    for (int i : {2, 3}) {
        if (sloty[i].podiel < MalyPodiel) {
            sloty[0].podiel += sloty[i].podiel / 2;
            sloty[1].podiel += sloty[i].podiel / 2;
            sloty[i].vyprazdni();
        }
    }
}

void doplnDoCelku(VysledneSloty &sloty)
{
    double sucet = 0;
    for (const Slot &slot : sloty)
        sucet += slot.podiel;
    if (sucet < Celok) {
        sloty[0].podiel += (Celok - sucet) / 2;
        sloty[1].podiel += (Celok - sucet) / 2;
    }
}

// Thresholds are compared strictly: a share equal to one does not exceed it.
QString kodPodielu(const VysledneSloty &sloty)
{
    const double p1 = sloty[0].podiel;
    const double p2 = sloty[1].podiel;
    if (sloty[1].prazdny())
        return QStringLiteral("00");
    if (sloty[2].prazdny()) {
        if (p1 > 81) return QStringLiteral("01");
        if (p1 > 69) return QStringLiteral("02");
        if (p1 > 56) return QStringLiteral("03");
        return QStringLiteral("04");
    }
    if (!sloty[3].prazdny()) {
        if (p1 > 56) return QStringLiteral("10");
        if (p1 > 44) return QStringLiteral("11");
        if (p1 > 31) return p2 > 31 ? QStringLiteral("12") : QStringLiteral("13");
        return QStringLiteral("14");
    }
    if (p1 > 69) return QStringLiteral("05");
    if (p1 > 56) return QStringLiteral("06");
    if (p1 > 44) return p2 > 31 ? QStringLiteral("07") : QStringLiteral("08");
    return QStringLiteral("09");
}

} // namespace

VypocetPlemena::VypocetPlemena(TDataModuleHlavny &dm) : m_dm(dm) {}

std::optional<PlemennaSkladba> VypocetPlemena::vypocitaj(const PlemennaSkladba &matka, const PlemennaSkladba &otec)
{
    const std::optional<Podiely> podielyOtca = nacitajPodiely(m_dm, otec.kodPKrvi);
    if (!podielyOtca)
        return std::nullopt;
    const std::optional<Podiely> podielyMatky = nacitajPodiely(m_dm, matka.kodPKrvi);
    if (!podielyMatky)
        return std::nullopt;

    VsetkySloty sloty;
    for (int i = 0; i < 4; ++i) {
        sloty[i] = {matka.plemena[i], (*podielyMatky)[i]};
        sloty[i + 4] = {otec.plemena[i], (*podielyOtca)[i]};
    }
    zlucOtcaDoMatky(sloty);

    VysledneSloty vysledne = najvacsiePodiely(m_dm, sloty);
    zlucMalePodiely(vysledne);
    doplnDoCelku(vysledne);

    PlemennaSkladba skladba;
    for (int i = 0; i < 4; ++i)
        skladba.plemena[i] = vysledne[i].plemeno;
    skladba.kodPKrvi = kodPodielu(vysledne);
    return skladba;
}
