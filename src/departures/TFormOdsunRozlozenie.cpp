/*
 * Builds the widget tree of the TFormOdsun window: an animal selector filling most of the height,
 * and below it a group box of event fields on a six-column grid ending in a save/close button row.
 * Two extra controls are handed to the selector's number row instead of this layout. Most controls
 * are created, named with pomenuj and stored in a member before they are placed, so all member
 * pointers are set once vytvorRozlozenie returns. The grid helpers come from OknoOdsunu, the same
 * ones the correction window uses for its detail group.
 */
#include "departures/TFormOdsun.h"

#include "core/Masky.h"
#include "core/TDataModuleHlavny.h"
#include "departures/OknoOdsunu.h"
#include "widgets/PoleDatumu.h"
#include "widgets/Pomenovanie.h"
#include "widgets/TlacidloKoniec.h"
#include "widgets/VyberZvierat.h"
#include "widgets/ZoznamCiselnika.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using OknoOdsunu::poleSVyberom;
using OknoOdsunu::popisPola;
using OknoOdsunu::riadokIco;
using OknoOdsunu::riadokUdalosti;
using OknoOdsunu::tlacidloVyberu;

void TFormOdsun::vytvorRozlozenie()
{
    resize(1000, 720);
    auto *rozlozenie = new QVBoxLayout(this);
    // The selector is given the window kind Odsun and takes all spare height through stretch 1, so
    // the event group below keeps its size hint.
    VyberZvierat = new TVyberZvierat(m_dm, TVyberZvierat::Okno::Odsun, this);
    rozlozenie->addWidget(VyberZvierat, 1);

    // Both this checkbox and the label below go to the selector's pridajDoCiselnejRady rather than
    // to this window's layout.
    CheckBoxAutomatickyPrisun = pomenuj(new QCheckBox(QStringLiteral("Automatický prísun"), this),
                                        QStringLiteral("CheckBoxAutomatickyPrisun"));
    VyberZvierat->pridajDoCiselnejRady(CheckBoxAutomatickyPrisun);
    // The caption follows the data module's species: jahňatá when m_dm.ovce() is true, kozľatá
    // otherwise.
    LabelVelkonJahnata = pomenuj(new QLabel(m_dm.ovce() ? QStringLiteral("(jatočné jahňatá)")
                                                        : QStringLiteral("(jatočné kozľatá)"),
                                            this),
                                 QStringLiteral("LabelVelkonJahnata"));
    VyberZvierat->pridajDoCiselnejRady(LabelVelkonJahnata);

    rozlozenie->addWidget(vytvorUdalost());
}

QWidget *TFormOdsun::vytvorUdalost()
{
    GroupBoxUdalost = pomenuj(new QGroupBox(QStringLiteral(" Udalosť "), this), QStringLiteral("GroupBoxUdalost"));
    auto *mriezka = new QGridLayout(GroupBoxUdalost);
    QWidget *box = GroupBoxUdalost;

    DBLookupComboBoxUdalost = pomenuj(new ZoznamCiselnika(box), QStringLiteral("DBLookupComboBoxUdalost"));
    // Wide enough for 45 characters, so long event names are not cut off in the closed combo.
    DBLookupComboBoxUdalost->setMinimumContentsLength(45);
    DateTimePickerDatumOdsunu = pomenuj(new PoleDatumu(box), QStringLiteral("DateTimePickerDatumOdsunu"));
    EditFarmaKam = pomenuj(new QLineEdit(box), QStringLiteral("EditFarmaKam"));
    // Farm numbers are limited to six characters, the same limit the correction window sets.
    EditFarmaKam->setMaxLength(6);
    SpeedButtonVyberFarmu = tlacidloVyberu(QStringLiteral("SpeedButtonVyberFarmu"), box);
    DBLookupComboBoxStatKam = pomenuj(new ZoznamCiselnika(box), QStringLiteral("DBLookupComboBoxStatKam"));
    MaskEditICO = pomenuj(new QLineEdit(box), QStringLiteral("MaskEditICO"));
    NastavMasku(MaskEditICO, Maska::Ico);
    SpeedButtonVyberMaj = tlacidloVyberu(QStringLiteral("SpeedButtonVyberMaj"), box);
    DateTimePickerDatUh = pomenuj(new PoleDatumu(box), QStringLiteral("DateTimePickerDatUh"));
    DateTimePickerDatumOznaceniaZvierata = pomenuj(new PoleDatumu(box), QStringLiteral("DateTimePickerDatumOznaceniaZvierata"));

    // The event combo and the departure date are placed by riadokUdalosti; everything else is
    // placed in rows 1 to 3 below.
    riadokUdalosti(mriezka, DBLookupComboBoxUdalost, DateTimePickerDatumOdsunu, box);

    mriezka->addWidget(popisPola(QStringLiteral("Farma kam / Exportná farma:"), EditFarmaKam, box), 1, 0);
    mriezka->addLayout(poleSVyberom(EditFarmaKam, SpeedButtonVyberFarmu), 1, 1);
    mriezka->addWidget(popisPola(QStringLiteral("Štát kam sa odsúva:"), DBLookupComboBoxStatKam, box), 1, 2);
    mriezka->addWidget(DBLookupComboBoxStatKam, 1, 3);
    // In this window the death date sits in row 1, columns 4 and 5, beside the destination
    // country; the correction window puts it in row 2.
    mriezka->addWidget(popisPola(QStringLiteral("Dátum úhynu: "), DateTimePickerDatUh, box), 1, 4);
    mriezka->addWidget(DateTimePickerDatUh, 1, 5);

    LabelICO = riadokIco(mriezka, QStringLiteral("IČO kam: "), MaskEditICO, SpeedButtonVyberMaj, box);
    // Unlike the other captions this label is kept in a member; it sits with its picker in row 2,
    // columns 4 and 5.
    LabelDatumOznacenia = pomenuj(popisPola(QStringLiteral("Dátum označenia:"), DateTimePickerDatumOznaceniaZvierata, box),
                                  QStringLiteral("LabelDatumOznacenia"));
    mriezka->addWidget(LabelDatumOznacenia, 2, 4);
    mriezka->addWidget(DateTimePickerDatumOznaceniaZvierata, 2, 5);

    BitBtnUloz = pomenuj(new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("&Ulož"), box),
                         QStringLiteral("BitBtnUloz"));
    // Built with the window as parent; adding it to the button layout below moves it into the
    // group box.
    BitBtnKoniec = TlacidloKoniec(this, QStringLiteral("BitBtnKoniec"));
    auto *tlacidla = new QHBoxLayout;
    tlacidla->addStretch();
    tlacidla->addWidget(BitBtnUloz);
    tlacidla->addWidget(BitBtnKoniec);
    // The leading stretch pushes Save and Close to the right of a row that spans all six grid
    // columns.
    mriezka->addLayout(tlacidla, 3, 0, 1, 6);
    return GroupBoxUdalost;
}
