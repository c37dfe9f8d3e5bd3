#pragma once

#include "core/SqlText.h"

#include <QDate>
#include <QList>
#include <QStringList>

class TDataModuleHlavny;

// A production type as the window lists it: "{kod} - {popis}".
struct DruhProdukcie
{
    QString kod;
    QString kodpopis;
};

// Every production type in the order of the code list.
QList<DruhProdukcie> NacitajDruhyProdukcie(TDataModuleHlavny &dm);
// The type a combo text names by its first character: the first type whose code begins with
// it; empty when no code does (and for an empty text).
QString KodDruhuProdukcie(const QList<DruhProdukcie> &druhy, const QString &text);

struct UdajeZmenyDruhu
{
    int farmaId = 0;
    QString kod;
    QDate datum;
};

// Gives chosen animals ("{ZVStat} {JCCEHZ}") a new production type: for each a movement row of
// the event 10 on the farm, and the type in the register.
class ZmenaDruhuProdukcie
{
public:
    explicit ZmenaDruhuProdukcie(TDataModuleHlavny &dm) : m_dm(dm) {}

    // The statements for one animal, in the order they run.
    static QList<SqlPrikaz> prikazy(const UdajeZmenyDruhu &udaje, const QString &poznamka, const QString &polozka);
    // All animals in one transaction; a database error throws SqlChyba and writes nothing.
    void zmen(const UdajeZmenyDruhu &udaje, const QStringList &polozky);

private:
    TDataModuleHlavny &m_dm;
};
