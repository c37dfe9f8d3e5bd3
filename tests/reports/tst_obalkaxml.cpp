// The envelope of the documents for the central register as written to a file: lines, levels,
// escaping and the DTD address, checked line by line against an expected file and by xmllint
// against the DTDs the program ships.
#include "core/TDataModuleHlavny.h"
#include "reports/ChybaZostavy.h"
#include "reports/ObalkaXml.h"
#include "reports/OverenieDtd.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// A relocation document of one animal; the carrier's name holds what XML reserves.
DokumentCehz doklad()
{
    // The date in "dd. mm. yyyy" form with spaces, which the header writes without them.
    DokumentCehz d;
    d.typ = DokumentCehz::Typ::P;
    d.datum = QStringLiteral("12. 12. 2026");
    d.kod = QStringLiteral("P S45218 S12345_00001234 2026.03.05_KO_1");
    // Each entry is name, value and children; empty values keep their element, CIEL_ICO keeps
    // trailing spaces, and DOPRAVCA holds three children, its name with & and <.
    d.hlavicka = {{QStringLiteral("ZDROJ_REG_CISLO"), QStringLiteral("S45218"), {}},
                  {QStringLiteral("ZDROJ_NAZOV"), {}, {}},
                  {QStringLiteral("CIEL_REG_CISLO"), QStringLiteral("S12345"), {}},
                  {QStringLiteral("CIEL_NAZOV"), {}, {}},
                  {QStringLiteral("CIEL_ICO"), QStringLiteral("00001234  "), {}},
                  {QStringLiteral("OBCH_REG_CISLO"), {}, {}},
                  {QStringLiteral("OBCH_NAZOV"), {}, {}},
                  {QStringLiteral("RUSENIE"), QStringLiteral("0"), {}},
                  {QStringLiteral("DOPRAVCA"), {},
                   {{QStringLiteral("REG_CISLO_DOPRAVCU"), QStringLiteral("SK-12"), {}},
                    {QStringLiteral("NAZOV_DOPRAVCU"), QStringLiteral("Doprava Šťastný & syn <Detva>"), {}},
                    {QStringLiteral("REG_ZNACKA_VOZIDLA"), QStringLiteral("DT-123AB"), {}}}}};
    // A single animal line whose DATUM is already in the short form and whose death date is empty.
    d.riadky = {{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("SK"),
                 QStringLiteral("000000000002"),
                 {{QStringLiteral("DATUM"), QStringLiteral("050326"), {}}, {QStringLiteral("DATUM_UHYNU"), {}, {}}}}};
    return d;
}

} // namespace

class TestObalkaXml : public QObject
{
    Q_OBJECT

    QTemporaryDir m_priecinok;

private slots:
    // The file must match doklad-p.xml line by line with CR LF endings and also pass xmllint
    // against the DTD shipped for type P.
    void dokladPSaZhodujeSOcakavanymAJePlatny()
    {
        const QString subor = m_priecinok.filePath(QStringLiteral("P S45218 S12345_00001234 2026.03.05_KO_.xml"));
        ObalkaXml::zapis(doklad(), ObalkaXml::adresaDtd(DokumentCehz::Typ::P, QStringLiteral("https://cehz.example")), subor);
        QFile f(subor);
        QVERIFY(f.open(QIODevice::ReadOnly));
        porovnajRiadky(f.readAll(), QFINDTESTDATA("data/doklad-p.xml"), {});
        QCOMPARE(chybyProtiDtd(subor, QStringLiteral("ov-p.dtd")), QString());
    }

    void dtdOdhaliChybnyDokument()
    {
        DokumentCehz d = doklad();
        // Drops DOPRAVCA, the last header entry; xmllint checks against the shipped DTD whatever
        // address the document names, so "x" does no harm.
        d.hlavicka.removeLast();
        const QString subor = m_priecinok.filePath(QStringLiteral("bez-dopravcu.xml"));
        ObalkaXml::zapis(d, QStringLiteral("x"), subor);
        QVERIFY(!chybyProtiDtd(subor, QStringLiteral("ov-p.dtd")).isEmpty());
    }

    void znaky_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("vysledok");
        // Spaces are dropped: "05. 03. 2026" becomes "05.03.2026", and a short "05. 0" gives
        // "05.0".
        QTest::newRow("hlavička dd. mm. yyyy") << "05. 03. 2026" << "05.03.2026";
        QTest::newRow("prázdny text") << "" << "";
        QTest::newRow("krátky text dá, čo má") << "05. 0" << "05.0";
    }

    void znaky()
    {
        QFETCH(QString, text);
        QFETCH(QString, vysledok);
        QCOMPARE(ObalkaXml::datumHlavicky(text), vysledok);
    }

    void adresaDtd_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("adresaZ");
        const QString dodana = QUrl::fromLocalFile(Cesty::zdielaneSubory() + QStringLiteral("/db")).toString();
        // A base address with a trailing slash still gives a single slash before "dtd/ov-z.dtd".
        QTest::newRow("kľúč [cehz] dtd") << "[cehz]\ndtd=https://cehz.example/\n" << "https://cehz.example/dtd/ov-z.dtd";
        // Without the [cehz] key the address is the file URL of the folder shipped with the
        // program.
        QTest::newRow("bez kľúča: DTD dodané s programom") << "[druh zvierat]\ndruhzv=1\n" << dodana + "/dtd/ov-z.dtd";
    }

    void adresaDtd()
    {
        QFETCH(QString, ini);
        QFETCH(QString, adresaZ);
        const QString cesta = m_priecinok.filePath(QStringLiteral("test.ini"));
        QFile f(cesta);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ini.toUtf8());
        f.close();
        // The ini is read when adresaDtd runs, and the variable is removed afterwards; the other
        // tests pass their address to zapis directly.
        qputenv("ZOLVAN_INI", QFile::encodeName(cesta));
        QCOMPARE(ObalkaXml::adresaDtd(DokumentCehz::Typ::Z), adresaZ);
        QVERIFY(ObalkaXml::adresaDtd(DokumentCehz::Typ::P).endsWith(QLatin1String("/dtd/ov-p.dtd")));
        qunsetenv("ZOLVAN_INI");
    }

    void neexistujuciPriecinokJeChybaSoSuborom()
    {
        // Writing into a folder that does not exist must throw ChybaZostavy naming the file, and
        // QFAIL catches a write that succeeds.
        const QString subor = m_priecinok.filePath(QStringLiteral("chyba/nie/je.xml"));
        try {
            ObalkaXml::zapis(doklad(), QStringLiteral("x"), subor);
            QFAIL("no error");
        } catch (const ChybaZostavy &chyba) {
            QVERIFY(chyba.text().contains(subor));
        }
    }
};

QTEST_MAIN(TestObalkaXml)
#include "tst_obalkaxml.moc"
