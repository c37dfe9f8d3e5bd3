#include "app/Spustenie.h"
#include "core/Cesty.h"
#include "core/MessageService.h"
#include "core/PrivateServer.h"
#include "core/ProcesyServera.h"
#include "core/ProcessRunner.h"
#include "core/TDataModuleHlavny.h"
#include "core/UcetDatabazy.h"
#include "support/TestDatabaza.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <pwd.h>
#include <unistd.h>

// Copies of the program as separate processes. This test program runs itself as one copy of
// the program (--program) or as a client trying the server (--pripoj), so that the tests can
// start copies at once, signal them, kill them during their first start and run them as
// another system user.
namespace {

const char kInyPouzivatel[] = "zolvantest";
constexpr int kCakanieMs = 120000;

// --program: the whole program; its message boxes go to stderr instead of the screen, "bezi"
// goes to stdout once its main window is shown, and every process it starts is listed on stderr.
// ZOLVAN_TEST_ZABI_PRI kills it right after it started a process whose command line or input
// file contains that text; that process is stopped first, so it can only end by dying with it.
// With ZOLVAN_TEST_CAKAJ_NA it runs on instead until that path exists.
int kopiaProgramu(int argc, char **argv)
{
    MessageService::nastavSkriptovane(true);
    MessageService::nastavSledovanie([](const Sprava &s) { std::fprintf(stderr, "sprava: %s\n", qPrintable(s.text)); });
    const QString zabiPri = qEnvironmentVariable("ZOLVAN_TEST_ZABI_PRI");
    const QString cakajNa = qEnvironmentVariable("ZOLVAN_TEST_CAKAJ_NA");
    ProcessRunner::nastavPozorovatela([zabiPri, cakajNa](const SpustenyProces &p) {
        std::fprintf(stderr, "spusteny %lld %s\n", p.pid, qPrintable(p.program));
        std::fflush(stderr);
        const QString prikaz = (QStringList{p.program} + p.argumenty + QStringList{p.vstup}).join(u' ');
        if (zabiPri.isEmpty() || !prikaz.contains(zabiPri))
            return;
        if (cakajNa.isEmpty()) {
            ::kill(static_cast<pid_t>(p.pid), SIGSTOP);
        } else {
            // Without running the program's events meanwhile.
            const QDeadlineTimer limit(kCakanieMs);
            while (!QFileInfo::exists(cakajNa)) {
                if (limit.hasExpired())
                    return;
                QThread::msleep(5);
            }
        }
        ::raise(SIGKILL);
    });
    // The main window on screen: the start-up is over.
    qAddPreRoutine([] {
        auto *hladanie = new QTimer(QCoreApplication::instance());
        QObject::connect(hladanie, &QTimer::timeout, hladanie, [hladanie] {
            const QWidgetList okna = QApplication::topLevelWidgets();
            if (std::none_of(okna.begin(), okna.end(), [](QWidget *w) { return w->objectName() == QLatin1String("FormHlavny") && w->isVisible(); }))
                return;
            std::puts("bezi");
            std::fflush(stdout);
            hladanie->stop();
        });
        hladanie->start(20);
    });
    argv[1] = argv[0];  // the program sees its usual command line
    return spustiProgram(argc - 1, argv + 1);
}

// --pripoj SOCKET: exit code 0 when the program's account gets in through the socket.
int pripojenie(int argc, char **argv)
{
    QCoreApplication aplikacia(argc, argv);
    bool pripojeny = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"));
        db.setHostName(QStringLiteral("localhost"));
        db.setConnectOptions(QStringLiteral("UNIX_SOCKET=%1").arg(QString::fromLocal8Bit(argv[2])));
        db.setUserName(UcetDatabazy::meno());
        db.setPassword(UcetDatabazy::heslo());
        pripojeny = db.open();
        if (!pripojeny)
            std::fprintf(stderr, "%s\n", qPrintable(db.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    return pripojeny ? 0 : 1;
}

// Processes of any user whose command line names a data directory under the folder, with their owners.
QList<std::pair<qint64, uint>> procesyPod(const QString &priecinok)
{
    QList<std::pair<qint64, uint>> procesy;
    const QByteArray hladany = QFile::encodeName(QStringLiteral("--datadir=") + priecinok);
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &meno : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile cmdline(proc.filePath(meno) + QStringLiteral("/cmdline"));
        if (meno.toLongLong() <= 0 || !cmdline.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> argumenty = cmdline.readAll().split('\0');
        if (std::any_of(argumenty.begin(), argumenty.end(), [&](const QByteArray &a) { return a.startsWith(hladany); })
            && ProcesyServera::zije(meno.toLongLong()))
            procesy << std::pair{meno.toLongLong(), QFileInfo(proc.filePath(meno)).ownerId()};
    }
    return procesy;
}

void zabiPod(const QString &priecinok)
{
    for (const auto &[pid, vlastnik] : procesyPod(priecinok))
        ::kill(static_cast<pid_t>(pid), SIGKILL);
}

QString datovyPriecinokKoz(const QString &koren)
{
    return PrivateServer(koren + QStringLiteral("/DaviroRo")).datovyPriecinok();
}

// A data root that belongs to the other user; whatever runs from it ends with the test.
class KorenInehoPouzivatela
{
public:
    explicit KorenInehoPouzivatela(const passwd &iny)
        : m_koren(QDir::tempPath() + QStringLiteral("/zolvan-pouzivatel-XXXXXX")),
          m_jehoVlastny(::chown(QFile::encodeName(m_koren.path()).constData(), iny.pw_uid, iny.pw_gid) == 0)
    {
    }
    ~KorenInehoPouzivatela() { zabiPod(m_koren.path()); }

    QString cesta() const { return m_koren.path(); }
    bool jehoVlastny() const { return m_jehoVlastny; }

private:
    QTemporaryDir m_koren;
    bool m_jehoVlastny;
};

// Waits until the copy's main window is shown, or the copy has ended.
bool cakajNaBeh(QProcess &kopia)
{
    QByteArray vystup;
    return QTest::qWaitFor([&] {
        vystup += kopia.readAllStandardOutput();
        return vystup.contains("bezi\n") || kopia.state() == QProcess::NotRunning;
    }, kCakanieMs) && vystup.contains("bezi\n");
}

// The copy ends by the signal the way a program ends normally.
bool skonciSignalom(QProcess &kopia, int signal)
{
    ::kill(static_cast<pid_t>(kopia.processId()), signal);
    return kopia.waitForFinished(kCakanieMs) && kopia.exitStatus() == QProcess::NormalExit && kopia.exitCode() == 0;
}

QString textSuboru(const QString &cesta)
{
    QFile subor(cesta);
    return subor.open(QIODevice::ReadOnly) ? QString::fromUtf8(subor.readAll()) : QString();
}

} // namespace

class TestKopieProgramu : public QObject
{
    Q_OBJECT

    // Inside the test run's data root, so the run stops whatever server a failed test leaves behind.
    QTemporaryDir m_koren{QDir(qEnvironmentVariable("ZOLVAN_DATA_ROOT", QDir::tempPath())).filePath(QStringLiteral("kopie-XXXXXX"))};
    QString m_ini;
    // The goats' database of a start that nothing interrupted.
    QString m_beznyKoren;
    QStringList m_beznyObsah;
    // A copy of this program and the shipped SQL files that another user may read and run.
    std::optional<QTemporaryDir> m_verejnaKopia;

    QString novyKoren()
    {
        static int poradie = 0;
        const QString cesta = m_koren.filePath(QStringLiteral("koren%1").arg(++poradie));
        QDir().mkpath(cesta);
        return cesta;
    }

    std::unique_ptr<TDataModuleHlavny> otvor(const QString &koren)
    {
        const QByteArray povodny = qgetenv("ZOLVAN_DATA_ROOT");
        qputenv("ZOLVAN_DATA_ROOT", QFile::encodeName(koren));
        auto dm = std::make_unique<TDataModuleHlavny>();
        dm->DataModuleCreate(m_ini);
        qputenv("ZOLVAN_DATA_ROOT", povodny);
        dm->otvorSpojenie();
        return dm;
    }

    static QStringList obsahDatabazy(TDataModuleHlavny &dm)
    try {
        QStringList obsah;
        for (const char *tabulka : {"kodudal", "farmy", "farllic"})
            obsah << QStringLiteral("%1 %2").arg(QLatin1String(tabulka),
                                                 TestDatabaza::jednaHodnota(dm, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabulka))));
        for (const char *typ : {"BASE TABLE", "VIEW"})
            obsah << QStringLiteral("%1 %2").arg(QLatin1String(typ), TestDatabaza::jednaHodnota(dm, QStringLiteral(
                "SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA=DATABASE() AND TABLE_TYPE='%1'").arg(QLatin1String(typ))));
        // The accounts as a finished set-up leaves them.
        obsah << QStringLiteral("FILE %1").arg(TestDatabaza::jednaHodnota(
                     dm, QStringLiteral("SELECT COUNT(*) FROM information_schema.USER_PRIVILEGES WHERE PRIVILEGE_TYPE='FILE'")));
        obsah << QStringLiteral("heslo %1").arg(TestDatabaza::jednaHodnota(dm, QStringLiteral(
                     "SELECT COUNT(*) FROM mysql.global_priv WHERE User=%1 AND Host='localhost' AND JSON_SEARCH(Priv, 'one', PASSWORD(%2)) IS NOT NULL")
                     .arg(SqlText::text(UcetDatabazy::meno()), SqlText::text(UcetDatabazy::heslo()))));
        return obsah;
    } catch (const SqlChyba &chyba) {
        return {chyba.text()};
    }

