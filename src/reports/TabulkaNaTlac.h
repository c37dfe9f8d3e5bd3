#pragma once

#include "reports/RozlozenieZostavy.h"

#include <QFont>
#include <QList>
#include <QStringList>

class QPainter;
class QPaintDevice;

// A report's table drawn row by row on a paint device: each column gets its share of the
// width, a cell's text breaks at word boundaries (inside a word only when it must), and a
// row is as tall as its tallest cell. Laying out a whole long list in one QTextDocument
// table grows with the square of its rows; row by row it stays linear.
class TabulkaNaTlac
{
public:
    TabulkaNaTlac(const QList<StlpecZostavy> &stlpce, const QFont &pismo, QPaintDevice &zariadenie, qreal sirka);

    qreal vyskaTitulkov() const { return m_vyskaTitulkov; }
    qreal vyskaRiadku(const QStringList &bunky) const;

    void vykresliTitulky(QPainter &painter, qreal y) const;
    void vykresliRiadok(QPainter &painter, qreal y, const QStringList &bunky, qreal vyska) const;

private:
    qreal vyska(const QStringList &bunky, const QFont &pismo) const;
    void vykresli(QPainter &painter, qreal y, const QStringList &bunky, qreal vyska, const QFont &pismo,
                  bool titulky) const;

    QList<StlpecZostavy> m_stlpce;
    QList<qreal> m_x;
    QList<qreal> m_sirky;
    QFont m_pismo;
    QFont m_tucne;
    QPaintDevice &m_zariadenie;
    qreal m_odsadenie = 0;
    qreal m_ciara = 0;
    QStringList m_titulky;
    qreal m_vyskaTitulkov = 0;
};
