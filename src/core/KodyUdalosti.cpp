/*
 * Holds the event-code, movement-category and code-list SQL texts, together with checks that tie
 * an event code to sex, slaughter status and blood-share codes. Codes are compared as strings, so
 * ranges rely on two-digit codes and plain character order. The blood-share check counts breeds up
 * to the last filled field and requires the code to fall in that count's range.
 */
#include "core/KodyUdalosti.h"

#include "core/CisloZvierata.h"

#include <QStringList>

#include <algorithm>

namespace KategoriaPrisunu {
const QString ZRegistrovanehoChovu = QStringLiteral("0");
const QString Narodenie = QStringLiteral("1");
const QString ZaradenieStarsieho = QStringLiteral("2");
const QString Import = QStringLiteral("3");
const QString NarodeniePoET = QStringLiteral("4");
const QString ZrusenieOdsunu40a41 = QStringLiteral("5");
const QString OpravaPohlavia = QStringLiteral("6");
const QString OpravaUdajov = QStringLiteral("7");
const QString ZrusenieOdsunu51a61 = QStringLiteral("8");
const QString ZrusenieVyvozu = QStringLiteral("9");
} // namespace KategoriaPrisunu

namespace KategoriaOdsunu {
const QString DoRegistrovanehoChovu = QStringLiteral("0");
const QString ZrusenieImportu = QStringLiteral("2");
const QString Vyvoz = QStringLiteral("3");
const QString NaPrechodnuFarmu = QStringLiteral("4");
} // namespace KategoriaOdsunu

namespace {

QString riadky(const QStringList &riadky)
{
    return riadky.join(u'\n');
}

// Codes 00, 93 and 97 show as two blanks. Kod2 and KodFarmy each append their own ending to this
// open CASE.
const QString blankovanieInternychKodov =
    QStringLiteral("CASE WHEN (k.kod = '00' OR k.kod='93' OR k.kod='97') \n             THEN '  ' ");
const QString zoznamStatov = QStringLiteral("SELECT *, CONCAT(kodst,' - ',nazst) AS kodnazov");
// %1 is filled with RPAD or LPAD, padding kodpl12 to two characters on the right or on the left.
const QString zoznamPlemien = QStringLiteral("SELECT *, CONCAT(%1(kodpl12,2,' '),' - ',nazov) AS kodnazov\nFROM plemena");

// Blood-share codes by the number of breeds in the composition.
const std::array<RozsahKodov, 4> skupinyPodielu{{
    {QStringLiteral("00"), QStringLiteral("00")},
    {QStringLiteral("01"), QStringLiteral("04")},
    {QStringLiteral("05"), QStringLiteral("09")},
    {QStringLiteral("10"), QStringLiteral("14")},
}};

bool jeVyplnene(const QString &hodnota)
{
    return !hodnota.trimmed().isEmpty();
}

// 1 to 4 for the highest filled breed field, 0 when none is filled.
qsizetype pocetPlemien(const std::array<QString, 4> &plemena)
{
    // Searching from the back finds the last filled field, and its distance to rend() is its
    // 1-based position. Example: breeds "A", "", "C", "" give 3.
    const auto posledne = std::ranges::find_if(plemena.rbegin(), plemena.rend(), jeVyplnene);
    return std::distance(posledne, plemena.rend());
}

} // namespace

namespace KodudalSql {
// Code 88 is shown as 97 in kod2, while a real 97 has already been blanked by the first branch.
const QString Kod2 = blankovanieInternychKodov + QStringLiteral(" WHEN (k.kod='88') THEN '97' ELSE k.kod END as kod2");
const QString KodFarmy = blankovanieInternychKodov + QStringLiteral("ELSE k.kod END as kod");
const QString NovyPrisun = riadky({"SELECT *", "FROM kodudal", "WHERE typ='P' AND kod<>'30'", "ORDER BY kod"});
const QString OpravaPrisunu = riadky({"SELECT *", "FROM kodudal", "WHERE typ='P'"});
const QString NovyOdsun = riadky({"SELECT *", "FROM kodudal", "WHERE typ='O' AND Kod<>'70'", "ORDER BY kod"});
const QString OpravaOdsunu = riadky({"SELECT *", "FROM kodudal", "WHERE typ='O'", "ORDER BY kod"});
const QString Kod39 = riadky({"SELECT *", "FROM kodudal", "WHERE typ='P' AND Kod='39'"});
const QString FilterFarmy = QStringLiteral("SELECT udal_ID,Popis FROM KodUdal");
const QString Ciselnik = riadky({"SELECT *, " + Kod2, "FROM KodUdal k ORDER BY UDAL_ID"});
} // namespace KodudalSql

