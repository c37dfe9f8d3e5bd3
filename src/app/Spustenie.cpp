#include "app/Spustenie.h"

#include "app/Okna.h"
#include "browse/TFormHlavny.h"
#include "core/MessageService.h"
#include "core/Obrazky.h"
#include "core/PrivateServer.h"
#include "core/TDataModuleHlavny.h"
#include "core/TFormUvodny.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QScreen>
#include <QThread>

#include <memory>

namespace {

// How long the splash window stays; ZOLVAN_SPLASH_MS shortens it (tests, benchmarks).
unsigned long cakanieUvodnehoOkna()
{
    bool cislo = false;
    const int nastavene = qEnvironmentVariableIntValue("ZOLVAN_SPLASH_MS", &cislo);
    return cislo && nastavene >= 0 ? static_cast<unsigned long>(nastavene) : 3000;
}

// Qt's own texts (standard buttons, file and print dialogs) in Slovak, and Slovak dates and numbers.
void nastavSlovencinu(QApplication &aplikacia)
{
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    auto *preklad = new QTranslator(&aplikacia);
    if (preklad->load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(preklad);
}

} // namespace

int spustiProgram(int argc, char **argv)
{
    QApplication aplikacia(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zolvan"));
    nastavSlovencinu(aplikacia);
    Obrazky::nastavTemuIkon();

    TDataModuleHlavny dm;
    const QString cestaIni = TDataModuleHlavny::cestaKonfiguracie();
    dm.DataModuleCreate(cestaIni);

    auto uvodne = std::make_unique<TFormUvodny>(dm, cestaIni);
    try {
        uvodne->FormCreate();
    } catch (const ServerChyba &chyba) {
        MessageService::chyba(chyba.text());
        return 2;
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text());
        return 3;
    }
    uvodne->setGeometry(uvodne->screen()->geometry());
    uvodne->showFullScreen();
    QApplication::processEvents();
    QThread::msleep(cakanieUvodnehoOkna());

    Okna okna(dm);
    uvodne.reset();

    okna.hlavny->showMaximized();
    const int kod = QApplication::exec();
    dm.zatvor();
    return kod;
}
