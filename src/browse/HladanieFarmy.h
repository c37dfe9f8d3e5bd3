#pragma once

#include "core/SqlText.h"

#include <QString>
#include <QStringList>

// The columns the national farm list may be sorted by, in the order of its sort choice.
extern const QStringList StlpceTriedeniaFariem;

// One search of the national farm list, as the window's fields give it.
struct HladanieFarmy
{
    QString cislo;              // the number field as typed
    QString nazov;              // the name field as typed
    bool nazovPodniku = false;  // the name is the company's, not the farm's
    QString triedenie = StlpceTriedeniaFariem.first();

    // The whole list, as the window opens it.
    static SqlPrikaz prikazCelehoZoznamu(const QString &triedenie);
    SqlPrikaz prikaz() const;
    // Whether the rows are then positioned on the first farm whose number begins with cislo.
    bool hladaCislo() const { return !cislo.trimmed().isEmpty(); }
    // Whether a farm number begins with the number searched for.
    bool zacinaCislom(const QString &cisFarmy) const { return cisFarmy.startsWith(cislo, Qt::CaseInsensitive); }
};
