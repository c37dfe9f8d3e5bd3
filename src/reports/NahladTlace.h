#pragma once

#include <QPrintPreviewDialog>

class ZostavaNaTlac;

// "Náhľad tlače": the holder pages through the output, prints it or saves it as PDF.
class NahladTlace : public QPrintPreviewDialog
{
    Q_OBJECT

public:
    NahladTlace(QPrinter &printer, const ZostavaNaTlac &zostava, QWidget *rodic = nullptr);

    QAction *ActionUlozPdf = nullptr;

private:
    void ulozPdf();

    QPrinter &m_printer;
    const ZostavaNaTlac &m_zostava;
};
