#include "browse/TFrameZviera.h"

#include "browse/TFormHlavny.h"
#include "core/TDataModuleHlavny.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

TFrameZviera::TFrameZviera(TDataModuleHlavny &dm, TFormHlavny &hlavny, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_hlavny(hlavny)
{
    setObjectName(QStringLiteral("FrameZviera"));
    auto *rozlozenie = new QVBoxLayout(this);
    GroupBoxZviera = new QGroupBox(this);
    GroupBoxZviera->setObjectName(QStringLiteral("GroupBoxZviera"));
    rozlozenie->addWidget(GroupBoxZviera);
    auto *vnutri = new QVBoxLayout(GroupBoxZviera);
    PageControlZviera = new QTabWidget(GroupBoxZviera);
    PageControlZviera->setObjectName(QStringLiteral("PageControlZviera"));
    vnutri->addWidget(PageControlZviera);
}

void TFrameZviera::ZobrazZviera(const QString &textUzla, const QString &cisFarmy)
{
    Q_UNUSED(textUzla);
    Q_UNUSED(cisFarmy);
}
