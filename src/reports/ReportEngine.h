#pragma once

#include <QHash>
#include <QString>

#include <memory>

class QWidget;
class TDataModuleHlavny;
class ZostavaNaTlac;
struct RozlozenieZostavy;

// Renders the named reports of a report project file from data sets offered under
// connection names. Per output: set the parameters and data sets, then run one report.
// The project file is read anew for every output (format: README, "Report layouts").
class ReportEngine
{
public:
    // The project starts as the species' project file of the data module.
    explicit ReportEngine(TDataModuleHlavny &dm);

    // The project file on this platform (see Cesty::naPlatformu).
    void nastavProjekt(const QString &cesta);
    const QString &projekt() const { return m_projekt; }

    // Names are matched without regard to letter case.
    void nastavParameter(const QString &meno, const QString &hodnota);
    // The data set behind a connection name: a complete SELECT, values already substituted.
    void nastavDataSet(const QString &spojenie, const QString &sql);

    // Shows the setup window, then the preview, from which the user prints or saves a PDF;
    // returns when the preview closes. A missing project file or report is reported to the
    // user with its name (message service) and false is returned; so is a database error
    // while the data are read. Cancelling the setup window is no failure.
    bool spusti(const QString &report, QWidget *rodic);

    // The same output without windows, written as a PDF file.
    bool doPdf(const QString &report, const QString &subor);

    // The output filled with its data, as the preview and the PDF paint it;
    // nullptr after a failure that was reported as above.
    std::unique_ptr<ZostavaNaTlac> priprav(const QString &report);

private:
    std::unique_ptr<RozlozenieZostavy> nacitajRozlozenie(const QString &report);
    std::unique_ptr<ZostavaNaTlac> naplnUdajmi(const RozlozenieZostavy &rozlozenie);

    TDataModuleHlavny &m_dm;
    QString m_projekt;
    QHash<QString, QString> m_parametre;
    QHash<QString, QString> m_dataSety;
};