namespace CiselnikySql {
const QString Staty = riadky({zoznamStatov, "FROM tabstat"});
const QString StatyOdsunu = riadky({zoznamStatov, "FROM tabstat WHERE KodSt<>'SK'", ""});
const QString Plemena = zoznamPlemien.arg(QStringLiteral("RPAD"));
const QString PlemenaZvierata = zoznamPlemien.arg(QStringLiteral("LPAD"));
// :minkod and :maxkod are named placeholders that the caller must bind before running the query.
const QString PodielKrvi = riadky({"SELECT *, CONCAT(ciskod,' - ',pl1,'% ',pl2,'% ',pl3,'% ',pl4,'%') AS skladba",
                                   "FROM podkrvi WHERE ciskod>=:minkod AND ciskod<=:maxkod"});
const QString DruhProd = riadky({"SELECT *, CONCAT(kod,' - ',popis) AS kodpopis", "FROM DruhProd"});
} // namespace CiselnikySql

const RozsahKodov CelyRozsahPodielu{QStringLiteral("00"), QStringLiteral("14")};

const QString SpravaNespravnyPodielKrvi = QStringLiteral("Nesprávny podiel krvi zvieraťa !");

bool JeVstupNovehoZvierata(const QString &kategoria)
{
    // Compared as text, this accepts the single-character categories 1 through 4.
    return kategoria >= KategoriaPrisunu::Narodenie && kategoria <= KategoriaPrisunu::NarodeniePoET;
}

QString ImplikovanePohlavie(const QString &kod)
{
    // Only the second character counts: "21" gives male, "42" female, and a one-character or other
    // code gives an empty text.
    switch (kod.size() >= 2 ? kod.at(1).unicode() : 0) {
    case u'1':
    case u'3': return PohlavieSamec;
    case u'2':
    case u'4': return PohlavieSamica;
    default: return {};
    }
}

QString PohlavieBitunkovehoKodu(const QString &kod)
{
    if (kod == QLatin1String("65") || kod == QLatin1String("67"))
        return PohlavieSamec;
    if (kod == QLatin1String("66") || kod == QLatin1String("68"))
        return PohlavieSamica;
    return {};
}

bool JeBitunkovyKod(const QString &kod)
{
    // Compared as text, this covers the two-digit codes 65, 66, 67 and 68.
    return kod >= QStringLiteral("65") && kod <= QStringLiteral("68");
}

bool JeCisloZvierataNemenne(const QString &kod)
{
    // Compared as text, the two-digit codes 94 to 99 pass here, besides 31 and 32.
    return kod == QLatin1String("31") || kod == QLatin1String("32") || kod > QStringLiteral("93");
}

std::optional<RozsahKodov> RozsahPodielu(const QString &pl1, const QString &pl2, const QString &pl3,
                                         const QString &pl4)
{
    // Example: breeds filled in fields 1 and 2 give a count of 2 and the codes 01 to 04.
    const qsizetype pocet = pocetPlemien({pl1, pl2, pl3, pl4});
    if (pocet == 0)
        return std::nullopt;
    return skupinyPodielu.at(pocet - 1);
}

bool PodielKrviJeKonzistentny(const QString &pl1, const QString &pl2, const QString &pl3, const QString &pl4,
                              const QString &kodPKrvi, const QString &kategoria, const QString &kod)
{
    const std::array<QString, 4> plemena{pl1, pl2, pl3, pl4};
    const QString k = kodPKrvi.trimmed();
    const qsizetype pocet = pocetPlemien(plemena);
    // With no breed, only an empty code passes, and only for the two correction categories or a
    // slaughter code.
    if (pocet == 0) {
        return k.isEmpty()
            && (kategoria == KategoriaPrisunu::OpravaPohlavia || kategoria == KategoriaPrisunu::OpravaUdajov
                || JeBitunkovyKod(kod));
    }
    // Every field up to the last filled one must be filled, so "A", "", "C" fails even with a
    // fitting code.
    const bool bezMedzery = std::all_of(plemena.begin(), plemena.begin() + pocet, jeVyplnene);
    const RozsahKodov &skupina = skupinyPodielu.at(pocet - 1);
    // Codes compare as trimmed text: with three breeds "07" passes, but "7" fails because it sorts
    // after "09".
    return bezMedzery && k >= skupina.min && k <= skupina.max;
}
