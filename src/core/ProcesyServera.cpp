/*
 * Finds and ends this user's processes that work on a server's data directory by scanning /proc.
 * naPriecinku picks the processes whose command line holds the exact --datadir= argument, and zije
 * tells live processes from ended ones. ukonci sends SIGTERM, waits, then sends SIGKILL, checking
 * with zije every 20 ms.
 */
#include "core/ProcesyServera.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

// After SIGKILL the processes are waited for up to ten seconds; ukonci returns then whether or not
// they ended.
constexpr int kCakanieNaZabitieMs = 10000;

QByteArray citaj(const QString &cesta)
{
    QFile subor(cesta);
    return subor.open(QIODevice::ReadOnly) ? subor.readAll() : QByteArray();
}

// Returns true as soon as no pid is alive, false once more than ms milliseconds have passed.
bool cakaj(const QList<qint64> &pidy, int ms)
{
    QElapsedTimer cas;
    cas.start();
    for (;;) {
        if (std::none_of(pidy.begin(), pidy.end(), ProcesyServera::zije))
            return true;
        if (cas.elapsed() > ms)
            return false;
        QThread::msleep(20);
    }
}

void posli(const QList<qint64> &pidy, int signal)
{
    // Only live pids are signalled; ended ones are skipped.
    for (const qint64 pid : pidy)
        if (ProcesyServera::zije(pid))
            ::kill(static_cast<pid_t>(pid), signal);
}

} // namespace

bool ProcesyServera::zije(qint64 pid)
{
    // Signal 0 only tests existence; EPERM means the process exists but belongs to another user.
    if (pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM))
        return false;
    // "pid (name) S ...": the state follows the name's closing parenthesis.
    const QByteArray stav = citaj(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype koniecMena = stav.lastIndexOf(')');
    // An unreadable stat, as for a process gone meanwhile, counts as alive. "Z" marks a zombie:
    // "123 (mariadbd) Z ..." gives false.
    return koniecMena < 0 || stav.mid(koniecMena + 2, 1) != "Z";
}

QList<qint64> ProcesyServera::naPriecinku(const QString &datovyPriecinok)
{
    // Both the path as given and its resolved form are searched for, since a server may have been
    // started with either, e.g. through a symbolic link.
    QStringList cesty{QDir::cleanPath(datovyPriecinok)};
    const QString skutocna = QFileInfo(datovyPriecinok).canonicalFilePath();
    if (!skutocna.isEmpty() && !cesty.contains(skutocna))
        cesty << skutocna;
    QList<QByteArray> hladane;
    for (const QString &cesta : std::as_const(cesty))
        hladane << QFile::encodeName(QStringLiteral("--datadir=") + cesta);

    QList<qint64> pidy;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &meno : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool cislo = false;
        const qint64 pid = meno.toLongLong(&cislo);
        // The /proc entry belongs to the process's user, so other users' processes are skipped,
        // and so is this program itself.
        if (!cislo || pid == ::getpid() || QFileInfo(proc.filePath(meno)).ownerId() != ::getuid())
            continue;
        // cmdline separates arguments with NUL. A whole argument must equal "--datadir=<path>", so
        // a longer path with the same start does not match.
        const QList<QByteArray> argumenty = citaj(proc.filePath(meno) + QStringLiteral("/cmdline")).split('\0');
        // zije drops zombies.
        if (std::any_of(argumenty.begin(), argumenty.end(), [&](const QByteArray &a) { return hladane.contains(a); })
            && zije(pid))
            pidy << pid;
    }
    return pidy;
}

void ProcesyServera::ukonci(const QList<qint64> &pidy, int cakanieMs)
{
    posli(pidy, SIGTERM);
    if (cakaj(pidy, cakanieMs))
        return;
    posli(pidy, SIGKILL);
    cakaj(pidy, kCakanieNaZabitieMs);
}