    std::unique_ptr<QProcess> spustiKopiu(const QString &koren, const QString &ini, const QString &zabiPri = {},
                                          const QString &cakajNa = {})
    {
        QProcessEnvironment prostredie = QProcessEnvironment::systemEnvironment();
        prostredie.insert(QStringLiteral("ZOLVAN_DATA_ROOT"), koren);
        prostredie.insert(QStringLiteral("ZOLVAN_INI"), ini);
        prostredie.insert(QStringLiteral("ZOLVAN_SPLASH_MS"), QStringLiteral("0"));
        prostredie.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (!zabiPri.isEmpty())
            prostredie.insert(QStringLiteral("ZOLVAN_TEST_ZABI_PRI"), zabiPri);
        if (!cakajNa.isEmpty())
            prostredie.insert(QStringLiteral("ZOLVAN_TEST_CAKAJ_NA"), cakajNa);
        auto kopia = std::make_unique<QProcess>();
        kopia->setProcessEnvironment(prostredie);
        kopia->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--program")});
        return kopia;
    }

    // The other system user, which only root can act as; the set-up of the tests creates it.
    static std::optional<passwd> inyPouzivatel()
    {
        const passwd *pouzivatel = ::getuid() == 0 ? getpwnam(kInyPouzivatel) : nullptr;
        return pouzivatel ? std::optional<passwd>(*pouzivatel) : std::nullopt;
    }

