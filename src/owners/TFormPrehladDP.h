#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;
class MriezkaDotazu;
class RiadkyDotazu;
class TDataModuleHlavny;

// How many of the animals of the last import have each production type, with the way on to
// changing them: "Zmena druhu produkcie" sets the flag the importer reads once it closes.
class TFormPrehladDP : public QDialog
{
    Q_OBJECT

public:
    // zmenaDruhuProdukcie is the main window's ZmenaDruhuProdukcie.
    TFormPrehladDP(TDataModuleHlavny &dm, bool &zmenaDruhuProdukcie, QWidget *parent = nullptr);

    RiadkyDotazu *ADOQueryPrehlad() const { return m_prehlad; }

    QGroupBox *GroupBoxPrehlad = nullptr;
    MriezkaDotazu *DBGridPrehlad = nullptr;
    QPushButton *BitBtnKoniec = nullptr;
    QPushButton *BitBtn1 = nullptr;

public slots:
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent *udalost) override;

private:
    TDataModuleHlavny &m_dm;
    bool &m_zmenaDruhuProdukcie;
    RiadkyDotazu *m_prehlad;
};
