/*
 * A dialog that shows the printer, orientation and copy count of the QPrinter it is given, and
 * writes them back only on confirmation. The constructor fills each widget from the printer's
 * current state. accept copies the widgets into the printer and then closes; cancelling leaves the
 * printer untouched. The printer is held by reference, so it must outlive the dialog.
 */
#include "reports/OknoNastavenia.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

OknoNastavenia::OknoNastavenia(QPrinter &printer, QWidget *rodic) : QDialog(rodic), m_printer(printer)
{
    setObjectName(QStringLiteral("FormNastavenia"));
    setWindowTitle(QStringLiteral("Nastavenia"));

    ComboBoxTlaciaren = new QComboBox(this);
    ComboBoxTlaciaren->setObjectName(QStringLiteral("ComboBoxTlaciaren"));
    const QStringList tlaciarne = QPrinterInfo::availablePrinterNames();
    // With no printers, a single placeholder entry is shown and the combo is disabled. accept
    // checks this and keeps the printer's name.
    if (tlaciarne.isEmpty()) {
        // Without a printer the preview still shows the list and saves it as PDF.
        ComboBoxTlaciaren->addItem(QStringLiteral("(žiadna tlačiareň)"));
        ComboBoxTlaciaren->setEnabled(false);
    } else {
        ComboBoxTlaciaren->addItems(tlaciarne);
        // Preselects the printer's own name, else the system default. indexOf gives -1 for a name
        // not in the list, and qMax turns that into the first entry.
        const QString zvolena = printer.printerName().isEmpty() ? QPrinterInfo::defaultPrinterName()
                                                                : printer.printerName();
        ComboBoxTlaciaren->setCurrentIndex(qMax(0, int(tlaciarne.indexOf(zvolena))));
    }

    // One of the two radio buttons is checked from the printer's orientation. Sharing one group
    // box makes them exclusive.
    auto *orientacia = new QGroupBox(QStringLiteral("Orientácia"), this);
    orientacia->setObjectName(QStringLiteral("GroupBoxOrientacia"));
    RadioButtonNaVysku = new QRadioButton(QStringLiteral("na výšku"), orientacia);
    RadioButtonNaVysku->setObjectName(QStringLiteral("RadioButtonNaVysku"));
    RadioButtonNaSirku = new QRadioButton(QStringLiteral("na šírku"), orientacia);
    RadioButtonNaSirku->setObjectName(QStringLiteral("RadioButtonNaSirku"));
    (printer.pageLayout().orientation() == QPageLayout::Landscape ? RadioButtonNaSirku : RadioButtonNaVysku)
        ->setChecked(true);
    auto *volby = new QHBoxLayout(orientacia);
    volby->addWidget(RadioButtonNaVysku);
    volby->addWidget(RadioButtonNaSirku);

    SpinBoxKopie = new QSpinBox(this);
    SpinBoxKopie->setObjectName(QStringLiteral("SpinBoxKopie"));
    // The printer's copy count is set after the range, so a count above 99 shows as 99.
    SpinBoxKopie->setRange(1, 99);
    SpinBoxKopie->setValue(printer.copyCount());

    auto *tlacidla = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The OK button is labelled "Náhľad": confirming leads on to the preview.
    tlacidla->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Náhľad"));
    tlacidla->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zrušiť"));
    // Connects to the overridden accept, so confirming writes the choices before the dialog
    // closes.
    connect(tlacidla, &QDialogButtonBox::accepted, this, &OknoNastavenia::accept);
    connect(tlacidla, &QDialogButtonBox::rejected, this, &OknoNastavenia::reject);

    // The form layout has no parent; addLayout makes the outer layout take it.
    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Tlačiareň:"), ComboBoxTlaciaren);
    formular->addRow(orientacia);
    formular->addRow(QStringLiteral("Počet kópií:"), SpinBoxKopie);
    auto *rozlozenie = new QVBoxLayout(this);
    rozlozenie->addLayout(formular);
    rozlozenie->addWidget(tlacidla);
}

void OknoNastavenia::accept()
{
    // A disabled combo holds only the placeholder, so the printer's name is left as it was.
    if (ComboBoxTlaciaren->isEnabled())
        m_printer.setPrinterName(ComboBoxTlaciaren->currentText());
    m_printer.setPageOrientation(RadioButtonNaSirku->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    m_printer.setCopyCount(SpinBoxKopie->value());
    QDialog::accept();
}
