#include "core/ProcessRunner.h"

#include <QProcess>

QString Vysledok::chyba() const
{
    if (!spusteny)
        return QStringLiteral("Program sa nepodarilo spustiť.");
    const QString text = chybovyVystup.trimmed();
    return text.isEmpty() ? QStringLiteral("Návratový kód %1.").arg(kod) : text;
}

Vysledok ProcessRunner::spusti(const QString &program, const QStringList &argumenty, const QString &stdinSubor)
{
    QProcess proces;
    if (!stdinSubor.isEmpty())
        proces.setStandardInputFile(stdinSubor);
    proces.start(program, argumenty);
    Vysledok v;
    v.spusteny = proces.waitForStarted();
    if (!v.spusteny) {
        v.chybovyVystup = proces.errorString();
        return v;
    }
    proces.waitForFinished(-1);
    v.kod = proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
    v.vystup = QString::fromUtf8(proces.readAllStandardOutput());
    v.chybovyVystup = QString::fromUtf8(proces.readAllStandardError());
    return v;
}

bool ProcessRunner::spustiNaPozadi(const QString &program, const QStringList &argumenty, qint64 *pid)
{
    QProcess proces;
    proces.setProgram(program);
    proces.setArguments(argumenty);
    proces.setStandardInputFile(QProcess::nullDevice());
    proces.setStandardOutputFile(QProcess::nullDevice());
    proces.setStandardErrorFile(QProcess::nullDevice());
    return proces.startDetached(pid);
}
