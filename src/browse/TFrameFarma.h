#pragma once

#include <QWidget>

class QGroupBox;
class QTabWidget;
class TDataModuleHlavny;
class TFormHlavny;

// The farm view: the selected own farm on four tabs.
class TFrameFarma : public QWidget
{
    Q_OBJECT

public:
    TFrameFarma(TDataModuleHlavny &dm, TFormHlavny &hlavny, QWidget *parent = nullptr);

    // Shows the farm with every filter reset.
    void ZobrazFarmu(const QString &cisFarmy);

    QGroupBox *GroupBoxFarma = nullptr;
    QTabWidget *PageControlFarma = nullptr;

private:
    TDataModuleHlavny &m_dm;
    TFormHlavny &m_hlavny;
};
