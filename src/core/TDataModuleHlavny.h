#pragma once

#include "core/Druh.h"
#include "core/PrivateServer.h"
#include "core/SqlText.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

// The main data module: configuration, the one connection every window shares,
// and the lookups of animals in the register.
class TDataModuleHlavny
{
public:
    TDataModuleHlavny();
    ~TDataModuleHlavny();
    TDataModuleHlavny(const TDataModuleHlavny &) = delete;
    TDataModuleHlavny &operator=(const TDataModuleHlavny &) = delete;

    // The INI file beside the program; ZOLVAN_INI names another one.
    static QString cestaKonfiguracie();

    // Reads the configuration; a read error is shown and start-up goes on.
    void DataModuleCreate(const QString &cestaIni);

    QString DruhZvierat;
    QString VerziaProgramu;
    QString DatumVerzie;

    const Druh &druh() const { return m_druh; }
    bool ovce() const { return m_druh.ovce; }
    AdresaServera adresa() const { return m_adresa; }

    // Refuses a bad [databaza] configuration, starts the private server when the configuration
    // names none, opens the connection, refuses a server whose lower_case_table_names is not 1,
    // creates the species' database on first use and brings an earlier release's up to date.
    // Throws ServerChyba or SqlChyba, having stopped a private server this call started.
    void otvorSpojenie();
    bool jeOtvorene() const;
    // Closes the connection; the private server stops when no other copy of the program uses it.
    void zatvor();

    QSqlDatabase &db() { return m_db; }

    // Statements on the shared connection; a database error throws SqlChyba with its text.
    void vykonaj(const QString &sql);
    void vykonaj(const SqlPrikaz &prikaz) { vykonaj(prikaz.vysledok()); }
    QSqlQuery dotaz(const QString &sql);
    QSqlQuery dotaz(const SqlPrikaz &prikaz) { return dotaz(prikaz.vysledok()); }

    // ADOQueryZviera: "SELECT * FROM RegZv WHERE ZVStat=:pStat AND JCCEHZ=:pCislo".
    // Both lookups keep the found row in ADOQueryZviera() for the callers.
    bool NajdiZviera(const QString &stat, const QString &cislo);
    QString NajdiZviera2(const QString &stat, const QString &cislo, int aktualnaFarmaId);
    const QSqlRecord &ADOQueryZviera() const { return m_zviera; }

    // The number of the own farm an animal's register row points to; empty when there is none.
    QString CisloVlastnejFarmy(const QVariant &farmaId);

    // irpar remembers the current farm between runs: updated when it has a row, else inserted.
    QString IrParCisFarmy();
    void UlozAktualnuFarmu(int farmaId, const QString &cisFarmy);

    // Rebuilds the working table of the latest movement date of each animal of a farm.
    void VytvorPohybyMax(int farmaId);

    static const QString ADOQueryMajitelSql;
    static const QString ADOQueryZvierataSql;

private:
    void nacitajAdresuServera(const class IniFile &ini, const QString &cestaIni);
    QString priecinokDruhu() const;
    // Opens the connection to the server, before its database is chosen.
    void pripojKServeru();
    void zatvorSpojenie();
    // Throws ServerChyba for a server whose table names depend on letter case.
    void overNastavenieServera();
    bool jedinyKlient();
    bool pouzivaSukromnyServer() const { return m_server != nullptr; }

    Druh m_druh;
    AdresaServera m_adresa;
    QString m_chybaKonfiguracie;
    std::unique_ptr<PrivateServer> m_server;
    QSqlDatabase m_db;
    QString m_menoSpojenia;
    QSqlRecord m_zviera;
};

// One writing action: everything between construction and potvrd() is one transaction,
// rolled back completely when the object goes out of scope unconfirmed.
class Transakcia
{
public:
    explicit Transakcia(TDataModuleHlavny &dm);
    ~Transakcia();
    Transakcia(const Transakcia &) = delete;
    Transakcia &operator=(const Transakcia &) = delete;

    void potvrd();

private:
    TDataModuleHlavny &m_dm;
    bool m_aktivna = false;
};
