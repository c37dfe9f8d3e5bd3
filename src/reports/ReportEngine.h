#pragma once

#include <QHash>
#include <QString>

class QWidget;
class TDataModuleHlavny;

// Renders the named reports of a report project file from data sets offered under
// connection names. Per output: set the parameters and data sets, then run one report.
class ReportEngine
{
public:
    explicit ReportEngine(TDataModuleHlavny &dm);

    // The project file on this platform (see Cesty::naPlatformu).
    void nastavProjekt(const QString &cesta);
    const QString &projekt() const { return m_projekt; }

    void nastavParameter(const QString &meno, const QString &hodnota);
    // The data set behind a connection name: a complete SELECT, values already substituted.
    void nastavDataSet(const QString &spojenie, const QString &sql);

    // Shows the setup window, then the preview, from which the user prints or saves a PDF;
    // returns when the preview closes. A missing project file or report is reported to the
    // user with its name (message service) and false is returned.
    bool spusti(const QString &report, QWidget *rodic);

    // The same output without windows, written as a PDF file.
    bool doPdf(const QString &report, const QString &subor);

private:
    TDataModuleHlavny &m_dm;
    QString m_projekt;
    QHash<QString, QString> m_parametre;
    QHash<QString, QString> m_dataSety;
};
