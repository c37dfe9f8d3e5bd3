#pragma once

#include "core/SqlText.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <optional>

class TDataModuleHlavny;

// An owner as the assignment window lists him: by his display name.
struct MenoMajitela
{
    qint64 Vlastnik_ID = 0;
    QString menovlastnika;
};

// Every owner with his display name, in the order of the owners query.
QList<MenoMajitela> NacitajMenaMajitelov(TDataModuleHlavny &dm);
// The first owner whose display name begins with the text, leading blanks aside; none for a
// text that begins no name, and for an empty one.
std::optional<qint64> NajdiMajitela(const QList<MenoMajitela> &majitelia, const QString &text);

struct UdajePriradenia
{
    int farmaId = 0;
    qint64 vlastnikId = 0;
    QDate datum;
};

// Hands chosen animals ("{ZVStat} {JCCEHZ}") to one owner: for each a movement row of the
// owner event on the farm, and the owner in the register.
class PriradenieMajitela
{
public:
    explicit PriradenieMajitela(TDataModuleHlavny &dm) : m_dm(dm) {}

    // The note of the owner event's rows: Poznamka of code "39".
    QString poznamka();
    // The statements for one animal, in the order they run.
    static QList<SqlPrikaz> prikazy(const UdajePriradenia &udaje, const QString &poznamka, const QString &polozka);
    // All animals in one transaction; a database error throws SqlChyba and writes nothing.
    void prirad(const UdajePriradenia &udaje, const QStringList &polozky);

private:
    TDataModuleHlavny &m_dm;
};
