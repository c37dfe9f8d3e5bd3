/*
 * Tests the database maintenance commands by driving the main window's menu actions end to end:
 * backup, restore, the two table updates, and the backup question asked when the program closes.
 * Each command is started by `spusti`, which queues a Yes answer, arms `vyberVDialogu` to fill in
 * the command's file dialog, and then triggers the menu action. The dialog runs modally, so the
 * answer and the timer must both be set up first. Through `ProcessRunner`, `initTestCase` records
 * every external tool run in `m_procesy`, and the permissions of its option file in
 * `m_pravaVolieb`. `init` clears both lists and the message log before each test. `stavDatabazy`
 * snapshots the database so the test can check that a restore brings back the exact earlier state.
 */
#include "app/Okna.h"
#include "browse/TFormHlavny.h"
#include "core/Cesty.h"
#include "core/MessageService.h"
#include "core/ProcessRunner.h"
#include "maintenance/NastrojeDatabazy.h"
#include "maintenance/SuboryZalohy.h"
#include "maintenance/UdrzbaDatabazy.h"
#include "support/Spravy.h"
#include "support/TestDatabaza.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using TestDatabaza::jednaHodnota;

namespace {

// What the database holds: a checksum of every table, and the names of its views and routines.
QMap<QString, QString> stavDatabazy(TDataModuleHlavny &dm)
{
    // Maps each view or routine name to its type, and each base table to its `CHECKSUM TABLE`
    // value, so two snapshots are equal only if the data and the object lists both match.
    QMap<QString, QString> stav;
    // One `UNION ALL` query lists tables and views together with routines; the second column tells
    // them apart.
    QSqlQuery objekty = dm.dotaz(QStringLiteral(
        "SELECT TABLE_NAME, TABLE_TYPE FROM information_schema.TABLES WHERE TABLE_SCHEMA=DATABASE() "
        "UNION ALL SELECT ROUTINE_NAME, ROUTINE_TYPE FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA=DATABASE()"));
    QStringList tabulky;
    while (objekty.next()) {
        if (objekty.value(1).toString() == QLatin1String("BASE TABLE"))
            tabulky << objekty.value(0).toString();
        else
            stav.insert(objekty.value(0).toString(), objekty.value(1).toString());
    }
    // Every base table is checksummed in one statement, and each result row gives one table and
    // its checksum.
    QSqlQuery sucty = dm.dotaz(QStringLiteral("CHECKSUM TABLE `%1`").arg(tabulky.join(QStringLiteral("`, `"))));
    while (sucty.next())
        stav.insert(sucty.value(0).toString(), sucty.value(1).toString());
    return stav;
}

// The user types the file's path into the dialog the command opens; a path it refuses closes it.
void vyberVDialogu(QFileDialog *dialog, const QString &subor)
{
    // The timer is parented to the dialog. It polls every 10 ms because the dialog only becomes
    // visible once the triggered command enters its modal loop.
    auto *cakanie = new QTimer(dialog);
    QObject::connect(cakanie, &QTimer::timeout, dialog, [dialog, subor, cakanie] {
        if (!dialog->isVisible())
            return;
        // Fires only once: the timer is scheduled for deletion on the first tick that finds the
        // dialog open.
        cakanie->deleteLater();
        // Relies on the dialog being Qt's own widget dialog, whose file name field is the child
        // named "fileNameEdit".
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(subor);
        static_cast<QDialog *>(dialog)->accept();
        // If the dialog refuses the path and stays open, reject it so the command's modal loop
        // ends instead of hanging the test.
        if (dialog->isVisible())
            dialog->reject();
    });
    cakanie->start(10);
}

void zapis(const QString &subor, const QByteArray &obsah)
{
    QFile f(subor);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

} // namespace

class TestUdrzbaDatabazy : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }
    QTemporaryDir m_priecinok;
    QList<SpustenyProces> m_procesy;
    QList<QFile::Permissions> m_pravaVolieb;

    // Every test file lives in a subfolder whose name contains a space, so paths with blanks are
    // exercised throughout; an empty `meno` gives the folder itself.
    QString suborVPriecinku(const QString &meno) const { return m_priecinok.filePath(QStringLiteral("záloha s medzerou/") + meno); }

    // Changes three tables (a new animal, a new carrier and a deleted row), so the checksums in
    // `stavDatabazy` differ from an earlier snapshot.
    void pridajRiadky()
    {
        TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("000000000901"), 7);
        dm().vykonaj(QStringLiteral("INSERT INTO prepravca (RegCislo, Nazov) VALUES ('P-1', 'Nový prepravca')"));
        dm().vykonaj(QStringLiteral("DELETE FROM tabstat WHERE KodSt='AT'"));
    }

    // The main window on screen, its start-up message read.
    static void zobraz(Okna &okna)
    {
        okna.hlavny->show();
        QCoreApplication::processEvents();
        // Clears the message shown on start-up so that later `texty()` checks see only the
        // command's own messages.
        MessageService::vymaz();
    }

    void spusti(Okna &okna, const QString &prikaz, QFileDialog *dialog, const QString &subor)
    {
        MessageService::pridajOdpoved(QMessageBox::Yes);
        vyberVDialogu(dialog, subor);
        okna.hlavny->akcia(prikaz)->trigger();
    }

    // The safety dump a failure message names.
    static QString bezpecnostnaZaloha(const QString &sprava)
    {
        // Takes the path between "v súbore " and "; obnovte" that ends in ".sql". If the message
        // does not match, the result is an empty string.
        return QRegularExpression(QStringLiteral("v súbore (.+\\.sql); obnovte")).match(sprava).captured(1);
    }

