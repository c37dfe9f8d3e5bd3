/*
 * Holds one database connection per instance. It reads the configuration and chooses either a
 * configured server or the private server in the species' folder. It then opens the session and
 * prepares the species' database, and it stops the private server when the last copy of the
 * program closes. Opening and closing take the folder lock, so starting, joining and stopping the
 * private server cannot interleave between copies. Queries go through vykonaj and dotaz, which
 * turn failures into SqlChyba, and the farm and animal lookups build their statements with
 * SqlPrikaz. Transakcia wraps a transaction on the same connection and rolls it back unless it is
 * committed.
 */
#include "core/TDataModuleHlavny.h"

#include "core/AktualizaciaSchemy.h"
#include "core/Cesty.h"
#include "core/DatabaseCreator.h"
#include "core/IniFile.h"
#include "core/MessageService.h"
#include "core/RelaciaServera.h"
#include "core/UcetDatabazy.h"
#include "core/ZamokPriecinka.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QFileInfo>
#include <QSqlError>

namespace {

// Each instance takes the next number, so connection names such as "zolvan-1" and "zolvan-2" never
// clash in QSqlDatabase's registry.
int g_pocetSpojeni = 0;

const QString kSekciaDatabazy = QStringLiteral("databaza");

} // namespace

// CONCAT_WS skips NULL parts, so a missing title or firm name leaves no stray separator.
const QString TDataModuleHlavny::ADOQueryMajitelSql = QStringLiteral(
    "SELECT *, CONCAT_WS(' ',CONCAT_WS(' - ',pnazov,titulpred),CONCAT_WS(' ',priezvisko,meno,rtrim(titulza),',',obec)) AS menovlastnika\n"
    "FROM vlastnik");

// Reads pohybymax, which VytvorPohybyMax must have filled for the farm first.
const QString TDataModuleHlavny::ADOQueryZvierataSql = QStringLiteral(
    "SELECT distinct r.ZVStat, r.JCCEHZ, r.DatNar, p.DatUdal \nFROM RegZv r, pohybymax p\nWHERE r.Farma_ID =  :FarmaId and \n"
    "r.JCCEHZ = p.JCCEHZ and \nr.ZVStat = p.ZVStat \norder by JCCEHZ");

TDataModuleHlavny::TDataModuleHlavny()
    : m_druh(Druh::pre({})), m_menoSpojenia(QStringLiteral("zolvan-%1").arg(++g_pocetSpojeni))
{
}

TDataModuleHlavny::~TDataModuleHlavny()
{
    zatvor();
}

QString TDataModuleHlavny::cestaKonfiguracie()
{
    // An environment variable overrides the path, for example in tests.
    const QString nastavena = QString::fromLocal8Bit(qgetenv("ZOLVAN_INI"));
    if (!nastavena.isEmpty())
        return nastavena;
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // The file sits next to the executable and shares its base name: /opt/app/zolvan gives
    // /opt/app/zolvan.ini.
    return program.absolutePath() + u'/' + program.completeBaseName() + QStringLiteral(".ini");
}

void TDataModuleHlavny::DataModuleCreate(const QString &cestaIni)
{
    const IniFile ini = IniFile::nacitaj(cestaIni);
    // A failed read is reported but does not stop the set-up; the values below are read all the
    // same.
    if (ini.chyba())
        MessageService::chyba(QStringLiteral("Chyba pri nacitani konfiguracie."));
    DruhZvierat = ini.hodnota(QStringLiteral("druh zvierat"), QStringLiteral("druhzv"));
    VerziaProgramu = ini.hodnota(QStringLiteral("verzia programu"), QStringLiteral("verzia"));
    DatumVerzie = ini.hodnota(QStringLiteral("datum verzie"), QStringLiteral("datumverzie"));
    m_druh = Druh::pre(DruhZvierat);
    nacitajAdresuServera(ini, cestaIni);
}

QString TDataModuleHlavny::priecinokDruhu() const
{
    return Cesty::naPlatformu(m_druh.priecinok);
}

