#pragma once

#include <QList>
#include <QString>

// The processes of this user that work on a server's data directory, and how they end.
namespace ProcesyServera {

// A process that has ended but was not yet reaped counts as ended.
bool zije(qint64 pid);
// Processes whose command line names the data directory: servers, and the bootstrap of a set-up.
QList<qint64> naPriecinku(const QString &datovyPriecinok);
// Politely first (SIGTERM is the server's clean shutdown), then firmly (SIGKILL) when they
// have not ended within cakanieMs.
void ukonci(const QList<qint64> &pidy, int cakanieMs);

} // namespace ProcesyServera
