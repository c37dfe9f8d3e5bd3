/*
 * Fills a report layout with data, giving finished texts. zostav replaces the "{Field}"
 * placeholders of the title and heading lines from the heading record. It builds one line per
 * layout parameter from the parameter map, and turns each data row into one text per column
 * through textPola. Field positions are looked up once, on the first data row, and reused for
 * every row.
 */
#include "reports/ObsahZostavy.h"

#include "core/Formaty.h"
#include "core/Zaznamy.h"

#include <QRegularExpression>

namespace {

// The line with its placeholders replaced, and whether it should be dropped.
struct VyplnenyText
{
    QString text;
    bool lenPrazdnePolia = false;  // it has fields and every one of them is empty
};

// "{Field}" becomes the field of the heading row; a name the row lacks stays visible as typed.
VyplnenyText vyplnPolia(const QString &sablona, const QSqlRecord &zaznam)
{
    // A name of word characters in braces. The expression is static, so it is compiled once.
    static const QRegularExpression pole(QStringLiteral("\\{(\\w+)\\}"));
    VyplnenyText vysledok;
    bool lenPrazdne = true;
    bool maPolia = false;
    qsizetype koniec = 0;
    for (auto it = pole.globalMatch(sablona); it.hasNext();) {
        const QRegularExpressionMatch zhoda = it.next();
        // koniec is the end of the previous match, so this copies the literal text between two
        // placeholders.
        vysledok.text += sablona.mid(koniec, zhoda.capturedStart() - koniec);
        const int index = zaznam.indexOf(zhoda.captured(1));
        // A field the record has is formatted as a plain column would show it, with no flag and no
        // date format. An unknown name keeps "{Name}", which is not blank and so keeps the line.
        const QString hodnota = index >= 0 ? ObsahZostavy::textPola(zaznam.value(index), {}) : zhoda.captured(0);
        vysledok.text += hodnota;
        maPolia = true;
        lenPrazdne = lenPrazdne && hodnota.trimmed().isEmpty();
        koniec = zhoda.capturedEnd();
    }
    vysledok.text += sablona.mid(koniec);
    // A line without placeholders is never dropped. "IČO: {ICO}" with an empty ICO is dropped.
    vysledok.lenPrazdnePolia = maPolia && lenPrazdne;
    return vysledok;
}

// Takes the date of a QDateTime or QDate. For anything else it parses the first ten characters of
// its text in the SQL date format; a text that does not parse gives an invalid date.
QDate datumHodnoty(const QVariant &hodnota)
{
    if (hodnota.typeId() == QMetaType::QDateTime)
        return hodnota.toDateTime().date();
    if (hodnota.typeId() == QMetaType::QDate)
        return hodnota.toDate();
    return QDate::fromString(hodnota.toString().left(10), Formaty::FormatSqlDatum);
}

} // namespace

QString ObsahZostavy::textPola(const QVariant &hodnota, const StlpecZostavy &stlpec)
{
    if (hodnota.isNull())
        return {};
    // Flag columns are checked before dates: true gives "áno", false gives nothing.
    if (stlpec.priznak)
        return hodnota.toBool() ? QStringLiteral("áno") : QString();
    const QString &formatDatumu = stlpec.formatDatumu;
    // Without a column format, only real date types are formatted as dates. A text field is
    // formatted as a date only when the column names a format.
    if (formatDatumu.isEmpty() && hodnota.typeId() != QMetaType::QDate && hodnota.typeId() != QMetaType::QDateTime)
        return hodnota.toString();
    const QDate datum = datumHodnoty(hodnota);
    if (JePrazdnyDatum(datum))
        return {};
    return datum.toString(formatDatumu.isEmpty() ? Formaty::FormatDatum : formatDatumu);
}

ObsahZostavy ObsahZostavy::zostav(const RozlozenieZostavy &rozlozenie, const QSqlRecord &hlavicka,
                                  const QList<QSqlRecord> &riadky, const QHash<QString, QString> &parametre,
                                  const QDate &datumTlace)
{
    ObsahZostavy obsah;
    obsah.titulok = vyplnPolia(rozlozenie.titulok, hlavicka).text;
    obsah.orientacia = rozlozenie.orientacia;
    obsah.velkostPisma = rozlozenie.velkostPisma;
    obsah.datumTlace = datumTlace;
    for (const RiadokHlavicky &riadok : rozlozenie.hlavicka.riadky) {
        // "IČO: " of a holder who is a person says nothing.
        const VyplnenyText text = vyplnPolia(riadok.text, hlavicka);
        if (!text.lenPrazdnePolia)
            obsah.hlavicka << RiadokHlavicky{text.text, riadok.zvyrazneny};
    }
    for (const ParameterZostavy &p : rozlozenie.parametre) {
        // The layout's name is lowered to match the keys. A missing parameter gives an empty
        // value, so the line reads "popis: ".
        const QString hodnota = parametre.value(p.meno.toLower()).trimmed();
        obsah.parametre << (p.popis.isEmpty() ? hodnota : p.popis + QStringLiteral(": ") + hodnota);
    }
    obsah.stlpce = rozlozenie.stlpce;

    // With no rows, the title, heading, parameters and columns are still filled and the table is
    // empty.
    if (riadky.isEmpty())
        return obsah;
    // Every row has the fields of the first; look each column up once.
    const QSqlRecord &prvy = riadky.constFirst();
    QList<int> indexy;
    for (const StlpecZostavy &stlpec : std::as_const(obsah.stlpce))
        indexy << prvy.indexOf(stlpec.pole);
    const int indexPod = rozlozenie.polePodRiadkom.isEmpty() ? -1 : prvy.indexOf(rozlozenie.polePodRiadkom);
    obsah.riadky.reserve(riadky.size());
    for (const QSqlRecord &zaznam : riadky) {
        RiadokTabulky riadok;
        riadok.bunky.reserve(indexy.size());
        for (qsizetype s = 0; s < indexy.size(); ++s)
            riadok.bunky << (indexy.at(s) >= 0 ? textPola(zaznam.value(indexy.at(s)), obsah.stlpce.at(s)) : QString());
        if (indexPod >= 0)
            riadok.podRiadkom = zaznam.value(indexPod).toString().trimmed();
        obsah.riadky << riadok;
    }
    return obsah;
}
