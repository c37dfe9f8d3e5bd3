/*
 * Turns the prepared report rows into a type Z DokumentCehz, which ObalkaXml then writes. The
 * header and the document code come from the first row. Each row becomes one RiadokCehz: five
 * positional fields, then a fixed list of named elements in a fixed order.
 */
#include "reports/DokumentHlasenia.h"

namespace {

const QString kFormatDna = QStringLiteral("yyyy.MM.dd");

// A field the record lacks gives an invalid QVariant, and so an empty text.
QString hodnota(const QSqlRecord &riadok, const QString &pole)
{
    return riadok.value(pole).toString();
}

PrvokXml prvok(const QString &meno, const QString &hodnota)
{
    return {meno, hodnota, {}};
}

RiadokCehz riadokCehz(const QSqlRecord &r)
{
    RiadokCehz riadok{hodnota(r, QStringLiteral("riadok")), hodnota(r, QStringLiteral("list")),
                      hodnota(r, QStringLiteral("cislo_riadku")), hodnota(r, QStringLiteral("stat")),
                      hodnota(r, QStringLiteral("reg_cislo_zv")), {}};
    riadok.dalsie = {prvok(QStringLiteral("UDALOST"), hodnota(r, QStringLiteral("udalost"))),
                     prvok(QStringLiteral("DATUM"),
                           ObalkaXml::znaky(hodnota(r, QStringLiteral("datum_ud")), {{1, 2}, {9, 10}, {17, 18}}))};
    for (const char *pole : {"STAT_MATKA", "REG_CISLO_MATKA", "STAT_OTEC", "REG_CISLO_OTEC", "PLEMENO_1", "PLEMENO_2",
                             "PLEMENO_3", "PLEMENO_4", "KRV"})
        riadok.dalsie << prvok(QLatin1String(pole), hodnota(r, QLatin1String(pole)));
    // The one value written trimmed: a production type of one blank means none.
    riadok.dalsie << prvok(QStringLiteral("DRUH_PRODUKCIE"), hodnota(r, QStringLiteral("druhprod")).trimmed());
    return riadok;
}

} // namespace

QString DokumentHlasenia::menoSuboru(const QString &cisFarmy, const QDate &dnes)
{
    return QStringLiteral("H %1_%2_KO_.xml").arg(cisFarmy, dnes.toString(kFormatDna));
}

DokumentCehz DokumentHlasenia::zostav(const QString &cisFarmy, const QDate &dnes, const QList<QSqlRecord> &riadky)
{
    // constFirst requires a non-empty list; the header states that rows is not empty.
    const QSqlRecord &prvy = riadky.constFirst();
    DokumentCehz d;
    d.typ = DokumentCehz::Typ::Z;
    d.datum = hodnota(prvy, QStringLiteral("datum"));
    // The code is the file name without ".xml", followed by the first row's kod.
    d.kod = QStringLiteral("H %1_%2_KO_%3").arg(cisFarmy, dnes.toString(kFormatDna), hodnota(prvy, QStringLiteral("kod")));
    d.hlavicka = {prvok(QStringLiteral("REG_CISLO"), cisFarmy), prvok(QStringLiteral("NAZOV"), {}),
                  prvok(QStringLiteral("ICO"), hodnota(prvy, QStringLiteral("ICO_RC")))};
    for (const QSqlRecord &r : riadky)
        d.riadky << riadokCehz(r);
    return d;
}
