#pragma once

#include "reports/ObdobieHlasenia.h"

#include <QList>
#include <QSqlRecord>

class TDataModuleHlavny;

// The report of changes of one own farm against the database: the stored state, the
// preparation of the report rows by the views, and the recording of a confirmed report.
class HlasenieZmien
{
public:
    explicit HlasenieZmien(TDataModuleHlavny &dm) : m_dm(dm) {}

    // irpar names the farm; hlaszmien gets its placeholder row when it is empty.
    void otvor(const QString &cisFarmy);
    // FarlLic.HlasOd/HlasDo of the farm and irpar.HlasDo (null when missing).
    StavHlasenia stav(int farmaId);

    // Without a transaction, as every report preparation; a database error throws SqlChyba
    // and leaves the statements already run in effect.
    void priprav(const ObdobieHlasenia &obdobie);
    // The prepared rows in report order; none when nothing was ever prepared.
    QList<QSqlRecord> pripraveneRiadky();

    // The rows into hlaszmien and the farm's period moved by the flags, all or nothing in one
    // transaction (SqlChyba when it was rolled back); then the working tables are emptied.
    void zaznamenaj(const ObdobieHlasenia &obdobie, int farmaId);

private:
    TDataModuleHlavny &m_dm;
};
