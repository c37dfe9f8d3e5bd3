/*
 * Starts the database's command-line tools so that whatever they create is the owner's alone: each
 * child gets a umask of 077 (a detached start gets it from the parent), and MariaDB's UMASK
 * variables go into its environment. spustiProgram serves both waiting calls. It checks the input
 * file, creates the output file owner-only, starts the tool tied to the program's life, reports it
 * to the observer, then waits either blocking or with events running. spustiNaPozadi starts the
 * server detached, with all three standard streams on the null device. Each process that starts is
 * passed to the observer set by nastavPozorovatela.
 */
#include "core/ProcessRunner.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A function-local static, so the observer exists at first use whatever the order of static
// initialisation; an empty function means no observer.
std::function<void(const SpustenyProces &)> &pozorovatel()
{
    static std::function<void(const SpustenyProces &)> p;
    return p;
}

void oznam(const SpustenyProces &proces)
{
    if (pozorovatel())
        pozorovatel()(proces);
}

// MariaDB's tools set their own file modes from these; what they create is the owner's alone.
QProcessEnvironment prostredie()
{
    // The system environment is kept whole; only the two mask variables are added or replaced.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("UMASK"), QStringLiteral("0600"));
    env.insert(QStringLiteral("UMASK_DIR"), QStringLiteral("0700"));
    return env;
}

// What the detached process creates is for the owner only.
class SukromnaMaska
{
public:
    // umask is process-wide, so the mask is narrowed for the whole program while the object lives;
    // the guard should span only the detached start.
    SukromnaMaska() : m_povodna(::umask(077)) {}
    ~SukromnaMaska() { ::umask(m_povodna); }
    SukromnaMaska(const SukromnaMaska &) = delete;
    SukromnaMaska &operator=(const SukromnaMaska &) = delete;

private:
    mode_t m_povodna;
};

} // namespace

QString Vysledok::chyba() const
{
    // For a tool that never started, chybovyVystup holds the reason set by spustiProgram: an
    // unreadable input, an unwritable output, or QProcess's error text.
    if (!spusteny)
        return QStringLiteral("Program %1 sa nepodarilo spustiť: %2").arg(program, chybovyVystup.trimmed());
    const QString text = chybovyVystup.trimmed();
    // With an empty error stream the exit code is reported instead, e.g. "mysqldump: návratový kód
    // 2."
    return text.isEmpty() ? QStringLiteral("%1: návratový kód %2.").arg(program).arg(kod) : text;
}

namespace {

enum class Cakanie { Blokujuce, SOdozvou };

QString chybaVstupu(const QString &subor)
{
    return QFileInfo::exists(subor) ? QStringLiteral("súbor %1 sa nedá čítať.").arg(subor)
                                    : QStringLiteral("súbor %1 chýba.").arg(subor);
}

// Created empty before the tool writes it, so it never exists with wider permissions.
bool pripravVystup(const QString &subor, QString *chyba)
{
    QFile f(subor);
    // Truncate empties a file left from an earlier run, and the permissions are narrowed before
    // the tool writes a byte.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        *chyba = QStringLiteral("súbor %1 sa nedá zapísať: %2").arg(subor, f.errorString());
        return false;
    }
    return true;
}

Vysledok spustiProgram(const QString &program, const QStringList &argumenty, const QString &stdinSubor,
                       const QString &stdoutSubor, Cakanie cakanie)
{
    Vysledok v;
    v.program = program;
    // Checked before starting, so a missing input gives a clear message instead of a QProcess
    // failure; spusteny stays false and kod -1.
    if (!stdinSubor.isEmpty() && !QFileInfo(stdinSubor).isReadable()) {
        v.chybovyVystup = chybaVstupu(stdinSubor);
        return v;
    }
    if (!stdoutSubor.isEmpty() && !pripravVystup(stdoutSubor, &v.chybovyVystup))
        return v;
    QProcess proces;
    proces.setProcessEnvironment(prostredie());
    if (!stdinSubor.isEmpty())
        proces.setStandardInputFile(stdinSubor);
    if (!stdoutSubor.isEmpty())
        proces.setStandardOutputFile(stdoutSubor, QIODevice::Truncate);
    const pid_t rodic = ::getpid();
    // Runs in the child between fork and exec. PR_SET_PDEATHSIG kills the tool with SIGKILL when
    // the program dies. The parent check covers a program that died before the setting took hold,
    // when the child would already have another parent.
    proces.setChildProcessModifier([rodic] {
        ::umask(077);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != rodic)  // the program died before the line above
            ::_exit(127);
    });
    proces.start(program, argumenty);
    // On failure kod stays -1, so uspech() is false.
    v.spusteny = proces.waitForStarted();
    if (!v.spusteny) {
        v.chybovyVystup = proces.errorString();
        return v;
    }
    // The observer is told only once the process has a pid.
    oznam(SpustenyProces{program, argumenty, stdinSubor, stdoutSubor, proces.processId()});
    if (cakanie == Cakanie::SOdozvou) {
        // The window repaints and takes commands while the tool works.
        while (!proces.waitForFinished(50))
            QCoreApplication::processEvents();
    } else {
        // -1 means no timeout.
        proces.waitForFinished(-1);
    }
    // A crash gives -1 rather than an exit code that means nothing.
    v.kod = proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
    // When stdoutSubor is given, standard output went to that file and vystup stays empty.
    v.vystup = QString::fromUtf8(proces.readAllStandardOutput());
    v.chybovyVystup = QString::fromUtf8(proces.readAllStandardError());
    return v;
}

} // namespace

Vysledok ProcessRunner::spusti(const QString &program, const QStringList &argumenty, const QString &stdinSubor)
{
    return spustiProgram(program, argumenty, stdinSubor, {}, Cakanie::Blokujuce);
}

Vysledok ProcessRunner::SpustiProces(const QString &program, const QStringList &argumenty, const QString &stdinSubor,
                                     const QString &stdoutSubor)
{
    return spustiProgram(program, argumenty, stdinSubor, stdoutSubor, Cakanie::SOdozvou);
}

bool ProcessRunner::spustiNaPozadi(const QString &program, const QStringList &argumenty, qint64 *pid)
{
    QProcess proces;
    proces.setProgram(program);
    proces.setArguments(argumenty);
    proces.setProcessEnvironment(prostredie());
    // The detached server keeps no pipes back to this program.
    proces.setStandardInputFile(QProcess::nullDevice());
    proces.setStandardOutputFile(QProcess::nullDevice());
    proces.setStandardErrorFile(QProcess::nullDevice());
    const SukromnaMaska maska;  // the detached child inherits it
    if (!proces.startDetached(pid))
        return false;
    // pid was filled in by startDetached.
    oznam(SpustenyProces{program, argumenty, {}, {}, *pid});
    return true;
}

void ProcessRunner::nastavPozorovatela(std::function<void(const SpustenyProces &)> p)
{
    // Passing an empty function stops the notifications.
    pozorovatel() = std::move(p);
}
