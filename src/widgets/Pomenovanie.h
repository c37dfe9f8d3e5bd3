#pragma once

#include <QString>

// A control under its object name, as windows and tests find it: `pomenuj(new QLabel(...), "LabelX")`.
template <typename T>
T *pomenuj(T *ovladac, const QString &meno)
{
    ovladac->setObjectName(meno);
    return ovladac;
}
