#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// What the report-of-changes window is set to when "Nastavenie OK" is pressed.
struct VolbaHlasenia
{
    enum Rozsah { OdPosledneho, Zopakovanie, OdDo };

    int typ = 0;                 // 0 by registration time, 1 by event code and event date
    Rozsah rozsah = OdPosledneho;
    QDate od;                    // "Od:"
    QDate po;                    // "Do:"
    QDate datumUdalosti;         // "Dátum udalosti:"
    QString kodUdal;             // the chosen code, empty for all
};

// The stored state the period starts from: the farm's last report (FarlLic; null when the
// farm never reported) and the takeover of the database from the central register (irpar).
struct StavHlasenia
{
    QDateTime hlasOd;
    QDateTime hlasDo;
    QDateTime prevzatie;
};

// The period of the report being prepared, with the two flags that decide how a confirmed
// report moves the farm's last-report period.
struct ObdobieHlasenia
{
    int typ = 0;
    QDateTime od;
    QDateTime po;
    QString kodUdal;
    bool pokracuje = false;  // starts where the last report ended: a confirmed report moves start and end
    bool posuva = false;     // may move the end of the last-report period
};

// Null for "hlásenie od - do" starting before the takeover day: such a report is refused.
std::optional<ObdobieHlasenia> UrciObdobie(const VolbaHlasenia &volba, const StavHlasenia &stav, const QDateTime &teraz);

// A missing date-time (null, or on the zero date) counts as the zero date at midnight.
QDateTime AleboPrazdnyDatum(const QDateTime &cas);
