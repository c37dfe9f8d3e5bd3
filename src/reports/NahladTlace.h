#pragma once

#include <QPrintPreviewDialog>

class ZostavaNaTlac;

// "Náhľad tlače": the holder pages through the output, prints it or saves it as PDF.
class NahladTlace : public QPrintPreviewDialog
{
    Q_OBJECT

public:
    // priecinokVystupu: where "Uložiť ako PDF" offers to save.
    NahladTlace(QPrinter &printer, const ZostavaNaTlac &zostava, const QString &priecinokVystupu,
                QWidget *rodic = nullptr);

    QAction *ActionUlozPdf = nullptr;

private:
    void ulozPdf();

    QPrinter &m_printer;
    const ZostavaNaTlac &m_zostava;
    QString m_priecinokVystupu;
};
