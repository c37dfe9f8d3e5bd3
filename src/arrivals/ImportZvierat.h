#pragma once

#include "arrivals/ImportZvieratZapis.h"

#include <QObject>

#include <functional>

class QProgressBar;
class QWidget;
class TDataModuleHlavny;
class VyberMajitela;

// "&Import zvierat z inej farmy": the file dialog, the questions, the owners picker and the
// progress bar around the reading and writing of a breeder's file, and the messages at its end.
class ImportZvierat : public QObject, private RozhodnutiaImportu
{
    Q_OBJECT

public:
    // okno: the main window the boxes belong to; panel and ProgressBarImport are its.
    ImportZvierat(TDataModuleHlavny &dm, VyberMajitela &vyberMajitela, QWidget *okno, QWidget *panel,
                  QProgressBar *ProgressBarImport);

    // Shows the summary by production type of what arrived; true when the holder wants to
    // change the production types.
    std::function<bool()> zobrazPrehlad;
    // Opens the production-type window on the animals that arrived from that farm on that day.
    std::function<void(const QDate &datumPrisunu, const QString &zFarmy)> zmenDruhProdukcie;

    void ImportzXML1Click();
    // The import of a chosen file, from the reading on.
    void importuj(const QString &cesta);

    static const QString NadpisDialogu;
    static const QString FilterDialogu;

signals:
    // Animals arrived: the tree is rebuilt, the farm and animal views hidden.
    void naimportovane();

private:
    QString vyberSubor();
    void oznam(const QString &text) override;
    bool otazka(const QString &text) override;
    std::optional<QString> vyberMajitela() override;
    void postup(int hodnota, int maximum) override;

    TDataModuleHlavny &m_dm;
    VyberMajitela &m_vyberMajitela;
    QWidget *m_okno;
    QWidget *m_panel;
    QProgressBar *m_ProgressBarImport;
    ZapisImportu m_zapis;
};
