/*
 * Builds the splash window and, in FormCreate, fills it for the current species. The constructor
 * lays out the title, company, product and version labels over a background picture that is not in
 * the layout, and it uses placeholder texts. FormCreate must run after construction: it opens the
 * shared connection first, then sets the species' texts, icon and picture, and finally the version
 * from the INI file. resizeEvent keeps the picture covering the whole window behind the labels.
 */
#include "core/TFormUvodny.h"

#include "core/IniFile.h"
#include "core/MessageService.h"
#include "core/Obrazky.h"
#include "core/TDataModuleHlavny.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *popis(const QString &text, int velkostPisma, QWidget *rodic)
{
    auto *label = new QLabel(text, rodic);
    QFont pismo = label->font();
    pismo.setPointSize(velkostPisma);
    // Only texts above 14 points are bold, so the 28-point title and 36-point product are bold,
    // while the 14- and 12-point lines are not.
    pismo.setBold(velkostPisma > 14);
    label->setFont(pismo);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: #1d2b3a; background: transparent;"));
    return label;
}

} // namespace

TFormUvodny::TFormUvodny(TDataModuleHlavny &dm, const QString &cestaIni, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::SplashScreen), m_dm(dm), m_cestaIni(cestaIni)
{
    setObjectName(QStringLiteral("FormUvodny"));
    m_obrazok = new QLabel(this);
    // The picture stretches to whatever geometry resizeEvent gives it, because it is placed by
    // hand and not by the layout.
    m_obrazok->setScaledContents(true);

    LabelNadpis = popis(QStringLiteral("Register oviec a kôz na farme"), 28, this);
    LabelNadpis->setObjectName(QStringLiteral("LabelNadpis"));
    LabelProdukt = popis(QString(), 36, this);
    LabelProdukt->setObjectName(QStringLiteral("LabelProdukt"));
    LabelVerzia = popis(QStringLiteral("verzia x.x,  xmesiac xrok"), 12, this);
    LabelVerzia->setObjectName(QStringLiteral("LabelVerzia"));

    auto *rozlozenie = new QVBoxLayout(this);
    rozlozenie->addStretch(1);
    rozlozenie->addWidget(LabelNadpis);
    rozlozenie->addWidget(popis(QStringLiteral("TULMA, s.r.o."), 14, this));
    rozlozenie->addWidget(popis(QStringLiteral("Hlavná 12, 949 01 Nitra"), 12, this));
    rozlozenie->addStretch(1);
    rozlozenie->addWidget(LabelProdukt);
    rozlozenie->addWidget(LabelVerzia);
    rozlozenie->addStretch(3);
}

void TFormUvodny::FormCreate()
{
    // If the connection throws, nothing below runs and the window keeps its placeholder texts.
    m_dm.otvorSpojenie();
    m_dm.dotaz(QStringLiteral("SELECT * FROM irpar"));

    const Druh &druh = m_dm.druh();
    setWindowTitle(druh.uvodnyNadpis);
    LabelNadpis->setText(druh.uvodnyTitul);
    LabelProdukt->setText(druh.uvodnyProdukt);
    setWindowIcon(Obrazky::ikonaOkna(druh.ikonaUvodna, druh.ovce));
    m_obrazok->setPixmap(Obrazky::obrazokDruhu(druh.ovce, QSize(1280, 800)));

    const IniFile ini = IniFile::nacitaj(m_cestaIni);
    // On a read error the species' texts are already set, and only the version label keeps its
    // placeholder.
    if (ini.chyba()) {
        MessageService::chyba(QStringLiteral("Chyba pri nacitani konfiguracie."));
        return;
    }
    LabelVerzia->setText(QStringLiteral("verzia ") + ini.hodnota(QStringLiteral("verzia programu"), QStringLiteral("verzia"))
                         + QStringLiteral(",  ") + ini.hodnota(QStringLiteral("datum verzie"), QStringLiteral("datumverzie")));
}

void TFormUvodny::resizeEvent(QResizeEvent *event)
{
    // Each resize must set this again, and lowering keeps the labels painted above the picture.
    m_obrazok->setGeometry(rect());
    m_obrazok->lower();
    QWidget::resizeEvent(event);
}
