#pragma once

#include "core/TDataModuleHlavny.h"

#include <QString>

// A second installation of the species beside the test's own: its database is created by the
// program's own creator under another name on the same test server, and its data module works
// in it, so that a file written by one installation can be taken in by another. The database
// is dropped when the object goes. Its druh().databaza still names the species' usual database,
// so code that qualifies tables by that name (VytvorPohybyMax) reaches the first installation.
class DruhaInstalacia
{
public:
    DruhaInstalacia(bool ovce, const QString &databaza);
    ~DruhaInstalacia();
    DruhaInstalacia(const DruhaInstalacia &) = delete;
    DruhaInstalacia &operator=(const DruhaInstalacia &) = delete;

    TDataModuleHlavny &dm() { return m_dm; }

private:
    QString m_databaza;
    TDataModuleHlavny m_dm;
};
