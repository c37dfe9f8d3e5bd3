/*
 * Checks that each animal chosen for a cancelling departure has the arrival being cancelled. dotaz
 * picks the query by code. skontroluj binds the date, farm and country once, then runs the query
 * for each animal. It collects a message for every animal with no matching row, plus a closing
 * count.
 */
#include "departures/KontrolaRusenia.h"

#include "core/CisloZvierata.h"
#include "core/TDataModuleHlavny.h"
#include "departures/SpravyOdsunu.h"

namespace {

// With :pPOStat as empty text, any country matches; with NULL, both comparisons are unknown, so no
// row matches.
const QString Podmienky = QStringLiteral(
    "datudal= :pdatudal AND ZvStat= :pZVstat AND JCCEHZ=:pJCCEHZ AND (POStat=:pPOStat OR :pPOStat='')");

} // namespace

QString KontrolaRusenia::dotaz(const QString &kod)
{
    if (kod == QLatin1String("93"))
        return QStringLiteral("SELECT * FROM pohyby WHERE Udal_ID=18 AND POCisFarmy=:pFarma AND ") + Podmienky;
    if (kod == QLatin1String("96"))
        return QStringLiteral("SELECT * FROM pohyby WHERE (Udal_ID=34 OR Udal_id=35) AND POCisFarmy=:pFarma AND ")
            + Podmienky;
    if (kod == QLatin1String("99"))
        return QStringLiteral("SELECT * FROM pohyby WHERE ((Udal_ID >= 1  AND  Udal_ID <= 7) OR (Udal_ID>=27  AND "
                              "Udal_ID<=28)) AND (POCisFarmy=:pFarma)  AND ")
            + Podmienky;
    return {};
}

QList<Sprava> KontrolaRusenia::skontroluj(const Zadanie &zadanie) const
{
    SqlPrikaz prikaz(dotaz(zadanie.kod));
    prikaz.nastav(QStringLiteral("pdatudal"), zadanie.datum);
    // Only "93" filters by the destination farm. Codes "96" and "99" bind empty text, so they
    // match only rows whose POCisFarmy is empty.
    prikaz.nastav(QStringLiteral("pFarma"), zadanie.kod == QLatin1String("93") ? zadanie.farmaKam : QString());
    // Without a country no import matches: the parameter is NULL, not the empty text.
    QVariant stat = QString();
    if (zadanie.kod == QLatin1String("96"))
        stat = zadanie.stat.isEmpty() ? QVariant() : QVariant(zadanie.stat);
    prikaz.nastav(QStringLiteral("pPOStat"), stat);

    QList<Sprava> spravy;
    for (const QString &polozka : zadanie.polozky) {
        const KlucZvierata kluc = KlucZvierata::zTextu(polozka);
        prikaz.nastav(QStringLiteral("pZVstat"), kluc.stat);
        prikaz.nastav(QStringLiteral("pJCCEHZ"), kluc.cislo);
        if (!m_dm.dotaz(prikaz).next())
            spravy.append(InformaciaOdsunu(
                QStringLiteral("Zviera %1%2 nebolo prisunuté rušeným pohybom a dátumom.").arg(kluc.stat, kluc.cislo)));
    }
    // The count is taken before the summary is appended, so two unmatched animals give two
    // messages and a third that says 2.
    if (!spravy.isEmpty())
        spravy.append(InformaciaOdsunu(QStringLiteral("V zozname na odsun je %1 zvierat, ktoré neodpovedajú rušenému "
                                                      "pohybu. Nemôžem vykonať odsun.")
                                           .arg(spravy.size())));
    return spravy;
}
