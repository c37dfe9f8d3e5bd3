/*
 * A window that is not modal and shows the HTML handbook in a QTextBrowser. The path is fixed when
 * the window is built. cestaPrirucky prefers the file beside the executable over the shared copy.
 * Prruka1Click reloads the file and brings the window forward on every call.
 */
#include "maintenance/TFormPrirucka.h"

#include "core/Cesty.h"
#include "core/MessageService.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kSubor = QStringLiteral("ZolvanOK_prirucka.htm");

} // namespace

TFormPrirucka::TFormPrirucka(const QString &cestaPrirucky, QWidget *parent) : QDialog(parent), m_cesta(cestaPrirucky)
{
    setObjectName(QStringLiteral("FormPrirucka"));
    setWindowTitle(QStringLiteral("Popis programu ZuzireZu"));
    setModal(false);
    resize(900, 700);
    auto *rozlozenie = new QVBoxLayout(this);
    auto *skupina = new QGroupBox(this);
    auto *vnutro = new QVBoxLayout(skupina);
    WebBrowserPrirucka = new QTextBrowser(skupina);
    WebBrowserPrirucka->setObjectName(QStringLiteral("WebBrowserPrirucka"));
    // Links to outside pages open in the system's browser, not in this window.
    WebBrowserPrirucka->setOpenExternalLinks(true);
    vnutro->addWidget(WebBrowserPrirucka);
    rozlozenie->addWidget(skupina);
}

QString TFormPrirucka::cestaPrirucky()
{
    const QString priProgramu = QCoreApplication::applicationDirPath() + u'/' + kSubor;
    if (QFileInfo::exists(priProgramu))
        return priProgramu;
    return Cesty::zdielaneSubory() + QStringLiteral("/doc/prirucka/") + kSubor;
}

void TFormPrirucka::Prruka1Click()
{
    // Checked on every call, so a file that went missing after start is reported.
    if (!QFileInfo(m_cesta).isReadable()) {
        MessageService::chyba(QStringLiteral("Príručka programu sa nenašla: súbor %1 chýba alebo sa nedá čítať.").arg(m_cesta),
                              windowTitle(), parentWidget());
        return;
    }
    // Clearing the history means Back cannot lead to pages from an earlier showing.
    WebBrowserPrirucka->clearHistory();
    WebBrowserPrirucka->setSource(QUrl::fromLocalFile(m_cesta));
    // The file is read again even when setSource got the same URL as before.
    WebBrowserPrirucka->reload();
    show();
    raise();
    activateWindow();
}
