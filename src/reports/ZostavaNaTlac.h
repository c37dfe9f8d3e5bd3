#pragma once

#include "reports/ObsahZostavy.h"

#include <QPageLayout>

#include <memory>

class QPainter;
class QPaintDevice;
class QPrinter;
class QTextDocument;
class TabulkaNaTlac;

// One output typeset for paper: on every page the heading with the title, then the rows
// that fit under the repeated column titles, the print date and the page number; the
// parameter lines stand on the first page above the table. The preview, the printer and
// the PDF file are all painted by vykresli.
class ZostavaNaTlac
{
public:
    explicit ZostavaNaTlac(ObsahZostavy obsah);
    ~ZostavaNaTlac();

    const ObsahZostavy &obsah() const { return m_obsah; }

    // A4 in the given orientation with 10 mm margins.
    static QPageLayout rozvrhnutieStrany(QPageLayout::Orientation orientacia);

    // Typesets for the printer's page and paints every page, or the range the printer names.
    // False when painting cannot start (an output file that cannot be written).
    bool vykresli(QPrinter &printer) const;
    bool doPdf(const QString &subor, const QPageLayout &rozvrhnutie) const;

    // What the pages show, without page breaks: heading, title, parameter lines, then the
    // column titles and each row, cells separated by tabs, and the line under a row on a
    // line of its own.
    QString text() const;

    // The table as it is set on every page of that width: column widths and fonts.
    std::unique_ptr<TabulkaNaTlac> tabulka(QPaintDevice &zariadenie, qreal sirka) const;

private:
    struct Sadzba;

    Sadzba vysadz(QPaintDevice &zariadenie, const QSizeF &plocha) const;
    void vykresliStranu(QPainter &painter, const Sadzba &sadzba, int strana) const;
    std::unique_ptr<QTextDocument> dokument(const QList<RiadokHlavicky> &odseky, bool stredNadpis) const;
    std::unique_ptr<QTextDocument> hlavicka() const;
    std::unique_ptr<QTextDocument> parametre() const;

    ObsahZostavy m_obsah;
};
