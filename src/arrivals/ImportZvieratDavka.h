#pragma once

#include <QString>

class TDataModuleHlavny;

// One INSERT with many rows: a big file costs a few round trips instead of one per animal.
// A row comes as its values already written as SQL (SqlText) and separated by commas,
// "DEFAULT" where it leaves a column out.
class DavkaRiadkov
{
public:
    // zaciatok: "INSERT INTO table (columns) VALUES "
    DavkaRiadkov(TDataModuleHlavny &dm, QString zaciatok) : m_dm(dm), m_zaciatok(std::move(zaciatok)) {}

    void pridaj(const QString &hodnoty);
    // Sends the rows gathered so far; nothing when there are none.
    void odosli();

private:
    TDataModuleHlavny &m_dm;
    QString m_zaciatok;
    QString m_riadky;
};
