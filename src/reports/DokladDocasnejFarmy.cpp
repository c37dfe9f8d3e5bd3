/*
 * Builds the statements for the temporary farm document. It normalizes the buyer's number of the
 * day, queries that day's relocations or cancellations to the buyer, and rewrites the Dvor table
 * that the printed report reads back through ADOQueryDvorSql. Nothing here runs a statement; the
 * caller executes what is returned.
 */
#include "reports/DokladDocasnejFarmy.h"

namespace {

constexpr int kDlzkaCisla = 6;

// Joins each movement to its event code and splits DatUdal into separate day, month and two-digit
// year columns.
const QString kPremiestnenia = QStringLiteral(
    "SELECT p.ZvStat ,p.JCCEHZ,k.kod, date_format(p.DatUdal,'%d') as den , date_format(p.DatUdal,'%m')as mesiac,"
    "date_format(p.DatUdal,'%y') as rok FROM Pohyby p, KodUdal k WHERE p.Udal_ID=k.Udal_ID AND p.Farma_ID=:pFarmaID "
    "AND (k.kod='71' OR k.kod='72' OR k.kod='73' OR k.kod='74')  AND p.DatUdal = :pDatum  AND p.POCisFarmy= :pCisFarmy");
// A cancellation shows the code of its description.
const QString kZrusenia = QStringLiteral(
    "SELECT p.ZvStat ,p.JCCEHZ,substring(k.popis,1,2) as kod,date_format(p.DatUdal,'%d') as den , "
    "date_format(p.DatUdal,'%m')as mesiac,date_format(p.DatUdal,'%y') as rok FROM Pohyby p, KodUdal k WHERE "
    "p.Udal_ID=k.Udal_ID AND p.Farma_ID=:pFarmaID AND k.kod='88' AND p.DatUdal = :pDatum  AND p.POCisFarmy= :pCisFarmy");

// utf8mb4 keeps the buyer's diacritics; the title is as wide as its field.
const QString kTabulka = QStringLiteral(
    "CREATE TABLE  Dvor (CisFarmy varchar(6), meno varchar(15), priezvisko varchar(30), titul varchar(15), "
    "cisloOP varchar(8), DatNar varchar(11), obec varchar(40), ulica varchar(40), PopCis varchar(10), PSC varchar(5)) "
    "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;");

} // namespace

const QString DokladDocasnejFarmy::ChybneCisloKupujuceho = QStringLiteral(
    "Pri premiestení na dočas.farmu sa udáva len číslo kupujúceho v rámci dňa, ktoré môže mať max. 5 význam. číslic!");
const QString DokladDocasnejFarmy::ADOQueryDvorSql = QStringLiteral("select * from dvor");

DokladDocasnejFarmy::CisloKupujuceho DokladDocasnejFarmy::DoplnCisloKupujuceho(const QString &text)
{
    const QString orezane = text.trimmed();
    // Only a trimmed, non-empty text shorter than six characters is padded: "12" becomes "000012".
    if (!orezane.isEmpty() && orezane.size() < kDlzkaCisla)
        return {orezane.rightJustified(kDlzkaCisla, u'0'), false};
    // Otherwise the untrimmed text comes back. The flag is set only for a trimmed length of
    // exactly 6 with no leading "0": " 123456 " is flagged, while "012345", "1234567" and an empty
    // text are not.
    return {text, orezane.size() == kDlzkaCisla && !orezane.startsWith(u'0')};
}

SqlPrikaz DokladDocasnejFarmy::ADOQueryPremDF(bool rusenie, int farmaId, const QDate &datum,
                                              const QString &cisloKupujuceho)
{
    // Both queries take the same three parameters, so the binding below serves either one.
    SqlPrikaz dotaz(rusenie ? kZrusenia : kPremiestnenia);
    dotaz.nastav(QStringLiteral("pFarmaID"), farmaId);
    dotaz.nastav(QStringLiteral("pDatum"), datum);
    dotaz.nastav(QStringLiteral("pCisFarmy"), cisloKupujuceho);
    return dotaz;
}

QList<SqlPrikaz> DokladDocasnejFarmy::zapisKupujuceho(const Kupujuci &k)
{
    QStringList hodnoty;
    // The values go in the same order as the INSERT's column list below.
    for (const QString &hodnota : {k.cisFarmy, k.meno, k.priezvisko, k.titul, k.cisloOP, k.rodCislo, k.obec, k.ulica,
                                   k.popCislo, k.psc})
        hodnoty << SqlText::text(hodnota);
    // The statements run as drop, create, insert, so the table is rebuilt each time and then holds
    // exactly this one buyer.
    return {SqlPrikaz(QStringLiteral("DROP TABLE IF EXISTS dvor;")), SqlPrikaz(kTabulka),
            SqlPrikaz(QStringLiteral("INSERT INTO Dvor (Cisfarmy, meno, priezvisko, titul, cisloOP,DatNar, Obec, Ulica, "
                                     "Popcis, PSC) VALUES ( %1);")
                          .arg(hodnoty.join(u',')))};
}
