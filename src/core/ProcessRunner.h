#pragma once

#include <QString>
#include <QStringList>

#include <functional>

struct Vysledok
{
    QString program;
    bool spusteny = false;
    int kod = -1;
    QString vystup;
    QString chybovyVystup;

    bool uspech() const { return spusteny && kod == 0; }
    // The tool's own error text, or why it did not run.
    QString chyba() const;
};

// What was started, as the system saw it.
struct SpustenyProces
{
    QString program;
    QStringList argumenty;
    QString vstup;        // file fed to standard input; empty when none
    QString vystup;       // file that takes standard output; empty when none
    qint64 pid = 0;
};

// Runs the database's command-line tools. Whatever they create is readable by the owner only.
namespace ProcessRunner {

// Waits for the tool to end; stdinSubor, when given, is fed to its standard input.
// The tool dies with the program, so a killed program leaves no client writing on.
Vysledok spusti(const QString &program, const QStringList &argumenty, const QString &stdinSubor = {});
// The maintenance tools (backup, restore, updates): standard input and output are files, so no
// command interpreter and no quoting of paths is needed. The output file is the owner's alone.
// Waits with the windows responsive, pending events running every 50 ms; kod is -1 when the
// tool could not start.
Vysledok SpustiProces(const QString &program, const QStringList &argumenty, const QString &stdinSubor,
                      const QString &stdoutSubor);
// Starts a process that outlives this call and the program (the database server).
bool spustiNaPozadi(const QString &program, const QStringList &argumenty, qint64 *pid);

// Called with every process once it has started (tests read the argument lists).
void nastavPozorovatela(std::function<void(const SpustenyProces &)> pozorovatel);

} // namespace ProcessRunner
