/*
 * Typesets a report for paper and paints it page by page. vysadz builds a Sadzba for one device
 * and paint area: the heading and parameter documents laid out for that device, the table with its
 * column widths, each row's height, and the page breaks found by filling each page's body in turn.
 * vykresliStranu then paints one page from that Sadzba, and vykresli runs it for every page a
 * printer asks for; doPdf sets up a PDF printer and calls vykresli, while text gives the same
 * content as plain lines.
 */
#include "reports/ZostavaNaTlac.h"

#include "core/Formaty.h"
#include "reports/TabulkaNaTlac.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const qreal kOkrajMm = 10;
// The heading, title and foot keep their sizes however small a wide table is set.
const qreal kPismoHlavicky = 8;
const qreal kPismoNadpisu = 13;
const qreal kPismoPaty = 7;

QFont pismo(qreal velkost, bool tucne = false)
{
    QFont f = QGuiApplication::font();
    f.setPointSizeF(velkost);
    f.setBold(tucne);
    return f;
}

// Laid out for the device itself, so point sizes and line breaks match the paper.
void rozlozPre(QTextDocument &dokument, QPaintDevice &zariadenie, qreal sirka)
{
    dokument.documentLayout()->setPaintDevice(&zariadenie);
    dokument.setTextWidth(sirka);
}

} // namespace

// The pages of one output for one paper size: strany holds the first row of each page
// and, last, the row count.
struct ZostavaNaTlac::Sadzba
{
    std::unique_ptr<QTextDocument> hlavicka;
    std::unique_ptr<QTextDocument> parametre;
    std::unique_ptr<TabulkaNaTlac> tabulka;
    // Each row's height, measured once in vysadz and reused when painting, so the rows painted on
    // a page are the ones its break was computed for.
    QList<qreal> vyskyRiadkov;
    QList<int> strany;
    QSizeF plocha;
    qreal vyskaHlavicky = 0;
    qreal vyskaPaty = 0;
    qreal ciara = 0;
    QFont pismoPaty;

    // strany ends with the row count, so pages are one fewer than its entries; with no rows it is
    // [0, 0], one page with heading and titles only.
    int pocetStran() const { return int(strany.size()) - 1; }
};

ZostavaNaTlac::ZostavaNaTlac(ObsahZostavy obsah) : m_obsah(std::move(obsah)) {}

ZostavaNaTlac::~ZostavaNaTlac() = default;

QPageLayout ZostavaNaTlac::rozvrhnutieStrany(QPageLayout::Orientation orientacia)
{
    return QPageLayout(QPageSize(QPageSize::A4), orientacia,
                       QMarginsF(kOkrajMm, kOkrajMm, kOkrajMm, kOkrajMm), QPageLayout::Millimeter);
}

// Each paragraph becomes its own block in the heading size, bold when zvyrazneny; with stredNadpis
// the title follows as a centred bold block in the larger size.
std::unique_ptr<QTextDocument> ZostavaNaTlac::dokument(const QList<RiadokHlavicky> &odseky, bool stredNadpis) const
{
    auto dokument = std::make_unique<QTextDocument>();
    dokument->setDefaultFont(pismo(kPismoHlavicky));
    dokument->setDocumentMargin(0);
    QTextCursor kurzor(dokument.get());
    for (qsizetype i = 0; i < odseky.size(); ++i) {
        // Blocks go between paragraphs only, so the first paragraph fills the document's first
        // block instead of following an empty one.
        if (i > 0)
            kurzor.insertBlock();
        QTextCharFormat znaky;
        znaky.setFont(pismo(kPismoHlavicky, odseky.at(i).zvyrazneny));
        kurzor.insertText(odseky.at(i).text, znaky);
    }
    if (stredNadpis) {
        QTextBlockFormat nadpis;
        nadpis.setAlignment(Qt::AlignHCenter);
        nadpis.setTopMargin(kPismoHlavicky / 2);
        // Without heading lines the title takes the first block itself.
        if (!odseky.isEmpty())
            kurzor.insertBlock();
        kurzor.setBlockFormat(nadpis);
        QTextCharFormat znaky;
        znaky.setFont(pismo(kPismoNadpisu, true));
        kurzor.insertText(m_obsah.titulok, znaky);
    }
    return dokument;
}

std::unique_ptr<QTextDocument> ZostavaNaTlac::hlavicka() const
{
    return dokument(m_obsah.hlavicka, true);
}

std::unique_ptr<QTextDocument> ZostavaNaTlac::parametre() const
{
    QList<RiadokHlavicky> riadky;
    for (const QString &p : m_obsah.parametre)
        riadky << RiadokHlavicky{p, false};
    return dokument(riadky, false);
}

QString ZostavaNaTlac::text() const
{
    // Heading and parameters come from the same documents the pages draw, so the title is part of
    // the heading text.
    QStringList riadky{hlavicka()->toPlainText(), parametre()->toPlainText()};
    if (!m_obsah.stlpce.isEmpty()) {
        QStringList titulky;
        for (const StlpecZostavy &s : m_obsah.stlpce)
            titulky << s.titulok;
        riadky << titulky.join(u'\t');
    }
    for (const RiadokTabulky &riadok : m_obsah.riadky) {
        riadky << riadok.bunky.join(u'\t');
        if (!riadok.podRiadkom.isEmpty())
            riadky << riadok.podRiadkom;
    }
    return riadky.join(u'\n');
}

std::unique_ptr<TabulkaNaTlac> ZostavaNaTlac::tabulka(QPaintDevice &zariadenie, qreal sirka) const
{
    return std::make_unique<TabulkaNaTlac>(m_obsah.stlpce, m_obsah.riadky, pismo(m_obsah.velkostPisma), zariadenie,
                                           sirka);
}

