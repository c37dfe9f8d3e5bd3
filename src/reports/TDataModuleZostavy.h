#pragma once

#include "core/SqlText.h"

#include <QString>
#include <QStringList>

class TDataModuleHlavny;

// The report data module: statements of the data sets that the printed reports read.
class TDataModuleZostavy
{
public:
    // ADOQueryRegister: the individual register of the farm from the working table pohyby18por01.
    static const QString ADOQueryRegisterSql;

    // The register's sort keys, in the order of the farm view's sort choice.
    static const QString TriedeniePodlaCisla;
    static const QString TriedeniePodlaDatumuUdalosti;
    static const QString TriedeniePodlaDatumuZapisu;
    static const QStringList TriedeniaRegistra;

    struct FilterRegistra
    {
        QString triedenie = TriedeniePodlaCisla;
        bool vyberCisla = false;
        QString cisloZvierata;
        QString statZvierata;
        bool lenVyradene = false;  // animals without a register row or on no farm
    };
    // Throws SqlChyba for a sort key that is not one of TriedeniaRegistra.
    static SqlPrikaz ADOQueryRegister(const FilterRegistra &filter);

    // Empties the working table, which restarts its line numbers at 1, and fills it from the
    // register view of the farm recorded in irpar, numbered in the order the view delivers.
    static void ObnovRegister(TDataModuleHlavny &dm);
};
