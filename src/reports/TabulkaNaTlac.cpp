/*
 * Lays out and paints a table for printing on one paint device. The constructor measures each
 * column's widest word, adds padding and splits the width by the columns' shares, then typesets
 * the titles. Each cell text is typeset once per column and cached, with wrapping or a smaller
 * font when a word does not fit. vyskaRiadku and vykresliRiadok use the same typesetting, so a
 * row's measured height is the height it is drawn with. An optional under-row text spans the full
 * width below the row's cells.
 */
#include "reports/TabulkaNaTlac.h"

#include "reports/ZalomenieTextu.h"

#include <QPainter>

#include <numeric>

namespace {

const QColor kFarbaTitulkov(225, 225, 225);
const QColor kFarbaMriezky(120, 120, 120);
// Cell padding in millimetres, turned into device units in the constructor.
const qreal kOdsadenieMm = 0.4;
// A cell is never set smaller than this, even when its word does not fit then either.
const qreal kNajmensiePismo = 1;

QFont tucne(QFont pismo)
{
    pismo.setBold(true);
    return pismo;
}

// Each column gets its share of the width, or what it needs when its share is less. A column
// that takes more than its share leaves less to the others, so the shares of the rest are
// recounted until every column gets enough; no column that once fell short gets enough later.
QList<qreal> rozdelSirku(const QList<qreal> &potreby, const QList<StlpecZostavy> &stlpce, qreal sirka)
{
    const qreal spoluPotreby = std::accumulate(potreby.cbegin(), potreby.cend(), qreal(0));
    QList<qreal> sirky = potreby;
    // If the needs alone exceed the width, every column is scaled by the same factor: needs 30,
    // 50, 40 in 100 give 25, 41.7 and 33.3.
    if (spoluPotreby >= sirka) {
        for (qreal &s : sirky)
            s *= sirka / spoluPotreby;
        return sirky;
    }

    // Columns marked here keep their need as width and drop out of the share count.
    QList<bool> pevne(stlpce.size(), false);
    auto podiely = [&](bool ajPevne) {
        int spolu = 0;
        for (qsizetype s = 0; s < stlpce.size(); ++s)
            spolu += ajPevne || !pevne.at(s) ? stlpce.at(s).sirka : 0;
        return spolu;
    };
    qreal volne = sirka;
    // Example: width 100, shares 1, 1, 2, needs 40, 10, 10. Pass one gives 25 per share, so column
    // 0 is fixed at 40 and 60 remain; pass two gives 20 per share, which covers the rest, so the
    // widths are 40, 20 and 40.
    for (bool zmena = true; zmena;) {
        zmena = false;
        // The qMax keeps the division defined once every column is fixed.
        const qreal naPodiel = volne / qMax(1, podiely(false));
        for (qsizetype s = 0; s < stlpce.size(); ++s) {
            if (pevne.at(s) || stlpce.at(s).sirka * naPodiel >= potreby.at(s))
                continue;
            pevne[s] = true;
            volne -= potreby.at(s);
            zmena = true;
        }
    }
    // When every column takes what it needs, what is left goes to all of them by share.
    const bool vsetkyPevne = podiely(false) == 0;
    const qreal naPodiel = volne / podiely(vsetkyPevne);
    for (qsizetype s = 0; s < stlpce.size(); ++s)
        if (vsetkyPevne || !pevne.at(s))
            sirky[s] = (vsetkyPevne ? potreby.at(s) : 0) + stlpce.at(s).sirka * naPodiel;
    return sirky;
}

// The widest word of each column over its title and all its texts. Most texts repeat
// (dates, codes), so each word is measured once.
QList<qreal> najsirsieSlova(const QList<StlpecZostavy> &stlpce, const QList<RiadokTabulky> &riadky,
                            const QFontMetricsF &metriky, const QFontMetricsF &metrikyTitulkov)
{
    QHash<QString, qreal> sirkySlov;
    auto sirkaSlova = [&](const QString &slovo) {
        auto it = sirkySlov.constFind(slovo);
        if (it == sirkySlov.constEnd())
            it = sirkySlov.insert(slovo, metriky.horizontalAdvance(slovo));
        return *it;
    };
    QList<qreal> najsirsie;
    for (const StlpecZostavy &s : stlpce)
        najsirsie << ZalomenieTextu::najsirsieSlovo(s.titulok, metrikyTitulkov);
    for (const RiadokTabulky &riadok : riadky)
        for (qsizetype s = 0; s < najsirsie.size(); ++s)
            for (const QString &slovo : ZalomenieTextu::slova(riadok.bunky.value(s)))
                najsirsie[s] = qMax(najsirsie.at(s), sirkaSlova(slovo));
    return najsirsie;
}

} // namespace

