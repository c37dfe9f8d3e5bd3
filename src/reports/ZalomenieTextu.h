#pragma once

#include <QStringList>

class QFontMetricsF;

// Line breaking of printed texts: only at blanks, never inside a word. A word wider than
// the line stays whole on a line of its own; the caller decides what to do about it.
namespace ZalomenieTextu {

// The words of the text: the parts between blanks (any white space).
QStringList slova(const QString &text);

// The width of the text's widest word; what a column needs at the least.
qreal najsirsieSlovo(const QString &text, const QFontMetricsF &metriky);

// The text in lines no wider than sirka, words joined by one blank; an empty text is no line.
QStringList riadky(const QString &text, const QFontMetricsF &metriky, qreal sirka);

} // namespace ZalomenieTextu
