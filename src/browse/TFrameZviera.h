#pragma once

#include <QWidget>

class QGroupBox;
class QTabWidget;
class TDataModuleHlavny;
class TFormHlavny;

// The animal view: one animal's register data and movement history.
class TFrameZviera : public QWidget
{
    Q_OBJECT

public:
    TFrameZviera(TDataModuleHlavny &dm, TFormHlavny &hlavny, QWidget *parent = nullptr);

    // textUzla is the tree node's "{ZVStat} {JCCEHZ}", cisFarmy the farm it is shown under.
    void ZobrazZviera(const QString &textUzla, const QString &cisFarmy);

    QGroupBox *GroupBoxZviera = nullptr;
    QTabWidget *PageControlZviera = nullptr;

private:
    TDataModuleHlavny &m_dm;
    TFormHlavny &m_hlavny;
};
