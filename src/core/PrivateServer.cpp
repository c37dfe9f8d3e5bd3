/*
 * Runs a private MariaDB server for one species folder, started as the current user, without
 * networking and reached only through a Unix socket. spusti is the entry point: it makes the
 * private folders, clears an interrupted set-up, joins or ends a leftover server, sets up a
 * missing or empty data directory, writes the option file, sets aside the old log, starts mariadbd
 * and waits until the socket answers. On a fresh set-up it then configures the accounts and only
 * afterwards removes the marker file, which tells the next start that a set-up was cut short.
 * zastav ends every server process found on the data directory.
 */
#include "core/PrivateServer.h"

#include "core/ProcesyServera.h"
#include "core/ProcessRunner.h"
#include "core/RelaciaServera.h"
#include "core/SqlText.h"
#include "core/UcetDatabazy.h"
#include "core/VolbyKlienta.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <fcntl.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// One byte of sun_path is kept for the terminating null.
constexpr qsizetype kMaxDlzkaSocketu = sizeof(sockaddr_un::sun_path) - 1;
constexpr int kCakanieNaStartMs = 30000;
constexpr int kCakanieNaKoniecMs = 60000;
constexpr qint64 kMaxStaryLog = 1 << 20;

QString menoPouzivatela(uid_t uid)
{
    // A uid without a password entry is named by its number.
    const passwd *pouzivatel = getpwuid(uid);
    return pouzivatel ? QString::fromLocal8Bit(pouzivatel->pw_name) : QString::number(uid);
}

// The server runs as the user who runs the program (mariadbd insists on being told when that is root).
QString menoPouzivatela()
{
    return menoPouzivatela(::getuid());
}