TabulkaNaTlac::TabulkaNaTlac(const QList<StlpecZostavy> &stlpce, const QList<RiadokTabulky> &riadky,
                             const QFont &pismo, QPaintDevice &zariadenie, qreal sirka)
    : m_stlpce(stlpce), m_pismo(pismo), m_tucne(tucne(pismo)), m_zariadenie(zariadenie),
      m_metriky(m_pismo, &zariadenie), m_metrikyTucne(m_tucne, &zariadenie), m_sirka(sirka)
{
    // Millimetres to inches to device units: at 600 dpi the padding is about 9.4.
    m_odsadenie = kOdsadenieMm / 25.4 * zariadenie.logicalDpiX();
    m_ciara = zariadenie.logicalDpiY() / 288.0;  // a quarter of a point

    QList<qreal> potreby = najsirsieSlova(stlpce, riadky, m_metriky, m_metrikyTucne);
    for (qreal &p : potreby)
        p += 2 * m_odsadenie;
    m_sirky = rozdelSirku(potreby, stlpce, sirka);
    // One cache of typeset cells per column.
    m_sadzby.resize(m_sirky.size());
    qreal x = 0;
    // Column offsets accumulate the widths; the title row is as tall as the tallest typeset title.
    for (qsizetype s = 0; s < m_sirky.size(); ++s) {
        m_x << x;
        x += m_sirky.at(s);
        m_titulky << sadzba(stlpce.at(s).titulok, m_tucne, m_metrikyTucne, sirkaTextu(s));
        m_vyskaTitulkov = qMax(m_vyskaTitulkov, vyska(m_titulky.constLast()));
    }
}

// Three outcomes: one line if the collapsed text fits, wrapped lines if its widest word fits,
// otherwise a smaller font. Empty text gives no lines.
TabulkaNaTlac::Bunka TabulkaNaTlac::sadzba(const QString &text, const QFont &pismo, const QFontMetricsF &metriky,
                                           qreal sirka) const
{
    // Most cells are short codes and numbers that fit as they are.
    const QString jedenRiadok = text.simplified();
    if (metriky.horizontalAdvance(jedenRiadok) <= sirka)
        return {pismo, jedenRiadok.isEmpty() ? QStringList{} : QStringList{jedenRiadok}};
    const qreal najsirsie = ZalomenieTextu::najsirsieSlovo(text, metriky);
    if (najsirsie <= sirka)
        return {pismo, ZalomenieTextu::riadky(text, metriky, sirka)};
    // Font sizes do not scale the widths exactly; step down until the word fits.
    QFont mensie = pismo;
    // Example: a 10 pt cell 80 wide holding a word 100 wide starts at 8 pt and, while the word is
    // still too wide, goes down by 3% a step, stopping at kNajmensiePismo even if it still does
    // not fit.
    for (qreal velkost = pismo.pointSizeF() * sirka / najsirsie;; velkost *= 0.97) {
        mensie.setPointSizeF(qMax(kNajmensiePismo, velkost));
        const QFontMetricsF mensieMetriky(mensie, &m_zariadenie);
        if (velkost <= kNajmensiePismo || ZalomenieTextu::najsirsieSlovo(text, mensieMetriky) <= sirka)
            return {mensie, ZalomenieTextu::riadky(text, mensieMetriky, sirka)};
    }
}

// The two fonts in common use get stored metrics; any other is built in the caller's optional, so
// the reference lives only as long as that optional.
const QFontMetricsF &TabulkaNaTlac::metriky(const QFont &pismo, std::optional<QFontMetricsF> &ine) const
{
    if (pismo == m_pismo)
        return m_metriky;
    if (pismo == m_tucne)
        return m_metrikyTucne;
    return ine.emplace(pismo, &m_zariadenie);
}

TabulkaNaTlac::Bunka TabulkaNaTlac::bunka(qsizetype stlpec, const QString &text) const
{
    // Measuring and drawing the same row reuse one typesetting per text and column.
    QHash<QString, Bunka> &sadzby = m_sadzby[stlpec];
    auto it = sadzby.constFind(text);
    if (it == sadzby.constEnd())
        it = sadzby.insert(text, sadzba(text, m_pismo, m_metriky, sirkaTextu(stlpec)));
    return *it;
}

