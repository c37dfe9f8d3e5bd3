#include "core/PrivateServer.h"

#include "core/ProcessRunner.h"
#include "core/RelaciaServera.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr qsizetype kMaxDlzkaSocketu = 107;
constexpr int kCakanieNaStartMs = 30000;
constexpr int kCakanieNaKoniecMs = 60000;

// The server runs as the user who runs the program (mariadbd insists on being told when that is root).
QString menoPouzivatela()
{
    const passwd *pouzivatel = getpwuid(getuid());
    return pouzivatel ? QString::fromLocal8Bit(pouzivatel->pw_name) : QString::number(getuid());
}

bool socketPrijima(const QString &cesta)
{
    const QByteArray bajty = QFile::encodeName(cesta);
    sockaddr_un adresa{};
    adresa.sun_family = AF_UNIX;
    if (bajty.size() >= static_cast<qsizetype>(sizeof(adresa.sun_path)))
        return false;
    memcpy(adresa.sun_path, bajty.constData(), bajty.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool pripojeny = ::connect(fd, reinterpret_cast<sockaddr *>(&adresa), sizeof(adresa)) == 0;
    ::close(fd);
    return pripojeny;
}

bool procesZije(qint64 pid)
{
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

} // namespace

QStringList AdresaServera::argumentyKlienta() const
{
    QStringList argumenty{QStringLiteral("--no-defaults")};
    if (!socket.isEmpty()) {
        argumenty << QStringLiteral("--socket=%1").arg(socket);
    } else {
        argumenty << QStringLiteral("--protocol=TCP") << QStringLiteral("--host=%1").arg(host);
        if (port > 0)
            argumenty << QStringLiteral("--port=%1").arg(port);
    }
    return argumenty;
}

PrivateServer::PrivateServer(const QString &priecinokDruhu) : m_priecinok(QDir::cleanPath(priecinokDruhu))
{
    m_socket = m_priecinok + QStringLiteral("/mysql.sock");
    // A socket path longer than the system allows moves to the temporary folder.
    if (QFile::encodeName(m_socket).size() > kMaxDlzkaSocketu - 1) {
        const QByteArray hash = QCryptographicHash::hash(m_priecinok.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
        m_socket = QDir::tempPath() + QStringLiteral("/zolvan-%1.sock").arg(QString::fromLatin1(hash));
    }
}

QString PrivateServer::datovyPriecinok() const { return m_priecinok + QStringLiteral("/databaza"); }
QString PrivateServer::suborPid() const { return m_priecinok + QStringLiteral("/mysql.pid"); }
QString PrivateServer::suborLogu() const { return m_priecinok + QStringLiteral("/mysql.err"); }

AdresaServera PrivateServer::adresa() const
{
    AdresaServera a;
    a.socket = m_socket;
    return a;
}

qint64 PrivateServer::pidZoSuboru() const
{
    QFile subor(suborPid());
    if (!subor.open(QIODevice::ReadOnly))
        return 0;
    return subor.readAll().trimmed().toLongLong();
}

bool PrivateServer::bezi() const
{
    return procesZije(pidZoSuboru()) && socketPrijima(m_socket);
}

QString PrivateServer::chybaZLogu() const
{
    QFile log(suborLogu());
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList chyby;
    const QStringList riadky = QString::fromUtf8(log.readAll()).split(u'\n');
    for (const QString &riadok : riadky)
        if (riadok.contains(QLatin1String("[ERROR]")))
            chyby << riadok.trimmed();
    return chyby.mid(qMax<qsizetype>(0, chyby.size() - 5)).join(u'\n');
}

void PrivateServer::inicializuj()
{
    const Vysledok v = ProcessRunner::spusti(QStringLiteral("mariadb-install-db"),
        {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=%1").arg(datovyPriecinok()),
         QStringLiteral("--user=%1").arg(menoPouzivatela()),
         QStringLiteral("--auth-root-socket-user=%1").arg(menoPouzivatela()),
         QStringLiteral("--lower-case-table-names=1"), QStringLiteral("--skip-test-db")});
    if (!v.uspech()) {
        QDir(datovyPriecinok()).removeRecursively();  // it did not exist before this call
        throw ServerChyba(QStringLiteral("Dátový priečinok databázy %1 sa nepodarilo založiť:\n%2")
                              .arg(datovyPriecinok(), v.chyba()));
    }
}

void PrivateServer::nastavHeslo()
{
    QStringList argumenty = adresa().argumentyKlienta();
    argumenty << QStringLiteral("--user=root") << QStringLiteral("--execute=%1").arg(QStringLiteral(
        "ALTER USER root@localhost IDENTIFIED VIA unix_socket OR mysql_native_password USING PASSWORD('kvtx')"));
    const Vysledok v = ProcessRunner::spusti(QStringLiteral("mariadb"), argumenty);
    if (!v.uspech())
        throw ServerChyba(QStringLiteral("Účet databázy v %1 sa nepodarilo nastaviť:\n%2").arg(m_priecinok, v.chyba()));
}

bool PrivateServer::spusti()
{
    if (bezi())
        return false;
    if (!QDir().mkpath(m_priecinok) || !QFileInfo(m_priecinok).isWritable())
        throw ServerChyba(QStringLiteral("Do priečinka %1 nemožno zapisovať.").arg(m_priecinok));
    // What a crashed server left behind would stop the new one.
    if (!procesZije(pidZoSuboru())) {
        QFile::remove(suborPid());
        QFile::remove(m_socket);
    }
    // Only a missing or empty data directory is initialised; anything else is the holder's data.
    const bool novy = QDir(datovyPriecinok()).isEmpty();
    if (novy)
        inicializuj();

    QFile::remove(suborLogu());
    const QStringList argumenty{
        QStringLiteral("--no-defaults"),
        QStringLiteral("--datadir=%1").arg(datovyPriecinok()),
        QStringLiteral("--socket=%1").arg(m_socket),
        QStringLiteral("--pid-file=%1").arg(suborPid()),
        QStringLiteral("--log-error=%1").arg(suborLogu()),
        QStringLiteral("--user=%1").arg(menoPouzivatela()),
        QStringLiteral("--lower-case-table-names=1"),
        QStringLiteral("--character-set-server=utf8mb4"),
        QStringLiteral("--collation-server=utf8mb4_general_ci"),
        QStringLiteral("--skip-networking"),
        QStringLiteral("--default-storage-engine=InnoDB"),
        QStringLiteral("--innodb-flush-log-at-trx-commit=1"),
        QStringLiteral("--sql-mode=%1").arg(RelaciaServera::sqlMode()),
    };
    qint64 pid = 0;
    if (!ProcessRunner::spustiNaPozadi(QStringLiteral("mariadbd"), argumenty, &pid))
        throw ServerChyba(QStringLiteral("Databázový server (mariadbd) sa nepodarilo spustiť pre priečinok %1. "
                                         "Je nainštalovaný balík mariadb-server?").arg(m_priecinok));
    QElapsedTimer cas;
    cas.start();
    while (!socketPrijima(m_socket)) {
        if (!procesZije(pid) || cas.elapsed() > kCakanieNaStartMs) {
            const QString chyba = chybaZLogu();
            if (procesZije(pid))
                ::kill(static_cast<pid_t>(pid), SIGTERM);
            throw ServerChyba(QStringLiteral("Databázový server v priečinku %1 sa nespustil:\n%2")
                                  .arg(m_priecinok, chyba.isEmpty() ? QStringLiteral("(bez hlásenia servera)") : chyba));
        }
        QThread::msleep(20);
    }
    if (novy)
        nastavHeslo();
    return novy;
}

void PrivateServer::zastav()
{
    const qint64 pid = pidZoSuboru();
    if (!procesZije(pid))
        return;
    ::kill(static_cast<pid_t>(pid), SIGTERM);  // mariadbd shuts down cleanly on SIGTERM
    QElapsedTimer cas;
    cas.start();
    while (procesZije(pid) && cas.elapsed() < kCakanieNaKoniecMs)
        QThread::msleep(20);
}
