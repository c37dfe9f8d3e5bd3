#pragma once

#include <QWidget>

class QLabel;
class TDataModuleHlavny;

// The splash window shown while the program starts.
class TFormUvodny : public QWidget
{
    Q_OBJECT

public:
    explicit TFormUvodny(TDataModuleHlavny &dm, const QString &cestaIni, QWidget *parent = nullptr);

    // Opens irpar, the run's first database access (it opens the connection), then
    // fills the window for the species. Throws as the connection does.
    void FormCreate();

    QLabel *LabelNadpis = nullptr;
    QLabel *LabelProdukt = nullptr;
    QLabel *LabelVerzia = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    TDataModuleHlavny &m_dm;
    QString m_cestaIni;
    QLabel *m_obrazok = nullptr;
};
