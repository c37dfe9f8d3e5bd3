#include "reports/TabulkaNaTlac.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace {

const QColor kFarbaTitulkov(225, 225, 225);
const QColor kFarbaMriezky(120, 120, 120);
const qreal kOdsadenieMm = 0.4;

// Lays the text out in lines of the given width; returns the height of the lines.
qreal rozloz(QTextLayout &layout, qreal sirka, Qt::Alignment zarovnanie)
{
    QTextOption volby(zarovnanie);
    volby.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(volby);
    layout.setCacheEnabled(true);
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine riadok = layout.createLine(); riadok.isValid(); riadok = layout.createLine()) {
        riadok.setLineWidth(sirka);
        riadok.setPosition(QPointF(0, y));
        y += riadok.height();
    }
    layout.endLayout();
    return y;
}

} // namespace

TabulkaNaTlac::TabulkaNaTlac(const QList<StlpecZostavy> &stlpce, const QFont &pismo, QPaintDevice &zariadenie,
                             qreal sirka)
    : m_stlpce(stlpce), m_pismo(pismo), m_tucne(pismo), m_zariadenie(zariadenie)
{
    m_tucne.setBold(true);
    m_odsadenie = kOdsadenieMm / 25.4 * zariadenie.logicalDpiX();
    m_ciara = zariadenie.logicalDpiY() / 288.0;  // a quarter of a point

    int spolu = 0;
    for (const StlpecZostavy &s : stlpce)
        spolu += s.sirka;
    qreal x = 0;
    for (const StlpecZostavy &s : stlpce) {
        m_x << x;
        m_sirky << sirka * s.sirka / qMax(1, spolu);
        x += m_sirky.constLast();
        m_titulky << s.titulok;
    }
    m_vyskaTitulkov = vyska(m_titulky, m_tucne);
}

qreal TabulkaNaTlac::vyska(const QStringList &bunky, const QFont &pismo) const
{
    const QFontMetricsF metriky(pismo, &m_zariadenie);
    qreal najvyssia = metriky.height();
    for (qsizetype s = 0; s < m_sirky.size(); ++s) {
        const QString text = bunky.value(s);
        const qreal sirka = m_sirky.at(s) - 2 * m_odsadenie;
        // Most cells are short codes and numbers: one line, no layout needed.
        if (metriky.horizontalAdvance(text) <= sirka)
            continue;
        QTextLayout layout(text, pismo, &m_zariadenie);
        najvyssia = qMax(najvyssia, rozloz(layout, sirka, Qt::AlignLeft));
    }
    return najvyssia + 2 * m_odsadenie;
}

qreal TabulkaNaTlac::vyskaRiadku(const QStringList &bunky) const
{
    return vyska(bunky, m_pismo);
}

void TabulkaNaTlac::vykresliTitulky(QPainter &painter, qreal y) const
{
    vykresli(painter, y, m_titulky, m_vyskaTitulkov, m_tucne, true);
}

void TabulkaNaTlac::vykresliRiadok(QPainter &painter, qreal y, const QStringList &bunky, qreal vyska) const
{
    vykresli(painter, y, bunky, vyska, m_pismo, false);
}

void TabulkaNaTlac::vykresli(QPainter &painter, qreal y, const QStringList &bunky, qreal vyska, const QFont &pismo,
                             bool titulky) const
{
    painter.save();
    painter.setPen(QPen(kFarbaMriezky, m_ciara));
    for (qsizetype s = 0; s < m_sirky.size(); ++s) {
        const QRectF bunka(m_x.at(s), y, m_sirky.at(s), vyska);
        if (titulky)
            painter.fillRect(bunka, kFarbaTitulkov);
        painter.drawRect(bunka);
        QTextLayout layout(bunky.value(s), pismo, &m_zariadenie);
        rozloz(layout, bunka.width() - 2 * m_odsadenie,
               titulky ? Qt::AlignHCenter : m_stlpce.at(s).zarovnanie);
        painter.setPen(Qt::black);
        layout.draw(&painter, bunka.topLeft() + QPointF(m_odsadenie, m_odsadenie));
        painter.setPen(QPen(kFarbaMriezky, m_ciara));
    }
    painter.restore();
}
