#pragma once

#include "core/SqlText.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <optional>

class TDataModuleHlavny;

// One column of vlastnik as the owners grid shows it: the field, its title and its width.
struct PoleMajitela
{
    QString pole;
    QString nadpis;
    int dlzka;
};

// The owner's columns in the grid's order, ICO_RC first.
const QList<PoleMajitela> &PoliaMajitela();

// An owner row as the grid edits it: the texts of PoliaMajitela in their order, and the
// key given by the database (null for a row not yet stored).
struct ZaznamMajitela
{
    QVariant Vlastnik_ID;
    QStringList hodnoty;
};

// ICO_RC as it is stored: trimmed, and a value of 1 to 7 characters left-padded with "0" to 8.
QString DoplnIcoRc(const QString &ico);

// The owners table's writes, each in its own transaction. A database error throws SqlChyba
// and leaves the table as it was.
class UlozenieMajitela
{
public:
    explicit UlozenieMajitela(TDataModuleHlavny &dm) : m_dm(dm) {}

    // Inserts a new owner or updates a stored one; returns the owner's Vlastnik_ID.
    QVariant uloz(const ZaznamMajitela &zaznam);
    // Deletes an owner unless animals or movements still name him; then nothing is deleted
    // and the refusal is returned.
    std::optional<QString> vymaz(const QVariant &vlastnikId);

    static SqlPrikaz prikazVloz(const ZaznamMajitela &zaznam);
    static SqlPrikaz prikazUprav(const ZaznamMajitela &zaznam);

private:
    TDataModuleHlavny &m_dm;
};