// A value that cannot be meant is refused, never read as "no server named": that would
// silently start an empty private database instead of the holder's server.
void TDataModuleHlavny::nacitajAdresuServera(const IniFile &ini, const QString &cestaIni)
{
    const QString server = ini.hodnota(kSekciaDatabazy, QStringLiteral("server"));
    const QString port = ini.hodnota(kSekciaDatabazy, QStringLiteral("port"));
    const QString socket = ini.hodnota(kSekciaDatabazy, QStringLiteral("socket"));
    const auto chyba = [&cestaIni](const QString &text) {
        return QStringLiteral("Chybná konfigurácia v súbore %1, sekcia [databaza]: %2").arg(cestaIni, text);
    };
    const auto kluc = [](const QString &meno, const QString &hodnota) {
        return QStringLiteral("%1 = \"%2\"").arg(meno, hodnota);
    };
    // State from an earlier call is cleared first, so a failing call leaves no server and no
    // address.
    m_server.reset();
    m_adresa = {};
    m_chybaKonfiguracie.clear();
    bool cislo = false;
    const int cisloPortu = port.toInt(&cislo);
    // The checks run in this order and only the first failure is reported. The port is checked
    // even without a server, e.g. port = "abc".
    if (!port.isEmpty() && (!cislo || cisloPortu < 1 || cisloPortu > 65535))
        m_chybaKonfiguracie = chyba(kluc(QStringLiteral("port"), port) + QStringLiteral(" nie je číslo od 1 do 65535."));
    else if (!socket.isEmpty() && !server.isEmpty())
        m_chybaKonfiguracie = chyba(kluc(QStringLiteral("server"), server) + QStringLiteral(" a ") + kluc(QStringLiteral("socket"), socket)
                                    + QStringLiteral(" sa vylučujú; zadajte len jedno z nich."));
    else if (!socket.isEmpty() && !port.isEmpty())
        m_chybaKonfiguracie = chyba(kluc(QStringLiteral("port"), port) + QStringLiteral(" a ") + kluc(QStringLiteral("socket"), socket)
                                    + QStringLiteral(" sa vylučujú; port patrí k serveru."));
    else if (!socket.isEmpty() && !QFileInfo::exists(socket))
        m_chybaKonfiguracie = chyba(kluc(QStringLiteral("socket"), socket) + QStringLiteral(": taký súbor neexistuje."));
    if (!m_chybaKonfiguracie.isEmpty())
        return;
    // An empty section selects the private server and its socket.
    if (server.isEmpty() && socket.isEmpty() && port.isEmpty()) {
        m_server = std::make_unique<PrivateServer>(priecinokDruhu());
        m_adresa = m_server->adresa();
        return;
    }
    m_adresa.socket = socket;
    // A port alone means a local TCP server: port = 3307 gives localhost:3307.
    m_adresa.host = server.isEmpty() && socket.isEmpty() ? QStringLiteral("localhost") : server;
    m_adresa.port = cisloPortu;
}

bool TDataModuleHlavny::jeOtvorene() const
{
    return m_db.isValid() && m_db.isOpen();
}

void TDataModuleHlavny::otvorSpojenie()
{
    // Once the connection is open, further calls do nothing.
    if (jeOtvorene())
        return;
    if (!m_chybaKonfiguracie.isEmpty())
        throw ServerChyba(m_chybaKonfiguracie);
    // The lock is held until the function returns, over the start, the checks and the schema
    // update.
    const ZamokPriecinka zamok(priecinokDruhu());
    bool spustenyTeraz = false;
    try {
        if (pouzivaSukromnyServer())
            spustenyTeraz = m_server->spusti();
        pripojKServeru();
        vykonaj(RelaciaServera::nastavenie());
        // Checked before the species' database is created on the server.
        overNastavenieServera();
        // The species' database is created and updated through the address, before this connection
        // switches to it.
        DatabaseCreator::zalozAkChyba(m_adresa, m_druh.databaza, m_druh.ovce);
        AktualizaciaSchemy::aktualizuj(m_adresa, m_druh.databaza);
        vykonaj(QStringLiteral("USE `%1`").arg(m_druh.databaza));
    } catch (...) {
        // Any failure, not only ServerChyba, closes the connection and is rethrown unchanged.
        zatvorSpojenie();
        // Under the lock no other copy can have joined it meanwhile.
        if (spustenyTeraz)
            m_server->zastav();
        throw;
    }
}

void TDataModuleHlavny::pripojKServeru()
{
    if (!m_db.isValid())
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_menoSpojenia);
    m_db.setUserName(UcetDatabazy::meno());
    m_db.setPassword(UcetDatabazy::heslo());
    if (!m_adresa.socket.isEmpty()) {
        // With a socket the host must be "localhost", which makes the MySQL client use the socket
        // given in the options.
        m_db.setHostName(QStringLiteral("localhost"));
        m_db.setConnectOptions(QStringLiteral("UNIX_SOCKET=%1").arg(m_adresa.socket));
    } else {
        m_db.setHostName(m_adresa.host);
        if (m_adresa.port > 0)
            m_db.setPort(m_adresa.port);
    }
    if (m_db.open())
        return;
    const QString chyba = m_db.lastError().text();
    // A data directory that an earlier version set up for a user other than root never got the
    // program's account; its owner still gets in and sets it.
    if (pouzivaSukromnyServer()) {
        try {
            m_server->nastavUcty();
        } catch (const ServerChyba &) {
            // The error from the first open is reported rather than the account set-up's, since it
            // says why the connection failed.
            throw ServerChyba(chyba);
        }
        if (m_db.open())
            return;
    }
    throw ServerChyba(chyba);
}

