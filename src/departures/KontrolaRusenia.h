#pragma once

#include "core/MessageService.h"

#include <QDate>
#include <QList>
#include <QStringList>

class TDataModuleHlavny;

// Departures "93", "96" and "99" cancel an arrival recorded by mistake: every chosen animal
// must have that arrival on the departure date (for "93" from the destination farm, for "96"
// from the destination country).
class KontrolaRusenia
{
public:
    explicit KontrolaRusenia(TDataModuleHlavny &dm) : m_dm(dm) {}

    // The query of the cancelled arrival; empty for a code that cancels none.
    static QString dotaz(const QString &kod);
    static bool rusiPrisun(const QString &kod) { return !dotaz(kod).isEmpty(); }

    struct Zadanie
    {
        QString kod;
        QDate datum;
        QString farmaKam;  // the destination field's text
        QString stat;      // the chosen country; empty when none
        QStringList polozky;
    };

    // The boxes to show: one per animal without its arrival and the summary; empty when
    // every animal has it. A database error throws SqlChyba.
    QList<Sprava> skontroluj(const Zadanie &zadanie) const;

private:
    TDataModuleHlavny &m_dm;
};
