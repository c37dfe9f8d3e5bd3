#pragma once

#include "reports/HlasenieZmien.h"

#include <QDialog>

#include <functional>

class AktualnaFarma;
class HlasenieZmienRiadky;
class MriezkaDotazu;
class PoleDatumu;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ReportEngine;
class SkupinaPrepinacov;
class TDataModuleHlavny;
class ZoznamCiselnika;

// "Hlásenie zmien": the periodic report of the current farm's movements to the central
// register, printed and as the type Z file; a confirmed report is recorded and moves the
// farm's last-report period on.
class TFormHlasenie : public QDialog
{
    Q_OBJECT

public:
    TFormHlasenie(TDataModuleHlavny &dm, const AktualnaFarma &farma, QWidget *parent = nullptr);

    // Runs ReportHlasenia with the data sets already given to the engine; false stops the
    // output. By default the engine's setup and preview windows; tests print elsewhere.
    using Tlac = std::function<bool(ReportEngine &engine, const QString &report)>;
    void nastavTlac(Tlac tlac) { m_tlac = std::move(tlac); }

    // The folder of the type Z file (created when missing).
    QString priecinokVystupu() const;

    SkupinaPrepinacov *RadioGroupTypHlasenia = nullptr;
    QGroupBox *GroupBoxPodlaDatumuZapisu = nullptr;
    QRadioButton *RadioButtonOdPosledneho = nullptr;
    QRadioButton *RadioButtonZopakovanie = nullptr;
    QRadioButton *RadioButtonOdDo = nullptr;
    QLabel *LabelOd = nullptr;
    QLabel *LabelDo = nullptr;
    PoleDatumu *DateTimePickerOd = nullptr;
    PoleDatumu *DateTimePickerDo = nullptr;
    QGroupBox *GroupBoxUdalost = nullptr;
    QLabel *LabelKodUdal = nullptr;
    QLabel *LabelDatUdal = nullptr;
    ZoznamCiselnika *DBLookupComboBoxKodUdal = nullptr;
    PoleDatumu *DateTimePickerDatUdal = nullptr;
    QPushButton *BitBtnOK = nullptr;
    MriezkaDotazu *DBGridHlasenie = nullptr;
    QPushButton *BitBtnVystup = nullptr;
    QCheckBox *CheckBoxZostava = nullptr;
    QCheckBox *CheckBoxElForma = nullptr;
    QLineEdit *EditPosledneHlasenie = nullptr;
    QPushButton *BitBtnkoniec = nullptr;

public slots:
    void BitBtnOKClick();
    void BitBtnVystupClick();

protected:
    void showEvent(QShowEvent *udalost) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void vytvorOvladace();
    QGroupBox *vytvorVyberTypu();
    QGroupBox *vytvorMriezku();
    QGroupBox *vytvorVystup();
    void FormShow();
    void RadioGroupTypHlaseniaClick();
    void nastavRozsah();
    // The stored state read anew: the last report shown and the bounds of "Od:".
    void nacitajStav();
    VolbaHlasenia volba() const;
    void otvorHlasenie();
    bool vytvorSubor(const QList<QSqlRecord> &riadky);
    void zaznamenaj();

    TDataModuleHlavny &m_dm;
    const AktualnaFarma &m_farma;
    HlasenieZmien m_hlasenie;
    HlasenieZmienRiadky *m_riadky = nullptr;
    Tlac m_tlac;
    StavHlasenia m_stav;
    ObdobieHlasenia m_obdobie;
};
