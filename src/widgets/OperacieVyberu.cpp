/*
 * Implements the ways animals are chosen from an offer into a ZoznamVyberu. The list keeps its
 * items in order in m_polozky and mirrors them in the set m_pritomne, so pridaj refuses a
 * duplicate with one lookup, and odober and vyprazdni keep both in step. The bulk choices share
 * pridajRiadky with a condition per row; the number-range choices first check the range in
 * hraniceRady, which names the field to correct. Messages go through MessageService with rodic as
 * parent.
 */
#include "widgets/OperacieVyberu.h"

#include "core/CisloZvierata.h"
#include "core/MessageService.h"
#include "core/RokNarodenia.h"

#include <algorithm>
#include <optional>

// Every choice builds its item through KlucZvierata from country and number, so the same animal
// gives the same item however it was chosen.
QString RiadokPonuky::polozka() const
{
    return KlucZvierata{ZVStat, JCCEHZ}.text();
}

bool ZoznamVyberu::pridaj(const QString &polozka)
{
    if (JeVZozname(polozka))
        return false;
    m_polozky.append(polozka);
    m_pritomne.insert(polozka);
    return true;
}

void ZoznamVyberu::odober(int index)
{
    // takeAt removes the item and hands it back, so the set loses exactly that item; the index
    // must be valid, which OdoberZviera checks.
    m_pritomne.remove(m_polozky.takeAt(index));
}

void ZoznamVyberu::vyprazdni()
{
    m_polozky.clear();
    m_pritomne.clear();
}

