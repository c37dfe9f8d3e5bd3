/*
 * Takes the handbook's pictures and checks the handbook against them. The single test fills the
 * register with six animals on farm 7, opens the main window at 1000 × 680 and selects farm 7. It
 * then walks the list of picture names and window makers, and only when writing is switched on
 * does it show each window, grab it to its file and hide it. In either mode it then compares the
 * handbook's img sources with those names and loads every file.
 */
#include "app/Okna.h"
#include "arrivals/TFormNovyPrisun.h"
#include "browse/TFormHlavny.h"
#include "browse/TFormNaseFarmy.h"
#include "core/Cesty.h"
#include "core/MessageService.h"
#include "departures/TFormOdsun.h"
#include "maintenance/TFormCistenieDatabazy.h"
#include "maintenance/TFormCiselniky.h"
#include "maintenance/TFormOPrograme.h"
#include "maintenance/TFormPrirucka.h"
#include "maintenance/UdrzbaDatabazy.h"
#include "owners/TFormDruhProd.h"
#include "owners/TFormMajitelia.h"
#include "reports/TFormHlasenie.h"
#include "reports/TFormPremiestnenie.h"
#include "support/TestDatabaza.h"

#include <QFileDialog>
#include <QRegularExpression>
#include <QTest>

// The handbook's pictures are the real windows, taken offscreen from the running program:
// with ZOLVAN_SNIMKY_PRIRUCKY=1 this program writes them beside the handbook; without it, it
// checks that every picture the handbook shows is one it takes and that each exists.
class TestSnimkyPrirucky : public QObject
{
    Q_OBJECT

    TDataModuleHlavny &dm() { return TestDatabaza::modul(); }

    // Folder of the handbook, where the pictures are written and read.
    static QString priecinok() { return QFileInfo(TFormPrirucka::cestaPrirucky()).absolutePath(); }

    // Picture file and the window it shows, prepared as its menu command would.
    QList<std::pair<QString, std::function<QWidget *()>>> snimky(Okna &okna)
    {
        // Read once here; the arrivals and departures lambdas copy it, while the others capture
        // okna by reference and must run while okna lives.
        const int farma = okna.aktualnaFarma.AktualnaFarmaId();
        return {
            {QStringLiteral("hlavne_okno.png"), [&] { return okna.hlavny.get(); }},
            {QStringLiteral("nase_farmy.png"), [&] {
                 okna.naseFarmy->ZobrazZoznamFariem(TFormNaseFarmy::RezimUpravy);
                 return okna.naseFarmy.get();
             }},
            {QStringLiteral("novy_prisun.png"), [&, farma] {
                 okna.novyPrisun->AktualnaFarmaId = farma;
                 return okna.novyPrisun.get();
             }},
            {QStringLiteral("odsun.png"), [&, farma] {
                 okna.odsun->AktualnaFarmaId = farma;
                 return okna.odsun.get();
             }},
            {QStringLiteral("hlasenie.png"), [&] { return okna.hlasenie.get(); }},
            {QStringLiteral("premiestnenie.png"), [&] { return okna.premiestnenie.get(); }},
            {QStringLiteral("majitelia.png"), [&] { return okna.majitelia.get(); }},
            {QStringLiteral("druh_produkcie.png"), [&] { return okna.druhProd.get(); }},
            {QStringLiteral("zaloha.png"), [&] { return okna.udrzba->SaveDialogZaloha; }},
            {QStringLiteral("cistenie.png"), [&] { return okna.cistenie.get(); }},
            {QStringLiteral("ciselniky.png"), [&] { return okna.ciselniky.get(); }},
            {QStringLiteral("o_programe.png"), [&] { return okna.oPrograme.get(); }},
        };
    }

private slots:
    void obrazkyPrirucky()
    {
        TestDatabaza::vycistiRegister(dm());
        for (int i = 1; i <= 6; ++i)
            TestDatabaza::pridajZviera(dm(), QStringLiteral("SK"), QStringLiteral("00000012340%1").arg(i), 7,
                                       i % 3 ? QStringLiteral("1") : QStringLiteral("2"));
        Okna okna(dm());
        okna.hlavny->resize(1000, 680);
        okna.hlavny->show();
        QCoreApplication::processEvents();
        okna.aktualnaFarma.nastav(7, TestDatabaza::jednaHodnota(dm(), QStringLiteral("SELECT CisFarmy FROM FarlLic WHERE Farma_ID=7")), {});
        okna.hlavny->VyberAktualnuFarmuVStrome();
        // qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number, so only
        // the value 1 writes pictures.
        const bool zapis = qEnvironmentVariableIntValue("ZOLVAN_SNIMKY_PRIRUCKY") == 1;
        QStringList nafotene;
        for (const auto &[subor, okno] : snimky(okna)) {
            // Names are collected in both modes, so the comparison below always runs.
            nafotene << subor;
            if (!zapis)
                continue;
            QWidget *w = okno();
            // The main window is already shown and stays visible; other windows are shown only for
            // the grab.
            if (w != okna.hlavny.get())
                w->show();
            QCoreApplication::processEvents();
            QVERIFY(w->grab().save(QDir(priecinok()).filePath(subor)));
            if (w != okna.hlavny.get())
                w->hide();
        }
        QFile prirucka(TFormPrirucka::cestaPrirucky());
        QVERIFY(prirucka.open(QIODevice::ReadOnly));
        QStringList vPrirucke;
        for (const QRegularExpressionMatch &m : QRegularExpression(QStringLiteral("<img src=\"([^\"]+)\"")).globalMatch(QString::fromUtf8(prirucka.readAll())))
            vPrirucke << m.captured(1);
        // Sorted so that order does not matter; a picture used twice in the handbook makes the
        // lists differ.
        vPrirucke.sort();
        nafotene.sort();
        QCOMPARE(vPrirucke, nafotene);
        // Without writing, this needs every picture to already exist on disk.
        for (const QString &subor : std::as_const(nafotene))
            QVERIFY2(!QImage(QDir(priecinok()).filePath(subor)).isNull(), qPrintable(subor));
    }
};

QTEST_MAIN(TestSnimkyPrirucky)
#include "tst_snimkyprirucky.moc"
