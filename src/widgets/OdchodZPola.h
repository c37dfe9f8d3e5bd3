#pragma once

#include <QEvent>
#include <QFocusEvent>

// A focus change that really enters or leaves a field: a drop-down list, a message box or
// another window taking the focus for a moment is none.
inline bool JeZmenaFokusuPola(const QEvent *udalost)
{
    if (udalost->type() != QEvent::FocusOut && udalost->type() != QEvent::FocusIn)
        return false;
    const Qt::FocusReason dovod = static_cast<const QFocusEvent *>(udalost)->reason();
    return dovod != Qt::PopupFocusReason && dovod != Qt::ActiveWindowFocusReason;
}

// Leaving a field, the moment its exit check runs.
inline bool JeOdchodZPola(const QEvent *udalost)
{
    return udalost->type() == QEvent::FocusOut && JeZmenaFokusuPola(udalost);
}
