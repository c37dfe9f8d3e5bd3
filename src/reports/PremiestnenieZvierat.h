#pragma once

#include "reports/PrikazyPremiestnenia.h"

#include <QList>
#include <QSqlRecord>

#include <optional>

class TDataModuleHlavny;

struct Prepravca
{
    QString RegCislo;
    QString Nazov;
    QString RegZnacVozidla;
};

// The first carrier whose name begins with the text typed into the combo; none for an empty
// text, so a cleared combo leaves no registration number behind.
std::optional<Prepravca> NajdiPrepravcu(const QList<Prepravca> &prepravcovia, const QString &text);

// The relocation document of the current farm against the database: the lookups of its fields,
// the preparation of the document rows by the views and the recording of a confirmed document.
class PremiestnenieZvierat
{
public:
    explicit PremiestnenieZvierat(TDataModuleHlavny &dm) : m_dm(dm) {}

    void nastavFarmu(const QString &cisFarmy);
    // In table order.
    QList<Prepravca> prepravcovia();
    // The name in the national farm list; empty for an unknown farm.
    QString nazovFarmy(const QString &cisFarmy);

    // Without a transaction, as every report preparation; a database error throws SqlChyba.
    void priprav(const VyberPremiestnenia &vyber);
    // The numbered document rows; none when nothing is prepared.
    QList<QSqlRecord> riadkyDokladu();
    // The register rows of the relocated animals.
    QList<QSqlRecord> zvierataPreFarmu();

    // The document rows into presun in one transaction (SqlChyba when it was rolled back and
    // the rows stay prepared); then the working tables are emptied.
    void zaznamenaj();

private:
    QList<QSqlRecord> riadky(const QString &sql);

    TDataModuleHlavny &m_dm;
};
