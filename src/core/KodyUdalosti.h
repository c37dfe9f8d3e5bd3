#pragma once

#include <QString>

#include <array>
#include <optional>

// Edit categories (kodudal.PreEdit) of arrival codes, compared as one character.
namespace KategoriaPrisunu {
extern const QString ZRegistrovanehoChovu;  // "0" from a registered holder, or cancellation of a departure to one
extern const QString Narodenie;             // "1"
extern const QString ZaradenieStarsieho;    // "2" inclusion of an older living animal
extern const QString Import;                // "3"
extern const QString NarodeniePoET;         // "4" birth after embryo transfer
extern const QString ZrusenieOdsunu40a41;   // "5"
extern const QString OpravaPohlavia;        // "6" codes "31" and "32"
extern const QString OpravaUdajov;          // "7" correction of the registered data
extern const QString ZrusenieOdsunu51a61;   // "8"
extern const QString ZrusenieVyvozu;        // "9" cancellation of an export "80"
} // namespace KategoriaPrisunu

// Edit categories of departure codes; any other category takes neither a farm nor a country.
namespace KategoriaOdsunu {
extern const QString DoRegistrovanehoChovu;  // "0" destination farm required
extern const QString ZrusenieImportu;        // "2" the correction window takes a destination country
extern const QString Vyvoz;                  // "3" destination country required
extern const QString NaPrechodnuFarmu;       // "4" young animals; the farm field holds the buyer's number of the day
} // namespace KategoriaOdsunu

// Categories "1" to "4": the entry of a new animal (birth, birth after ET, import, inclusion).
bool JeVstupNovehoZvierata(const QString &kategoria);

// The sex carried by the second character of an arrival code: "1"/"3" male, "2"/"4" female;
// empty when the code implies none.
QString ImplikovanePohlavie(const QString &kod);
// Slaughterhouse arrivals: "65"/"67" male, "66"/"68" female; empty for other codes.
QString PohlavieBitunkovehoKodu(const QString &kod);
bool JeBitunkovyKod(const QString &kod);
// "31", "32" and every code above "93": the animal number of a recorded arrival is fixed.
bool JeCisloZvierataNemenne(const QString &kod);

// Udal_ID numbers that the program writes or tests directly.
namespace UdalId {
inline constexpr std::array<int, 2> Okotenia{1, 2};  // the mother-interval check compares these
inline constexpr std::array<int, 9> RuseneOdsunom99{1, 2, 3, 4, 5, 6, 7, 27, 28};
inline constexpr int DruhProdukcie = 10;  // rows of a production type or an owner (code "39")
inline constexpr int PrisunZInejFarmy = 18;
inline constexpr int VylucujeOkotenie = 26;  // on the lambing date, drops that lambing from the check
inline constexpr std::array<int, 2> RuseneOdsunom96{34, 35};
} // namespace UdalId

// Statements over kodudal; lines are joined by "\n".
namespace KodudalSql {
// The displayed code: "00", "93" and "97" as two blanks, "88" as "97".
extern const QString Kod2;
// The farm view's movement list blanks the same codes but shows "88" as it is.
extern const QString KodFarmy;
extern const QString NovyPrisun;
extern const QString OpravaPrisunu;
extern const QString NovyOdsun;
extern const QString OpravaOdsunu;
extern const QString Kod39;         // the Poznamka of code "39"
extern const QString FilterFarmy;   // the farm view's filter by event
extern const QString Ciselnik;      // the code-list window
} // namespace KodudalSql

// The other code lists as the arrival and departure windows read them.
namespace CiselnikySql {
extern const QString Staty;             // kodnazov: "{kodst} - {nazst}"
extern const QString StatyOdsunu;       // destination countries, without "SK"
extern const QString Plemena;           // kodnazov with the code padded on the right
extern const QString PlemenaZvierata;   // the animal view pads on the left
extern const QString PodielKrvi;        // skladba, text parameters :minkod and :maxkod
extern const QString DruhProd;          // kodpopis
} // namespace CiselnikySql

struct RozsahKodov
{
    QString min;
    QString max;
};

// The blood-share list when a window opens.
extern const RozsahKodov CelyRozsahPodielu;

// The blood-share codes that fit the highest filled breed field, looking from PL4 down;
// no value when no breed is filled, which each window handles its own way.
std::optional<RozsahKodov> RozsahPodielu(const QString &pl1, const QString &pl2, const QString &pl3,
                                         const QString &pl4);

// The breeds must be filled from PL1 without a gap and the code must belong to their
// number; with no breed and no code, only categories "6" and "7" and the slaughterhouse
// codes pass. Blanks around the values do not count.
bool PodielKrviJeKonzistentny(const QString &pl1, const QString &pl2, const QString &pl3, const QString &pl4,
                              const QString &kodPKrvi, const QString &kategoria, const QString &kod);

extern const QString SpravaNespravnyPodielKrvi;
