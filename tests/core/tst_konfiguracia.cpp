/*
 * Tests reading the program configuration: the species switch and what it sets in the data module,
 * a missing or unreadable file, refusal of bad database settings, the file's text encoding and the
 * per-species paths. Each test writes its ini file through zapis into one temporary folder shared
 * by the whole run, then passes the path to DataModuleCreate or IniFile::nacitaj. initTestCase
 * runs first; it switches MessageService to scripted mode and sets the two root environment
 * variables that the path checks rely on.
 */
#include "core/Cesty.h"
#include "core/Druh.h"
#include "core/IniFile.h"
#include "core/MessageService.h"
#include "core/TDataModuleHlavny.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestKonfiguracia : public QObject
{
    Q_OBJECT

    QTemporaryDir m_priecinok;

    // Writes obsah to a file of that name in the shared folder and returns its path; WriteOnly
    // truncates, so a later call with the same name replaces the earlier content.
    QString zapis(const QString &meno, const QByteArray &obsah)
    {
        const QString cesta = m_priecinok.filePath(meno);
        QFile subor(cesta);
        subor.open(QIODevice::WriteOnly);
        subor.write(obsah);
        return cesta;
    }

private slots:
    void initTestCase()
    {
        MessageService::nastavSkriptovane(true);
        qputenv("ZOLVAN_DATA_ROOT", "/data/tulma");
        qputenv("ZOLVAN_PROGRAM_ROOT", "/opt/tulma");
    }

    void druhPodlaKonfiguracie_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<bool>("ovce");
        // Only the value 1 selects sheep; section and key names match in any letter case, and
        // spaces around the equals sign are ignored. Any other value, an empty value or a missing
        // key gives goats, which also sets the goat database name and heading.
        QTest::newRow("1 = ovce") << QByteArray("[druh zvierat]\ndruhzv=1\n") << true;
        QTest::newRow("veľké písmená sekcie a kľúča") << QByteArray("[DRUH ZVIERAT]\nDruhZv = 1\n") << true;
        QTest::newRow("2 = kozy") << QByteArray("[druh zvierat]\ndruhzv=2\n") << false;
        QTest::newRow("prázdna hodnota") << QByteArray("[druh zvierat]\ndruhzv=\n") << false;
        QTest::newRow("chýbajúci kľúč") << QByteArray("[verzia programu]\nverzia=2.1\n") << false;
    }
    void druhPodlaKonfiguracie()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(bool, ovce);
        TDataModuleHlavny dm;
        dm.DataModuleCreate(zapis(QStringLiteral("druh.ini"), obsah));
        QCOMPARE(dm.ovce(), ovce);
        QCOMPARE(dm.druh().databaza, ovce ? QStringLiteral("zuzirezu") : QStringLiteral("daviroro"));
        QCOMPARE(dm.druh().hlavnyNadpis, ovce ? QStringLiteral("Individuálny register oviec")
                                              : QStringLiteral("Individuálny register kôz"));
    }

    void chybajuciSuborNieJeChyba()
    {
        MessageService::vymaz();
        TDataModuleHlavny dm;
        // A file that does not exist is read as an empty configuration with no message: goats and
        // no version.
        dm.DataModuleCreate(m_priecinok.filePath(QStringLiteral("neexistuje.ini")));
        QVERIFY(!dm.ovce());
        QVERIFY(dm.VerziaProgramu.isEmpty());
        QVERIFY(MessageService::zobrazene().isEmpty());
    }

    void necitatelnySuborHlasiChybu()
    {
        // A folder where the file should be cannot be read, not even by root.
        const QString cesta = m_priecinok.filePath(QStringLiteral("priecinok.ini"));
        // mkpath creates a folder under the ini name, so opening it as a file fails.
        QVERIFY(QDir().mkpath(cesta));
        MessageService::vymaz();
        TDataModuleHlavny dm;
        dm.DataModuleCreate(cesta);
        QCOMPARE(MessageService::zobrazene().size(), 1);
        QCOMPARE(MessageService::zobrazene().first().text, QStringLiteral("Chyba pri nacitani konfiguracie."));
        QCOMPARE(MessageService::zobrazene().first().ikona, QMessageBox::Critical);
        // Start-up goes on with empty values: goats.
        QVERIFY(!dm.ovce());
    }

    // A [databaza] value that cannot be meant is refused by name and value, before anything is
    // started or created: never a fresh private database in place of the holder's server.
    void zlaKonfiguraciaDatabazy_data()
    {
        QTest::addColumn<QByteArray>("databaza");
        QTest::addColumn<QStringList>("ocakavane");
        // The port must be a whole number from 1 to 65535 with nothing after it; a socket must
        // exist, and it cannot be combined with a server or a port.
        QTest::newRow("port nie je číslo") << QByteArray("server=localhost\nport=abc\n") << QStringList{"port = \"abc\""};
        QTest::newRow("port s písmenami za číslom") << QByteArray("port=3306x\n") << QStringList{"port = \"3306x\""};
        QTest::newRow("port 0") << QByteArray("port=0\n") << QStringList{"port = \"0\""};
        QTest::newRow("port záporný") << QByteArray("port=-1\n") << QStringList{"port = \"-1\""};
        QTest::newRow("port nad 65535") << QByteArray("server=localhost\nport=65536\n") << QStringList{"port = \"65536\""};
        QTest::newRow("socket neexistuje") << QByteArray("socket=/nonexistent/mysql.sock\n")
                                           << QStringList{"socket = \"/nonexistent/mysql.sock\""};
        QTest::newRow("server aj socket") << QByteArray("server=db.local\nsocket=/run/mysqld/mysqld.sock\n")
                                          << QStringList{"server = \"db.local\"", "socket = \"/run/mysqld/mysqld.sock\""};
        QTest::newRow("port aj socket") << QByteArray("port=3306\nsocket=/run/mysqld/mysqld.sock\n")
                                        << QStringList{"port = \"3306\"", "socket = \"/run/mysqld/mysqld.sock\""};
    }
    void zlaKonfiguraciaDatabazy()
    {
        QFETCH(QByteArray, databaza);
        QFETCH(QStringList, ocakavane);
        const QString ini = zapis(QStringLiteral("databaza.ini"), "[druh zvierat]\ndruhzv=2\n[databaza]\n" + databaza);
        TDataModuleHlavny dm;
        dm.DataModuleCreate(ini);
        // otvorSpojenie must throw ServerChyba, and its text must name each rejected key with its
        // quoted value, the file path and the section.
        try {
            dm.otvorSpojenie();
            QFAIL("the configuration must be refused");
        } catch (const ServerChyba &chyba) {
            ocakavane << ini << QStringLiteral("[databaza]");
            for (const QString &o : std::as_const(ocakavane))
                QVERIFY2(chyba.text().contains(o), qPrintable(chyba.text()));
        }
        QVERIFY(!dm.jeOtvorene());
        // Besides no open connection, the data root set in initTestCase must not have been
        // created.
        QVERIFY(!QFileInfo::exists(Cesty::korenDat()));
    }

    void kodovanieSuboru()
    {
        // Windows writes the file in its code page; backslashes are plain characters.
        const QByteArray windows1250 = "[verzia programu]\nverzia=Z\xe1klad\\C:\\TULMA\n[datum verzie]\ndatumverzie=\x9e\x61tva \x8aT\n";
        const IniFile ini = IniFile::nacitaj(zapis(QStringLiteral("cp1250.ini"), windows1250));
        QCOMPARE(ini.hodnota(QStringLiteral("verzia programu"), QStringLiteral("verzia")), QStringLiteral("Základ\\C:\\TULMA"));
        QCOMPARE(ini.hodnota(QStringLiteral("datum verzie"), QStringLiteral("datumverzie")), QStringLiteral("žatva ŠT"));
        // A UTF-8 file that starts with a byte order mark is read as UTF-8 instead of the code
        // page, and the mark does not spoil the first section name.
        const IniFile utf8 = IniFile::nacitaj(zapis(QStringLiteral("utf8.ini"), "\xEF\xBB\xBF[datum verzie]\ndatumverzie=október 2026\n"));
        QCOMPARE(utf8.hodnota(QStringLiteral("datum verzie"), QStringLiteral("datumverzie")), QStringLiteral("október 2026"));
    }

    void cestyDruhov()
    {
        // The value x gives the goat paths.
        const Druh ovce = Druh::pre(QStringLiteral("1"));
        const Druh kozy = Druh::pre(QStringLiteral("x"));
        // naPlatformu places the paths under the two roots set in initTestCase; the goat species
        // has no import file, so that path comes back empty.
        QCOMPARE(Cesty::naPlatformu(ovce.suborZalohy), QStringLiteral("/data/tulma/Zuzirezu/zalohaDB/ZuzireZu_zal.sql"));
        QCOMPARE(Cesty::naPlatformu(kozy.priecinokImportu), QStringLiteral("/data/tulma/DaviroRo/vstup"));
        QCOMPARE(Cesty::naPlatformu(ovce.projektZostav), QStringLiteral("/opt/tulma/ZuzireZu/Zostavy.rav"));
        QCOMPARE(Cesty::naPlatformu(ovce.suborImportu), QStringLiteral("/data/tulma/Zuzirezu/vstup/ShowReportOv.xml"));
        QVERIFY(Cesty::naPlatformu(kozy.suborImportu).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKonfiguracia)
#include "tst_konfiguracia.moc"
