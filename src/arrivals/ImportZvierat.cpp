/*
 * Runs the import of a breeder's XML file from the main window: it picks the file in a dialog,
 * reads it with CitanieImportu and hands the document to m_zapis along with this object, whose
 * oznam, otazka, vyberMajitela and postup show messages, ask questions, pick an owner and move the
 * progress bar. After a successful import it emits naimportovane and, through the two
 * std::function hooks its owner sets, offers the production-type overview and change.
 */
#include "arrivals/ImportZvierat.h"

#include "arrivals/ImportZvieratCitanie.h"
#include "core/Cesty.h"
#include "core/MessageService.h"
#include "core/TDataModuleHlavny.h"
#include "widgets/VyberMajitela.h"

#include <QDir>
#include <QFileDialog>
#include <QProgressBar>

namespace {

const QString NadpisOtazok = QStringLiteral("Import zvierat z inej farmy");

QString farmyVUvodzovkach(const VysledokImportu &vysledok)
{
    return QStringLiteral(" z farmy \"%1\" na tunajšiu farmu \"%2\"").arg(vysledok.ZDROJ_REG_CISLO, vysledok.CIEL_REG_CISLO);
}

QString textChyby(const VysledokImportu &vysledok)
{
    // The farm pair is named only when both numbers are known.
    const bool farmy = !vysledok.ZDROJ_REG_CISLO.isEmpty() && !vysledok.CIEL_REG_CISLO.isEmpty();
    return QStringLiteral("Zvieratá zo súboru od registrovaného chovateľa") + (farmy ? farmyVUvodzovkach(vysledok) : QString())
        + QStringLiteral(" nie je možné naimportovať!\n\r") + vysledok.chyba;
}

} // namespace

const QString ImportZvierat::NadpisDialogu = QStringLiteral("Výber XML dokumentu pre prísun od registrovaného chovateľa");
const QString ImportZvierat::FilterDialogu = QStringLiteral("súbory pre import zvierat (*.xml)");

ImportZvierat::ImportZvierat(TDataModuleHlavny &dm, VyberMajitela &vyberMajitela, QWidget *okno, QWidget *panel,
                             QProgressBar *ProgressBarImport)
    : QObject(okno), m_dm(dm), m_vyberMajitela(vyberMajitela), m_okno(okno), m_panel(panel),
      m_ProgressBarImport(ProgressBarImport), m_zapis(dm)
{
}

void ImportZvierat::ImportzXML1Click()
{
    const QString cesta = vyberSubor();
    if (!cesta.isEmpty())
        importuj(cesta);
}

QString ImportZvierat::vyberSubor()
{
    // The starting folder and default file come from the data module's Druh settings, converted to
    // platform paths.
    const Druh &druh = m_dm.druh();
    const QString priecinok = Cesty::naPlatformu(druh.priecinokImportu);
    // A missing folder would open its parent with the default name as a path below it.
    QDir().mkpath(priecinok);
    QFileDialog dialog(m_okno, NadpisDialogu, priecinok, FilterDialogu);
    dialog.setObjectName(QStringLiteral("OpenDialogImpPrisun"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!druh.suborImportu.isEmpty())
        dialog.selectFile(Cesty::naPlatformu(druh.suborImportu));
    // A cancel or an empty selection gives an empty path, which ImportzXML1Click takes as nothing
    // to do.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void ImportZvierat::importuj(const QString &cesta)
{
    // An unreadable file shows a message and nothing is written.
    const std::optional<DokumentImportu> dokument = CitanieImportu::precitaj(cesta, m_dm.ovce());
    if (!dokument) {
        MessageService::informacia(QStringLiteral("Súbor zo zvoleného priečinka nie je možné otvoriť"), {}, m_okno);
        return;
    }
    m_panel->show();
    m_ProgressBarImport->setValue(0);
    m_ProgressBarImport->show();
    // repaint draws the panel and bar at once, because the import runs before control returns to
    // the event loop.
    m_okno->repaint();
    const VysledokImportu vysledok = m_zapis.importuj(*dokument, *this);
    m_ProgressBarImport->hide();
    m_panel->hide();
    // Any error text from the writer means failure: the panel is already hidden and no signal is
    // emitted.
    if (!vysledok.chyba.isEmpty()) {
        MessageService::chyba(textChyby(vysledok), {}, m_okno);
        return;
    }
    MessageService::informacia(QStringLiteral("Import zvierat zo súboru od registrovaného chovateľa") + farmyVUvodzovkach(vysledok)
                                   + QStringLiteral(" prebehol v poriadku. \n\rPočet naimportovaných zvierat: %1.").arg(vysledok.pocet),
                               {}, m_okno);
    emit naimportovane();
    MessageService::informacia(QStringLiteral("Zobrazím prehľad počtu prisunutých zvierat podľa druhu produkcie.\n\r\n\r"
                                              "Ak budete chcieť zmeniť druh produkcie, stlačte tlačidlo Zmena druhu produkcie."),
                               {}, m_okno);
    // Either hook may be unset; the change window opens only when the overview returns true, with
    // the import's date and source farm.
    if (zobrazPrehlad && zobrazPrehlad() && zmenDruhProdukcie)
        zmenDruhProdukcie(vysledok.datum, vysledok.ZDROJ_REG_CISLO);
}

void ImportZvierat::oznam(const QString &text)
{
    MessageService::informacia(text, {}, m_okno);
}

bool ImportZvierat::otazka(const QString &text)
{
    return MessageService::otazka(text, NadpisOtazok, QMessageBox::Information, QMessageBox::Yes, m_okno);
}

std::optional<QString> ImportZvierat::vyberMajitela()
{
    return m_vyberMajitela.VyberIcoMajitela(m_okno);
}

void ImportZvierat::postup(int hodnota, int maximum)
{
    // The maximum is set before the value, since QProgressBar ignores a value outside its current
    // range.
    m_ProgressBarImport->setMaximum(maximum);
    m_ProgressBarImport->setValue(hodnota);
}
