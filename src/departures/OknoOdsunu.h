#pragma once

#include "core/Zaznamy.h"
#include "widgets/PoleDatumu.h"
#include "widgets/Obsluha.h"
#include "widgets/Pomenovanie.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

// What the new-departure and the correction windows build and guard alike.
namespace OknoOdsunu {

inline QLabel *popisPola(const QString &text, QWidget *pole, QWidget *rodic)
{
    auto *popis = new QLabel(text, rodic);
    popis->setBuddy(pole);
    return popis;
}

// "..." beside a field: opens a picker that fills it.
inline QToolButton *tlacidloVyberu(const QString &meno, QWidget *rodic)
{
    auto *tlacidlo = pomenuj(new QToolButton(rodic), meno);
    tlacidlo->setText(QStringLiteral("..."));
    // Only Tab reaches it; a click leaves the focus in the field it fills.
    tlacidlo->setFocusPolicy(Qt::TabFocus);
    return tlacidlo;
}

// A field with its picker right beside it.
inline QHBoxLayout *poleSVyberom(QWidget *pole, QToolButton *vyber)
{
    auto *riadok = new QHBoxLayout;
    riadok->addWidget(pole);
    riadok->addWidget(vyber);
    return riadok;
}

// The top row of both windows' event group: the event and the departure date.
inline void riadokUdalosti(QGridLayout *mriezka, QWidget *udalost, PoleDatumu *datum, QWidget *rodic)
{
    mriezka->addWidget(popisPola(QStringLiteral("Udalosť:"), udalost, rodic), 0, 0);
    mriezka->addWidget(udalost, 0, 1, 1, 3);
    mriezka->addWidget(popisPola(QStringLiteral("Dátum odsunu:"), datum, rodic), 0, 4);
    mriezka->addWidget(datum, 0, 5);
}

// The IČO of the new owner with its picker, on the third row; its label is hidden with the field.
inline QLabel *riadokIco(QGridLayout *mriezka, const QString &popis, QLineEdit *ico, QToolButton *vyber, QWidget *rodic)
{
    auto *label = pomenuj(popisPola(popis, ico, rodic), QStringLiteral("LabelICO"));
    mriezka->addWidget(label, 2, 0);
    mriezka->addLayout(poleSVyberom(ico, vyber), 2, 1);
    return label;
}

inline QDate datumPola(const PoleDatumu *pole)
{
    const QDate datum = pole->datum();
    return datum.isValid() ? datum : PrazdnyDatum();
}

} // namespace OknoOdsunu
