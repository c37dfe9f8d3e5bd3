/*
 * Builds and runs the statements that save one checked arrival, and prepares the next entry from a
 * saved one. prikazy assembles the statements and uloz runs them in that order inside one
 * Transakcia. DalsiPrisun copies chosen fields of the saved entry into a fresh TPrisun.
 */
#include "arrivals/UlozeniePrisunu.h"

#include "core/CisloZvierata.h"
#include "core/KodyUdalosti.h"
#include "core/TDataModuleHlavny.h"

QList<SqlPrikaz> UlozeniePrisunu::prikazy(const TPrisun &prisun, const UdajeUlozenia &udaje)
{
    // The movement statement always comes before the register statement. The production-type
    // statement goes last, and code "39" is read only when that statement is needed.
    QList<SqlPrikaz> vysledok{PrikazPohybu(prisun, udaje), PrikazRegistra(prisun, udaje)};
    if (MaRiadokDruhuProdukcie(prisun, udaje.udalost.kod))
        vysledok.append(PrikazDruhuProdukcie(prisun, udaje.farmaId, PoznamkaKodu39(m_dm)));
    return vysledok;
}

void UlozeniePrisunu::uloz(const TPrisun &prisun, const UdajeUlozenia &udaje)
{
    Transakcia transakcia(m_dm);
    for (const SqlPrikaz &prikaz : prikazy(prisun, udaje))
        m_dm.vykonaj(prikaz);
    transakcia.potvrd();
}

QString PoznamkaKodu39(TDataModuleHlavny &dm)
{
    QSqlQuery q = dm.dotaz(QStringLiteral("SELECT * FROM KodUdal WHERE Kod='39' AND Typ='P'"));
    // Only the first matching row is read.
    return q.next() ? q.value(QStringLiteral("Poznamka")).toString() : QString();
}

TPrisun DalsiPrisun(const TPrisun &ulozeny, const UdalostPrisunu &udalost)
{
    const TZviera &z = ulozeny.Zviera;
    TPrisun dalsi;
    dalsi.Udal_ID = ulozeny.Udal_ID;
    dalsi.DatUdal = ulozeny.DatUdal;
    dalsi.POCisFarmy = ulozeny.POCisFarmy;
    dalsi.PoStat = ulozeny.PoStat;
    TZviera &d = dalsi.Zviera;
    d.DatNar = z.DatNar;
    d.DatOznacenia = z.DatOznacenia;
    d.ZVStat = z.ZVStat;
    if (!z.JCCEHZ.trimmed().isEmpty()) {
        // The number loses its leading zeros before DoplnCislo reworks the text, e.g. " 0012345 "
        // becomes "12346". Text that is not a number converts to 0, so it becomes "1".
        d.JCCEHZ = QString::number(z.JCCEHZ.trimmed().toLongLong() + 1);
        DoplnCislo(d.JCCEHZ);
    }
    d.Pohlavie = z.Pohlavie;
    d.PL1 = z.PL1;
    d.PL2 = z.PL2;
    d.PL3 = z.PL3;
    d.PL4 = z.PL4;
    d.KodPKrvi = z.KodPKrvi;
    d.Vlastnik_ID = z.Vlastnik_ID;
    // DruhProd is copied only when the category passes JeVstupNovehoZvierata and the code fails
    // JeBitunkovyKod, or when the code is "00". In every other case the next entry keeps the
    // default production type.
    const bool ponechajDruhProd = (JeVstupNovehoZvierata(udalost.kategoria) && !JeBitunkovyKod(udalost.kod))
        || udalost.kod == QLatin1String("00");
    if (ponechajDruhProd)
        d.DruhProd = z.DruhProd;
    return dalsi;
}
