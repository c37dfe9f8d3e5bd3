#pragma once

#include "core/SqlText.h"
#include "core/Zaznamy.h"
#include "departures/UdalostOdsunu.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QSqlRecord>
#include <QStringList>

#include <optional>

class TDataModuleHlavny;

// What the save of a departure takes from the window and from the check that passed.
struct UdajeOdsunu
{
    int farmaId = 0;
    QString aktualnaCisFarmy;
    bool ovce = true;
    UdalostOdsunu udalost;
    TOdsun odsun;                        // the departure record of the check
    QDate datumUhynu = PrazdnyDatum();   // code "00" to a "K" or "VZP" destination
    int vlastnikPodlaIco = 0;
    int prijimajucaFarma = 0;            // 0: the destination is no own farm
    bool automatickyPrisun = false;
    std::optional<QDate> datumOznacenia;  // while its picker is shown
    QStringList autoPrisun;              // ZoznamAutoPrisun
};

// An arrival the departure writes itself, and the note of its code.
struct AutomatickyPrisun
{
    TPrisun prisun;
    QString poznamka;
};

// The arrival record of the code that sql selects (its Udal_ID and note), dated and from the farm given.
// A database error throws SqlChyba.
AutomatickyPrisun PripravAutomatickyPrisun(TDataModuleHlavny &dm, const QString &sql, const QDate &datum,
                                           const QString &poCisFarmy);
// The animal data an automatic arrival copies from the animal's register row (the owner aside).
void NaplnUdajeZRegistra(TZviera &zviera, const QSqlRecord &riadok);

// Writes a checked departure for every chosen animal ("{ZVStat} {JCCEHZ}"): per animal the
// birth arrival of an unregistered young animal (automatic mode), the departure, the arrival
// onto a receiving own farm and the register change, in that order.
class UlozenieOdsunu
{
public:
    // Prepares the arrival records from the code lists; a database error throws SqlChyba.
    UlozenieOdsunu(TDataModuleHlavny &dm, UdajeOdsunu udaje, ZoznamUdalostiOdsunu udalosti);

    // The statements of one animal in the order they run; looks the animal up in the register
    // (in the rows read for the whole list while a save runs).
    QList<SqlPrikaz> prikazy(const QString &polozka);

    // All animals in one transaction, committed before returning. A database error throws
    // SqlChyba after a complete rollback; a connection lost at the commit NeistyVysledokChyba.
    void uloz(const QStringList &polozky);

private:
    // The register rows of all chosen animals in a few queries instead of one per animal.
    void nacitajRegister(const QStringList &polozky);
    // Where the animal is registered, as NajdiZviera2 answers, and its register row.
    QString najdiZviera(const QString &stat, const QString &cislo, QSqlRecord &riadok);
    // The animal data of the arrival records and their report flag, by the register state.
    TZviera udajeZvierata(const QString &stav, const QSqlRecord &riadok, const TZviera &kluc, int &hlas) const;

    TDataModuleHlavny &m_dm;
    UdajeOdsunu m_udaje;
    ZoznamUdalostiOdsunu m_udalosti;
    QSet<QString> m_autoPrisun;
    std::optional<QHash<QString, QSqlRecord>> m_register;  // by "{ZVStat} {JCCEHZ}"
    std::optional<AutomatickyPrisun> m_naVlastnuFarmu;  // PrisunNaVlastnuFarmu
    std::optional<AutomatickyPrisun> m_narodenia;       // PrisunNarodenia
};

// Days between the birth the automatic arrival records and the departure.
inline constexpr int DniOdNarodeniaPoOdsun = 42;
