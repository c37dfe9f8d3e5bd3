#pragma once

#include "core/SqlText.h"

#include <QDate>
#include <QList>
#include <QString>

// The document of animals handed to a buyer on a temporary farm: the buyer's number of the day,
// the animals of the day and buyer, and the buyer table the printed report reads.
namespace DokladDocasnejFarmy {

struct CisloKupujuceho
{
    QString text;       // what the field shows afterwards
    bool chybne = false;  // six significant digits: the holder is told and stays in the field
};
// "7" becomes "000007"; "123456" is refused and kept; "012345" and anything else stay.
CisloKupujuceho DoplnCisloKupujuceho(const QString &text);
extern const QString ChybneCisloKupujuceho;

// The relocations "71"-"74" of the day to the buyer, or their cancellations "88".
SqlPrikaz ADOQueryPremDF(bool rusenie, int farmaId, const QDate &datum, const QString &cisloKupujuceho);

struct Kupujuci
{
    QString cisFarmy;  // the own farm
    QString meno;
    QString priezvisko;
    QString titul;
    QString cisloOP;
    QString rodCislo;
    QString obec;
    QString ulica;
    QString popCislo;
    QString psc;
};
// The buyer table dropped, created and filled with the one buyer.
QList<SqlPrikaz> zapisKupujuceho(const Kupujuci &kupujuci);
extern const QString ADOQueryDvorSql;

} // namespace DokladDocasnejFarmy
