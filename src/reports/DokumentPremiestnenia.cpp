/*
 * Turns the relocation rows into a type P DokumentCehz. oznacenie and ico feed zaklad, which gives
 * both the file name and the document code, so the two always agree. The header adds the target,
 * trader and a nested DOPRAVCA element from the first row. Each row carries only the event date
 * and the death date beside its positional fields.
 */
#include "reports/DokumentPremiestnenia.h"

namespace {

const QString kFormatDna = QStringLiteral("yyyy.MM.dd");

QString hodnota(const QSqlRecord &riadok, const char *pole)
{
    // The field names are plain ASCII literals, so QLatin1String wraps them without conversion.
    return riadok.value(QLatin1String(pole)).toString();
}

PrvokXml prvok(const QString &meno, const QString &hodnota)
{
    return {meno, hodnota, {}};
}

// Day, month and two-digit year as the view lays them out.
QString datum(const QSqlRecord &riadok, const char *pole)
{
    // Characters 1–2, 11–12 and 21–22 are joined; ObalkaXml::znaky counts from 1 and clips at the
    // end of the text.
    return ObalkaXml::znaky(hodnota(riadok, pole), {{1, 2}, {11, 12}, {21, 22}});
}

RiadokCehz riadokCehz(const QSqlRecord &r)
{
    return {hodnota(r, "riadok"),
            hodnota(r, "list"),
            hodnota(r, "cislo_riadku"),
            hodnota(r, "stat"),
            hodnota(r, "reg_cislo_zv"),
            {prvok(QStringLiteral("DATUM"), datum(r, "datum_ud")),
             prvok(QStringLiteral("DATUM_UHYNU"), datum(r, "datuh"))}};
}

QString zaklad(const QString &cisFarmy, const QDate &den, const QSqlRecord &prvy)
{
    // For example, "P {cisFarmy} {CIEL_REG_CISLO}_{ico} {den}_KO_"; menoSuboru adds ".xml" and
    // zostav adds the row's kod.
    return QStringLiteral("%1 %2 %3_%4 %5_KO_")
        .arg(DokumentPremiestnenia::oznacenie(prvy), cisFarmy, hodnota(prvy, "CIEL_REG_CISLO"),
             DokumentPremiestnenia::ico(prvy), den.toString(kFormatDna));
}

} // namespace

QString DokumentPremiestnenia::oznacenie(const QSqlRecord &prvy)
{
    // Only exactly "X" counts. An empty or missing field gives "P".
    return hodnota(prvy, "rusenie") == QLatin1String("X") ? QStringLiteral("R") : QStringLiteral("P");
}

QString DokumentPremiestnenia::ico(const QSqlRecord &prvy)
{
    // Trimmed for names only; the CIEL_ICO element below takes cielvlastnik untrimmed.
    return hodnota(prvy, "cielvlastnik").trimmed();
}

QString DokumentPremiestnenia::menoSuboru(const QString &cisFarmy, const QDate &den, const QSqlRecord &prvy)
{
    return zaklad(cisFarmy, den, prvy) + QStringLiteral(".xml");
}

DokumentCehz DokumentPremiestnenia::zostav(const QString &cisFarmy, const QDate &den, const QList<QSqlRecord> &riadky)
{
    // constFirst requires a non-empty list of rows.
    const QSqlRecord &prvy = riadky.constFirst();
    DokumentCehz d;
    d.typ = DokumentCehz::Typ::P;
    d.datum = hodnota(prvy, "datum");
    d.kod = zaklad(cisFarmy, den, prvy) + hodnota(prvy, "kod");
    d.hlavicka = {prvok(QStringLiteral("ZDROJ_REG_CISLO"), cisFarmy),
                  prvok(QStringLiteral("ZDROJ_NAZOV"), {}),
                  prvok(QStringLiteral("CIEL_REG_CISLO"), hodnota(prvy, "CIEL_REG_CISLO")),
                  prvok(QStringLiteral("CIEL_NAZOV"), {}),
                  prvok(QStringLiteral("CIEL_ICO"), hodnota(prvy, "cielvlastnik")),
                  prvok(QStringLiteral("OBCH_REG_CISLO"), hodnota(prvy, "obch_reg_cislo")),
                  prvok(QStringLiteral("OBCH_NAZOV"), {}),
                  prvok(QStringLiteral("RUSENIE"), oznacenie(prvy) == QLatin1String("R") ? QStringLiteral("1")
                                                                                          : QStringLiteral("0")),
                  {QStringLiteral("DOPRAVCA"),
                   {},
                   {prvok(QStringLiteral("REG_CISLO_DOPRAVCU"), hodnota(prvy, "PrepRegCis")),
                    prvok(QStringLiteral("NAZOV_DOPRAVCU"), hodnota(prvy, "PrepMeno")),
                    prvok(QStringLiteral("REG_ZNACKA_VOZIDLA"), hodnota(prvy, "PrepEvCisVoz"))}}};
    for (const QSqlRecord &r : riadky)
        d.riadky << riadokCehz(r);
    return d;
}
