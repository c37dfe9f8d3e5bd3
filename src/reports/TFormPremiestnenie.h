#pragma once

#include "reports/PremiestnenieZvierat.h"

#include <QDate>
#include <QDialog>

#include <functional>

class AktualnaFarma;
class MriezkaDotazu;
class PoleDatumu;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class ReportEngine;
class RiadkyDotazu;
class TDataModuleHlavny;
class VyberFarmy;

// "Doklad k premiestneniu": the animals that left the current farm on one day for one farm (or
// the cancellation of such a relocation), printed, as the type P file for the central register
// and as the file the receiving farm imports; a confirmed document is recorded in presun.
class TFormPremiestnenie : public QDialog
{
    Q_OBJECT

public:
    TFormPremiestnenie(TDataModuleHlavny &dm, const AktualnaFarma &farma, VyberFarmy &vyberFarmy,
                       QWidget *parent = nullptr);

    // Runs ReportPresuny with the data sets already given to the engine; false stops the output.
    using Tlac = std::function<bool(ReportEngine &engine, const QString &report)>;
    void nastavTlac(Tlac tlac) { m_tlac = std::move(tlac); }

    // The folders of the type P file and of the receiving farm's file (created when missing).
    QString priecinokVystupu() const;
    QString priecinokPreFarmu() const;

    PoleDatumu *DateTimePickerDatumPrem = nullptr;
    QLineEdit *MaskEditFarmaKam = nullptr;
    QToolButton *ButtonFarmaKam = nullptr;
    QLineEdit *EditNazovFarmyKam = nullptr;
    QLineEdit *MaskEditICO = nullptr;
    QLineEdit *MaskEditObchodnik = nullptr;
    QToolButton *ButtonFarmaObch = nullptr;
    QLineEdit *EditNazovO = nullptr;
    QComboBox *ComboBoxPrepravca = nullptr;
    QLineEdit *EditRegCisPrep = nullptr;
    QLineEdit *EditEvCisVoz = nullptr;
    QCheckBox *CheckBoxRusenie = nullptr;
    QPushButton *BitBtnOK = nullptr;
    QPushButton *BitBtnVystup = nullptr;
    QCheckBox *CheckBoxZostava = nullptr;
    QCheckBox *CheckBoxElForma = nullptr;
    QCheckBox *CheckBoxExportOdsun = nullptr;
    QPushButton *BitBtnKoniec = nullptr;
    MriezkaDotazu *DBGridPresun = nullptr;

public slots:
    void BitBtnOKClick();
    void BitBtnVystupClick();

protected:
    void showEvent(QShowEvent *udalost) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void vytvorOvladace();
    QWidget *vytvorVyber();
    QWidget *vytvorVystup();
    QWidget *vytvorMriezku();
    void FormShow();
    void MaskEditFarmaKamExit();
    void MaskEditObchodnikExit();
    void MaskEditICOExit();
    void ButtonFarmaKamClick();
    void ButtonFarmaObchClick();
    void ComboBoxPrepravcaChange(const QString &text);
    VyberPremiestnenia vyber() const;
    void otvorDoklad();
    bool vytvorDokladCehz(const QSqlRecord &prvy, const QList<QSqlRecord> &riadky);
    void vytvorSuborPreFarmu(const QSqlRecord &prvy);
    void zaznamenaj();

    TDataModuleHlavny &m_dm;
    const AktualnaFarma &m_farma;
    VyberFarmy &m_vyberFarmy;
    PremiestnenieZvierat m_premiestnenie;
    QList<Prepravca> m_prepravcovia;
    RiadkyDotazu *m_riadky = nullptr;
    Tlac m_tlac;
    QDate m_denDokladu;         // the relocation day of the last "Výber OK"
    bool m_pripravene = false;
};
