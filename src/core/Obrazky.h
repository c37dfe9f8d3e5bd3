#pragma once

#include <QIcon>
#include <QPixmap>

// The program's artwork, painted rather than shipped: the species picture of the splash
// and main windows, the tree's image set and the window icons.
namespace Obrazky {

QPixmap obrazokDruhu(bool ovce, const QSize &velkost);

// Tree images: 0 root, 1 farm, 2 male animal, 3 other animal.
QIcon ikonaStromu(bool ovce, int index);

// The icon file from the working directory; the painted species icon when it is missing.
QIcon ikonaOkna(const QString &subor, bool ovce);

// Icons of commands come from the desktop's icon theme (Breeze when the desktop names none).
void nastavTemuIkon();
// The theme's icon of that name, or a painted one with the command's first letter.
QIcon ikonaPrikazu(const QString &nazovVTeme, const QString &popis);

} // namespace Obrazky
