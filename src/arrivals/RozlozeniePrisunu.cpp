/*
 * Builds the controls and the grid that both arrival windows share above the animal group. The
 * caller creates the fields and passes them in; here they are arranged together with their labels
 * and the farm picker button.
 */
#include "arrivals/RozlozeniePrisunu.h"

#include "widgets/PoleDatumu.h"
#include "widgets/ZoznamCiselnika.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

QToolButton *TlacidloNajdiFarmu(QWidget *okno)
{
    auto *tlacidlo = new QToolButton(okno);
    // The object name lets the windows find and connect this button by name.
    tlacidlo->setObjectName(QStringLiteral("SpeedButtonNajdiFarmu"));
    tlacidlo->setText(QStringLiteral("..."));
    // Since the button never takes the focus, clicking it does not make the farm field fire its
    // exit check.
    tlacidlo->setFocusPolicy(Qt::NoFocus);
    return tlacidlo;
}

QGridLayout *MriezkaMiestaPrisunu(QWidget *okno, QWidget *udalost, PoleDatumu *datum, QLineEdit *farma,
                                  QToolButton *najdiFarmu, ZoznamCiselnika *stat)
{
    auto *horny = new QGridLayout;
    horny->addWidget(new QLabel(QStringLiteral("Udalosť:"), okno), 0, 0);
    // The event list spans columns 1 to 3, so it is wider than the date and state fields below it.
    horny->addWidget(udalost, 0, 1, 1, 3);
    horny->addWidget(new QLabel(QStringLiteral("Dátum prísunu:"), okno), 1, 0);
    horny->addWidget(datum, 1, 1);
    horny->addWidget(new QLabel(QStringLiteral("Farma odkiaľ sa prisúva:"), okno), 2, 0);
    auto *riadokFarmy = new QHBoxLayout;
    riadokFarmy->addWidget(farma);
    riadokFarmy->addWidget(najdiFarmu);
    riadokFarmy->addStretch();
    horny->addLayout(riadokFarmy, 2, 1);
    horny->addWidget(new QLabel(QStringLiteral("Štát odkiaľ sa prisúva:"), okno), 3, 0);
    horny->addWidget(stat, 3, 1, 1, 2);
    // Column 3 takes all the spare width, so the fields in columns 1 and 2 keep their natural
    // size.
    horny->setColumnStretch(3, 1);
    return horny;
}
