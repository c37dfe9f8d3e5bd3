#pragma once

#include <QDialog>

#include <functional>

class AktualnaFarma;
class MriezkaDotazu;
class PoleDatumu;
class QCheckBox;
class QLineEdit;
class QPushButton;
class ReportEngine;
class RiadkyDotazu;
class TDataModuleHlavny;

// "Doklad k premiestneniu na dočasnú farmu": the animals of one day handed to one buyer on a
// temporary farm, printed with the buyer's data. Nothing goes to the central register.
class TFormPremDF : public QDialog
{
    Q_OBJECT

public:
    TFormPremDF(TDataModuleHlavny &dm, const AktualnaFarma &farma, QWidget *parent = nullptr);

    // Runs ReportDvor with the data sets already given to the engine, whose project is the
    // sheep installation's file; by default the engine's setup and preview windows.
    using Tlac = std::function<bool(ReportEngine &engine, const QString &report)>;
    void nastavTlac(Tlac tlac) { m_tlac = std::move(tlac); }

    PoleDatumu *DateTimePickerDatumPrem = nullptr;
    QLineEdit *EditFarmaKam = nullptr;
    QLineEdit *EditPriezvisko = nullptr;
    QLineEdit *EditMeno = nullptr;
    QLineEdit *EditTitul = nullptr;
    QLineEdit *EditCisloOP = nullptr;
    QLineEdit *EditRodCislo = nullptr;
    QLineEdit *EditObec = nullptr;
    QLineEdit *EditUlica = nullptr;
    QLineEdit *EditPopCislo = nullptr;
    QLineEdit *EditPSC = nullptr;
    QCheckBox *CheckBoxRusenie = nullptr;
    QPushButton *BitBtnOK = nullptr;
    QPushButton *BitBtnVystup = nullptr;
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
    QLineEdit *pole(const QString &meno, int dlzka);
    void FormShow();
    void EditFarmaKamExit();
    void zatvorZvierata();
    QList<QLineEdit *> poliaKupujuceho() const;

    TDataModuleHlavny &m_dm;
    const AktualnaFarma &m_farma;
    RiadkyDotazu *m_zvierata = nullptr;
    QString m_sqlZvierat;  // the animal query as last opened, offered to the report
    Tlac m_tlac;
};