TabulkaNaTlac::Bunka TabulkaNaTlac::podRiadkom(const QString &text) const
{
    // The under-row text wraps across the full table width, less the padding.
    return sadzba(text, m_pismo, m_metriky, m_sirka - 2 * m_odsadenie);
}

qreal TabulkaNaTlac::vyska(const Bunka &bunka) const
{
    std::optional<QFontMetricsF> ine;
    const qreal riadok = metriky(bunka.pismo, ine).lineSpacing();
    // A cell without lines is still one line tall; shrunk cells use their own, smaller line
    // spacing.
    return qMax<qsizetype>(1, bunka.riadky.size()) * riadok + 2 * m_odsadenie;
}

qreal TabulkaNaTlac::vyskaRiadku(const RiadokTabulky &riadok) const
{
    // At least one regular line, even when every cell is empty.
    qreal najvyssia = m_metriky.lineSpacing() + 2 * m_odsadenie;
    for (qsizetype s = 0; s < m_sirky.size(); ++s)
        najvyssia = qMax(najvyssia, vyska(bunka(s, riadok.bunky.value(s))));
    // Under-row text adds its height only when it is not empty.
    return najvyssia + (riadok.podRiadkom.isEmpty() ? 0 : vyska(podRiadkom(riadok.podRiadkom)));
}

void TabulkaNaTlac::vykresli(QPainter &painter, const QRectF &obdlznik, const Bunka &bunka,
                             Qt::Alignment zarovnanie) const
{
    std::optional<QFontMetricsF> ine;
    const qreal riadok = metriky(bunka.pismo, ine).lineSpacing();
    qreal y = obdlznik.top() + m_odsadenie;
    // Lines start under the top padding unless vertical centring is asked for, which centres the
    // block of lines in the cell.
    if (zarovnanie & Qt::AlignVCenter)
        y = obdlznik.center().y() - bunka.riadky.size() * riadok / 2;
    painter.setFont(bunka.pismo);
    for (const QString &text : bunka.riadky) {
        painter.drawText(QRectF(obdlznik.left() + m_odsadenie, y, obdlznik.width() - 2 * m_odsadenie, riadok),
                         (zarovnanie & Qt::AlignHorizontal_Mask) | Qt::AlignTop, text);
        y += riadok;
    }
}

void TabulkaNaTlac::vykresliTitulky(QPainter &painter, qreal y) const
{
    // Frames and fills are drawn before the texts, so no grid line crosses a title; save and
    // restore keep the caller's painter state.
    painter.save();
    painter.setPen(QPen(kFarbaMriezky, m_ciara));
    for (qsizetype s = 0; s < m_sirky.size(); ++s) {
        const QRectF obdlznik(m_x.at(s), y, m_sirky.at(s), m_vyskaTitulkov);
        painter.fillRect(obdlznik, kFarbaTitulkov);
        painter.drawRect(obdlznik);
    }
    painter.setPen(Qt::black);
    for (qsizetype s = 0; s < m_sirky.size(); ++s)
        vykresli(painter, QRectF(m_x.at(s), y, m_sirky.at(s), m_vyskaTitulkov), m_titulky.at(s), Qt::AlignCenter);
    painter.restore();
}

void TabulkaNaTlac::vykresliRiadok(QPainter &painter, qreal y, const RiadokTabulky &riadok, qreal vyska) const
{
    // The given height comes from vyskaRiadku; the under-row takes its own height from the bottom
    // and the cells get the rest.
    const Bunka pod = podRiadkom(riadok.podRiadkom);
    const qreal vyskaPod = pod.riadky.isEmpty() ? 0 : this->vyska(pod);
    const qreal vyskaBuniek = vyska - vyskaPod;
    painter.save();
    painter.setPen(QPen(kFarbaMriezky, m_ciara));
    for (qsizetype s = 0; s < m_sirky.size(); ++s)
        painter.drawRect(QRectF(m_x.at(s), y, m_sirky.at(s), vyskaBuniek));
    // Without under-row lines no full-width frame is drawn.
    if (vyskaPod > 0)
        painter.drawRect(QRectF(0, y + vyskaBuniek, m_sirka, vyskaPod));
    painter.setPen(Qt::black);
    for (qsizetype s = 0; s < m_sirky.size(); ++s)
        vykresli(painter, QRectF(m_x.at(s), y, m_sirky.at(s), vyskaBuniek), bunka(s, riadok.bunky.value(s)),
                 m_stlpce.at(s).zarovnanie);
    if (vyskaPod > 0)
        vykresli(painter, QRectF(0, y + vyskaBuniek, m_sirka, vyskaPod), pod, Qt::AlignLeft);
    painter.restore();
}
