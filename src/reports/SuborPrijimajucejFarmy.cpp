/*
 * Builds the receiving farm's XML file for a relocation with QDomDocument: a header of species,
 * registration numbers, ICO and date, then one riadok per animal record. The fields of kPolia are
 * written under their own names, followed by three more, of which DruhProd is written as
 * DruhProdukcie. textPola writes date values in the SQL date format and any other value as its
 * QVariant text. datum rebuilds the document row's fixed-position day, month and year as
 * year-month-day, and menoSuboru builds the file name.
 */
#include "reports/SuborPrijimajucejFarmy.h"

#include "core/Formaty.h"
#include "reports/ObalkaXml.h"

#include <QDomDocument>

namespace {

// The register columns of an animal, in the order the import expects them.
const char *const kPolia[] = {"ZVStat", "JCCEHZ", "MaStat", "MaJCCEHZ", "OtStat", "OtJCCEHZ", "DatNar", "Pohlavie",
                              "PL1",    "PL2",    "PL3",    "PL4",      "KodPKrvi"};

// A two-digit year from 71 on belongs to the last century.
constexpr int kPrvyRokMinulehoStorocia = 71;

QString textPola(const QSqlRecord &riadok, const QString &pole)
{
    // A field missing from the record gives an invalid QVariant, written as an empty element.
    const QVariant hodnota = riadok.value(pole);
    if (hodnota.typeId() == QMetaType::QDate || hodnota.typeId() == QMetaType::QDateTime)
        return hodnota.toDate().toString(Formaty::FormatSqlDatum);
    return hodnota.toString();
}

void pridaj(QDomDocument &xml, QDomElement &rodic, const QString &meno, const QString &hodnota)
{
    QDomElement prvok = xml.createElement(meno);
    prvok.appendChild(xml.createTextNode(hodnota));
    rodic.appendChild(prvok);
}

} // namespace

QString SuborPrijimajucejFarmy::datum(const QString &datumUd)
{
    const QString rok = ObalkaXml::znaky(datumUd, {{21, 22}});
    // A year of "05" gives 5, below 71, so "2005"; "71" gives "1971". A non-numeric year converts
    // to 0 and so gets "20".
    const QString storocie = rok.toInt() < kPrvyRokMinulehoStorocia ? QStringLiteral("20") : QStringLiteral("19");
    return storocie + rok + u'-' + ObalkaXml::znaky(datumUd, {{11, 12}}) + u'-' + ObalkaXml::znaky(datumUd, {{1, 2}});
}

QString SuborPrijimajucejFarmy::menoSuboru(const QString &zdroj, const QString &ciel, const QString &ico,
                                           const QDate &den, bool ovce)
{
    // The date part uses dots (yyyy.MM.dd); the species code is OV for sheep and KO otherwise, the
    // same codes as DRUHZVIERAT.
    return QStringLiteral("E %1 %2_%3 %4_%5_.xml")
        .arg(zdroj, ciel, ico, den.toString(QStringLiteral("yyyy.MM.dd")),
             ovce ? QStringLiteral("OV") : QStringLiteral("KO"));
}

QByteArray SuborPrijimajucejFarmy::text(const Hlavicka &hlavicka, const QList<QSqlRecord> &zvierata)
{
    QDomDocument xml;
    // The declaration is the document's first node, so toByteArray writes it ahead of the root.
    xml.appendChild(xml.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement koren = xml.createElement(QStringLiteral("cehz"));
    xml.appendChild(koren);
    pridaj(xml, koren, QStringLiteral("DRUHZVIERAT"), hlavicka.ovce ? QStringLiteral("OV") : QStringLiteral("KO"));
    pridaj(xml, koren, QStringLiteral("ZDROJ_REG_CISLO"), hlavicka.zdrojRegCislo);
    pridaj(xml, koren, QStringLiteral("CIEL_REG_CISLO"), hlavicka.cielRegCislo);
    pridaj(xml, koren, QStringLiteral("CIEL_ICO"), hlavicka.cielIco);
    pridaj(xml, koren, QStringLiteral("DATUM"), datum(hlavicka.datumUd));
    QDomElement riadky = xml.createElement(QStringLiteral("riadky"));
    koren.appendChild(riadky);
    // Animal rows are written in the order of zvierata.
    for (const QSqlRecord &zviera : zvierata) {
        QDomElement riadok = xml.createElement(QStringLiteral("riadok"));
        riadky.appendChild(riadok);
        for (const char *pole : kPolia)
            pridaj(xml, riadok, QLatin1String(pole), textPola(zviera, QLatin1String(pole)));
        pridaj(xml, riadok, QStringLiteral("DruhProdukcie"), textPola(zviera, QStringLiteral("DruhProd")));
        pridaj(xml, riadok, QStringLiteral("DonorStat"), textPola(zviera, QStringLiteral("DonorStat")));
        pridaj(xml, riadok, QStringLiteral("DonorJCCEHZ"), textPola(zviera, QStringLiteral("DonorJCCEHZ")));
    }
    // Children are indented by two spaces per level, and the bytes are UTF-8.
    return xml.toByteArray(2);
}