    QString verejnaKopia()
    {
        if (!m_verejnaKopia) {
            m_verejnaKopia.emplace(QDir::tempPath() + QStringLiteral("/zolvan-kopia-XXXXXX"));
            const QString ciel = m_verejnaKopia->path();
            const auto citatelne = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
            const auto spustitelne = citatelne | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
            QFile::setPermissions(ciel, spustitelne);
            QFile::copy(QCoreApplication::applicationFilePath(), ciel + QStringLiteral("/program"));
            QFile::setPermissions(ciel + QStringLiteral("/program"), spustitelne);
            const QString db = Cesty::zdielaneSubory() + QStringLiteral("/db");
            QDirIterator it(db, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString subor = it.next();
                const QString kopia = ciel + QStringLiteral("/db/") + QDir(db).relativeFilePath(subor);
                QDir().mkpath(QFileInfo(kopia).absolutePath());
                QFile::setPermissions(QFileInfo(kopia).absolutePath(), spustitelne);
                QFile::copy(subor, kopia);
                QFile::setPermissions(kopia, citatelne);
            }
            QFile ini(ciel + QStringLiteral("/kozy.ini"));
            ini.open(QIODevice::WriteOnly);
            ini.write("[druh zvierat]\ndruhzv=2\n");
            ini.setPermissions(citatelne);
        }
        return m_verejnaKopia->path();
    }

    std::unique_ptr<QProcess> akoInyPouzivatel(const passwd &pouzivatel, const QStringList &argumenty, const QString &koren = {})
    {
        QProcessEnvironment prostredie = QProcessEnvironment::systemEnvironment();
        prostredie.insert(QStringLiteral("HOME"), koren.isEmpty() ? QDir::tempPath() : koren);
        prostredie.insert(QStringLiteral("ZOLVAN_DATA_ROOT"), koren);
        prostredie.insert(QStringLiteral("ZOLVAN_SHARE_DIR"), verejnaKopia());
        prostredie.insert(QStringLiteral("ZOLVAN_INI"), verejnaKopia() + QStringLiteral("/kozy.ini"));
        prostredie.insert(QStringLiteral("ZOLVAN_SPLASH_MS"), QStringLiteral("0"));
        prostredie.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        prostredie.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        auto proces = std::make_unique<QProcess>();
        proces->setProcessEnvironment(prostredie);
        // setpriv runs the program itself, so the signals reach it directly.
        proces->start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=%1").arg(pouzivatel.pw_uid),
                                                             QStringLiteral("--regid=%1").arg(pouzivatel.pw_gid),
                                                             QStringLiteral("--clear-groups"), QStringLiteral("--"),
                                                             verejnaKopia() + QStringLiteral("/program")} + argumenty);
        return proces;
    }