ZostavaNaTlac::Sadzba ZostavaNaTlac::vysadz(QPaintDevice &zariadenie, const QSizeF &plocha) const
{
    Sadzba s;
    s.plocha = plocha;
    // 72 points to the inch, so dpi / 72 is one point; at 1200 dpi the rule is about 8.3 device
    // pixels thick.
    s.ciara = zariadenie.logicalDpiY() / 144.0;  // half a point
    s.pismoPaty = pismo(kPismoPaty);
    // One line of the foot font on this device: the unit for the gap under the heading, the gap
    // after the parameters and the foot's height.
    const qreal riadok = QFontMetricsF(s.pismoPaty, &zariadenie).height();

    s.hlavicka = hlavicka();
    rozlozPre(*s.hlavicka, zariadenie, plocha.width());
    // The heading gets one foot line of room below it; vykresliStranu draws the rule in the middle
    // of that room.
    s.vyskaHlavicky = s.hlavicka->size().height() + riadok;
    s.vyskaPaty = 2 * riadok;
    s.parametre = parametre();
    rozlozPre(*s.parametre, zariadenie, plocha.width());

    s.tabulka = tabulka(zariadenie, plocha.width());
    // Heading, foot and column titles repeat on every page, so each page's rows share only what is
    // left.
    const qreal vyskaTela = plocha.height() - s.vyskaHlavicky - s.vyskaPaty - s.tabulka->vyskaTitulkov();
    // The first page also carries the parameter lines.
    qreal volne = vyskaTela - (m_obsah.parametre.isEmpty() ? 0 : s.parametre->size().height() + riadok / 2);
    // Worked example: body 100, no parameters, rows 40, 40, 40. The third row exceeds the 20 left,
    // so strany becomes [0, 2], then [0, 2, 3] after the loop: two pages.
    s.strany << 0;
    for (int r = 0; r < m_obsah.riadky.size(); ++r) {
        const qreal vyska = s.tabulka->vyskaRiadku(m_obsah.riadky.at(r));
        s.vyskyRiadkov << vyska;
        // A row taller than a page still gets a page of its own rather than none.
        if (vyska > volne && r > s.strany.constLast()) {
            s.strany << r;
            volne = vyskaTela;
        }
        volne -= vyska;
    }
    // The row count closes the last page, so page p covers rows strany[p] up to strany[p + 1].
    s.strany << int(m_obsah.riadky.size());
    return s;
}

void ZostavaNaTlac::vykresliStranu(QPainter &painter, const Sadzba &s, int strana) const
{
    const qreal sirka = s.plocha.width();
    // The heading draws at the painter's origin, the top left of the paint area.
    s.hlavicka->drawContents(&painter);
    painter.setPen(QPen(Qt::black, s.ciara));
    // The rule sits halfway between the title and what follows it.
    const qreal ciara = (s.hlavicka->size().height() + s.vyskaHlavicky) / 2;
    painter.drawLine(QPointF(0, ciara), QPointF(sirka, ciara));

    qreal y = s.vyskaHlavicky;
    if (strana == 0 && !m_obsah.parametre.isEmpty()) {
        // Translating inside save and restore moves only the parameter document to y; the table
        // below keeps the page's coordinates.
        painter.save();
        painter.translate(0, y);
        s.parametre->drawContents(&painter);
        painter.restore();
        // The same half-line gap vysadz subtracted, so the rows land where the page break assumed.
        y += s.parametre->size().height() + QFontMetricsF(s.pismoPaty, painter.device()).height() / 2;
    }
    if (!m_obsah.stlpce.isEmpty()) {
        s.tabulka->vykresliTitulky(painter, y);
        y += s.tabulka->vyskaTitulkov();
        // Only this page's rows, from its first to the next page's first.
        for (int r = s.strany.at(strana); r < s.strany.at(strana + 1); ++r) {
            s.tabulka->vykresliRiadok(painter, y, m_obsah.riadky.at(r), s.vyskyRiadkov.at(r));
            y += s.vyskyRiadkov.at(r);
        }
    }

    // The foot band sits at the bottom of the paint area; date and page count are both aligned to
    // its bottom, left and right.
    const QRectF pata(0, s.plocha.height() - s.vyskaPaty, sirka, s.vyskaPaty);
    painter.setPen(Qt::black);
    painter.setFont(s.pismoPaty);
    painter.drawText(pata, Qt::AlignLeft | Qt::AlignBottom,
                     QStringLiteral("Dátum tlače: ") + Formaty::naObrazovku(m_obsah.datumTlace));
    painter.drawText(pata, Qt::AlignRight | Qt::AlignBottom,
                     QStringLiteral("Strana %1 z %2").arg(strana + 1).arg(s.pocetStran()));
}

bool ZostavaNaTlac::vykresli(QPrinter &printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The page's paint area in device pixels, the unit the painter draws in on this printer.
    const Sadzba sadzba = vysadz(printer, printer.pageLayout().paintRectPixels(printer.resolution()).size());
    const QPageRanges rozsah = printer.pageRanges();
    bool prva = true;
    for (int strana = 0; strana < sadzba.pocetStran(); ++strana) {
        // Ranges count pages from 1; an empty range means every page.
        if (!rozsah.isEmpty() && !rozsah.contains(strana + 1))
            continue;
        // A new sheet only between painted pages, so a range that skips the first pages still
        // starts on the first sheet.
        if (!prva)
            printer.newPage();
        prva = false;
        vykresliStranu(painter, sadzba, strana);
    }
    return painter.end();
}

bool ZostavaNaTlac::doPdf(const QString &subor, const QPageLayout &rozvrhnutie) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(subor);
    printer.setPageLayout(rozvrhnutie);
    printer.setDocName(m_obsah.titulok);
    return vykresli(printer);
}
