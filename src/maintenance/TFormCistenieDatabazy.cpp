/*
 * Lets the user pick a last day and deletes the old data up to it through
 * CistenieDatabazy::VymazStarePolozky. ZobrazPoOtazke asks about a backup first and runs the
 * dialog modally only on Yes. On OK the dialog is closed before the second confirmation and the
 * deletion, so the later messages belong to the parent window. polozkyVymazane is emitted only
 * when rows were actually deleted.
 */
#include "maintenance/TFormCistenieDatabazy.h"

#include "core/MessageService.h"
#include "core/SqlText.h"
#include "maintenance/CistenieDatabazy.h"
#include "widgets/PoleDatumu.h"
#include "widgets/PosunNaEnter.h"
#include "widgets/Pomenovanie.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QString kNadpis = QStringLiteral("Čistenie databázy");

} // namespace

TFormCistenieDatabazy::TFormCistenieDatabazy(TDataModuleHlavny &dm, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_dm(dm)
{
    setObjectName(QStringLiteral("FormCistenieDatabazy"));
    setWindowTitle(kNadpis);
    auto *rozlozenie = new QVBoxLayout(this);
    auto *riadok = new QHBoxLayout;
    riadok->addWidget(new QLabel(QStringLiteral("Z databázy budú vymazané staré položky zvierat, ktoré nie sú na farme až "
                                                "do dátumu (vrátane) : "), this));
    DateTimePickerCistenieDB = pomenuj(new PoleDatumu(this), QStringLiteral("DateTimePickerCistenieDB"));
    DateTimePickerCistenieDB->nastavPovinny(true);
    riadok->addWidget(DateTimePickerCistenieDB);
    rozlozenie->addLayout(riadok);
    auto *tlacidla = new QHBoxLayout;
    tlacidla->addStretch();
    ButtonOKCistenieDB = pomenuj(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("ButtonOKCistenieDB"));
    ButtonCanceCistenieDB = pomenuj(new QPushButton(QStringLiteral("Cancel"), this), QStringLiteral("ButtonCanceCistenieDB"));
    tlacidla->addWidget(ButtonOKCistenieDB);
    tlacidla->addWidget(ButtonCanceCistenieDB);
    rozlozenie->addLayout(tlacidla);
    connect(ButtonOKCistenieDB, &QPushButton::clicked, this, &TFormCistenieDatabazy::ButtonOKCistenieDBClick);
    connect(ButtonCanceCistenieDB, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in the date goes on to OK instead of starting the cleanup at once.
    (new PosunNaEnter(this))->sleduj(this);
}

void TFormCistenieDatabazy::ZobrazPoOtazke()
{
    if (!MessageService::otazka(QStringLiteral("Pred spustením čistenia databázy sa odporúča zálohovať momentálny stav "
                                               "databázy. Bola vykonaná záloha databázy? "),
                                kNadpis, QMessageBox::Information, QMessageBox::No, parentWidget())) {
        MessageService::informacia(QStringLiteral("Vykonajte najprv zálohu databázy. "), kNadpis, parentWidget());
        return;
    }
    exec();
}

void TFormCistenieDatabazy::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    if (!udalost->spontaneous())
        DateTimePickerCistenieDB->nastavDatum(QDate::currentDate().addDays(-1095));
}

void TFormCistenieDatabazy::ButtonOKCistenieDBClick()
{
    const QDate datum = DateTimePickerCistenieDB->datum();
    // An invalid date is reported with the field's own error text, and the focus goes back to the
    // field.
    if (!datum.isValid()) {
        MessageService::chyba(DateTimePickerCistenieDB->chyba(), kNadpis, this);
        DateTimePickerCistenieDB->setFocus();
        return;
    }
    // The dialog is hidden before the question, so the questions and results below are parented to
    // the main window.
    accept();
    if (!MessageService::otazka(QStringLiteral("Chceš skutočne vymazať položky zvierat, ktoré nie sú na farme pred dátumom "
                                               "%1 (vrátane) ?").arg(QLocale().toString(datum, QLocale::ShortFormat)),
                                kNadpis, QMessageBox::Information, QMessageBox::Yes, parentWidget()))
        return;
    int pocet = 0;
    // The wait cursor is restored on both paths; on the error path this happens before the message
    // box.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        pocet = CistenieDatabazy::VymazStarePolozky(m_dm, datum);
    } catch (const SqlChyba &chyba) {
        QApplication::restoreOverrideCursor();
        MessageService::chybaDatabazy(chyba, parentWidget());
        return;
    }
    QApplication::restoreOverrideCursor();
    MessageService::informacia(CistenieDatabazy::SpravaCistenia(pocet), {}, parentWidget());
    // A count of 0 emits nothing, so listeners rebuild only after a real deletion.
    if (pocet > 0)
        emit polozkyVymazane();
}
