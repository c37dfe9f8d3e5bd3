#pragma once

#include "arrivals/PrikazyPrisunu.h"

#include <QStringList>


class TDataModuleHlavny;

// Writes one checked arrival: the movement row, the register row and, for code "00" with a
// production type, the production-type row, all in one transaction.
class UlozeniePrisunu
{
public:
    explicit UlozeniePrisunu(TDataModuleHlavny &dm) : m_dm(dm) {}

    // The statements in the order they run.
    QList<SqlPrikaz> prikazy(const TPrisun &prisun, const UdajeUlozenia &udaje);

    // A database error throws SqlChyba after a complete rollback; a connection lost during the
    // commit throws NeistyVysledokChyba.
    void uloz(const TPrisun &prisun, const UdajeUlozenia &udaje);

private:
    TDataModuleHlavny &m_dm;
};

// The note of code "39" that labels the production-type rows; empty when the code is missing.
QString PoznamkaKodu39(TDataModuleHlavny &dm);

// The next entry prepared from the one just saved: the same event, dates, origin, sex, breeds
// and owner, the ear-tag number increased by one; the production type stays for new animals
// and code "00".
TPrisun DalsiPrisun(const TPrisun &ulozeny, const UdalostPrisunu &udalost);
