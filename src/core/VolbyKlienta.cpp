/*
 * Writes the database client's account, password and server into a temporary option file. The
 * client reads this file through the argument argumenty returns. The file name carries the process
 * id, so each new object first removes files left by dead processes of the same user. The file
 * stays open and exists as long as m_subor.
 */
#include "core/VolbyKlienta.h"

#include "core/ProcesyServera.h"
#include "core/UcetDatabazy.h"

#include <QDir>

#include <unistd.h>

// An option file reads backslash escapes inside a quoted value.
QString riadokVolby(const QString &meno, const QString &hodnota)
{
    // For example, the value a\b becomes name="a\\b".
    return QStringLiteral("%1=\"%2\"\n").arg(meno, QString(hodnota).replace(u'\\', QStringLiteral("\\\\")));
}

namespace {

const QString kPredpona = QStringLiteral("zolvan-klient-");

// A program killed while its client ran could not remove its file: the next one does.
void odstranPoMrtvych()
{
    const QDir docasny(QDir::tempPath());
    for (const QFileInfo &subor : docasny.entryInfoList({kPredpona + QStringLiteral("*.cnf")}, QDir::Files)) {
        // For zolvan-klient-1234-AbC123.cnf this takes 1234; a name without a number gives 0 and
        // is skipped.
        const qint64 pid = subor.fileName().mid(kPredpona.size()).section(u'-', 0, 0).toLongLong();
        // Only the user's own files of processes no longer alive are removed.
        if (subor.ownerId() == ::getuid() && pid > 0 && !ProcesyServera::zije(pid))
            QFile::remove(subor.filePath());
    }
}

} // namespace

VolbyKlienta::VolbyKlienta(const AdresaServera &adresa)
    : m_subor(QDir::tempPath() + QStringLiteral("/%1%2-XXXXXX.cnf").arg(kPredpona).arg(::getpid()))
{
    odstranPoMrtvych();
    // QTemporaryFile creates it readable and writable by the owner alone.
    if (!m_subor.open())
        throw ServerChyba(QStringLiteral("Súbor s voľbami databázového klienta %1 sa nepodarilo vytvoriť: %2")
                              .arg(m_subor.fileTemplate(), m_subor.errorString()));
    QString text = QStringLiteral("[client]\n") + riadokVolby(QStringLiteral("user"), UcetDatabazy::meno())
                   + riadokVolby(QStringLiteral("password"), UcetDatabazy::heslo());
    // A socket takes precedence; otherwise TCP to the host, and the port is written only when it
    // is positive, leaving the client's default.
    if (!adresa.socket.isEmpty()) {
        text += riadokVolby(QStringLiteral("socket"), adresa.socket);
    } else {
        text += QStringLiteral("protocol=TCP\n") + riadokVolby(QStringLiteral("host"), adresa.host);
        if (adresa.port > 0)
            text += QStringLiteral("port=%1\n").arg(adresa.port);
    }
    // The flush puts the text on disk, so a client opening the file by name reads it while this
    // object still holds it open.
    m_subor.write(text.toUtf8());
    m_subor.flush();
}

QStringList VolbyKlienta::argumenty() const
{
    return {QStringLiteral("--defaults-file=%1").arg(m_subor.fileName())};
}
