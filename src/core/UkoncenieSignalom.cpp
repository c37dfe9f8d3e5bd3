/*
 * Turns termination signals into a normal quit through a socket pair shared in g_kanal. The signal
 * handler writes one byte to one end. A QSocketNotifier on the other end calls citaj in the event
 * loop, which emits the signal and quits.
 */
#include "core/UkoncenieSignalom.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kSignaly[] = {SIGTERM, SIGINT, SIGHUP};
int g_kanal[2] = {-1, -1};

void handler(int)
{
    // A write in the handler could change errno for the code the signal interrupted.
    const int povodneErrno = errno;
    const char bajt = 1;
    // The socket is non-blocking, so a full buffer makes the write fail instead of hanging the
    // handler; bytes already waiting still wake the loop.
    [[maybe_unused]] const auto zapisane = ::write(g_kanal[1], &bajt, 1);
    errno = povodneErrno;
}

} // namespace

UkoncenieSignalom::UkoncenieSignalom(QObject *rodic) : QObject(rodic)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_kanal) != 0)
        return;  // the default action (the program ends at once) stays
    m_notifier = new QSocketNotifier(g_kanal[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UkoncenieSignalom::citaj);
    struct sigaction akcia{};
    akcia.sa_handler = handler;
    sigemptyset(&akcia.sa_mask);
    akcia.sa_flags = SA_RESTART;
    for (const int signal : kSignaly)
        ::sigaction(signal, &akcia, nullptr);
}

UkoncenieSignalom::~UkoncenieSignalom()
{
    if (!m_notifier)
        return;
    // Default actions come back before the descriptors close, so the handler never writes to a
    // closed socket.
    for (const int signal : kSignaly)
        ::signal(signal, SIG_DFL);
    delete m_notifier;
    ::close(g_kanal[0]);
    ::close(g_kanal[1]);
    g_kanal[0] = g_kanal[1] = -1;
}

void UkoncenieSignalom::citaj()
{
    char bajty[16];
    // Drains every pending byte until the non-blocking read fails, so several signals end in one
    // quit.
    while (::read(g_kanal[0], bajty, sizeof bajty) > 0) {
    }
    m_prijaty = true;
    emit ukoncenieZiadane();
    QCoreApplication::quit();
}
