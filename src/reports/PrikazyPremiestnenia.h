#pragma once

#include "core/SqlText.h"

#include <QDate>
#include <QList>
#include <QString>

// What "Výber OK" of the relocation document takes from the window, the fields' texts as shown.
struct VyberPremiestnenia
{
    int farmaId = 0;
    QDate datum;
    QString farmaKam;
    QString ico;          // as shown; trimmed where it filters the movements
    bool rusenie = false;
    QString obchodnik;
    QString regCisPrep;
    QString prepravca;    // the carrier combo's text, a name typed by hand included
    QString evCisVoz;
};

// The statements of the relocation document, in the order they run.
namespace PrikazyPremiestnenia {

// The numbered document rows (grid, type P file) and the rows of the printed document.
extern const QString ADOQueryPresunXMLSql;
extern const QString ADOQueryPresunSql;
// The register rows of the relocated animals in the document's order: only departures "00", so
// a cancellation has none.
extern const QString ADOQueryExportOdsunSql;

SqlPrikaz nastavFarmu(const QString &cisFarmy);
SqlPrikaz nazovFarmy(const QString &cisFarmy);
// "Výber OK": the chosen movements into pohybypom, then the document rows into pohyby09por01.
QList<SqlPrikaz> vyber(const VyberPremiestnenia &v);
// A confirmed document appended to presun.
SqlPrikaz zapisDoPresun();
// The working tables of the document emptied; each TRUNCATE commits on its own.
QList<SqlPrikaz> vyprazdnenie();

} // namespace PrikazyPremiestnenia
