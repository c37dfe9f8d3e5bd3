/*
 * Paints all the program's images with QPainter at run time instead of loading them.
 * nakresliZviera draws one sheep or goat scaled to any rectangle, and both the large species
 * picture with its sky and meadow and the 32×32 tree and window icons use it; ikonaFarmy draws a
 * small house for the tree's farm rows. Window and command icons prefer a file or the icon theme
 * and fall back to painted ones. nastavTemuIkon sets the theme that later ikonaPrikazu lookups
 * search, so it runs before the command icons are made.
 */
#include "core/Obrazky.h"

#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Shared by the meadow of the species picture, the root farm's roof and the background of painted
// command icons.
const QColor kTrava(0x6d, 0x9f, 0x4b);
const QColor kObloha(0xbf, 0xdc, 0xf2);

// One animal in profile inside the rectangle; sheep woolly and white, goat brown with horns.
void nakresliZviera(QPainter &p, const QRectF &r, bool ovce)
{
    // Every coordinate below is a fraction of r, so the same drawing serves a 28-pixel icon and a
    // full window picture.
    const QColor telo = ovce ? QColor(0xf4, 0xf1, 0xe8) : QColor(0x9a, 0x6b, 0x43);
    const QColor tmava = ovce ? QColor(0x3b, 0x34, 0x2c) : QColor(0x4a, 0x32, 0x1f);
    p.setRenderHint(QPainter::Antialiasing);
    // Outline width is 1.5% of the width, e.g. 0.42 px inside a 28-pixel icon.
    p.setPen(QPen(tmava, r.width() * 0.015));

    // Example for the icon rectangle (2, 4, 28, 26): the body starts at x 6.2, y 11.8 and is 16.8
    // by 9.88.
    const QRectF trup(r.left() + r.width() * 0.15, r.top() + r.height() * 0.30, r.width() * 0.60, r.height() * 0.38);
    p.setBrush(tmava);
    // Legs are painted before the body so the body ellipse covers their upper ends; each starts 5%
    // of the height above the body's bottom.
    for (const double x : {0.25, 0.38, 0.55, 0.66})
        p.drawRect(QRectF(r.left() + r.width() * x, trup.bottom() - r.height() * 0.05, r.width() * 0.05, r.height() * 0.30));
    p.setBrush(telo);
    if (ovce) {
        // Five wool puffs step by 17% of the body width and are each 32% wide, so the last one
        // ends exactly at the body's right edge (0.68 + 0.32); the body drawn after them hides
        // their lower parts.
        for (int i = 0; i < 5; ++i)
            p.drawEllipse(QRectF(trup.left() + i * trup.width() * 0.17, trup.top() - trup.height() * 0.12,
                                 trup.width() * 0.32, trup.height() * 0.5));
    }
    p.drawEllipse(trup);
    const QRectF hlava(r.left() + r.width() * 0.68, r.top() + r.height() * 0.18, r.width() * 0.22, r.height() * 0.22);
    // A sheep's head is dark, a goat's the colour of its body.
    p.setBrush(ovce ? tmava : telo);
    p.drawEllipse(hlava);
    if (!ovce) {
        // One quadratic curve from the upper part of the head, bowing up and back above it, forms
        // the horn.
        QPainterPath rohy;
        rohy.moveTo(hlava.left() + hlava.width() * 0.3, hlava.top() + hlava.height() * 0.1);
        rohy.quadTo(hlava.left() - hlava.width() * 0.2, hlava.top() - hlava.height() * 0.6,
                    hlava.left() - hlava.width() * 0.3, hlava.top() + hlava.height() * 0.2);
        // An open path would otherwise be filled with the current brush.
        p.setBrush(Qt::NoBrush);
        p.drawPath(rohy);
        p.setBrush(tmava);
        // A small dark ellipse hanging below the head's centre, goats only.
        p.drawEllipse(QRectF(hlava.center().x(), hlava.bottom() - hlava.height() * 0.1, hlava.width() * 0.18, hlava.height() * 0.45));
    }
}

