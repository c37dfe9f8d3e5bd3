/*
 * Breaks printed text at blanks only: the words of the simplified text are added greedily to the
 * current line while the joined line still fits sirka.
 */
#include "reports/ZalomenieTextu.h"

#include <QFontMetricsF>

namespace ZalomenieTextu {

QStringList slova(const QString &text)
{
    return text.simplified().split(u' ', Qt::SkipEmptyParts);
}

qreal najsirsieSlovo(const QString &text, const QFontMetricsF &metriky)
{
    qreal najsirsie = 0;
    for (const QString &slovo : slova(text))
        najsirsie = qMax(najsirsie, metriky.horizontalAdvance(slovo));
    return najsirsie;
}

QStringList riadky(const QString &text, const QFontMetricsF &metriky, qreal sirka)
{
    QStringList vysledok;
    QString riadok;
    for (const QString &slovo : slova(text)) {
        const QString dlhsi = riadok.isEmpty() ? slovo : riadok + u' ' + slovo;
        // An empty line takes the word whatever its width, so an overwide word stands alone
        // instead of being split.
        if (riadok.isEmpty() || metriky.horizontalAdvance(dlhsi) <= sirka) {
            riadok = dlhsi;
            continue;
        }
        vysledok << riadok;
        riadok = slovo;
    }
    if (!riadok.isEmpty())
        vysledok << riadok;
    return vysledok;
}

} // namespace ZalomenieTextu