private slots:
    void initTestCase()
    {
        // An empty name resolves to the subfolder with the space, created once for the whole run.
        QVERIFY(QDir().mkpath(suborVPriecinku({})));
        // Each process is recorded as it starts. The option file's permissions are read at that
        // moment, because the test later checks that the file no longer exists.
        ProcessRunner::nastavPozorovatela([this](const SpustenyProces &proces) {
            m_procesy << proces;
            for (const QString &argument : proces.argumenty)
                if (argument.startsWith(QLatin1String("--defaults-file=")))
                    m_pravaVolieb << QFileInfo(argument.section(u'=', 1)).permissions();
        });
    }

    // Each test starts from an empty register, no queued messages and no recorded processes.
    void init()
    {
        TestDatabaza::vycistiRegister(dm());
        MessageService::vymaz();
        m_procesy.clear();
        m_pravaVolieb.clear();
    }

    void nazovZalohy_data()
    {
        QTest::addColumn<QString>("vybrany");
        QTest::addColumn<QString>("pouzity");
        // A name without a ".sql" extension gets "_ddMMyyyy.sql": 5 March 2026 turns "/z/zaloha"
        // into "/z/zaloha_05032026.sql".
        QTest::newRow("bez .sql dostane dátum") << "/z/zaloha" << "/z/zaloha_05032026.sql";
        QTest::newRow(".sql malými") << "/z/zaloha.sql" << "/z/zaloha.sql";
        QTest::newRow(".SQL veľkými") << "/z/ZALOHA.SQL" << "/z/ZALOHA.SQL";
        // The ".sql" check ignores case and accepts the text anywhere in the name, as "a.Sql.bak"
        // shows. "zalohasql" in the last row has no dot, so it still gets the date.
        QTest::newRow(".Sql zmiešane, v strede mena") << "/z/a.Sql.bak" << "/z/a.Sql.bak";
        QTest::newRow("sql bez bodky dostane dátum") << "/z/zalohasql" << "/z/zalohasql_05032026.sql";
    }

    void nazovZalohy()
    {
        QFETCH(QString, vybrany);
        QFETCH(QString, pouzity);
        QCOMPARE(SuboryZalohy::nazovZalohy(vybrany, QDate(2026, 3, 5)), pouzity);
    }

    // Backup into a folder with a blank, new rows, restore: the database is as it was backed up;
    // the program then ends without offering a backup.
    void zalohaAObnovaVPriecinkuSMedzerou()
    {
        Okna okna(dm());
        const QMap<QString, QString> pred = stavDatabazy(dm());
        spusti(okna, QStringLiteral("&Záloha databázy"), okna.udrzba->SaveDialogZaloha, suborVPriecinku(QStringLiteral("zaloha")));
        // The dialog was given "zaloha" with no extension, so the file actually written carries
        // today's date in `ddMMyyyy` form.
        const QString zaloha = suborVPriecinku(QStringLiteral("zaloha_%1.sql").arg(QDate::currentDate().toString(QStringLiteral("ddMMyyyy"))));
        QCOMPARE(texty(), (QStringList{"Chceš zálohovať databázu ? ", "Záloha databázy prebehla úspešne."}));
        QCOMPARE(okna.udrzba->SaveDialogZaloha->selectedFiles().value(0), zaloha);
        // Masking with 0x0077 keeps only the group and other bits of `QFile::Permissions`; an
        // empty result means no one but the owner can access the dump.
        QCOMPARE(QFileInfo(zaloha).permissions() & 0x0077, QFile::Permissions());

        pridajRiadky();
        // Guards the restore check: if the new rows did not change the snapshot, the final
        // comparison would prove nothing.
        QVERIFY(stavDatabazy(dm()) != pred);
        zobraz(okna);
        spusti(okna, QStringLiteral("&Obnova databázy"), okna.udrzba->OpenDialogObnova, zaloha);
        QCOMPARE(texty(), (QStringList{"Chceš obnoviť databázu zo zálohy ? ",
                                       "Prebehla obnova databázy. Po stlačení tlačidla OK sa program automaticky ukončí."}));
        QCOMPARE(stavDatabazy(dm()), pred);
        QVERIFY(okna.hlavny->BezZalohyPriKonci);
        QVERIFY(!okna.hlavny->isVisible());
    }

    // The tools get the account from an owner-only option file, never on their command line,
    // and their SQL files as standard input and output, never through a command interpreter.
    void hesloNikdyNaPrikazovomRiadku()
    {
        Okna okna(dm());
        const QString zaloha = suborVPriecinku(QStringLiteral("heslo.sql"));
        spusti(okna, QStringLiteral("&Záloha databázy"), okna.udrzba->SaveDialogZaloha, zaloha);
        spusti(okna, QStringLiteral("&Obnova databázy"), okna.udrzba->OpenDialogObnova, zaloha);
        // A restore first writes a safety dump, so one backup and one restore give three tool
        // runs.
        QCOMPARE(m_procesy.size(), 3);  // the backup, the safety dump, the restore
        for (const SpustenyProces &proces : std::as_const(m_procesy)) {
            QVERIFY2(proces.program == QLatin1String("mariadb-dump") || proces.program == QLatin1String("mariadb"),
                     qPrintable(proces.program));
            QVERIFY2(!proces.argumenty.join(u' ').contains(QLatin1String("kvtx")), qPrintable(proces.argumenty.join(u' ')));
            // The SQL file never appears as an argument. It is passed through the process's
            // `vystup` for the dump and `vstup` for the restore, as the next two checks show.
            QVERIFY(!proces.argumenty.contains(zaloha));
        }
        QCOMPARE(m_procesy.first().vystup, zaloha);
        QCOMPARE(m_procesy.last().vstup, zaloha);
        QCOMPARE(m_pravaVolieb.size(), 3);
        for (const QFile::Permissions prava : std::as_const(m_pravaVolieb))
            QCOMPARE(prava & 0x0077, QFile::Permissions());
        // The first argument is the `--defaults-file=` option, and the file it names must be
        // removed once the tool has run.
        for (const SpustenyProces &proces : std::as_const(m_procesy))
            QVERIFY(!QFile::exists(proces.argumenty.first().section(u'=', 1)));
    }

    // A cut dump fails; the message names the safety dump written before, which brings back the state
    // the failed restore started from.
    void zlyhanaObnovaMenujeBezpecnostnuZalohu()
    {
        const QString dobra = suborVPriecinku(QStringLiteral("cela.sql"));
        // Writes a complete dump directly through `NastrojeDatabazy`, without the window, to use
        // as material for a broken one.
        QVERIFY(NastrojeDatabazy::zaloha(dm().adresa(), dm().druh().databazaNastroje, dobra).uspech());
        QFile f(dobra);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray dump = f.readAll();
        const qsizetype vlozenie = dump.indexOf("INSERT INTO `kodudal`");
        QVERIFY(vlozenie > 0);
        const QString orezana = suborVPriecinku(QStringLiteral("orezana.sql"));
        // Keeps the dump up to 60 bytes past the first `kodudal` insert, so the file ends
        // mid-statement and the restore tool fails.
        zapis(orezana, dump.left(vlozenie + 60));

        pridajRiadky();
        // This snapshot is taken after the new rows are added. It is the state the failed restore
        // starts from, and the one the safety dump must bring back.
        const QMap<QString, QString> pred = stavDatabazy(dm());
        Okna okna(dm());
        zobraz(okna);
        spusti(okna, QStringLiteral("&Obnova databázy"), okna.udrzba->OpenDialogObnova, orezana);
        // Exactly two messages: the confirmation question and the failure report.
        QCOMPARE(MessageService::zobrazene().size(), 2);
        const Sprava &sprava = MessageService::zobrazene().last();
        QVERIFY2(sprava.text.startsWith(QStringLiteral("Obnova databázy zlyhala: Chyba počas behu obnovy databázy.\n")),
                 qPrintable(sprava.text));
        QCOMPARE(sprava.ikona, QMessageBox::Critical);
        const QString bezpecnostna = bezpecnostnaZaloha(sprava.text);
        // The safety dump is written to the database type's configured backup folder, converted to
        // the platform's path form.
        QCOMPARE(QFileInfo(bezpecnostna).absolutePath(), Cesty::naPlatformu(dm().druh().priecinokZalohy));
        // A failed restore neither skips the closing backup question nor closes the program.
        QVERIFY(!okna.hlavny->BezZalohyPriKonci);
        QVERIFY(okna.hlavny->isVisible());

        MessageService::vymaz();
        spusti(okna, QStringLiteral("&Obnova databázy"), okna.udrzba->OpenDialogObnova, bezpecnostna);
        QCOMPARE(MessageService::zobrazene().last().ikona, QMessageBox::Information);
        QCOMPARE(stavDatabazy(dm()), pred);
    }

    void aktualizaciaUkonciProgram_data()
    {
        QTest::addColumn<QString>("prikaz");
        QTest::addColumn<QString>("skript");
        QTest::addColumn<QString>("kontrola");
        QTest::addColumn<QStringList>("spravy");
        QTest::newRow("farmy Slovenska")
            << "&Fariem Slovenska" << "INSERT INTO farmy (CisFarmy, Nazov) VALUES ('Z99999', 'Nová farma');"
            << "SELECT Nazov FROM farmy WHERE CisFarmy='Z99999'"
            << QStringList{"Chceš aktualizovať tabuľku fariem Slovenska ? ",
                           "Prebehla aktualizácia fariem Slovenska. Po stlačení tlačidla OK sa program automaticky ukončí."};
        QTest::newRow("číselníky")
            << "Čí&selníkov" << "UPDATE tabstat SET NazSt='Nová farma' WHERE KodSt='SK';"
            << "SELECT NazSt FROM tabstat WHERE KodSt='SK'"
            << QStringList{"Chceš aktualizovať číselníky  ? ",
                           "Prebehla aktualizácia číselníkov. Po stlačení tlačidla OK sa program automaticky ukončí."};
    }

    void aktualizaciaUkonciProgram()
    {
        QFETCH(QString, prikaz);
        QFETCH(QString, skript);
        QFETCH(QString, kontrola);
        QFETCH(QStringList, spravy);
        const QString subor = suborVPriecinku(QStringLiteral("aktualizacia.sql"));
        zapis(subor, skript.toUtf8());
        Okna okna(dm());
        zobraz(okna);
        // The farms command label starts with '&' and the code lists label does not, which picks
        // the matching open dialog.
        QFileDialog *dialog = prikaz.startsWith(u'&') ? okna.udrzba->OpenDialogAktFarmy : okna.udrzba->OpenDialogAktCisel;
        spusti(okna, prikaz, dialog, subor);
        QCOMPARE(texty(), spravy);
        // Both scripts write the same text, so a single expected value serves both rows.
        QCOMPARE(jednaHodnota(dm(), kontrola), QStringLiteral("Nová farma"));
        QVERIFY(okna.hlavny->BezZalohyPriKonci);
        QVERIFY(!okna.hlavny->isVisible());
    }

    void nieNaOtazkuZalohyPriZatvoreni()
    {
        Okna okna(dm());
        zobraz(okna);
        // The No answer is queued before `close()`, which asks the backup question synchronously.
        MessageService::pridajOdpoved(QMessageBox::No);
        QVERIFY(okna.hlavny->close());
        QCOMPARE(texty(), QStringList{"Chceš zálohovať databázu ? "});
        QCOMPARE(MessageService::zobrazene().first().nadpis, QStringLiteral("Záloha databázy"));
        // Answering No must start no tool at all.
        QVERIFY(m_procesy.isEmpty());
    }
};

QTEST_MAIN(TestUdrzbaDatabazy)
#include "tst_udrzbadatabazy.moc"
