#pragma once

#include "arrivals/PolePrisunu.h"
#include "core/MessageService.h"

#include <QString>

#include <optional>

// Texts and captions that more than one step of the arrival entry shows.
namespace SpravyPrisunu {
inline const QString NadpisPrisun = QStringLiteral("Prísun");
inline const QString NadpisNovyPrisun = QStringLiteral("Nový prísun");
inline const QString NekorektnyKodUdalosti = QStringLiteral("Nekorektne uvedený kód udalosti !");
inline const QString OtazkaPohlavia = QStringLiteral("Pohlavie zvieraťa neodpovedá kódu prísunu. Opraviť pohlavie ? ");
inline const QString NespravnePohlavie = QStringLiteral("Nesprávne pohlavie zvieraťa !");
inline const QString DatumNarodeniaVacsi = QStringLiteral("Dátum narodenia je väčší ako dátum prísunu!");
// Codes 65..68 on a farm that is not a slaughterhouse; the text names the species' pair.
QString KodLenPreBitunok(bool ovce);
} // namespace SpravyPrisunu

// An error box with the caption "Prísun".
Sprava ChybovaSpravaPrisunu(const QString &text);

// Why an entry cannot be saved: the box to show and the field that gets the focus.
struct ZlyhaniePrisunu
{
    Sprava sprava;
    std::optional<PolePrisunu> pole;
    // A Yes/No question (caption "Nový prísun") asked first: Yes sets the sex to pohlavieNaAno
    // and the check runs again; No shows the box.
    QString otazka;
    QString pohlavieNaAno;
};
