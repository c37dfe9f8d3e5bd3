#pragma once

#include "browse/DotazyZvierata.h"

#include <QHash>
#include <QSqlRecord>
#include <QWidget>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class PoleDatumu;
class RiadkyDotazu;
class SkupinaPrepinacov;
class TDataModuleHlavny;
class AktualnaFarma;
class ZoznamCiselnika;

// The animal view: one animal's register data and its movements on the own farms; an
// animal without an owner can be given one here.
class TFrameZviera : public QWidget
{
    Q_OBJECT

public:
    TFrameZviera(TDataModuleHlavny &dm, AktualnaFarma &aktualnaFarma, QWidget *parent = nullptr);

    // textUzla is the tree node's "{ZVStat} {JCCEHZ}", cisFarmy the farm it is shown under.
    // The farm becomes the current farm. A database error throws SqlChyba.
    void ZobrazZviera(const QString &textUzla, const QString &cisFarmy);
    // The owner of the shown animal as it was when the animal was shown.
    int VlastnikZvierata() const { return m_vlastnikZvierata; }

signals:
    // The owner was stored; the focus goes back to the tree.
    void majitelUlozeny();

public:

    QGroupBox *GroupBoxZviera = nullptr;
    QTabWidget *PageControlZviera = nullptr;
    QWidget *TabSheetZaklUdaje = nullptr;
    QWidget *TabSheetPohyby = nullptr;

    // Register tab.
    QLineEdit *DBEditZvStat = nullptr;
    QLineEdit *DBEditZvieraCislo = nullptr;
    QLineEdit *EditDatumNarodenia = nullptr;
    SkupinaPrepinacov *DBRadioGroupPohlavie = nullptr;
    ZoznamCiselnika *DBLookupComboBoxPlemeno1 = nullptr;
    ZoznamCiselnika *DBLookupComboBoxPlemeno2 = nullptr;
    ZoznamCiselnika *DBLookupComboBoxPlemeno3 = nullptr;
    ZoznamCiselnika *DBLookupComboBoxPlemeno4 = nullptr;
    ZoznamCiselnika *DBLookupComboBoxPodielKrvi = nullptr;
    ZoznamCiselnika *DBLookupComboBoxDruhProd = nullptr;
    ZoznamCiselnika *DBLookupComboBoxMajitel = nullptr;
    QPushButton *ButtonUlozMaj = nullptr;

    // Movements tab.
    QTableView *DBGridPohyby = nullptr;
    SkupinaPrepinacov *RadioGroupTypPohybu = nullptr;
    PoleDatumu *DateTimePickerOd = nullptr;
    PoleDatumu *DateTimePickerDo = nullptr;
    QCheckBox *CheckBoxDatUdal = nullptr;

    // The data-bound edit of a RegZv column.
    QLineEdit *pole(const QString &stlpec) const { return m_polia.value(stlpec); }
    // ADOQueryPohyby: the movements shown.
    const RiadkyDotazu &pohyby() const { return *m_ADOQueryPohyby; }

public slots:
    void RadioGroupTypPohybuClick(int polozka);
    void CheckBoxDatUdalClick(bool zapnuty);
    void DBLookupComboBoxMajitelCloseUp();
    void ButtonUlozMajClick();

private:
    QWidget *vytvorZakladneUdaje();
    QWidget *vytvorPohyby();
    QLineEdit *viazanePole(const QString &stlpec, const QString &meno, QWidget *rodic);
    ZoznamCiselnika *ciselnik(const QString &meno, QWidget *rodic);
    void otvorCiselniky();
    void zobrazRegister();
    void vynulujFilter();
    void nacitajPohyby();

    TDataModuleHlavny &m_dm;
    AktualnaFarma &m_aktualnaFarma;
    int m_vlastnikZvierata = 0;
    KlucZvierata m_zviera;
    QSqlRecord m_ADOQueryZviera;
    RiadkyDotazu *m_ADOQueryPohyby;
    FilterTypuADatumu m_filter;
    QHash<QString, QLineEdit *> m_polia;
};
