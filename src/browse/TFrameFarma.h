#pragma once

#include "browse/DetailyFarmy.h"
#include "browse/DotazyFarmy.h"
#include "browse/VystupFarmy.h"
#include "reports/TDataModuleZostavy.h"

#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class PoleDatumu;
class RiadkyDotazu;
class SkupinaPrepinacov;
class AktualnaFarma;
class TDataModuleHlavny;

// The farm view: the selected own farm on four tabs (basic data, animals, movements,
// individual register), with the filters of each list and its printed output.
class TFrameFarma : public QWidget
{
    Q_OBJECT

public:
    TFrameFarma(TDataModuleHlavny &dm, AktualnaFarma &aktualnaFarma, QWidget *parent = nullptr);

    // Shows the farm with every filter reset. Database errors are thrown (SqlChyba).
    void ZobrazFarmu(const QString &cisFarmy);

    // Where the outputs go; by default to the report engine with its windows.
    using Tlac = std::function<void(const VystupFarmy &)>;
    void nastavTlac(Tlac tlac) { m_tlac = std::move(tlac); }

    // The farm's animal count taken when the farm was shown.
    int PocetZvieratNaFarme() const { return m_pocetZvierat; }

    // The held date of birth of the holder (PrazdnyDatum when there is none).
    const QDate &DatumNarodenia() const { return m_datumNarodenia; }

signals:
    // The animal counts for the main window's status bar.
    void stavZmeneny(const QString &text);

public:
    QGroupBox *GroupBoxFarma = nullptr;
    QTabWidget *PageControlFarma = nullptr;
    QWidget *TabSheetZaklUdaje = nullptr;
    QWidget *TabSheetZvierata = nullptr;
    QWidget *TabSheetPohyby = nullptr;
    QWidget *TabSheetIndRegister = nullptr;

    // Basic data
    QLineEdit *DBEditCisloFarmy = nullptr;
    QLineEdit *DBEditNazov = nullptr;
    QLineEdit *DBEditUlica = nullptr;
    QLineEdit *DBEditPCislo = nullptr;
    QLineEdit *DBEditPSC = nullptr;
    QLineEdit *DBEditObec = nullptr;
    QLineEdit *DBEditFirmaNazov = nullptr;
    QLineEdit *DBEditICO = nullptr;
    QLineEdit *DBEditTitulPred = nullptr;
    QLineEdit *DBEditMeno = nullptr;
    QLineEdit *DBEditPriezvisko = nullptr;
    QLineEdit *DBEditTitulZa = nullptr;
    PoleDatumu *EditDatNar = nullptr;
    QLineEdit *DBEditDUlica = nullptr;
    QLineEdit *DBEditDPCislo = nullptr;
    QLineEdit *DBEditDPSC = nullptr;
    QLineEdit *DBEditDObec = nullptr;
    QLineEdit *DBEditTelefon = nullptr;
    QLineEdit *DBEditFax = nullptr;
    QLineEdit *DBEditEMail = nullptr;
    QPushButton *BitBtnUloz = nullptr;

    // Animals
    SkupinaPrepinacov *RadioGroupVyberPohlavie = nullptr;
    QLineEdit *EditRok = nullptr;
    QGroupBox *GroupBoxMajitel = nullptr;
    QComboBox *ComboBoxMajitel = nullptr;
    QCheckBox *CheckBoxMajitel = nullptr;
    QGroupBox *GroupBoxDruhProd = nullptr;
    QComboBox *ComboBoxDruhProd = nullptr;
    QCheckBox *CheckBoxDruhProd = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QTableView *DBGridZoznam = nullptr;
    RiadkyDotazu *ADOQueryZvierata = nullptr;

    // Movements
    SkupinaPrepinacov *RadioGroupTyp = nullptr;
    QGroupBox *GroupBoxDatUdal = nullptr;
    PoleDatumu *DateTimePickerOd = nullptr;
    PoleDatumu *DateTimePickerDo = nullptr;
    QCheckBox *CheckBoxDatUdal = nullptr;
    QGroupBox *GroupBoxUdalost = nullptr;
    QComboBox *ComboBoxKodUdal = nullptr;
    QLineEdit *EditCisloFarmy = nullptr;
    QComboBox *ComboBoxStat = nullptr;
    QCheckBox *CheckBoxKodUdal = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QLabel *LabelPocPoh = nullptr;
    QTableView *DBGridPohyby = nullptr;
    RiadkyDotazu *ADOQueryPohyby = nullptr;

    // Individual register
    SkupinaPrepinacov *RadioGroupVyber = nullptr;
    QGroupBox *GroupBoxCisloZvierata = nullptr;
    QCheckBox *CheckBoxCisloZvierata = nullptr;
    QWidget *PanelCisloZvierata = nullptr;
    QLineEdit *EditStatZvierata = nullptr;
    QLineEdit *EditCisloZvierata = nullptr;
    QGroupBox *GroupBoxVyradeneZvierata = nullptr;
    QCheckBox *CheckBoxVyradeneZvierata = nullptr;
    QPushButton *BitBtnVytvorVystup = nullptr;
    QTableView *DBGridIR = nullptr;
    RiadkyDotazu *ADOQueryRegister = nullptr;

    // Takes the date of birth the field holds; a refused text is shown and not taken.
    bool EditDatNarExit();
    void BitBtnUlozClick();

    void RadioGroupVyberPohlavieClick();
    void EditRokExit();
    void CheckBoxMajitelClick();
    void CheckBoxDruhProdClick();
    void BitBtn1Click();

    void TabSheetPohybyShow();
    void RadioGroupTypClick();
    void CheckBoxDatUdalClick();
    void CheckBoxKodUdalClick();
    void BitBtn2Click();

    void TabSheetIndRegisterShow();
    void RadioGroupVyberClick();
    void EditStatZvierataExit();
    void EditCisloZvierataExit();
    void CheckBoxCisloZvierataClick();
    void PanelCisloZvierataExit();
    void CheckBoxVyradeneZvierataClick();
    void BitBtnVytvorVystupClick();

    // What each "Vytvor výstup" button hands to the report engine, with the tab's data set re-run.
    VystupFarmy VystupZvierata();
    VystupFarmy VystupPohyby();
    VystupFarmy VystupRegister();

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void vytvorZakladneUdaje();
    void vytvorZvierata();
    void vytvorPohyby();
    void vytvorRegister();
    void pripojUdalosti();

    void otvorFarLic(const QString &cisFarmy);
    void zobrazUdajeFarmy();
    DetailyFarmy udajeZEditov() const;
    void otvorZvierata();
    void otvorPohyby();
    void otvorRegister();
    void pouziFilterCisla();
    void naplnZoznamy();
    void zapisStavZvierat();
    void zapisPocetPohybov();
    // Runs a filter change; an error shows its text and leaves the grid empty.
    void zmenFilter(RiadkyDotazu *mriezka, const std::function<void()> &zmena);
    void vytlac(const std::function<VystupFarmy()> &vystup);

    TDataModuleHlavny &m_dm;
    AktualnaFarma &m_aktualnaFarma;
    Tlac m_tlac;
    int m_pocetZvierat = 0;

    // The data-aware edits of the basic-data tab with their FarlLic columns.
    QList<std::pair<QLineEdit *, QString>> m_dbEdity;
    QString m_cisFarmy;
    QSqlRecord m_farLic;
    QDate m_datumNarodenia;
    DotazyFarmy::FilterZvierat m_filterZvierat;
    DotazyFarmy::FilterPohybov m_filterPohybov;
    TDataModuleZostavy::FilterRegistra m_filterRegistra;
};
