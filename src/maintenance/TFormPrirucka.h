#pragma once

#include <QDialog>

class QTextBrowser;

// The handbook beside the main window (not modal), read from the HTML file shipped with the program.
class TFormPrirucka : public QDialog
{
    Q_OBJECT

public:
    explicit TFormPrirucka(const QString &cestaPrirucky, QWidget *parent = nullptr);

    // "ZolvanOK_prirucka.htm" in the program's folder when it is installed there, else the one
    // among the files shipped with the program.
    static QString cestaPrirucky();

    // Loads the handbook anew and brings the window up; a missing file is reported instead.
    void Prruka1Click();

    QTextBrowser *WebBrowserPrirucka = nullptr;

private:
    QString m_cesta;
};
