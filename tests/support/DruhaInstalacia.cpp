#include "support/DruhaInstalacia.h"

#include "core/DatabaseCreator.h"
#include "support/TestDatabaza.h"

#include <QFile>

DruhaInstalacia::DruhaInstalacia(bool ovce, const QString &databaza) : m_databaza(databaza)
{
    // The server of the test's own installation, named in the configuration: this installation
    // only connects to it and never stops it.
    const AdresaServera adresa = TestDatabaza::modul(ovce).adresa();
    const QString ini = TestDatabaza::iniSubor(ovce ? QStringLiteral("1") : QStringLiteral("2"));
    QFile subor(ini);
    subor.open(QIODevice::Append);
    subor.write(adresa.socket.isEmpty()
                    ? QStringLiteral("[databaza]\nserver=%1\nport=%2\n").arg(adresa.host).arg(adresa.port).toUtf8()
                    : QStringLiteral("[databaza]\nsocket=%1\n").arg(adresa.socket).toUtf8());
    subor.close();
    m_dm.DataModuleCreate(ini);
    m_dm.otvorSpojenie();
    DatabaseCreator::zalozZnova(adresa, m_databaza, ovce);
    m_dm.vykonaj(QStringLiteral("USE `%1`").arg(m_databaza));
}

DruhaInstalacia::~DruhaInstalacia()
{
    // A database left behind is dropped by the next creation under its name.
    try {
        m_dm.vykonaj(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(m_databaza));
    } catch (const SqlChyba &) {
    }
    m_dm.zatvor();
}