private slots:
    void initTestCase()
    {
        MessageService::nastavSkriptovane(true);
        m_ini = TestDatabaza::iniSubor(QStringLiteral("2"));
        m_beznyKoren = novyKoren();
        auto dm = otvor(m_beznyKoren);
        m_beznyObsah = obsahDatabazy(*dm);
        dm->zatvor();
        QVERIFY2(m_beznyObsah.contains(QStringLiteral("FILE 0")) && m_beznyObsah.contains(QStringLiteral("heslo 1")),
                 qPrintable(m_beznyObsah.join(u',')));
        for (const QString &riadok : std::as_const(m_beznyObsah))
            QVERIFY2(riadok.startsWith(QLatin1String("FILE")) || !riadok.endsWith(QLatin1String(" 0")), qPrintable(riadok));
    }

    void cleanupTestCase()
    {
        zabiPod(m_koren.path());
    }

    // A first start killed while it sets the server up or creates the database, its clients with
    // it; the next start creates everything anew instead of accepting what the killed one left.
    void prerusenyPrvyStart_data()
    {
        QTest::addColumn<QString>("zabiPri");
        QTest::addColumn<QString>("cakajNa");      // in the data root
        QTest::addColumn<bool>("vypadokPocitaca");  // what the killed start left running ends with it
        QTest::newRow("pred založením dátového priečinka") << QStringLiteral("mariadb-install-db") << QString() << false;
        QTest::newRow("počas založenia dátového priečinka") << QStringLiteral("mariadb-install-db")
                                                           << QStringLiteral("DaviroRo/databaza/mysql/db.frm") << false;
        QTest::newRow("výpadok počas založenia dátového priečinka") << QStringLiteral("mariadb-install-db")
                                                                   << QStringLiteral("DaviroRo/databaza/mysql/db.frm") << true;
        QTest::newRow("pred nastavením účtov") << QStringLiteral("mariadbd") << QString() << false;
        QTest::newRow("počas schémy") << QStringLiteral("/db/schema.sql") << QString() << false;
        QTest::newRow("počas pohľadov") << QStringLiteral("/db/views/") << QString() << false;
        QTest::newRow("počas vlastných fariem") << QStringLiteral("/farllic.sql") << QString() << false;
    }
    void prerusenyPrvyStart()
    {
        QFETCH(QString, zabiPri);
        QFETCH(QString, cakajNa);
        QFETCH(bool, vypadokPocitaca);
        const QString koren = novyKoren();
        auto kopia = spustiKopiu(koren, m_ini, zabiPri, cakajNa.isEmpty() ? QString() : koren + u'/' + cakajNa);
        QVERIFY(kopia->waitForStarted());
        const qint64 pidKopie = kopia->processId();
        QVERIFY(!cakajNaBeh(*kopia));
        QCOMPARE(kopia->exitStatus(), QProcess::CrashExit);
        QList<qint64> klienti;
        for (const QByteArray &riadok : kopia->readAllStandardError().split('\n'))
            if (riadok.startsWith("spusteny ") && !riadok.endsWith(" mariadbd"))
                klienti << riadok.split(' ').value(1).toLongLong();
        QVERIFY(!klienti.isEmpty());
        const auto upratanie = qScopeGuard([&klienti] {
            for (const qint64 pid : std::as_const(klienti))
                ::kill(static_cast<pid_t>(pid), SIGKILL);
        });
        QVERIFY(QTest::qWaitFor([&] { return std::none_of(klienti.begin(), klienti.end(), ProcesyServera::zije); }, 10000));
        if (vypadokPocitaca)
            zabiPod(koren);

        std::unique_ptr<TDataModuleHlavny> dm;
        QVERIFY_THROWS_NO_EXCEPTION(dm = otvor(koren));
        QCOMPARE(obsahDatabazy(*dm), m_beznyObsah);
        dm->zatvor();
        QVERIFY(procesyPod(datovyPriecinokKoz(koren)).isEmpty());
        // Nor does the killed copy's option file with the password stay behind.
        QCOMPARE(QDir(QDir::tempPath()).entryList({QStringLiteral("zolvan-klient-%1-*").arg(pidKopie)}), QStringList());
    }

    // Two copies started together: one server, both work, and the last to end stops it.
    void dveKopieNaraz()
    {
        const QString koren = novyKoren();
        auto prva = spustiKopiu(koren, m_ini);
        auto druha = spustiKopiu(koren, m_ini);
        QVERIFY(cakajNaBeh(*prva));
        QVERIFY(cakajNaBeh(*druha));
        PrivateServer server(koren + QStringLiteral("/DaviroRo"));
        QCOMPARE(procesyPod(server.datovyPriecinok()).size(), 1);

        QVERIFY(skonciSignalom(*prva, SIGTERM));
        QVERIFY(server.bezi());
        QVERIFY(skonciSignalom(*druha, SIGTERM));
        QVERIFY(!server.bezi());
        QVERIFY(procesyPod(server.datovyPriecinok()).isEmpty());

        const QString spustene = QString::fromUtf8(prva->readAllStandardError() + druha->readAllStandardError());
        QCOMPARE(spustene.count(QLatin1String(" mariadbd\n")), 1);
        QVERIFY2(!textSuboru(server.suborLogu()).contains(QLatin1String("[ERROR]")), qPrintable(textSuboru(server.suborLogu())));
        auto dm = otvor(koren);
        QCOMPARE(obsahDatabazy(*dm), m_beznyObsah);
        dm->zatvor();
    }

    // A signal ends the program as closing it does: the server stops cleanly, the data stay.
    void signalUkonciProgram_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void signalUkonciProgram()
    {
        QFETCH(int, signal);
        const QString farma = QStringLiteral("S%1").arg(signal);
        auto dm = otvor(m_beznyKoren);
        dm->UlozAktualnuFarmu(7, farma);
        dm->zatvor();

        auto kopia = spustiKopiu(m_beznyKoren, m_ini);
        QVERIFY(cakajNaBeh(*kopia));
        QVERIFY(skonciSignalom(*kopia, signal));
        const PrivateServer server(m_beznyKoren + QStringLiteral("/DaviroRo"));
        QVERIFY(procesyPod(server.datovyPriecinok()).isEmpty());
        QVERIFY(textSuboru(server.suborLogu()).contains(QLatin1String("Shutdown complete")));

        dm = otvor(m_beznyKoren);
        QCOMPARE(dm->IrParCisFarmy(), farma);
        dm->zatvor();
    }

    void zlaKonfiguraciaUkonciProgram()
    {
        const QString koren = novyKoren();
        QFile ini(koren + QStringLiteral("/zla.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[druh zvierat]\ndruhzv=2\n[databaza]\nport=33o6\n");
        ini.close();
        auto kopia = spustiKopiu(koren, ini.fileName());
        QVERIFY(kopia->waitForFinished(kCakanieMs));
        QCOMPARE(kopia->exitStatus(), QProcess::NormalExit);
        QVERIFY(kopia->exitCode() != 0);
        const QString chyby = QString::fromUtf8(kopia->readAllStandardError());
        QVERIFY2(chyby.contains(QStringLiteral("sprava: Chybná konfigurácia")) && chyby.contains(QStringLiteral("port = \"33o6\"")),
                 qPrintable(chyby));
        QVERIFY(!QFileInfo::exists(koren + QStringLiteral("/DaviroRo")));
    }

    // Another user of the computer does not get in, not even with the account and its password.
    void inyPouzivatelSaNepripoji_data()
    {
        QTest::addColumn<QString>("priecinok");
        QTest::newRow("socket v priečinku druhu") << QStringLiteral("kratky");
        QTest::newRow("socket v dočasnom priečinku") << QString(120, u'p');
    }
    void inyPouzivatelSaNepripoji()
    {
        QFETCH(QString, priecinok);
        const std::optional<passwd> iny = inyPouzivatel();
        if (!iny)
            QSKIP("Needs root and the system user zolvantest (scripts/test.sh run as root creates it).");
        // Only the program's own folders keep the other user out.
        QTemporaryDir otvoreny(QDir::tempPath() + QStringLiteral("/zolvan-otvoreny-XXXXXX"));
        QFile::setPermissions(otvoreny.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadOther | QFileDevice::ExeOther);
        PrivateServer server(otvoreny.filePath(priecinok));
        const auto upratanie = qScopeGuard([&otvoreny] { zabiPod(otvoreny.path()); });
        QVERIFY(server.spusti());
        const QString socket = server.adresa().socket;

        QProcess vlastnik;
        vlastnik.start(verejnaKopia() + QStringLiteral("/program"), {QStringLiteral("--pripoj"), socket});
        QVERIFY(vlastnik.waitForFinished(kCakanieMs));
        QCOMPARE(vlastnik.exitCode(), 0);
        auto cudzi = akoInyPouzivatel(*iny, {QStringLiteral("--pripoj"), socket});
        QVERIFY(cudzi->waitForFinished(kCakanieMs));
        QCOMPARE(cudzi->exitStatus(), QProcess::NormalExit);
        QCOMPARE(cudzi->exitCode(), 1);
        server.zastav();
    }

    // A user other than root sets the private server up, runs it and starts again later.
    void programPodObycajnymPouzivatelom()
    {
        const std::optional<passwd> iny = inyPouzivatel();
        if (!iny)
            QSKIP("Needs root and the system user zolvantest (scripts/test.sh run as root creates it).");
        const KorenInehoPouzivatela koren(*iny);
        QVERIFY(koren.jehoVlastny());
        const QString datovyPriecinok = datovyPriecinokKoz(koren.cesta());
        for (int start = 1; start <= 2; ++start) {
            auto kopia = akoInyPouzivatel(*iny, {QStringLiteral("--program")}, koren.cesta());
            QVERIFY2(cakajNaBeh(*kopia), kopia->readAllStandardError().constData());
            const auto procesy = procesyPod(datovyPriecinok);
            QCOMPARE(procesy.size(), 1);
            QCOMPARE(procesy.first().second, iny->pw_uid);
            QVERIFY(skonciSignalom(*kopia, SIGTERM));
            QVERIFY(procesyPod(datovyPriecinok).isEmpty());
        }
        QCOMPARE(QFileInfo(datovyPriecinok).ownerId(), iny->pw_uid);
    }

    // Earlier versions set a data directory up for a user other than root and then failed to
    // give the program's account its password, at every start: such a folder now starts.
    void priecinokBezHeslaUctu()
    {
        const std::optional<passwd> iny = inyPouzivatel();
        if (!iny)
            QSKIP("Needs root and the system user zolvantest (scripts/test.sh run as root creates it).");
        const KorenInehoPouzivatela koren(*iny);
        QVERIFY(koren.jehoVlastny());
        const QString datovyPriecinok = datovyPriecinokKoz(koren.cesta());
        QProcess zalozenie;
        zalozenie.start(QStringLiteral("setpriv"),
                        {QStringLiteral("--reuid=%1").arg(iny->pw_uid), QStringLiteral("--regid=%1").arg(iny->pw_gid),
                         QStringLiteral("--clear-groups"), QStringLiteral("--"), QStringLiteral("mariadb-install-db"),
                         QStringLiteral("--no-defaults"), QStringLiteral("--datadir=%1").arg(datovyPriecinok),
                         QStringLiteral("--user=%1").arg(QString::fromLocal8Bit(iny->pw_name)),
                         QStringLiteral("--auth-root-socket-user=%1").arg(QString::fromLocal8Bit(iny->pw_name)),
                         QStringLiteral("--lower-case-table-names=1"), QStringLiteral("--skip-test-db")});
        QVERIFY(zalozenie.waitForFinished(kCakanieMs));
        QCOMPARE(zalozenie.exitCode(), 0);

        auto kopia = akoInyPouzivatel(*iny, {QStringLiteral("--program")}, koren.cesta());
        QVERIFY2(cakajNaBeh(*kopia), kopia->readAllStandardError().constData());
        QVERIFY(skonciSignalom(*kopia, SIGTERM));
        QVERIFY(procesyPod(datovyPriecinok).isEmpty());
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--program") == 0)
        return kopiaProgramu(argc, argv);
    if (argc > 2 && qstrcmp(argv[1], "--pripoj") == 0)
        return pripojenie(argc, argv);
    QCoreApplication aplikacia(argc, argv);
    TestKopieProgramu test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kopieprogramu.moc"
