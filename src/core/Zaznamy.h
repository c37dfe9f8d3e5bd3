#pragma once

#include <QDate>
#include <QString>

// The zero date 1899-12-30 stands for a missing date; it is written into SQL as that date.
QDate PrazdnyDatum();
// A null date and the zero date both mean that the date is missing.
bool JePrazdnyDatum(const QDate &datum);

// A production type of one blank means none.
extern const QString ZiadnyDruhProd;

// The animal's data as a movement window entered them.
class TZviera
{
public:
    QString ZVStat;
    QString JCCEHZ;
    QString PovStat;
    QString PovCEHZ;
    QString OtStat;
    QString OtJCCEHZ;
    QString MaStat;
    QString MaJCCEHZ;
    QString DonorStat;
    QString DonorJCCEHZ;
    QString LUC;
    QString PUC;
    QString Pohlavie;
    QDate DatNar = PrazdnyDatum();
    QString PL1;
    QString PL2;
    QString PL3;
    QString PL4;
    QString KodPKrvi;
    int Vlastnik_ID = 0;
    QString DruhProd = ZiadnyDruhProd;
    QDate DatOznacenia = PrazdnyDatum();

    void Vynuluj();
};

// What an arrival and a departure share; POCisFarmy and PoStat are the farm and country
// of origin for an arrival and of destination for a departure.
class PohybZvierata
{
public:
    int Udal_ID = 0;
    QDate DatUdal = PrazdnyDatum();
    QString POCisFarmy;
    QString PoStat;
    TZviera Zviera;
};

class TPrisun : public PohybZvierata
{
public:
    void Vynuluj();
};

class TOdsun : public PohybZvierata
{
public:
    QString OVlastnik;  // identification number of the buyer

    void Vynuluj();
};
