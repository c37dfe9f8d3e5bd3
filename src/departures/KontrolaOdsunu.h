#pragma once

#include "core/Zaznamy.h"
#include "departures/SpravyOdsunu.h"
#include "departures/UdalostOdsunu.h"

#include <QDate>
#include <QStringList>

#include <optional>

class TDataModuleHlavny;

// What the departure window's fields hold at the save.
struct ZadanieOdsunu
{
    int udalId = 0;             // the chosen event; 0 when none
    QDate datumOdsunu = PrazdnyDatum();
    QString farmaKam;           // as typed
    QString statKam;            // the chosen country; empty when none
    QString ico;                // as typed
    QDate datumUhynu = PrazdnyDatum();
    bool automatickyPrisun = false;
    QStringList polozky;        // the chosen list
};

struct KontextOdsunu
{
    int farmaId = 0;
    QString aktualnaCisFarmy;
    QDate dnes;
};

// The checks of a departure before it is saved, in their fixed order; the first failure stops.
class KontrolaOdsunu
{
public:
    KontrolaOdsunu(TDataModuleHlavny &dm, KontextOdsunu kontext, ZoznamUdalostiOdsunu udalosti);

    struct Vysledok
    {
        std::optional<ZlyhanieOdsunu> zlyhanie;
        TOdsun odsun;              // the departure record; its animal is filled per animal at the save
        QDate datumUhynu = PrazdnyDatum();  // code "00" to a "K" or "VZP" destination
        UdalostOdsunu udalost;     // the chosen event's row, once the event passed
        int vlastnikPodlaIco = 0;  // the first owner whose ICO_RC begins with the buyer's IČO
        int prijimajucaFarma = 0;  // the own farm of the destination, codes "00" and "93"
    };

    // A database error throws SqlChyba.
    Vysledok skontroluj(const ZadanieOdsunu &zadanie) const;

    // The checks the correction window shares.
    // The destination farm and country against the event's PreEdit.
    static std::optional<ZlyhanieOdsunu> kontrolaCiela(const TOdsun &odsun, const QString &kategoria, RezimOdsunu rezim);
    // Code "00" to a "K" or "VZP" destination: the date of death is given and not after the departure.
    static std::optional<ZlyhanieOdsunu> kontrolaDatumuUhynu(const QDate &datumUhynu, const QDate &datumOdsunu,
                                                             RezimOdsunu rezim);
    static std::optional<ZlyhanieOdsunu> kontrolaDatumuOdsunu(const QDate &datum, const QDate &najneskor);
    int vlastnikPodlaIco(const QString &ico) const;
    // The own farm of the registration number; 0 when it is none.
    int vlastnaFarma(const QString &cisFarmy) const;

private:
    std::optional<ZlyhanieOdsunu> kontrolaVeku(const ZadanieOdsunu &zadanie) const;

    TDataModuleHlavny &m_dm;
    KontextOdsunu m_kontext;
    ZoznamUdalostiOdsunu m_udalosti;
};
