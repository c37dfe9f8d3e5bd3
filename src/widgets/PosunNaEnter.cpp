/*
 * Turns an unmodified Enter into a Tab press for a window's focused control, and makes a left
 * click into an untouched masked line edit put the caret at the start. PosunNaEnter is installed
 * as an event filter on a window's tab stops. On Enter it acts on the window's focus widget, not
 * on the filtered object. It skips excluded controls and controls that use Enter themselves,
 * clicks a focused push or tool button, and otherwise sends a synthetic Tab to the window.
 * PoziciaMaskEdit works on its own and only has to be installed on the line edits.
 */
#include "widgets/PosunNaEnter.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

namespace {

bool jeEnter(const QEvent *udalost)
{
    if (udalost->type() != QEvent::KeyPress)
        return false;
    const auto *kluc = static_cast<const QKeyEvent *>(udalost);
    // The keypad Enter carries Qt::KeypadModifier, so that bit is masked off; Shift+Enter or
    // Ctrl+Enter stays with the control.
    const bool bezModifikatorov = (kluc->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return bezModifikatorov && (kluc->key() == Qt::Key_Return || kluc->key() == Qt::Key_Enter);
}

bool jeKliknutie(const QEvent *udalost)
{
    if (udalost->type() != QEvent::MouseButtonPress && udalost->type() != QEvent::MouseButtonDblClick)
        return false;
    // A double click is filtered as well as the press, so its second press also leaves the caret
    // at the start.
    return static_cast<const QMouseEvent *>(udalost)->button() == Qt::LeftButton;
}

bool nicNezadane(const QLineEdit &pole)
{
    // The displayed text keeps the blanks of the empty positions and the mask's literals.
    const QString obsah = pole.displayText().trimmed();
    // The date mask "00.00.0000" with all positions blank shows "  .  .    ", which trimmed is ".
    // ."; other masks with only blanks trim to an empty string.
    return obsah.isEmpty() || obsah == QLatin1String(".  .");
}

// Controls to which Enter means something of their own.
bool enterMaVyznam(const QWidget *pole)
{
    return qobject_cast<const QAbstractItemView *>(pole) || qobject_cast<const QTextEdit *>(pole)
        || qobject_cast<const QPlainTextEdit *>(pole);
}

} // namespace

void PosunNaEnter::sleduj(QWidget *okno)
{
    // Only controls that exist at this moment are filtered; a control added later needs its own
    // installEventFilter.
    for (QWidget *pole : okno->findChildren<QWidget *>())
        if (pole->focusPolicy() & Qt::TabFocus)
            pole->installEventFilter(this);
}

void PosunNaEnter::vynechaj(QWidget *pole)
{
    m_vynechane.append(pole);
}

bool PosunNaEnter::jeVynechane(const QWidget *pole) const
{
    // Walks from the control up through its parents and stops at the window, so excluding a
    // container excludes everything inside it; an entry whose widget was deleted is a null
    // QPointer and matches nothing.
    for (const QWidget *w = pole; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (std::ranges::any_of(m_vynechane, [w](const QPointer<QWidget> &v) { return v == w; }))
            return true;
    }
    return false;
}

bool PosunNaEnter::eventFilter(QObject *objekt, QEvent *udalost)
{
    auto *sledovany = qobject_cast<QWidget *>(objekt);
    if (!sledovany || !jeEnter(udalost))
        return false;
    QWidget *okno = sledovany->window();
    // The filtered object may be only a part of a composite control, so the window's focus widget
    // decides what Enter means.
    QWidget *pole = okno->focusWidget();
    if (!pole || jeVynechane(pole) || enterMaVyznam(pole))
        return false;
    if (qobject_cast<QPushButton *>(pole) || qobject_cast<QToolButton *>(pole)) {
        // Both types derive from QAbstractButton, so the cast holds; the key is consumed after the
        // click.
        static_cast<QAbstractButton *>(pole)->click();
        return true;
    }
    // The window's own Tab handling knows the tab order, tab stops, hidden and disabled
    // controls and composite controls.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(okno, &tab);
    // Consumed only when the focus really moved; with no other tab stop the Enter goes on as
    // usual, for example to the default button.
    return okno->focusWidget() != pole;
}

bool PoziciaMaskEdit::eventFilter(QObject *objekt, QEvent *udalost)
{
    auto *pole = qobject_cast<QLineEdit *>(objekt);
    if (!pole || !jeKliknutie(udalost) || !nicNezadane(*pole))
        return false;
    // Consuming the press keeps QLineEdit from placing the caret at the click point or starting a
    // selection.
    pole->setCursorPosition(0);
    return true;
}