void TDataModuleHlavny::overNastavenieServera()
{
    QSqlQuery q = dotaz(QStringLiteral("SELECT @@lower_case_table_names"));
    // A missing row shows up as an empty value in the message.
    const QString malePismena = q.next() ? q.value(0).toString() : QString();
    if (malePismena != QLatin1String("1"))
        throw ServerChyba(QStringLiteral("Databázový server má nastavenie lower_case_table_names = %1; program potrebuje "
                                         "hodnotu 1, lebo príkazy používajú názvy tabuliek v rôznej veľkosti písmen.")
                              .arg(malePismena));
}

void TDataModuleHlavny::zatvor()
{
    if (!m_db.isValid())
        return;
    // A configured server or a connection that is already closed needs no lock and no stopping.
    if (!pouzivaSukromnyServer() || !m_db.isOpen()) {
        zatvorSpojenie();
        return;
    }
    // Whether this copy is the last one is decided under the lock, so that a copy starting
    // meanwhile either is counted or finds the server stopped.
    try {
        const ZamokPriecinka zamok(priecinokDruhu());
        // Counted before closing, while this connection is still among those counted.
        const bool poslednyKlient = jedinyKlient();
        zatvorSpojenie();
        if (poslednyKlient)
            m_server->zastav();
    } catch (const ServerChyba &) {
        // When the lock cannot be taken, the server is left running.
        zatvorSpojenie();  // the copy that keeps the lock decides
    }
}

void TDataModuleHlavny::zatvorSpojenie()
{
    if (!m_db.isValid())
        return;
    m_db.close();
    // The handle is released before removeDatabase, which otherwise warns that the connection is
    // still in use.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_menoSpojenia);
}

bool TDataModuleHlavny::jedinyKlient()
{
    // A copy of the program that has just ended may still be counted for a moment.
    QElapsedTimer cas;
    cas.start();
    for (;;) {
        QSqlQuery q(m_db);
        // A failed query returns false, which leaves the server running.
        if (!q.exec(QStringLiteral("SHOW STATUS LIKE 'Threads_connected'")) || !q.next())
            return false;
        // The count includes this connection, so a value of at most 1 means no other client.
        if (q.value(1).toInt() <= 1)
            return true;
        // The count is checked every 50 ms for about two seconds.
        if (cas.elapsed() > 2000)
            return false;
        QThread::msleep(50);
    }
}

void TDataModuleHlavny::vykonaj(const QString &sql)
{
    QSqlQuery q(m_db);
    if (!q.exec(sql))
        throw SqlChyba(q.lastError().text().toStdString());
}

QSqlQuery TDataModuleHlavny::dotaz(const QString &sql)
{
    QSqlQuery q(m_db);
    // Forward-only, since results are read once, in order.
    q.setForwardOnly(true);
    if (!q.exec(sql))
        throw SqlChyba(q.lastError().text().toStdString());
    return q;
}

bool TDataModuleHlavny::NajdiZviera(const QString &stat, const QString &cislo)
{
    SqlPrikaz prikaz(QStringLiteral("SELECT * FROM RegZv WHERE ZVStat=:pStat AND JCCEHZ=:pCislo"));
    prikaz.nastav(QStringLiteral("pStat"), stat);
    prikaz.nastav(QStringLiteral("pCislo"), cislo);
    QSqlQuery q = dotaz(prikaz);
    // The record is kept in m_zviera for NajdiZviera2 and later reads; when nothing is found it is
    // empty.
    m_zviera = q.next() ? q.record() : QSqlRecord();
    if (m_zviera.isEmpty())
        return false;
    // A NULL farm reads as an empty text, which is not "0": such an animal counts as on a farm.
    const QVariant farma = m_zviera.value(QStringLiteral("Farma_ID"));
    // Returns false both when nothing is found and when Farma_ID is 0; callers tell these apart by
    // m_zviera.
    return farma.isNull() || farma.toString() != QLatin1String("0");
}

