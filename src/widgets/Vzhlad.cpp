/*
 * One application style sheet paints read-only line edits and code lists in the window colour.
 */
#include "widgets/Vzhlad.h"

#include <QApplication>

void NastavVzhlad(QApplication &aplikacia)
{
    aplikacia.setStyleSheet(QStringLiteral("QLineEdit:read-only { background: palette(window); }\n"
                                           "ZoznamCiselnika[ibaNaCitanie=\"true\"] { background: palette(window); }"));
}
