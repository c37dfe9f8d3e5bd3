#pragma once

#include <QString>
#include <QStringList>

struct Vysledok
{
    bool spusteny = false;
    int kod = -1;
    QString vystup;
    QString chybovyVystup;

    bool uspech() const { return spusteny && kod == 0; }
    // The tool's own error text, or why it did not run.
    QString chyba() const;
};

// Runs the database's command-line tools.
namespace ProcessRunner {

// Waits for the tool to end; stdinSubor, when given, is fed to its standard input.
Vysledok spusti(const QString &program, const QStringList &argumenty, const QString &stdinSubor = {});
// Starts a process that outlives this call (the database server).
bool spustiNaPozadi(const QString &program, const QStringList &argumenty, qint64 *pid);

} // namespace ProcessRunner