QString TDataModuleHlavny::NajdiZviera2(const QString &stat, const QString &cislo, int aktualnaFarmaId)
{
    // Result codes: "0" not found, "1" found with farm 0, "2" on aktualnaFarmaId, "3" on another
    // farm or with a NULL farm.
    const bool naFarme = NajdiZviera(stat, cislo);
    if (m_zviera.isEmpty())
        return QStringLiteral("0");
    if (!naFarme)
        return QStringLiteral("1");
    const QVariant farma = m_zviera.value(QStringLiteral("Farma_ID"));
    // A NULL farm is not the current one, whatever the current farm is.
    if (!farma.isNull() && farma.toInt() == aktualnaFarmaId)
        return QStringLiteral("2");
    return QStringLiteral("3");
}

QString TDataModuleHlavny::CisloVlastnejFarmy(const QVariant &farmaId)
{
    SqlPrikaz prikaz(QStringLiteral("select CisFarmy from FarlLic where \nFarma_ID =:pFarmaId"));
    // The id is passed as text, so it is quoted: 5 gives '5'.
    prikaz.nastav(QStringLiteral("pFarmaId"), farmaId.toString());
    QSqlQuery q = dotaz(prikaz);
    return q.next() ? q.value(0).toString() : QString();
}

QString TDataModuleHlavny::IrParCisFarmy()
{
    QSqlQuery q = dotaz(QStringLiteral("SELECT * FROM irpar"));
    // Only the first row is read.
    return q.next() ? q.value(QStringLiteral("CisFarmy")).toString() : QString();
}

void TDataModuleHlavny::UlozAktualnuFarmu(int farmaId, const QString &cisFarmy)
{
    QSqlQuery q = dotaz(QStringLiteral("SELECT COUNT(*) FROM irpar"));
    const bool maRiadok = q.next() && q.value(0).toInt() > 0;
    // The UPDATE has no WHERE and changes every row. A row is inserted only when irpar is empty.
    SqlPrikaz prikaz(maRiadok
        ? QStringLiteral("UPDATE irpar SET    IRPar_ID = :id,    cisfarmy = :cis")
        : QStringLiteral("INSERT INTO irpar (irpar_id, cisfarmy) VALUES (:id,    :cis)"));
    // An int variant, so it is put in as a bare number.
    prikaz.nastav(QStringLiteral("id"), farmaId);
    prikaz.nastav(QStringLiteral("cis"), cisFarmy);
    vykonaj(prikaz);
}

void TDataModuleHlavny::VytvorPohybyMax(int farmaId)
{
    const QString &databaza = m_druh.databaza;
    // Rebuilt on each call, so the table holds only the given farm's data. DROP and CREATE run as
    // separate statements.
    vykonaj(QStringLiteral("DROP TABLE IF EXISTS `%1`.`pohybymax`;").arg(databaza));
    vykonaj(QStringLiteral("CREATE TABLE  `%1`.`pohybymax` (`ZVStat` varchar(2) NOT NULL, `JCCEHZ` varchar(12) NOT NULL, "
                           "`DatUdal` date default NULL) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;").arg(databaza));
    // One row per animal, with its latest event date on the farm.
    vykonaj(QStringLiteral("insert into pohybymax (ZVStat, JCCEHZ, DatUdal) select ZVStat, JccEHZ, max(pohyby.DatUdal) as DatUdal "
                           "from pohyby where Farma_ID = %1 group by ZvStat,JCCEHZ").arg(SqlText::cislo(farmaId)));
}

Transakcia::Transakcia(TDataModuleHlavny &dm) : m_dm(dm)
{
    // Throws when no transaction could begin, so the destructor never rolls back one that did not
    // start.
    if (!m_dm.db().transaction())
        throw SqlChyba(m_dm.db().lastError().text().toStdString());
    m_aktivna = true;
}

Transakcia::~Transakcia()
{
    // An object left without potvrd, including through an exception, rolls back.
    if (m_aktivna)
        m_dm.db().rollback();
}

void Transakcia::potvrd()
{
    if (m_dm.db().commit()) {
        m_aktivna = false;
        return;
    }
    const QSqlError chyba = m_dm.db().lastError();
    // "server has gone away", "lost connection": the commit may or may not have been written.
    const QString kod = chyba.nativeErrorCode();
    // These are MySQL client errors 2006 and 2013. No rollback is tried, since the connection is
    // gone and the outcome is unknown.
    if (kod == QLatin1String("2006") || kod == QLatin1String("2013")) {
        m_aktivna = false;
        throw NeistyVysledokChyba(chyba.text().toStdString());
    }
    // m_aktivna stays true, so the destructor rolls back.
    throw SqlChyba(chyba.text().toStdString());
}
