/*
 * Builds the about dialog from the data module's species data and two values of an INI file. A
 * logo drawn in code and the species icon flank three text lines in a three-column grid. The
 * maker's lines, the contact line and the close button follow below.
 */
#include "maintenance/TFormOPrograme.h"

#include "core/IniFile.h"
#include "core/MessageService.h"
#include "core/Obrazky.h"
#include "core/TDataModuleHlavny.h"
#include "widgets/Pomenovanie.h"
#include "widgets/TlacidloKoniec.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// The maker's lines: the program's own team, no firm's name.
const QStringList kVyrobca{QStringLiteral("Tím programu Zolvan"), QStringLiteral("Evidencia hospodárskych zvierat"),
                           QStringLiteral("Farmárska 1"), QStringLiteral("960 01 Zvolen")};
const QString kKontakt = QStringLiteral("Kontakt : zolvan@example.org, https://example.org/zolvan");

// A 96×96 transparent pixmap holding a green rounded square, inset by 2 pixels, with a bold white
// letter centred on it.
QPixmap logo()
{
    QPixmap obrazok(96, 96);
    obrazok.fill(Qt::transparent);
    QPainter p(&obrazok);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(46, 125, 50));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(obrazok.rect().adjusted(2, 2, -2, -2), 18, 18);
    QFont pismo = p.font();
    pismo.setPixelSize(64);
    pismo.setBold(true);
    p.setFont(pismo);
    p.setPen(Qt::white);
    p.drawText(obrazok.rect(), Qt::AlignCenter, QStringLiteral("Z"));
    return obrazok;
}

} // namespace

TFormOPrograme::TFormOPrograme(TDataModuleHlavny &dm, const QString &cestaIni, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormOPrograme"));
    setWindowTitle(QStringLiteral("FormOPrograme"));
    const Druh &druh = dm.druh();
    auto *rozlozenie = new QGridLayout(this);
    ImageLogo = pomenuj(new QLabel(this), QStringLiteral("ImageLogo"));
    ImageLogo->setPixmap(logo());
    ImageDruh = pomenuj(new QLabel(this), QStringLiteral("ImageDruh"));
    // The icon is taken at the same 96×96 as the logo, so both sides match.
    ImageDruh->setPixmap(Obrazky::ikonaOkna(druh.ikonaHlavna, druh.ovce).pixmap(96, 96));
    LabelProdukt = pomenuj(new QLabel(druh.oProgrameProdukt, this), QStringLiteral("LabelProdukt"));
    QFont velke = LabelProdukt->font();
    // The label's own point size doubled, and bold.
    velke.setPointSizeF(velke.pointSizeF() * 2);
    velke.setBold(true);
    LabelProdukt->setFont(velke);
    LabelRegister = pomenuj(new QLabel(druh.oProgrameRegister, this), QStringLiteral("LabelRegister"));
    LabelVerzia = pomenuj(new QLabel(this), QStringLiteral("LabelVerzia"));
    // A failed read shows an error and leaves the version line empty, but the dialog still opens.
    const IniFile ini = IniFile::nacitaj(cestaIni);
    if (ini.chyba())
        MessageService::chyba(QStringLiteral("Chyba pri nacitani konfiguracie."), {}, this);
    else
        LabelVerzia->setText(QStringLiteral("verzia ") + ini.hodnota(QStringLiteral("verzia programu"), QStringLiteral("verzia"))
                             + QStringLiteral(",  ") + ini.hodnota(QStringLiteral("datum verzie"), QStringLiteral("datumverzie")));

    // Both images span rows 0 to 2 in the outer columns, with the three text lines in column 1
    // between them.
    rozlozenie->addWidget(ImageLogo, 0, 0, 3, 1);
    rozlozenie->addWidget(LabelProdukt, 0, 1);
    rozlozenie->addWidget(LabelRegister, 1, 1);
    rozlozenie->addWidget(LabelVerzia, 2, 1);
    rozlozenie->addWidget(ImageDruh, 0, 2, 3, 1);
    int riadok = 3;
    // Maker lines start at row 3, one per row. riadok then points past them for the contact line,
    // which spans all three columns, and the button.
    for (const QString &text : kVyrobca)
        rozlozenie->addWidget(new QLabel(text, this), riadok++, 1);
    rozlozenie->addWidget(new QLabel(kKontakt, this), riadok++, 0, 1, 3);
    // Nothing here takes the focus, so Enter closes the window through its only button.
    QPushButton *koniec = TlacidloKoniec(this, QStringLiteral("BitBtnKoniec"));
    koniec->setDefault(true);
    rozlozenie->addWidget(koniec, riadok, 2);
}
