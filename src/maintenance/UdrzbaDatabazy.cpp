/*
 * Runs the database backup, the restore and the two updates from menu clicks. Each action asks a
 * question, takes a file from its dialog and hands the work to spusti, which sets m_bezi, shows
 * the wait cursor and turns a ServerChyba into a failure text. Backup goes through zalohuj, which
 * calls the dump tool and deletes a failed output file. Restore and the updates share zmenDatabazu
 * and spustiSkript: they dump the database to a safety file first, run the script only if that
 * dump succeeds, and call UkonciProgram after a successful change.
 */
#include "maintenance/UdrzbaDatabazy.h"

#include "core/Cesty.h"
#include "core/MessageService.h"
#include "core/TDataModuleHlavny.h"
#include "maintenance/NastrojeDatabazy.h"
#include "maintenance/SuboryZalohy.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QScopedValueRollback>

namespace {

// SQL scripts are listed first, then every file. The farm and code-list dialogs instead get a
// single filter naming the file they expect.
const QStringList kFilterSql{QStringLiteral("SQL script (*.sql)"), QStringLiteral("všetky súbory (*)")};

// Builds one dialog owned by okno. It starts in the folder of the default file with that file
// preselected. A save dialog accepts any name; an open dialog accepts only an existing file.
QFileDialog *vytvorDialog(QWidget *okno, const QString &meno, const QString &nadpis, const QStringList &filtre,
                          const QString &predvolenySubor, QFileDialog::AcceptMode rezim)
{
    auto *dialog = new QFileDialog(okno, nadpis);
    dialog->setObjectName(meno);
    dialog->setAcceptMode(rezim);
    dialog->setFileMode(rezim == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The backup has always overwritten its file without asking.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setNameFilters(filtre);
    const QString subor = Cesty::naPlatformu(predvolenySubor);
    dialog->setDirectory(QFileInfo(subor).absolutePath());
    dialog->selectFile(subor);
    return dialog;
}

QString vybranySubor(QFileDialog *dialog)
{
    // Empty when the dialog is cancelled; otherwise the first selected file, since these dialogs
    // pick a single file.
    return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
}

QString sChybouNastroja(const QString &text, const Vysledok &v)
{
    return text + u'\n' + v.chyba();
}

} // namespace

UdrzbaDatabazy::UdrzbaDatabazy(TDataModuleHlavny &dm, QWidget *okno) : m_dm(dm), m_okno(okno)
{
    const Druh &druh = dm.druh();
    // The dialogs open in the dump folder; the dumps in it are the holder's alone.
    if (QDir().mkpath(priecinokZalohy()))
        QFile::setPermissions(priecinokZalohy(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Each dialog is created once here and reused, so its folder and selection carry over between
    // openings.
    SaveDialogZaloha = vytvorDialog(okno, QStringLiteral("SaveDialogZaloha"), QStringLiteral("Záloha databázy programu ZuzireZu"),
                                    kFilterSql, druh.suborZalohy, QFileDialog::AcceptSave);
    OpenDialogObnova = vytvorDialog(okno, QStringLiteral("OpenDialogObnova"), QStringLiteral("Obnova databázy programu ZuzireZu"),
                                    kFilterSql, druh.suborZalohy, QFileDialog::AcceptOpen);
    OpenDialogAktFarmy = vytvorDialog(okno, QStringLiteral("OpenDialogAktFarmy"), QStringLiteral("Aktualizácia fariem Slovenska"),
                                      {QStringLiteral("Farmy Slovenska (Farmy.sql)")}, druh.suborFariem, QFileDialog::AcceptOpen);
    OpenDialogAktCisel = vytvorDialog(okno, QStringLiteral("OpenDialogAktCisel"), {},
                                      {QStringLiteral("Číselníky (ciselniky.sql)")}, druh.suborCiselnikov, QFileDialog::AcceptOpen);
}

QString UdrzbaDatabazy::priecinokZalohy() const
{
    return Cesty::naPlatformu(m_dm.druh().priecinokZalohy);
}

std::optional<QString> UdrzbaDatabazy::spusti(const std::function<std::optional<QString>()> &akcia)
{
    // m_bezi is set for the whole call and restored on every exit, a throw included. The clicks
    // and ZalohaPriKonci test it to refuse a second tool while one runs.
    const QScopedValueRollback<bool> bezi(m_bezi, true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<QString> chyba;
    try {
        // Only ServerChyba is caught here; its text becomes the failure result, the same as a text
        // returned by the action.
        chyba = akcia();
    } catch (const ServerChyba &e) {
        chyba = e.text();
    }
    QApplication::restoreOverrideCursor();
    return chyba;
}

std::optional<QString> UdrzbaDatabazy::zalohuj(const QString &subor)
{
    // Runs the dump tool with the module's adresa and the tool database name from druh, writing
    // into subor.
    const Vysledok v = NastrojeDatabazy::zaloha(m_dm.adresa(), m_dm.druh().databazaNastroje, subor);
    if (v.uspech())
        return std::nullopt;
    // A cut dump must not be taken for a backup later.
    QFile::remove(subor);
    return sChybouNastroja(QStringLiteral("Chyba počas behu zálohy databázy !"), v);
}

void UdrzbaDatabazy::ZalohaDatabazy1Click()
{
    if (m_bezi || !MessageService::otazka(QStringLiteral("Chceš zálohovať databázu ? "), QStringLiteral("Záloha databázy"),
                                          QMessageBox::Information, QMessageBox::Yes, m_okno))
        return;
    const QString vybrany = vybranySubor(SaveDialogZaloha);
    // Cancelling the file dialog ends here without running the tool.
    if (vybrany.isEmpty())
        return;
    // The dump goes to a name built from the chosen file and today's date, not to the chosen file
    // itself.
    const QString subor = SuboryZalohy::nazovZalohy(vybrany, QDate::currentDate());
    // The dialog is pointed at the actual file name, so its next opening preselects the last dump.
    SaveDialogZaloha->selectFile(subor);
    if (const auto chyba = spusti([&] { return zalohuj(subor); }))
        MessageService::chyba(QStringLiteral("Záloha databázy zlyhala: ") + *chyba, {}, m_okno);
    else
        MessageService::informacia(QStringLiteral("Záloha databázy prebehla úspešne."), {}, m_okno);
}

bool UdrzbaDatabazy::ZalohaPriKonci()
{
    // While a tool runs the close is refused. Otherwise the backup is offered and the close goes
    // ahead, whatever the user answers and however the backup ends.
    if (m_bezi)
        return false;
    ZalohaDatabazy1Click();
    return true;
}

void UdrzbaDatabazy::ObnovaDatabazy1Click()
{
    zmenDatabazu(OpenDialogObnova,
                 {QStringLiteral("Chceš obnoviť databázu zo zálohy ? "), QStringLiteral("Obnova databázy"),
                  QStringLiteral("Chyba počas behu obnovy databázy."),
                  QStringLiteral("Prebehla obnova databázy. Po stlačení tlačidla OK sa program automaticky ukončí."),
                  QStringLiteral("Obnova databázy zlyhala: ")});
}

void UdrzbaDatabazy::Aktuali1Click()
{
    zmenDatabazu(OpenDialogAktFarmy,
                 {QStringLiteral("Chceš aktualizovať tabuľku fariem Slovenska ? "), QStringLiteral("Aktualizácia fariem Slovenska"),
                  QStringLiteral("Chyba počas behu aktualizácie fariem Slovenska."),
                  QStringLiteral("Prebehla aktualizácia fariem Slovenska. Po stlačení tlačidla OK sa program automaticky ukončí."),
                  QStringLiteral("Aktualizácia tabuľky fariem Slovenska zlyhala: ")});
}

void UdrzbaDatabazy::CiselnikovClick()
{
    zmenDatabazu(OpenDialogAktCisel,
                 {QStringLiteral("Chceš aktualizovať číselníky  ? "), QStringLiteral("Aktualizácia číselníkov"),
                  QStringLiteral("Chyba počas behu aktualizácie číselníkov."),
                  QStringLiteral("Prebehla aktualizácia číselníkov. Po stlačení tlačidla OK sa program automaticky ukončí."),
                  QStringLiteral("Aktualizácia číselníkov zlyhala: ")});
}

std::optional<QString> UdrzbaDatabazy::spustiSkript(const QString &subor)
{
    // A script that fails half-way leaves the database half-changed: the state before it is kept first.
    const QString bezpecnostna = SuboryZalohy::bezpecnostnaZaloha(priecinokZalohy(), m_dm.druh().databazaNastroje,
                                                                  QDateTime::currentDateTime());
    // zalohuj deletes a failed dump and returns its text. The script then does not run, so the
    // database is untouched.
    if (const auto chyba = zalohuj(bezpecnostna))
        return QStringLiteral("Záloha databázy pred zmenou do súboru %1 zlyhala, databáza sa nezmenila.\n%2")
            .arg(bezpecnostna, *chyba);
    const Vysledok v = NastrojeDatabazy::spustiSkript(m_dm.adresa(), m_dm.druh().databazaNastroje, subor);
    if (v.uspech())
        return std::nullopt;
    // On failure the tool's text is followed by the name of the safety dump, which holds the state
    // before the script ran.
    return v.chyba() + QStringLiteral("\nStav databázy pred zmenou je uložený v súbore %1; obnovte ho z neho.")
                           .arg(bezpecnostna);
}

void UdrzbaDatabazy::zmenDatabazu(QFileDialog *dialog, const TextyZmeny &texty)
{
    // Same guard as the backup: nothing happens while a tool runs or unless the question is
    // answered Yes.
    if (m_bezi || !MessageService::otazka(texty.otazka, texty.nadpis, QMessageBox::Information, QMessageBox::Yes, m_okno))
        return;
    const QString subor = vybranySubor(dialog);
    if (subor.isEmpty())
        return;
    if (const auto chyba = spusti([&] { return spustiSkript(subor); })) {
        // The message joins the failure prefix, the run-error line and, on a new line, the text
        // from spustiSkript.
        MessageService::chyba(texty.zlyhanie + texty.chybaBehu + u'\n' + *chyba, {}, m_okno);
        return;
    }
    MessageService::informacia(texty.uspech, {}, m_okno);
    // The program ends only after a successful change, and only if a handler was set.
    if (UkonciProgram)
        UkonciProgram();
}
