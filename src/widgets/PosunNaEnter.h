#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Enter (Return or the keypad Enter) moves the focus to the next tab stop of the window,
// exactly as Tab would, and presses a focused push button. One object serves a whole
// window: install it on its fields and buttons (sleduj does so for all of them). When the
// focus moves, the key ends there, so it does not also press the window's default button;
// where Enter means something to the focused control (a grid, a tree, a multi-line text)
// or the focus cannot move (an excluded field, no other tab stop) the key goes on as usual.
class PosunNaEnter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Installs itself on every control of the window that takes the focus by Tab.
    void sleduj(QWidget *okno);
    // Enter in this field, or in a control inside it, keeps its usual meaning.
    void vynechaj(QWidget *pole);

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    bool jeVynechane(const QWidget *pole) const;

    QList<QPointer<QWidget>> m_vynechane;
};

// A left click into a masked field with nothing entered yet (blanks only, or ".  ." in a
// date field) puts the caret at its first position with nothing selected, so typing starts
// at the left of the mask; in a field with an entry the click behaves as usual. Install on
// the masked fields; one object can serve all of them.
class PoziciaMaskEdit : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;
};
