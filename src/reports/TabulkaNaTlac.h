#pragma once

#include "reports/ObsahZostavy.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QStringList>

#include <optional>

class QPainter;
class QPaintDevice;
class QRectF;

// A report's table drawn row by row on a paint device. Texts break only at blanks, so each
// column is at least as wide as the widest word of its title and its texts; the width left
// over goes to the columns by their shares. When the words alone are wider than the table,
// all columns give way alike and a cell whose word still does not fit is set in a smaller
// font instead of being broken. A row is as tall as its tallest cell, plus the line under
// it when it has one. Laying out a whole long list in one QTextDocument table grows with
// the square of its rows; row by row it stays linear.
class TabulkaNaTlac
{
public:
    // A text as it is set in its cell: the font and the lines.
    struct Bunka
    {
        QFont pismo;
        QStringList riadky;
    };

    // riadky: the rows the table will show; their words decide the column widths.
    TabulkaNaTlac(const QList<StlpecZostavy> &stlpce, const QList<RiadokTabulky> &riadky, const QFont &pismo,
                  QPaintDevice &zariadenie, qreal sirka);

    qsizetype pocetStlpcov() const { return m_sirky.size(); }
    qreal sirkaStlpca(qsizetype stlpec) const { return m_sirky.at(stlpec); }
    // The width the texts of a column may take: the column less the room beside them.
    qreal sirkaTextu(qsizetype stlpec) const { return m_sirky.at(stlpec) - 2 * m_odsadenie; }

    const Bunka &titulok(qsizetype stlpec) const { return m_titulky.at(stlpec); }
    Bunka bunka(qsizetype stlpec, const QString &text) const;
    Bunka podRiadkom(const QString &text) const;

    qreal vyskaTitulkov() const { return m_vyskaTitulkov; }
    qreal vyskaRiadku(const RiadokTabulky &riadok) const;

    void vykresliTitulky(QPainter &painter, qreal y) const;
    void vykresliRiadok(QPainter &painter, qreal y, const RiadokTabulky &riadok, qreal vyska) const;

private:
    Bunka sadzba(const QString &text, const QFont &pismo, const QFontMetricsF &metriky, qreal sirka) const;
    // Metrics of the table's own fonts are made once; any other font's go into ine.
    const QFontMetricsF &metriky(const QFont &pismo, std::optional<QFontMetricsF> &ine) const;
    qreal vyska(const Bunka &bunka) const;
    void vykresli(QPainter &painter, const QRectF &obdlznik, const Bunka &bunka, Qt::Alignment zarovnanie) const;

    QList<StlpecZostavy> m_stlpce;
    QFont m_pismo;
    QFont m_tucne;
    QPaintDevice &m_zariadenie;
    QFontMetricsF m_metriky;
    QFontMetricsF m_metrikyTucne;
    qreal m_odsadenie = 0;
    qreal m_ciara = 0;
    qreal m_sirka = 0;
    QList<qreal> m_x;
    QList<qreal> m_sirky;
    QList<Bunka> m_titulky;
    // Each distinct text of a column is set once: dates, codes and notes repeat down a
    // long list, and every row is set twice, for its height and for painting.
    mutable QList<QHash<QString, Bunka>> m_sadzby;
    qreal m_vyskaTitulkov = 0;
};
