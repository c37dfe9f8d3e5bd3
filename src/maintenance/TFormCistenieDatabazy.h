#pragma once

#include <QDialog>

class QPushButton;
class PoleDatumu;
class TDataModuleHlavny;

// "Čistenie databázy": the day up to which the old data of animals on no farm are removed.
class TFormCistenieDatabazy : public QDialog
{
    Q_OBJECT

public:
    explicit TFormCistenieDatabazy(TDataModuleHlavny &dm, QWidget *parent = nullptr);

    // The menu command: the backup question first, then the window (modal) on Yes.
    void ZobrazPoOtazke();

    PoleDatumu *DateTimePickerCistenieDB = nullptr;
    QPushButton *ButtonOKCistenieDB = nullptr;
    QPushButton *ButtonCanceCistenieDB = nullptr;

public slots:
    void ButtonOKCistenieDBClick();

signals:
    // Rows were removed: the main window rebuilds its tree and hides its views.
    void polozkyVymazane();

protected:
    void showEvent(QShowEvent *udalost) override;

private:
    TDataModuleHlavny &m_dm;
};
