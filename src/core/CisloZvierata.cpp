/*
 * Pads ear-tag numbers to DlzkaJCCEHZ digits and splits or joins the "country number" animal key.
 */
#include "core/CisloZvierata.h"

const QString PredvolenyStat = QStringLiteral("SK");
const QString PohlavieSamica = QStringLiteral("1");
const QString PohlavieSamec = QStringLiteral("2");

namespace {

bool jeNeuplne(const QString &cislo)
{
    return !cislo.isEmpty() && cislo.size() < DlzkaJCCEHZ;
}

} // namespace

void DoplnCislo(QString &text)
{
    const QString cislo = text.trimmed();
    if (jeNeuplne(cislo))
        text = cislo.rightJustified(DlzkaJCCEHZ, u'0');
}

bool JeCisloCEHZ(const QString &text)
{
    bool cislo = false;
    const qint64 hodnota = text.trimmed().toLongLong(&cislo);
    return cislo && hodnota != 0;
}

void DoplnCisloHladania(QString &text)
{
    if (jeNeuplne(text))
        text = text.rightJustified(DlzkaJCCEHZ, u'0');
}

KlucZvierata KlucZvierata::zTextu(const QString &text)
{
    const qsizetype medzera = text.indexOf(u' ');
    // Without a blank, indexOf gives -1, so the country is empty and mid(0) takes the first twelve
    // characters as the number.
    return {text.left(qMax<qsizetype>(medzera, 0)), text.mid(medzera + 1, DlzkaJCCEHZ)};
}

QString KlucZvierata::text() const
{
    return stat + u' ' + cislo;
}
