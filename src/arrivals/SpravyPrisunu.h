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
inline const QString NekorektneCisloCEHZ = QStringLiteral("Nekorektne uvedené číslo CEHZ !");
inline const QString NespravnyStatImportu = QStringLiteral("Nie je zadaný štát prísunu pri importe alebo je nesprávny !");
// Codes 65..68 on a farm that is not a slaughterhouse; the text names the species' pair.
QString KodLenPreBitunok(bool ovce);
} // namespace SpravyPrisunu

// The country of origin of an import: chosen, and not the home country.
bool JeStatImportu(const QString &stat);

// An error box with the caption "Prísun".
Sprava ChybovaSpravaPrisunu(const QString &text);

// Why an entry cannot be saved: the box to show and the field that gets the focus.
struct ZlyhaniePrisunu
{
    Sprava sprava;
    std::optional<PolePrisunu> pole;
    // A Yes/No question (caption "Nový prísun") asked first: Yes sets the sex to pohlavieNaAno
    // (or, for the mother's question, confirms that mother) and the check runs again; No shows
    // the box, if there is one, and puts the focus on the field.
    QString otazka;
    QString pohlavieNaAno;
    bool potvrdenieMatky = false;
};