// Only a successful connect counts: a socket file left behind by a dead server refuses it. A path
// too long for sun_path fails without trying.
bool socketPrijima(const QString &cesta)
{
    const QByteArray bajty = QFile::encodeName(cesta);
    // Zero-filled, so the copied path is followed by a null byte.
    sockaddr_un adresa{};
    adresa.sun_family = AF_UNIX;
    if (bajty.size() > kMaxDlzkaSocketu)
        return false;
    memcpy(adresa.sun_path, bajty.constData(), bajty.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool pripojeny = ::connect(fd, reinterpret_cast<sockaddr *>(&adresa), sizeof(adresa)) == 0;
    ::close(fd);
    return pripojeny;
}

// A folder of this user that nobody else may enter; made when missing.
void sukromnyPriecinok(const QString &cesta)
{
    if (!QDir().mkpath(cesta))
        throw ServerChyba(QStringLiteral("Priečinok %1 sa nepodarilo vytvoriť.").arg(cesta));
    struct stat udaje{};
    // lstat rather than stat, so a symbolic link in place of the folder is refused as not a
    // folder.
    if (::lstat(QFile::encodeName(cesta).constData(), &udaje) != 0 || !S_ISDIR(udaje.st_mode))
        throw ServerChyba(QStringLiteral("%1 nie je priečinok.").arg(cesta));
    // A folder owned by another user is refused even if it is writable.
    if (udaje.st_uid != ::getuid())
        throw ServerChyba(QStringLiteral("Priečinok %1 patrí používateľovi %2; program spúšťajte pod ním.")
                              .arg(cesta, menoPouzivatela(udaje.st_uid)));
    // Mode 0700, then a check that this user can actually write there.
    if (::chmod(QFile::encodeName(cesta).constData(), S_IRWXU) != 0 || ::access(QFile::encodeName(cesta).constData(), W_OK) != 0)
        throw ServerChyba(QStringLiteral("Do priečinka %1 nemožno zapisovať.").arg(cesta));
}

void synchronizujPriecinok(const QString &cesta)
{
    // Syncing the folder makes a created or removed entry last across a power cut, not only the
    // file's contents.
    const int fd = ::open(QFile::encodeName(cesta).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Written to the disk before the call returns, so that a power cut cannot undo it.
void zapisTrvalo(const QString &cesta, const QByteArray &obsah)
{
    QFile subor(cesta);
    // Flushed to the file and then fsync'd before closing; any failing step throws with the file's
    // error text.
    if (!subor.open(QIODevice::WriteOnly | QIODevice::Truncate) || subor.write(obsah) != obsah.size() || !subor.flush()
        || ::fsync(subor.handle()) != 0)
        throw ServerChyba(QStringLiteral("Súbor %1 sa nepodarilo zapísať: %2").arg(cesta, subor.errorString()));
    subor.close();
    synchronizujPriecinok(QFileInfo(cesta).absolutePath());
}

void odstranTrvalo(const QString &cesta)
{
    if (!QFile::remove(cesta))
        throw ServerChyba(QStringLiteral("Súbor %1 sa nepodarilo odstrániť.").arg(cesta));
    synchronizujPriecinok(QFileInfo(cesta).absolutePath());
}

} // namespace

// The socket path normally sits in the species folder; the fallback name holds the uid and the
// first 16 hex digits of the folder path's SHA-1, so each folder and user gets its own socket.
PrivateServer::PrivateServer(const QString &priecinokDruhu) : m_priecinok(QDir::cleanPath(priecinokDruhu))
{
    m_socket = m_priecinok + QStringLiteral("/mysql.sock");
    // A socket path longer than the system allows moves to a private folder in the temporary folder.
    if (QFile::encodeName(m_socket).size() > kMaxDlzkaSocketu) {
        const QByteArray hash = QCryptographicHash::hash(m_priecinok.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
        m_socket = QDir::tempPath() + QStringLiteral("/zolvan-%1-%2/mysql.sock").arg(::getuid()).arg(QString::fromLatin1(hash));
    }
}

// All server files live side by side in the species folder.
QString PrivateServer::datovyPriecinok() const { return m_priecinok + QStringLiteral("/databaza"); }
QString PrivateServer::suborPid() const { return m_priecinok + QStringLiteral("/mysql.pid"); }
QString PrivateServer::suborLogu() const { return m_priecinok + QStringLiteral("/mysql.err"); }
QString PrivateServer::suborVolieb() const { return m_priecinok + QStringLiteral("/server.cnf"); }
QString PrivateServer::priecinokSuborov() const { return m_priecinok + QStringLiteral("/subory-servera"); }
// The server's temporary files stay private too, and out of reach of whoever cleans /tmp.
QString PrivateServer::priecinokDocasny() const { return m_priecinok + QStringLiteral("/docasne"); }
// Present from before the data directory is set up until its accounts are ready.
QString PrivateServer::suborZakladania() const { return m_priecinok + QStringLiteral("/databaza.nedokoncena"); }

AdresaServera PrivateServer::adresa() const
{
    AdresaServera a;
    a.socket = m_socket;
    return a;
}

// A missing or unreadable file, or text that is no number, gives 0.
qint64 PrivateServer::pidZoSuboru() const
{
    QFile subor(suborPid());
    if (!subor.open(QIODevice::ReadOnly))
        return 0;
    return subor.readAll().trimmed().toLongLong();
}

// Both checks are needed: a live pid alone may belong to a server still starting, and a socket
// alone may belong to another process.
bool PrivateServer::bezi() const
{
    return ProcesyServera::zije(pidZoSuboru()) && socketPrijima(m_socket);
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

void PrivateServer::pripravPriecinky() const
{
    sukromnyPriecinok(m_priecinok);
    sukromnyPriecinok(priecinokSuborov());
    sukromnyPriecinok(priecinokDocasny());
    const QString priecinokSocketu = QFileInfo(m_socket).absolutePath();
    // The socket's folder differs only when it was moved to the temporary folder.
    if (priecinokSocketu != m_priecinok)
        sukromnyPriecinok(priecinokSocketu);
    // Checked again because even the fallback path in the temporary folder can be too long.
    if (QFile::encodeName(m_socket).size() > kMaxDlzkaSocketu)
        throw ServerChyba(QStringLiteral("Cesta k socketu servera %1 je dlhšia ako %2 bajtov; nastavte kratší TMPDIR.")
                              .arg(m_socket).arg(kMaxDlzkaSocketu));
}

// A server that a copy of the program left (killed, or still starting or stopping): joined when
// it comes up, else ended, so that never two servers work on one data directory.
bool PrivateServer::pripojSaKBeziacemu()
{
    // Server processes are found by the data directory they use, not by the pid file.
    const QList<qint64> procesy = ProcesyServera::naPriecinku(datovyPriecinok());
    if (procesy.isEmpty())
        return false;
    QElapsedTimer cas;
    cas.start();
    // Polls every 50 ms for up to 30 s; stops early when the server answers or when its processes
    // are gone.
    while (cas.elapsed() < kCakanieNaStartMs) {
        if (bezi())
            return true;
        if (ProcesyServera::naPriecinku(datovyPriecinok()).isEmpty())
            return false;
        QThread::msleep(50);
    }
    // Still not answering after 30 s: the processes are ended and false lets spusti start its own
    // server.
    ProcesyServera::ukonci(procesy, kCakanieNaKoniecMs);
    return false;
}

void PrivateServer::inicializuj()
{
    // Table names in lower case and the temporary folder match the options later written to
    // server.cnf.
    const Vysledok v = ProcessRunner::spusti(QStringLiteral("mariadb-install-db"),
        {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=%1").arg(datovyPriecinok()),
         QStringLiteral("--user=%1").arg(menoPouzivatela()),
         QStringLiteral("--auth-root-socket-user=%1").arg(menoPouzivatela()),
         QStringLiteral("--lower-case-table-names=1"), QStringLiteral("--skip-test-db"),
         QStringLiteral("--tmpdir=%1").arg(priecinokDocasny())});
    if (!v.uspech()) {
        QDir(datovyPriecinok()).removeRecursively();  // holds nothing but this set-up
        throw ServerChyba(QStringLiteral("Dátový priečinok databázy %1 sa nepodarilo založiť:\n%2")
                              .arg(datovyPriecinok(), v.chyba()));
    }
}

// The set-up lets in only the user who ran it, through the socket; the password goes through
// this connection, never on a command line.
void PrivateServer::nastavUcty()
{
    // The program's account may log in through the socket as its owner or with the password; FILE
    // is taken away from it.
    QStringList prikazy{
        QStringLiteral("ALTER USER %1@'localhost' IDENTIFIED VIA unix_socket OR mysql_native_password USING PASSWORD(%2)")
            .arg(SqlText::text(UcetDatabazy::meno()), SqlText::text(UcetDatabazy::heslo())),
        QStringLiteral("REVOKE FILE ON *.* FROM %1@'localhost'").arg(SqlText::text(UcetDatabazy::meno()))};
    // When the system user differs from the program's account, that user's own account loses FILE
    // too.
    if (menoPouzivatela() != UcetDatabazy::meno())
        prikazy << QStringLiteral("REVOKE FILE ON *.* FROM %1@'localhost'").arg(SqlText::text(menoPouzivatela()));

    // The connection name is unique per folder so it cannot clash with another connection.
    const QString meno = QStringLiteral("zolvan-ucty-%1").arg(m_priecinok);
    QString chyba;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), meno);
        db.setHostName(QStringLiteral("localhost"));
        db.setConnectOptions(QStringLiteral("UNIX_SOCKET=%1").arg(m_socket));
        // No password: the fresh set-up lets this system user in through the socket only.
        db.setUserName(menoPouzivatela());
        if (!db.open()) {
            chyba = db.lastError().text();
        } else {
            QSqlQuery q(db);
            // After the first failing statement the rest are skipped and its error is kept.
            for (const QString &prikaz : std::as_const(prikazy))
                if (chyba.isEmpty() && !q.exec(prikaz))
                    chyba = q.lastError().text();
        }
    }
    // Removed after the inner block ends, so no QSqlDatabase copy of the connection is still
    // alive.
    QSqlDatabase::removeDatabase(meno);
    if (!chyba.isEmpty())
        throw ServerChyba(QStringLiteral("Účty databázy v %1 sa nepodarilo nastaviť:\n%2").arg(m_priecinok, chyba));
}

void PrivateServer::zapisVolby() const
{
    QFile subor(suborVolieb());
    // Owner-only permissions, since the file names the data and socket paths.
    if (!subor.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || !subor.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw ServerChyba(QStringLiteral("Súbor %1 sa nepodarilo zapísať: %2").arg(suborVolieb(), subor.errorString()));
    QString text = QStringLiteral("[mysqld]\n");
    const QList<std::pair<QString, QString>> volby{
        {QStringLiteral("datadir"), datovyPriecinok()},
        {QStringLiteral("socket"), m_socket},
        {QStringLiteral("pid-file"), suborPid()},
        {QStringLiteral("log-error"), suborLogu()},
        {QStringLiteral("user"), menoPouzivatela()},
        {QStringLiteral("secure-file-priv"), priecinokSuborov()},
        {QStringLiteral("tmpdir"), priecinokDocasny()},
        {QStringLiteral("lower-case-table-names"), QStringLiteral("1")},
        {QStringLiteral("character-set-server"), QStringLiteral("utf8mb4")},
        {QStringLiteral("collation-server"), QStringLiteral("utf8mb4_general_ci")},
        {QStringLiteral("skip-networking"), QStringLiteral("1")},
        {QStringLiteral("default-storage-engine"), QStringLiteral("InnoDB")},
        {QStringLiteral("innodb-flush-log-at-trx-commit"), QStringLiteral("1")},
        {QStringLiteral("sql-mode"), RelaciaServera::sqlMode()},
    };
    for (const auto &[kluc, hodnota] : volby)
        text += riadokVolby(kluc, hodnota);
    subor.write(text.toUtf8());
}

// The previous run's log goes to mysql.err.old, which keeps its last megabyte.
void PrivateServer::odlozLog() const
{
    QFile log(suborLogu());
    if (!log.open(QIODevice::ReadOnly))
        return;
    QFile stary(suborLogu() + QStringLiteral(".old"));
    // Failing to open the old log only skips the copy; the current log is still removed below.
    if (stary.open(QIODevice::ReadWrite | QIODevice::Append)) {
        stary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        stary.write(log.readAll());
        // Over 1 MiB the file is cut to its last 512 KiB; e.g. 1.3 MiB leaves 0.5 MiB.
        if (stary.size() > kMaxStaryLog) {
            stary.seek(stary.size() - kMaxStaryLog / 2);
            const QByteArray koniec = stary.readAll();
            stary.resize(0);
            stary.write(koniec);
        }
    }
    log.close();
    // Removed so that chybaZLogu reads only the new run's errors.
    log.remove();
}

bool PrivateServer::spusti()
{
    pripravPriecinky();
    if (QFile::exists(suborZakladania())) {
        // An interrupted set-up, perhaps with its server or bootstrap still running: nothing of
        // the holder's can be there yet.
        ProcesyServera::ukonci(ProcesyServera::naPriecinku(datovyPriecinok()), 0);
        QDir(datovyPriecinok()).removeRecursively();
    } else if (bezi() || pripojSaKBeziacemu()) {
        // False means a server was already running or was joined, not started by this call.
        return false;
    }
    // Stale pid and socket files are removed so the new server writes them afresh and pidZoSuboru
    // cannot read an old number.
    QFile::remove(suborPid());
    QFile::remove(m_socket);
    // Only a missing or empty data directory is set up; anything else is the holder's data.
    if (QDir(datovyPriecinok()).isEmpty()) {
        // The marker is made durable before the set-up starts, so a crash at any later point is
        // seen on the next start.
        zapisTrvalo(suborZakladania(), QByteArrayLiteral("The data directory beside this file is being set up.\n"));
        inicializuj();
    }
    zapisVolby();
    odlozLog();

    qint64 pid = 0;
    // The data directory and socket are also given on the command line, so they hold even if the
    // option file was left unwritten.
    if (!ProcessRunner::spustiNaPozadi(QStringLiteral("mariadbd"),
            {QStringLiteral("--defaults-file=%1").arg(suborVolieb()), QStringLiteral("--datadir=%1").arg(datovyPriecinok()),
             QStringLiteral("--socket=%1").arg(m_socket)},
            &pid))
        throw ServerChyba(QStringLiteral("Databázový server (mariadbd) sa nepodarilo spustiť pre priečinok %1. "
                                         "Je nainštalovaný balík mariadb-server?").arg(m_priecinok));
    QElapsedTimer cas;
    cas.start();
    // Polls every 20 ms; gives up when the server process dies or after 30 s, ending it and
    // throwing with the last errors from its log.
    while (!socketPrijima(m_socket)) {
        if (!ProcesyServera::zije(pid) || cas.elapsed() > kCakanieNaStartMs) {
            ProcesyServera::ukonci({pid}, kCakanieNaKoniecMs);
            const QString chyba = chybaZLogu();
            throw ServerChyba(QStringLiteral("Databázový server v priečinku %1 sa nespustil:\n%2")
                                  .arg(m_priecinok, chyba.isEmpty() ? QStringLiteral("(bez hlásenia servera)") : chyba));
        }
        QThread::msleep(20);
    }
    // A marker still present means this run made the data directory; if the accounts fail, the
    // server is stopped and the marker stays, so the next start repeats the whole set-up.
    if (QFile::exists(suborZakladania())) {
        try {
            nastavUcty();
            odstranTrvalo(suborZakladania());
        } catch (const ServerChyba &) {
            zastav();
            throw;
        }
    }
    return true;
}

void PrivateServer::zastav()
{
    // Every server process on the data directory is ended, not only the one this object started.
    ProcesyServera::ukonci(ProcesyServera::naPriecinku(datovyPriecinok()), kCakanieNaKoniecMs);
}
