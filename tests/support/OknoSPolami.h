#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

// A shown, active window whose fields take focus, keys and clicks as a user's would.
struct OknoSPolami
{
    QDialog dialog;
    QVBoxLayout *rozlozenie = new QVBoxLayout(&dialog);

    QLineEdit *pridajPole()
    {
        auto *pole = new QLineEdit(&dialog);
        rozlozenie->addWidget(pole);
        return pole;
    }

    bool zobraz()
    {
        dialog.show();
        dialog.activateWindow();
        return QTest::qWaitForWindowActive(&dialog);
    }
};

// The user tabs into the field and types.
inline void napis(QLineEdit *pole, const QString &text)
{
    pole->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(pole, text);
}

inline void klikni(QLineEdit *pole, bool dvakrat)
{
    const QPoint vpravo(pole->width() - 4, pole->height() / 2);
    if (dvakrat)
        QTest::mouseDClick(pole, Qt::LeftButton, {}, vpravo);
    else
        QTest::mouseClick(pole, Qt::LeftButton, {}, vpravo);
}
