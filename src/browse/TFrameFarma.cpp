#include "browse/TFrameFarma.h"

#include "browse/TFormHlavny.h"
#include "core/TDataModuleHlavny.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

TFrameFarma::TFrameFarma(TDataModuleHlavny &dm, TFormHlavny &hlavny, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_hlavny(hlavny)
{
    setObjectName(QStringLiteral("FrameFarma"));
    auto *rozlozenie = new QVBoxLayout(this);
    GroupBoxFarma = new QGroupBox(this);
    GroupBoxFarma->setObjectName(QStringLiteral("GroupBoxFarma"));
    rozlozenie->addWidget(GroupBoxFarma);
    auto *vnutri = new QVBoxLayout(GroupBoxFarma);
    PageControlFarma = new QTabWidget(GroupBoxFarma);
    PageControlFarma->setObjectName(QStringLiteral("PageControlFarma"));
    vnutri->addWidget(PageControlFarma);
}

void TFrameFarma::ZobrazFarmu(const QString &cisFarmy)
{
    Q_UNUSED(cisFarmy);
}
