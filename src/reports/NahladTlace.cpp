/*
 * A print preview dialog for one ZostavaNaTlac. The report is drawn again each time the preview
 * requests pages, and an extra action saves it as a PDF. The printer and the report are held by
 * reference, so both must outlive the dialog.
 */
#include "reports/NahladTlace.h"

#include "core/MessageService.h"
#include "reports/ZostavaNaTlac.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPrinter>
#include <QStyle>
#include <QToolBar>

NahladTlace::NahladTlace(QPrinter &printer, const ZostavaNaTlac &zostava, const QString &priecinokVystupu,
                         QWidget *rodic)
    : QPrintPreviewDialog(&printer, rodic), m_printer(printer), m_zostava(zostava), m_priecinokVystupu(priecinokVystupu)
{
    setObjectName(QStringLiteral("FormNahladTlace"));
    setWindowTitle(QStringLiteral("Náhľad tlače"));
    // The preview emits this each time it needs its pages, e.g. after the page setup changes, and
    // the report is drawn again each time.
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *p) { m_zostava.vykresli(*p); });

    ActionUlozPdf = new QAction(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Uložiť ako PDF"), this);
    ActionUlozPdf->setObjectName(QStringLiteral("ActionUlozPdf"));
    connect(ActionUlozPdf, &QAction::triggered, this, &NahladTlace::ulozPdf);
    // The preview's own tool bar is the place the holder looks for it.
    if (auto *lista = findChild<QToolBar *>())
        lista->addAction(ActionUlozPdf);
    else
        addAction(ActionUlozPdf);
}

void NahladTlace::ulozPdf()
{
    // Creates the folder so the suggested path points into an existing folder; the result is not
    // checked.
    QDir().mkpath(m_priecinokVystupu);
    // The suggested file name is the report's title plus ".pdf" in the output folder.
    const QString navrh = QDir(m_priecinokVystupu).filePath(m_zostava.obsah().titulok + QStringLiteral(".pdf"));
    const QString subor = QFileDialog::getSaveFileName(this, QStringLiteral("Uložiť ako PDF"), navrh,
                                                       QStringLiteral("PDF (*.pdf)"));
    // A cancelled dialog gives an empty name, and nothing is written.
    if (subor.isEmpty())
        return;
    // The printer's current page layout is passed so the PDF matches the preview's page setup.
    if (!m_zostava.doPdf(subor, m_printer.pageLayout()))
        MessageService::chyba(QStringLiteral("Súbor \"%1\" sa nedá zapísať.").arg(subor), windowTitle(), this);
}