namespace OperacieVyberu {

namespace {

const QString SpravaUzVybrate = QStringLiteral("Dané zviera je už vybraté.");
const QString SpravaZlaRada = QStringLiteral("Nesprávne zadaná číselná rada od - do.");
const QString SpravaZleOd = QStringLiteral("Nie je správne zadané číslo od.");
const QString SpravaZleDo = QStringLiteral("Nie je správne zadané číslo do.");
const QString SpravaInaFarma = QStringLiteral("Dané zviera %1%2 je na inej licenčnej(vašej) farme. Nemôžem ho odsunuť!");
const QString SpravaNenasielZviera = QStringLiteral("Nenašiel som zviera so zadaným číslom.");
const QString SpravaNenasielStat = QStringLiteral("Nenašiel som štát so zadanou skratkou");

std::optional<qint64> cislo64(const QString &text)
{
    bool ok = false;
    // The text is trimmed before parsing; empty or non-numeric text gives no value, " 123 " gives
    // 123.
    const qint64 cislo = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(cislo) : std::nullopt;
}

// Appends the items of the rows that pass, skipping those already chosen.
template<typename Podmienka>
QStringList pridajRiadky(ZoznamVyberu &vybrane, const QList<RiadokPonuky> &ponuka, Podmienka podmienka)
{
    QStringList pridane;
    for (const RiadokPonuky &riadok : ponuka) {
        if (!podmienka(riadok))
            continue;
        QString polozka = riadok.polozka();
        // pridaj refuses duplicates, so only items new to the list are returned.
        if (vybrane.pridaj(polozka))
            pridane.append(std::move(polozka));
    }
    return pridane;
}

struct Hranice
{
    qint64 od = 0;
    qint64 po = 0;
};

// Both numbers of the range, or the refusal said to the user and the field to correct.
std::optional<Hranice> hraniceRady(const CiselnaRada &rada, PoleVyberu &chybnePole, QWidget *rodic)
{
    // Checked in order: an unreadable od is an error on CisloMin, an unreadable po an error on
    // CisloMax, and od 20 with po 10 an information on CisloMin.
    const std::optional<qint64> od = cislo64(rada.od);
    if (!od) {
        MessageService::chyba(SpravaZleOd, {}, rodic);
        chybnePole = PoleVyberu::CisloMin;
        return std::nullopt;
    }
    const std::optional<qint64> po = cislo64(rada.po);
    if (!po) {
        MessageService::chyba(SpravaZleDo, {}, rodic);
        chybnePole = PoleVyberu::CisloMax;
        return std::nullopt;
    }
    if (*od > *po) {
        MessageService::informacia(SpravaZlaRada, {}, rodic);
        chybnePole = PoleVyberu::CisloMin;
        return std::nullopt;
    }
    return Hranice{*od, *po};
}

} // namespace

QStringList PridajZviera(ZoznamVyberu &vybrane, const RiadokPonuky *riadok, QWidget *rodic)
{
    if (!riadok)
        return {};
    const QString polozka = riadok->polozka();
    // Unlike the bulk choices, a single duplicate is told to the user.
    if (!vybrane.pridaj(polozka)) {
        MessageService::informacia(SpravaUzVybrate, {}, rodic);
        return {};
    }
    return {polozka};
}

QStringList PridajVsetky(ZoznamVyberu &vybrane, const QList<RiadokPonuky> &ponuka)
{
    return pridajRiadky(vybrane, ponuka, [](const RiadokPonuky &) { return true; });
}

bool OdoberZviera(ZoznamVyberu &vybrane, int index)
{
    if (index < 0 || index >= vybrane.pocet())
        return false;
    vybrane.odober(index);
    return true;
}

VysledokVyberu PridajCiselnuRadu(ZoznamVyberu &vybrane, const QList<RiadokPonuky> &ponuka,
                                 const CiselnaRada &rada, QWidget *rodic)
{
    VysledokVyberu vysledok;
    const std::optional<Hranice> hranice = hraniceRady(rada, vysledok.chybnePole, rodic);
    if (!hranice)
        return vysledok;
    // An empty country accepts any row; otherwise ZVStat must equal it exactly.
    const QString stat = rada.stat.trimmed();
    vysledok.pridane = pridajRiadky(vybrane, ponuka, [&](const RiadokPonuky &riadok) {
        if (!stat.isEmpty() && stat != riadok.ZVStat)
            return false;
        // Numbers compare as values, so "000123" falls within 100 to 200; a row whose number does
        // not parse is never chosen.
        const std::optional<qint64> cislo = cislo64(riadok.JCCEHZ);
        return cislo && *cislo >= hranice->od && *cislo <= hranice->po;
    });
    return vysledok;
}

VysledokVyberu PridajCiselnuRaduAutomaticky(ZoznamVyberu &vybrane, ZoznamVyberu &autoPrisun,
                                            const CiselnaRada &rada, const NajdiZviera2 &najdi, QWidget *rodic)
{
    VysledokVyberu vysledok;
    const std::optional<Hranice> hranice = hraniceRady(rada, vysledok.chybnePole, rodic);
    if (!hranice)
        return vysledok;
    const QString zadanyStat = rada.stat.trimmed();
    // A blank country entry falls back to PredvolenyStat.
    const QString stat = zadanyStat.isEmpty() ? PredvolenyStat : zadanyStat;
    // Both ends included, so od 5 and po 7 try 5, 6 and 7, each completed by DoplnCislo and looked
    // up through najdi.
    for (qint64 n = hranice->od; n <= hranice->po; ++n) {
        QString cislo = QString::number(n);
        DoplnCislo(cislo);
        // "3" is another farm: that number gets a message and is skipped; every other answer,
        // unregistered included, is added.
        if (najdi(stat, cislo) == QLatin1String("3")) {
            MessageService::zobraz({{}, SpravaInaFarma.arg(stat, cislo), QMessageBox::NoIcon, QMessageBox::Ok,
                                    QMessageBox::Ok},
                                   rodic);
            continue;
        }
        const QString polozka = KlucZvierata{stat, cislo}.text();
        // autoPrisun receives only items newly added to vybrane.
        if (vybrane.pridaj(polozka)) {
            autoPrisun.pridaj(polozka);
            vysledok.pridane.append(polozka);
        }
    }
    return vysledok;
}

VysledokVyberu PridajRocnik(ZoznamVyberu &vybrane, const QList<RiadokPonuky> &ponuka, const QString &rocnik,
                            const QDate &dnes, QWidget *rodic)
{
    const RokNarodenia rok = VyhodnotRokNarodenia(rocnik.trimmed(), dnes);
    VysledokVyberu vysledok;
    // Set before the check, so the field shows the evaluated entry even when it is refused.
    vysledok.rocnik = rok.text;
    if (rok.stav != RokNarodenia::Platny) {
        MessageService::varovanie(SpravaZlyRokNarodenia, {}, rodic);
        vysledok.chybnePole = PoleVyberu::Rocnik;
        return vysledok;
    }
    vysledok.pridane = pridajRiadky(vybrane, ponuka, [&](const RiadokPonuky &riadok) {
        const QDate narodenie = riadok.DatNar.toDate();
        // A row without a valid birth date never matches.
        return narodenie.isValid() && narodenie.year() == rok.rok;
    });
    return vysledok;
}

QStringList PridajPodlaPrisunu(ZoznamVyberu &vybrane, const QList<RiadokPonuky> &ponuka, const QDate &od,
                               const QDate &po)
{
    return pridajRiadky(vybrane, ponuka, [&](const RiadokPonuky &riadok) {
        // The column may be a date-time; only the day counts.
        const QDate pohyb = riadok.DatUdal.toDate();
        // Both days are included.
        return pohyb.isValid() && pohyb >= od && pohyb <= po;
    });
}

Hladanie Vyhladaj(const QList<RiadokPonuky> &ponuka, const QString &stat, const QString &cislo, QWidget *rodic)
{
    // The first row whose country and number begin with the trimmed entries wins; a country entry
    // "S" matches "SK".
    Hladanie hladanie{stat.trimmed().isEmpty() ? PredvolenyStat : stat, cislo};
    DoplnCislo(hladanie.cislo);
    const QString hladanyStat = hladanie.stat.trimmed();
    const QString hladaneCislo = hladanie.cislo.trimmed();
    for (int i = 0; i < ponuka.size(); ++i) {
        if (ponuka.at(i).ZVStat.startsWith(hladanyStat) && ponuka.at(i).JCCEHZ.startsWith(hladaneCislo)) {
            hladanie.riadok = i;
            return hladanie;
        }
    }
    MessageService::informacia(SpravaNenasielZviera, {}, rodic);
    return hladanie;
}

KontrolaStatu SkontrolujStat(const QStringList &kodyStatov, const QString &stat, QWidget *rodic)
{
    KontrolaStatu kontrola{stat.toUpper()};
    // A blank entry is accepted without a message.
    if (kontrola.stat.trimmed().isEmpty())
        return kontrola;
    // Only the first two characters are compared: "SKX" is accepted when some code begins with
    // "SK".
    const QString zaciatok = kontrola.stat.left(2);
    kontrola.prijaty = std::ranges::any_of(kodyStatov, [&](const QString &kod) { return kod.startsWith(zaciatok); });
    if (!kontrola.prijaty)
        MessageService::informacia(SpravaNenasielStat, {}, rodic);
    return kontrola;
}

} // namespace OperacieVyberu
