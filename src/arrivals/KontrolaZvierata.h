#pragma once

#include "arrivals/UdalostPrisunu.h"
#include "core/CisloZvierata.h"
#include "core/Zaznamy.h"

#include <QDate>
#include <QString>

#include <optional>

class TDataModuleHlavny;

// Register states of an animal as NajdiZviera2 returns them.
namespace StavRegistra {
inline const QString NieJeVRegistri = QStringLiteral("0");
inline const QString NaZiadnejFarme = QStringLiteral("1");
inline const QString NaAktualnejFarme = QStringLiteral("2");
inline const QString NaInejFarme = QStringLiteral("3");
} // namespace StavRegistra

// What the checks of an arrival need to know about the window's farm and species.
struct KontextPrisunu
{
    int aktualnaFarmaId = 0;
    QString aktualnaCisFarmy;
    bool ovce = true;
};

// Odchod: the ear-tag number was left; Ulozenie: part of the check before saving.
enum class RezimKontroly { Odchod, Ulozenie };

struct VysledokKontrolyZvierata
{
    QString stav;   // register state
    QString chyba;  // a plain message box (OK); the check failed
    // Suggestions for the fields, taken over when the number is left.
    std::optional<QString> pohlavie;
    std::optional<QDate> registrovanyDatumNarodenia;  // corrections on the current farm
    std::optional<TZviera> zRegistra;                 // an animal on no farm, as the register knows it
    // Asked after the fields were filled from the register: Yes sets the sex to pohlavieNaAno,
    // No shows NespravnePohlavie and the entry goes on.
    QString otazkaPohlavia;
    QString pohlavieNaAno;
    // The correction of a recorded arrival: its animal, and whether another one was entered.
    KlucZvierata zaznamenaneZviera;
    bool zmeneneCislo = false;

    bool vyhovuje() const { return chyba.isEmpty(); }
};

// Looks the arrival's animal up in the register and decides whether it may arrive with this
// event: a new animal must not be on an own farm, a correction needs it on the current farm,
// a cancellation by mistake needs the cancelled departure. An empty event stands for none chosen.
VysledokKontrolyZvierata KontrolaZvierata(TDataModuleHlavny &dm, const TPrisun &prisun, const UdalostPrisunu &udalost,
                                          const KontextPrisunu &kontext, RezimKontroly rezim);

// The correction window's check of the recorded arrival idPohybu: the animal of codes "31",
// "32", "39" and above "93" stays; another animal may replace the recorded one only while that
// one is on the current farm, and only when the new one is on no own farm.
VysledokKontrolyZvierata KontrolaZvierataOpravy(TDataModuleHlavny &dm, const TPrisun &prisun,
                                                const UdalostPrisunu &udalost, int idPohybu,
                                                const KontextPrisunu &kontext, RezimKontroly rezim);

// The animal of the recorded movement idPohybu; empty when the row is gone.
KlucZvierata ZvieraPohybu(TDataModuleHlavny &dm, int idPohybu);
