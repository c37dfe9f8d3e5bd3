#include "reports/ObsahZostavy.h"

#include "core/Formaty.h"
#include "core/Zaznamy.h"

#include <QRegularExpression>

namespace {

// "{Field}" becomes the field of the heading row; a name the row lacks stays visible as typed.
QString vyplnPolia(const QString &sablona, const QSqlRecord &zaznam)
{
    static const QRegularExpression pole(QStringLiteral("\\{(\\w+)\\}"));
    QString vysledok;
    qsizetype koniec = 0;
    for (auto it = pole.globalMatch(sablona); it.hasNext();) {
        const QRegularExpressionMatch zhoda = it.next();
        vysledok += sablona.mid(koniec, zhoda.capturedStart() - koniec);
        const int index = zaznam.indexOf(zhoda.captured(1));
        vysledok += index >= 0 ? ObsahZostavy::textPola(zaznam.value(index), {}) : zhoda.captured(0);
        koniec = zhoda.capturedEnd();
    }
    return vysledok + sablona.mid(koniec);
}

QDate datumHodnoty(const QVariant &hodnota)
{
    if (hodnota.typeId() == QMetaType::QDateTime)
        return hodnota.toDateTime().date();
    if (hodnota.typeId() == QMetaType::QDate)
        return hodnota.toDate();
    return QDate::fromString(hodnota.toString().left(10), Formaty::FormatSqlDatum);
}

} // namespace

QString ObsahZostavy::textPola(const QVariant &hodnota, const QString &formatDatumu)
{
    if (hodnota.isNull())
        return {};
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
    obsah.titulok = vyplnPolia(rozlozenie.titulok, hlavicka);
    obsah.orientacia = rozlozenie.orientacia;
    obsah.velkostPisma = rozlozenie.velkostPisma;
    obsah.datumTlace = datumTlace;
    for (const RiadokHlavicky &riadok : rozlozenie.hlavicka.riadky)
        obsah.hlavicka << RiadokHlavicky{vyplnPolia(riadok.text, hlavicka), riadok.zvyrazneny};
    for (const ParameterZostavy &p : rozlozenie.parametre) {
        const QString hodnota = parametre.value(p.meno.toLower()).trimmed();
        obsah.parametre << (p.popis.isEmpty() ? hodnota : p.popis + QStringLiteral(": ") + hodnota);
    }
    obsah.stlpce = rozlozenie.stlpce;

    if (riadky.isEmpty())
        return obsah;
    // Every row has the fields of the first; look each column up once.
    QList<int> indexy;
    for (const StlpecZostavy &stlpec : std::as_const(obsah.stlpce))
        indexy << riadky.constFirst().indexOf(stlpec.pole);
    obsah.riadky.reserve(riadky.size());
    for (const QSqlRecord &zaznam : riadky) {
        QStringList bunky;
        bunky.reserve(indexy.size());
        for (qsizetype s = 0; s < indexy.size(); ++s)
            bunky << (indexy.at(s) >= 0 ? textPola(zaznam.value(indexy.at(s)), obsah.stlpce.at(s).formatDatumu) : QString());
        obsah.riadky << bunky;
    }
    return obsah;
}
