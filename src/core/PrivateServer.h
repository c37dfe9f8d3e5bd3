#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

class ServerChyba : public std::runtime_error
{
public:
    explicit ServerChyba(const QString &text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromUtf8(what()); }
};

// How the command-line client and the program reach a server.
struct AdresaServera
{
    QString socket;  // Unix socket; when empty, host and port are used
    QString host;
    int port = 0;

    QStringList argumentyKlienta() const;
};

// The program's own MariaDB server, kept in the species' data folder: its data directory,
// its Unix socket, no TCP. A second copy of the program on the same folder joins the
// server that already runs there.
class PrivateServer
{
public:
    explicit PrivateServer(const QString &priecinokDruhu);

    QString datovyPriecinok() const;
    QString suborPid() const;
    QString suborLogu() const;
    AdresaServera adresa() const;

    // Initialises the data directory on first use and starts the server unless it runs.
    // Returns true when the data directory was created now. Throws ServerChyba.
    bool spusti();
    bool bezi() const;
    void zastav();

private:
    void inicializuj();
    void nastavHeslo();
    qint64 pidZoSuboru() const;
    QString chybaZLogu() const;

    QString m_priecinok;
    QString m_socket;
};
