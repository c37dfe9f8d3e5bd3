#pragma once

#include "arrivals/PrikazyPrisunu.h"

#include <QStringList>

#include <functional>

class TDataModuleHlavny;

// Writes one checked arrival: the movement row, the register row and, for code "00" with a
// production type, the production-type row, all in one transaction.
class UlozeniePrisunu
{
public:
    explicit UlozeniePrisunu(TDataModuleHlavny &dm) : m_dm(dm) {}

    // The statements in the order they run.
    QList<SqlPrikaz> prikazy(const TPrisun &prisun, const UdajeUlozenia &udaje);

    // poVlozeni runs after the last statement while the transaction is still open (the success
    // message); the commit follows. A database error throws SqlChyba after a complete rollback.
    void uloz(const TPrisun &prisun, const UdajeUlozenia &udaje, const std::function<void()> &poVlozeni);

private:
    QString poznamkaKodu39();

    TDataModuleHlavny &m_dm;
};

// The next entry prepared from the one just saved: the same event, dates, origin, sex, breeds
// and owner, the ear-tag number increased by one; the production type stays for new animals
// and code "00".
TPrisun DalsiPrisun(const TPrisun &ulozeny, const UdalostPrisunu &udalost);
