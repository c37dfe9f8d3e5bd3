#include "support/RegisterPodlaPohybov.h"

#include "core/KodyUdalosti.h"
#include "core/TDataModuleHlavny.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

// What a movement row does to the animal's stay on the row's farm, by kodudal (Typ, Kod,
// PreEdit) as the code lists of both species ship it:
// - an arrival (Typ "P") puts the animal onto the farm, a departure (Typ "O") takes it off;
// - corrections move nothing: the production-type and owner rows (Udal_ID 10, code "39")
//   and the arrival categories "6" (sex corrections "31", "32") and "7" (code "39");
// - a cancellation by mistake takes back the movement right before it on that farm when that
//   one is of the other type: arrivals of categories "5", "8", "9" ("45", "55", "85") and
//   the codes "97" and "88" take back a departure, departures "93", "96" and "99" an arrival.
//   Both then drop out, so a cancellation neither ends nor starts a stay; one with nothing to
//   take back drops out alone. The individual register (view pohyby17por01) counts stays so.
struct Pohyb
{
    bool prichod = false;
    bool zrusenie = false;
};

std::optional<Pohyb> ucinok(int udalId, const QString &typ, const QString &kod, const QString &kategoria)
{
    namespace K = KategoriaPrisunu;
    const bool prichod = typ == QLatin1String("P");
    if (prichod && (udalId == UdalId::DruhProdukcie || kategoria == K::OpravaPohlavia || kategoria == K::OpravaUdajov))
        return std::nullopt;
    const auto jeKod = [&kod](std::initializer_list<const char *> kody) {
        return std::any_of(kody.begin(), kody.end(), [&kod](const char *k) { return kod == QLatin1String(k); });
    };
    const bool zrusenie = prichod ? kategoria == K::ZrusenieOdsunu40a41 || kategoria == K::ZrusenieOdsunu51a61
                                        || kategoria == K::ZrusenieVyvozu || jeKod({"97", "88"})
                                  : jeKod({"93", "96", "99"});
    return Pohyb{prichod, zrusenie};
}

// The movements of one animal on one farm in the order of the register: date, registration
// time, key. The stay is open when the last movement that stays is an arrival.
bool jeNaFarme(const std::vector<Pohyb> &pohyby)
{
    bool naFarme = false;
    for (size_t i = 0; i < pohyby.size(); ++i) {
        const Pohyb &p = pohyby[i];
        const bool zruseny = i + 1 < pohyby.size() && pohyby[i + 1].zrusenie && pohyby[i + 1].prichod != p.prichod;
        if (!p.zrusenie && !zruseny)
            naFarme = p.prichod;
    }
    return naFarme;
}

struct Zviera
{
    std::optional<int> farmaRegistra;  // none: no register row
    std::map<int, std::vector<Pohyb>> pohybyNaFarmach;
};

QString kluc(const QSqlQuery &q)
{
    return q.value(0).toString() + u' ' + q.value(1).toString();
}

} // namespace

QStringList RegisterPodlaPohybov::nezhody(TDataModuleHlavny &dm)
{
    std::map<QString, Zviera> zvierata;
    for (QSqlQuery q = dm.dotaz(QStringLiteral("SELECT ZVStat, JCCEHZ, IFNULL(Farma_ID, 0) FROM RegZv")); q.next();)
        zvierata[kluc(q)].farmaRegistra = q.value(2).toInt();
    for (QSqlQuery q = dm.dotaz(QStringLiteral(
             "SELECT p.ZVStat, p.JCCEHZ, p.Farma_ID, p.Udal_ID, k.Typ, k.Kod, k.PreEdit "
             "FROM pohyby p JOIN kodudal k ON k.Udal_ID = p.Udal_ID "
             "ORDER BY p.ZVStat, p.JCCEHZ, p.Farma_ID, p.DatUdal, p.DatumEvid, p.id_pohybu"));
         q.next();) {
        if (const auto pohyb = ucinok(q.value(3).toInt(), q.value(4).toString(), q.value(5).toString(),
                                      q.value(6).toString().trimmed()))
            zvierata[kluc(q)].pohybyNaFarmach[q.value(2).toInt()].push_back(*pohyb);
    }

    QStringList vysledok;
    for (const auto &[zviera, udaje] : zvierata) {
        std::set<int> farmy;
        for (const auto &[farma, pohyby] : udaje.pohybyNaFarmach)
            if (jeNaFarme(pohyby))
                farmy.insert(farma);
        const int podlaPohybov = farmy.empty() ? 0 : *farmy.begin();
        if (farmy.size() <= 1 && udaje.farmaRegistra.value_or(0) == podlaPohybov
            && (udaje.farmaRegistra || podlaPohybov == 0))
            continue;
        QStringList naFarmach;
        for (int farma : farmy)
            naFarmach << QString::number(farma);
        vysledok << QStringLiteral("%1: v registri %2, podľa pohybov %3")
                        .arg(zviera,
                             udaje.farmaRegistra ? QString::number(*udaje.farmaRegistra) : QStringLiteral("chýba"),
                             farmy.empty() ? QStringLiteral("0") : naFarmach.join(u'+'));
    }
    return vysledok;
}
