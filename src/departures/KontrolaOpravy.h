#pragma once

#include "core/Zaznamy.h"
#include "departures/KontrolaOdsunu.h"
#include "departures/SpravyOdsunu.h"
#include "departures/UdalostOdsunu.h"

#include <QDate>
#include <QDateTime>

#include <optional>

// A recorded departure as the correction loads it.
struct PovodnyOdsun
{
    int id = 0;               // id_pohybu
    TOdsun odsun;             // its animal's owner is the one stored in the departure row
    QDate datumUhynu = PrazdnyDatum();
    int vlastnaFarma = 0;     // the own farm it went to with code "00" or "93"; 0 when none
};

// What the correction window's detail fields hold at the save.
struct ZadanieOpravy
{
    QString udalost;          // the event's text, as typed or chosen
    QDate datumOdsunu = PrazdnyDatum();
    QString stat;             // the animal
    QString cislo;
    QString farmaKam;
    QString statKam;          // the chosen country's code; empty when none
    QString ico;
    QDate datumUhynu = PrazdnyDatum();
};

// The checks of a corrected departure: the new-departure checks (KontrolaOdsunu) with the
// correction's differences. The animal may change, but only to one on the farm, and the
// stored animal must not have come back onto an own farm; a farm number is never padded;
// no cancellation, age or young-animal rules; no departure date ahead of today.
class KontrolaOpravy
{
public:
    KontrolaOpravy(TDataModuleHlavny &dm, KontextOdsunu kontext, ZoznamUdalostiOdsunu udalosti);

    struct Vysledok
    {
        std::optional<ZlyhanieOdsunu> zlyhanie;
        QString stat;              // the animal as completed, for the fields
        QString cislo;
        TOdsun odsun;              // the new record with its animal and that animal's owner
        QDate datumUhynu = PrazdnyDatum();  // code "00" to a "K" or "VZP" destination
        UdalostOdsunu udalost;
        int vlastnikPodlaIco = 0;
        int prijimajucaFarma = 0;  // the new own farm, codes "00" and "93"
    };

    // A database error throws SqlChyba.
    Vysledok skontroluj(const ZadanieOpravy &zadanie, const PovodnyOdsun &povodny) const;

    // The stored animal must not be back on the farm or on another own farm than its departure's
    // own one; the message names the change or the deletion refused.
    std::optional<ZlyhanieOdsunu> kontrolaPovodnehoZvierata(const PovodnyOdsun &povodny, bool vymazanie) const;

private:
    TDataModuleHlavny &m_dm;
    KontextOdsunu m_kontext;
    ZoznamUdalostiOdsunu m_udalosti;
    KontrolaOdsunu m_odsun;
};

// PreEdit "4": female animals ("1") take the codes ending in 2 or 4, male ones ("2") those in 1 or 3.
bool PohlavieOdporujeKodu(const QString &pohlavie, const QString &kod);
