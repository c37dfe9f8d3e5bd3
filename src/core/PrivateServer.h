#pragma once

#include <QString>

#include <stdexcept>

class ServerChyba : public std::runtime_error
{
public:
    explicit ServerChyba(const QString &text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromUtf8(what()); }
};

// How the program and the command-line client reach a server.
struct AdresaServera
{
    QString socket;  // Unix socket; when empty, host and port are used
    QString host;
    int port = 0;
};

// The program's own MariaDB server, kept in the species' data folder and private to the user
// who runs the program: the folder is the owner's alone, the socket lies in a folder nobody
// else may enter, no TCP, and server-side file statements reach only an empty private folder.
// A second copy of the program on the same folder joins the server that already runs there.
// The caller holds the folder's lock (ZamokPriecinka) around spusti and zastav.
class PrivateServer
{
public:
    explicit PrivateServer(const QString &priecinokDruhu);

    QString priecinok() const { return m_priecinok; }
    QString datovyPriecinok() const;
    QString suborPid() const;
    QString suborLogu() const;
    QString suborVolieb() const;
    // secure_file_priv: the only folder LOAD DATA, LOAD_FILE and INTO OUTFILE may use.
    QString priecinokSuborov() const;
    QString priecinokDocasny() const;
    AdresaServera adresa() const;

    // Sets the data directory up on first use and starts the server unless it runs. The set-up
    // is all or nothing: one that was interrupted is done again from scratch on the next call.
    // Returns true when this call started the server. Throws ServerChyba, having stopped a
    // server it started.
    bool spusti();
    bool bezi() const;
    // Stops the server and whatever else still works on its data directory.
    void zastav();
    // Gives the program's account its password and takes the file privilege from every account,
    // over the socket as the user who set the data directory up. Throws ServerChyba.
    void nastavUcty();

private:
    QString suborZakladania() const;
    void pripravPriecinky() const;
    bool pripojSaKBeziacemu();
    void inicializuj();
    void zapisVolby() const;
    void odlozLog() const;
    qint64 pidZoSuboru() const;
    QString chybaZLogu() const;

    QString m_priecinok;
    QString m_socket;
};
