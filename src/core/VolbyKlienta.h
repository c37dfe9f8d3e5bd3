#pragma once

#include "core/PrivateServer.h"

#include <QStringList>
#include <QTemporaryFile>

// One line "name=value" of a MariaDB option file, the value quoted.
QString riadokVolby(const QString &meno, const QString &hodnota);

// The command-line client's account and server in an option file only the owner can read,
// so the password never shows in the list of processes. The file goes with the object.
class VolbyKlienta
{
public:
    explicit VolbyKlienta(const AdresaServera &adresa);
    VolbyKlienta(const VolbyKlienta &) = delete;
    VolbyKlienta &operator=(const VolbyKlienta &) = delete;

    // The client's first arguments; the rest follow them.
    QStringList argumenty() const;

private:
    QTemporaryFile m_subor;
};
