#include "core/ZamokPriecinka.h"

#include "core/PrivateServer.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A first start creates the database meanwhile, which takes some seconds, on a slow disk minutes.
constexpr int kCakanieMs = 5 * 60 * 1000;

QString cestaZamku(const QString &priecinok)
{
    const bool novy = !QFileInfo::exists(priecinok);
    if (!QDir().mkpath(priecinok))
        throw ServerChyba(QStringLiteral("Priečinok %1 sa nepodarilo vytvoriť.").arg(priecinok));
    if (novy)  // the holder's data folder is the holder's alone
        QFile::setPermissions(priecinok, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return QDir(priecinok).filePath(QStringLiteral("zolvan.lock"));
}

} // namespace

ZamokPriecinka::ZamokPriecinka(const QString &priecinok) : m_zamok(cestaZamku(priecinok))
{
    // Held as long as a start or stop takes; only a dead holder makes it stale.
    m_zamok.setStaleLockTime(0);
    if (m_zamok.tryLock(kCakanieMs))
        return;
    if (m_zamok.error() == QLockFile::LockFailedError)
        throw ServerChyba(QStringLiteral("Iná kópia programu už dlho spúšťa alebo zastavuje databázový server v priečinku %1.")
                              .arg(priecinok));
    throw ServerChyba(QStringLiteral("V priečinku %1 (patrí používateľovi %2) sa nedá vytvoriť zámok; program spúšťajte pod jeho vlastníkom.")
                          .arg(priecinok, QFileInfo(priecinok).owner()));
}