QPixmap ikona(bool ovce, const QColor &podklad)
{
    // Transparent background; an invalid podklad (a default QColor, as ikonaOkna passes) skips the
    // coloured disc.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (podklad.isValid()) {
        p.setPen(Qt::NoPen);
        p.setBrush(podklad);
        p.drawEllipse(QRectF(1, 1, 30, 30));
    }
    // Inset from the pixmap edge so the animal stays inside the disc.
    nakresliZviera(p, QRectF(2, 4, 28, 26), ovce);
    return pixmap;
}

// The root farm gets a green roof, every other farm a red one.
QPixmap ikonaFarmy(bool korenova)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x5a, 0x2e, 0x1a), 1.5));
    p.setBrush(korenova ? kTrava : QColor(0xb0, 0x3a, 0x2e));
    QPolygonF strecha({QPointF(3, 15), QPointF(16, 4), QPointF(29, 15)});
    p.drawPolygon(strecha);
    p.setBrush(QColor(0xe8, 0xd9, 0xb5));
    p.drawRect(QRectF(6, 15, 20, 14));
    p.setBrush(QColor(0x5a, 0x2e, 0x1a));
    p.drawRect(QRectF(13, 20, 6, 9));
    return pixmap;
}

} // namespace

QPixmap Obrazky::obrazokDruhu(bool ovce, const QSize &velkost)
{
    // The pixmap is not cleared first because the gradient covers every pixel.
    QPixmap pixmap(velkost);
    QPainter p(&pixmap);
    // The stops 0.6 and 0.61 make an almost sharp horizon at 60% of the height.
    QLinearGradient gradient(0, 0, 0, velkost.height());
    gradient.setColorAt(0.0, kObloha);
    gradient.setColorAt(0.6, kObloha.lighter(110));
    gradient.setColorAt(0.61, kTrava);
    gradient.setColorAt(1.0, kTrava.darker(130));
    p.fillRect(pixmap.rect(), gradient);
    // Example for 400×300: side 165, rectangle at (117.5, 87), ending at y 252, so the animal
    // stands below the horizon at y 180.
    const double strana = qMin(velkost.width(), velkost.height()) * 0.55;
    nakresliZviera(p, QRectF(velkost.width() * 0.5 - strana * 0.5, velkost.height() * 0.62 - strana * 0.6, strana, strana), ovce);
    return pixmap;
}

QIcon Obrazky::ikonaStromu(bool ovce, int index)
{
    // Any index other than 0, 1 or 2 gets the pink "other animal" icon.
    switch (index) {
    case 0: return QIcon(ikonaFarmy(true));
    case 1: return QIcon(ikonaFarmy(false));
    case 2: return QIcon(ikona(ovce, QColor(0x9c, 0xc3, 0xe6)));
    default: return QIcon(ikona(ovce, QColor(0xf2, 0xb8, 0xc6)));
    }
}

QIcon Obrazky::ikonaOkna(const QString &subor, bool ovce)
{
    // A file that exists but cannot be read as an image gives a null icon and also falls back to
    // the painted one.
    if (QFileInfo::exists(subor)) {
        const QIcon zoSuboru(subor);
        if (!zoSuboru.isNull())
            return zoSuboru;
    }
    return QIcon(ikona(ovce, {}));
}

void Obrazky::nastavTemuIkon()
{
    // hicolor alone holds few command icons, so it is only kept as the fallback theme.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("breeze"));
    QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
}

QIcon Obrazky::ikonaPrikazu(const QString &nazovVTeme, const QString &popis)
{
    // Without a theme icon, a green rounded square with the first letter in upper case; an empty
    // popis leaves the square blank.
    if (QIcon::hasThemeIcon(nazovVTeme))
        return QIcon::fromTheme(nazovVTeme);
    QPixmap obrazok(32, 32);
    obrazok.fill(Qt::transparent);
    QPainter p(&obrazok);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kTrava);
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
    QFont pismo = p.font();
    pismo.setBold(true);
    pismo.setPixelSize(18);
    p.setFont(pismo);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, popis.left(1).toUpper());
    // The painter must release the pixmap before it is wrapped in the icon.
    p.end();
    // The disabled look is derived from the pixmap by the style.
    return QIcon(obrazok);
}
