#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>

// The file of a relocation for the receiving farm's installation, which imports it as arrivals:
// root "cehz", the header elements, then one "riadok" per relocated animal with its register data.
namespace SuborPrijimajucejFarmy {

struct Hlavicka
{
    bool ovce = true;
    QString zdrojRegCislo;  // the current farm
    QString cielRegCislo;
    QString cielIco;        // as the document rows hold it, untrimmed
    QString datumUd;        // the document row's date: day, month, two-digit year at 1-2, 11-12, 21-22
};

// "yyyy-mm-dd": a two-digit year below 71 is of this century ("05" 2005, "70" 2070, "71" 1971).
QString datum(const QString &datumUd);

// "E {zdroj} {ciel}_{ico} {yyyy.mm.dd}_{OV|KO}_.xml".
QString menoSuboru(const QString &zdroj, const QString &ciel, const QString &ico, const QDate &den, bool ovce);

// The document, UTF-8 with the XML declaration; zvierata are register rows (RegZv columns).
QByteArray text(const Hlavicka &hlavicka, const QList<QSqlRecord> &zvierata);

} // namespace SuborPrijimajucejFarmy
