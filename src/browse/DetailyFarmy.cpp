/*
 * Describes the editable columns of the own-farm FarlLic row and builds the UPDATE statements that
 * save them. The single static field list drives both savers. Each saver binds every listed column
 * from DetailyFarmy::texty, plus Farma_ID. PrikazUlozDetailyFarmy uses a fixed statement that also
 * writes DDatNar. PrikazUlozRiadokFarmy generates its SET clause from the list, so it writes
 * exactly the listed columns.
 */
#include "browse/DetailyFarmy.h"

#include <QStringList>

const QList<PoleDetailuFarmy> &PoliaDetailovFarmy()
{
    // Each column name also serves as the placeholder name in both statements, so a column renamed
    // here must also be renamed in PrikazUlozDetailyFarmy's fixed text.
    static const QList<PoleDetailuFarmy> polia{
        {QStringLiteral("Nazov"), QStringLiteral("Názov farmy:"), 100},
        {QStringLiteral("Ulica"), QStringLiteral("Ulica:"), 50},
        {QStringLiteral("PCislo"), QStringLiteral("Popisné číslo:"), 10},
        {QStringLiteral("PSC"), QStringLiteral("PSČ:"), 10},
        {QStringLiteral("Obec"), QStringLiteral("Obec:"), 50},
        {QStringLiteral("DFirma"), QStringLiteral("Firma:"), 100},
        {QStringLiteral("DrICO"), QStringLiteral("IČO:"), 12},
        {QStringLiteral("DTitulPred"), QStringLiteral("Titul pred menom:"), 20},
        {QStringLiteral("DMeno"), QStringLiteral("Meno:"), 30},
        {QStringLiteral("DPriezvisko"), QStringLiteral("Priezvisko:"), 50},
        {QStringLiteral("DTiltulZa"), QStringLiteral("Titul za menom:"), 20},
        {QStringLiteral("DUlica"), QStringLiteral("Ulica:"), 50},
        {QStringLiteral("DPCislo"), QStringLiteral("Popisné číslo:"), 10},
        {QStringLiteral("DPSC"), QStringLiteral("PSČ:"), 10},
        {QStringLiteral("DObec"), QStringLiteral("Obec:"), 50},
        {QStringLiteral("DTelefon"), QStringLiteral("Telefón:"), 30},
        {QStringLiteral("DFax"), QStringLiteral("Fax:"), 30},
        {QStringLiteral("DEmail"), QStringLiteral("E-mail:"), 80},
    };
    return polia;
}

namespace {

void nastavTexty(SqlPrikaz &prikaz, const DetailyFarmy &detaily)
{
    // A column missing from texty gets QHash::value's default, an empty QString, rather than being
    // skipped.
    for (const PoleDetailuFarmy &pole : PoliaDetailovFarmy())
        prikaz.nastav(pole.stlpec, detaily.texty.value(pole.stlpec));
    // Both statements filter on farma_id, so this binding is what limits the UPDATE to one farm.
    prikaz.nastav(QStringLiteral("Farma_ID"), detaily.Farma_ID);
}

} // namespace

SqlPrikaz PrikazUlozDetailyFarmy(const DetailyFarmy &detaily)
{
    SqlPrikaz prikaz(QStringLiteral(
        "UPDATE FarlLic SET Nazov = :Nazov, Ulica = :Ulica, Obec  = :Obec, PCislo = :PCislo, PSC = :PSC, "
        "DFirma = :DFirma, DrICO = :DrICO, DTitulPred = :DTitulPred, DMeno = :DMeno, DPriezvisko = :DPriezvisko, "
        "DTiltulZa = :DTiltulZa, DDatNar = :DDatNar, DUlica = :DUlica, DObec = :DObec, DPCislo = :DPCislo, "
        "DPSC = :DPSC, DTelefon = :DTelefon, DFax = :DFax, DEmail = :DEmail WHERE farma_id = :Farma_ID"));
    nastavTexty(prikaz, detaily);
    // The date is bound separately because it is not among the text fields. PrikazUlozRiadokFarmy
    // never writes DDatNar.
    prikaz.nastav(QStringLiteral("DDatNar"), detaily.DDatNar);
    return prikaz;
}

SqlPrikaz PrikazUlozRiadokFarmy(const DetailyFarmy &detaily)
{
    QStringList priradenia;
    for (const PoleDetailuFarmy &pole : PoliaDetailovFarmy())
        priradenia.append(pole.stlpec + QStringLiteral(" = :") + pole.stlpec);
    SqlPrikaz prikaz(QStringLiteral("UPDATE FarlLic SET ") + priradenia.join(QStringLiteral(", "))
                     + QStringLiteral(" WHERE farma_id = :Farma_ID"));
    nastavTexty(prikaz, detaily);
    return prikaz;
}
