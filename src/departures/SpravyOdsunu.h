#pragma once

#include "core/MessageService.h"

#include <QList>
#include <QString>

#include <optional>

// Texts and captions that more than one step of the departure entry shows.
namespace SpravyOdsunu {
inline const QString NadpisOdsun = QStringLiteral("Odsun");
inline const QString NadpisNovyOdsun = QStringLiteral("Nový odsun");
inline const QString NadpisOpravaOdsunu = QStringLiteral("Oprava odsunu");
inline const QString ZvieraNieJeNaFarme = QStringLiteral("Dané zviera nie je na farme. Nemôžem ho odsunúť.");
inline const QString NekorektnyKodUdalosti = QStringLiteral("Nekorektne uvedený kód udalosti !");
inline const QString LenVelkonocneJahnata = QStringLiteral(
    "Pri voľbe veľkonočných jahniat môze byť len export/odsun na bitúnok/odsun na zbernú farmu !");
inline const QString NekorektnaFarma = QStringLiteral("Nekorektne uvedené označenie farmy !");
inline const QString CisloKupujuceho = QStringLiteral(
    "Pri premiestení na dočas.farmu sa udáva len číslo kupujúceho v rámci dňa, ktoré môže mať max. 5 význam. číslic!");
inline const QString UzNaTejtoFarme = QStringLiteral(" Zviera je už na tejto farme !");
inline const QString PrazdnyZoznam = QStringLiteral("V zozname na odsun nie je ani jedno zviera.");
inline const QString OtazkaDokladu = QStringLiteral("Chceš vytvoriť doklad premiestnenia  ? ");
inline const QString DokladNedostupny = QStringLiteral("Doklad premiestnenia zatiaľ nie je v programe k dispozícii.");
QString OdsunVlozeny(qsizetype pocet);
QString PrisunNaVlastnuFarmuVlozeny(qsizetype pocet);
} // namespace SpravyOdsunu

// An error box with the caption "Odsun".
Sprava ChybovaSpravaOdsunu(const QString &text);
// An error box with the caption "Oprava odsunu": the correction's refusals about the animal.
Sprava ChybovaSpravaOpravy(const QString &text);
// A box with the text alone: no caption of the window's, no icon.
Sprava ObycajnaSprava(const QString &text);
// An information box with OK.
Sprava InformaciaOdsunu(const QString &text);

// The correction window words some refusals differently, takes a destination country also
// for PreEdit "2" (cancellation of an import) and a farm also for an event without PreEdit.
enum class RezimOdsunu { NovyOdsun, Oprava };

// The departure windows' fields that a refused check puts the focus into; only the correction
// window has the animal's number.
enum class PoleOdsunu { Udalost, DatumOdsunu, FarmaKam, StatKam, DatumUhynu, CisloZvierata };

// Why a departure cannot be saved: the boxes to show, in order, and the field for the focus.
struct ZlyhanieOdsunu
{
    QList<Sprava> spravy;
    std::optional<PoleOdsunu> pole;
};
