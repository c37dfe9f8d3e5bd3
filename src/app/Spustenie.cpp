#include "app/Spustenie.h"

#include "app/Okna.h"
#include "browse/TFormHlavny.h"
#include "core/MessageService.h"
#include "core/Obrazky.h"
#include "core/PrivateServer.h"
#include "core/TDataModuleHlavny.h"
#include "core/TFormUvodny.h"
#include "core/UkoncenieSignalom.h"
#include "widgets/Vzhlad.h"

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

// The Slovak catalogue of Qt in Debian 12 keeps the standard buttons' texts ("Áno", "Nie",
// "Zrušiť", ...) under their older context, while Qt 6 asks for them under QPlatformTheme.
class PrekladTlacidiel : public QTranslator
{
public:
    PrekladTlacidiel(const QTranslator &qt, QObject *rodic) : QTranslator(rodic), m_qt(qt) {}

    QString translate(const char *kontext, const char *text, const char *rozlisenie, int n) const override
    {
        if (qstrcmp(kontext, "QPlatformTheme") != 0)
            return {};
        return m_qt.translate("QDialogButtonBox", text, rozlisenie, n);
    }

    bool isEmpty() const override { return false; }

private:
    const QTranslator &m_qt;
};

} // namespace

void nastavSlovencinu(QApplication &aplikacia)
{
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    auto *qt = new QTranslator(&aplikacia);
    if (!qt->load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QApplication::installTranslator(qt);
    QApplication::installTranslator(new PrekladTlacidiel(*qt, &aplikacia));
}

int spustiProgram(int argc, char **argv)
{
    QApplication aplikacia(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zolvan"));
    nastavSlovencinu(aplikacia);
    NastavVzhlad(aplikacia);
    Obrazky::nastavTemuIkon();

    // Before anything starts the server, so that a signal still ends the program by its shutdown.
    const UkoncenieSignalom ukoncenie;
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
    // Quitting closes the main window, which would otherwise offer the backup to nobody.
    QObject::connect(&ukoncenie, &UkoncenieSignalom::ukoncenieZiadane, okna.hlavny.get(),
                     [&okna] { okna.hlavny->BezZalohyPriKonci = true; });

    okna.hlavny->showMaximized();
    const int kod = ukoncenie.prijaty() ? 0 : QApplication::exec();
    dm.zatvor();
    return kod;
}
