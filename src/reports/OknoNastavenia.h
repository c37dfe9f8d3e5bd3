#pragma once

#include <QDialog>

class QComboBox;
class QPrinter;
class QRadioButton;
class QSpinBox;

// "Nastavenia": printer, orientation and number of copies chosen before the preview.
// Confirming writes the choices into the printer.
class OknoNastavenia : public QDialog
{
    Q_OBJECT

public:
    OknoNastavenia(QPrinter &printer, QWidget *rodic = nullptr);

    void accept() override;

    QComboBox *ComboBoxTlaciaren = nullptr;
    QRadioButton *RadioButtonNaVysku = nullptr;
    QRadioButton *RadioButtonNaSirku = nullptr;
    QSpinBox *SpinBoxKopie = nullptr;

private:
    QPrinter &m_printer;
};
