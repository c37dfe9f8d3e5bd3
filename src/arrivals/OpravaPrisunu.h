#pragma once

#include "arrivals/PrikazyPrisunu.h"
#include "arrivals/UdalostPrisunu.h"
#include "core/CisloZvierata.h"
#include "core/PrikazyPohybov.h"  // KoniecHlasenia, JeHlaseny, ZmenaVyzadujeOtazku
#include "core/Zaznamy.h"

#include <QDateTime>
#include <QList>

class TDataModuleHlavny;

// A recorded arrival as the correction window shows it.
struct ZaznamenanyPrisun
{
    int idPohybu = 0;
    UdalostPrisunu udalost;
    QDate datUdal;                       // as recorded: its production-type row carries this date
    QString druhProd = ZiadnyDruhProd;   // the production type shown, one blank for none
    QDateTime datumEvid;
};

// What the check of a correction found out about the animal.
struct StavOpravy
{
    QString stavRegistra;             // of the animal entered
    KlucZvierata zaznamenaneZviera;   // of the recorded arrival
    bool zmeneneCislo = false;
};

// Changes or cancels a recorded arrival of the farm, each action in one transaction; the
// register ends as a right first entry would have left it.
class OpravaPrisunu
{
public:
    OpravaPrisunu(TDataModuleHlavny &dm, int farmaId) : m_dm(dm), m_farmaId(farmaId) {}

    // The statements in the order they run: a replaced animal leaves the farm first, then the
    // movement, the register row and the production-type row of a code "00" arrival.
    QList<SqlPrikaz> prikazyZmeny(const TPrisun &prisun, const ZaznamenanyPrisun &zaznam, const StavOpravy &stav);
    QList<SqlPrikaz> prikazyZrusenia(const ZaznamenanyPrisun &zaznam, const KlucZvierata &zviera) const;

    // A database error throws SqlChyba after a complete rollback.
    void zmen(const TPrisun &prisun, const ZaznamenanyPrisun &zaznam, const StavOpravy &stav);
    void zrus(const ZaznamenanyPrisun &zaznam, const KlucZvierata &zviera);

private:
    // The production-type row written with the arrival, if any: its id_pohybu.
    std::optional<int> riadokDruhuProdukcie(const ZaznamenanyPrisun &zaznam, const KlucZvierata &zviera);
    std::optional<SqlPrikaz> prikazDruhuProdukcie(const TPrisun &prisun, const ZaznamenanyPrisun &zaznam,
                                                  const StavOpravy &stav);
    void vykonaj(const QList<SqlPrikaz> &prikazy);

    TDataModuleHlavny &m_dm;
    int m_farmaId;
};
