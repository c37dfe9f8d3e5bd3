#pragma once

#include "widgets/OperacieVyberu.h"

#include <QDate>
#include <QStringList>
#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class MriezkaDotazu;
class PoleDatumu;
class PosunNaEnter;
class RiadkyDotazu;
class SqlPrikaz;
class TDataModuleHlavny;

// The animal selection of the departure, owner and production-type windows: the offer of the
// farm's animals in a read-only grid, the chosen animals "{ZVStat} {JCCEHZ}" in the order added,
// and the buttons that move animals from the offer into the list. The owning window opens the
// offer and acts on the chosen list; the component only reads the offer.
//
// The departure window's extras: nastavFarmu names the farm whose animals the automatic range
// accepts, nastavAutomatickyPrisun stands for its "Automatický prísun", vychodzieDatumyPrisunu
// presets the latest-movement range, pridajDoCiselnejRady puts its own controls into the range
// panel. pridajRiadkyPonuky serves an owning window's own ways of choosing. The country codes of
// the state check are read each time the component is shown.
class TVyberZvierat : public QWidget
{
    Q_OBJECT

public:
    // Which owning window: control names, captions, buttons.
    enum class Okno { Odsun, Majitel, DruhProd };

    TVyberZvierat(TDataModuleHlavny &dm, Okno okno, QWidget *rodic = nullptr);

    // The offer: the owning window opens and reopens it (it owns the query text and parameters).
    RiadkyDotazu *PonukaZvierat() const { return m_ponuka; }
    // DBGridZvierataNaFarme (departure) or DBGridPonuka.
    MriezkaDotazu *gridPonuky() const { return m_grid; }
    // Reopens the offer on its first row, keeps the chosen list, updates the offer count.
    // A database error throws SqlChyba and leaves the offer empty.
    void otvorPonuku(const SqlPrikaz &prikaz);

    // The chosen list in the order added, and its count label.
    QStringList ZoznamVybranych() const { return m_vybrane.polozky(); }
    void vyprazdniZoznam();
    // Chooses the offer rows (by index into PonukaZvierat) that pass, skipping those already
    // chosen: the owning window's own ways of choosing (by production type).
    void pridajRiadkyPonuky(const std::function<bool(int riadok)> &vyhovuje);
    // Departure window only: what the number range added in the automatic mode.
    QStringList ZoznamAutoPrisun() const { return m_autoPrisun.polozky(); }
    void vyprazdniAutoPrisun() { m_autoPrisun.vyprazdni(); }
    // The departure window's "Automatický prísun": the number range takes the numbers themselves.
    void nastavAutomatickyPrisun(bool zapnuty) { m_automatickyPrisun = zapnuty; }

    // The farm the window works on: the arrival filter's farm, and the current farm of the
    // automatic range's lookups.
    void nastavFarmu(int farmaId) { m_farmaId = farmaId; }
    bool filterPrisunuZapnuty() const;
    QDate datumFiltra() const;  // DateTimePicker1

    // Departure window: "Do :" today (at most tomorrow), "Od :" a year before it.
    void vychodzieDatumyPrisunu(const QDate &dnes);
    // Appends a control of the owning window under the number range (departure window).
    void pridajDoCiselnejRady(QWidget *pole);

    // Controls by the names of the owning windows; those a window does not have are null.
    QGroupBox *GroupBoxPonuka = nullptr;
    QLabel *LabelPocet1 = nullptr;
    QGroupBox *GroupBoxVyber = nullptr;
    QListWidget *ListBoxVyber = nullptr;            // departure
    QListWidget *ListBoxVybraneZvierata = nullptr;  // owner, production type
    QLabel *LabelPocetZvierat = nullptr;            // departure
    QLabel *LabelPocet2 = nullptr;                  // owner, production type

    QPushButton *ButtonVyberZviera = nullptr;
    QPushButton *ButtonOdoberZviera = nullptr;
    QPushButton *ButtonVyberCelaFarma = nullptr;  // departure
    QPushButton *ButtonVyberVsetky = nullptr;     // owner, production type
    QPushButton *ButtonOdoberVsetky = nullptr;

    QGroupBox *GroupBoxCiselnaRada = nullptr;
    QLineEdit *EditStat = nullptr;
    QLineEdit *MaskEditCisloMin = nullptr;
    QLineEdit *MaskEditCisloMax = nullptr;
    QPushButton *ButtonVyberCisRada = nullptr;

    QLineEdit *MaskEditRocnik = nullptr;          // departure
    QPushButton *ButtonVyberRocnik = nullptr;     // departure
    PoleDatumu *DateTimePickerPrisunOd = nullptr;  // departure
    PoleDatumu *DateTimePickerPrisunDo = nullptr;  // departure
    QPushButton *ButtonDatumPrisunu = nullptr;    // departure

    QGroupBox *GroupBoxHladaj = nullptr;
    QLineEdit *MaskEditZvieraStat = nullptr;
    QLineEdit *MaskEditZvieraCislo = nullptr;
    QPushButton *ButtonVyhladaj = nullptr;

    QGroupBox *GroupBoxFilter = nullptr;     // owner, production type
    QCheckBox *CheckBoxFilter = nullptr;     // owner, production type
    PoleDatumu *DateTimePicker1 = nullptr;   // owner, production type
    QLineEdit *MaskEditFarma = nullptr;      // owner, production type

    // The handlers of the controls.
    void ButtonVyberZvieraClick();
    void ButtonOdoberZvieraClick();
    void ButtonVyberVsetkyClick();
    void ButtonOdoberVsetkyClick();
    void ButtonVyberCisRadaClick();
    void ButtonVyberRocnikClick();
    void ButtonDatumPrisunuClick();
    void ButtonVyhladajClick();
    void EditStatExit();
    void MaskEditCisloExit(QLineEdit *pole);
    // CheckBoxFilter ticked or unticked: fills pohybypom for a ticked filter, then filterPrisunuZmeneny.
    void FilterPrisunu();

signals:
    // CheckBoxFilter was ticked or unticked and pohybypom filled: the owning window reopens its
    // offer restricted (zapnuty) or not, and sets its action date (DateTimePicker2) to datum.
    void filterPrisunuZmeneny(bool zapnuty, const QDate &datum);

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;
    void showEvent(QShowEvent *udalost) override;

private:
    QWidget *vytvorPonuku();
    QWidget *vytvorTlacidla();
    QWidget *vytvorZoznam();
    QWidget *vytvorCiselnuRadu();
    QWidget *vytvorRocnikADatum();
    QWidget *vytvorHladanie();
    QWidget *vytvorFilter();
    void pripojUdalosti();

    QListWidget *zoznam() const;
    QLabel *pocet() const;
    // The offer rows are read, never walked in the grid, so its current row stays put.
    RiadokPonuky riadokPonuky(int riadok) const;
    QList<RiadokPonuky> riadkyPonuky() const;
    // Shows newly chosen items and the count.
    void zobrazPridane(const QStringList &pridane);
    void zapisPocet();
    void zapisPocetPonuky();
    void zaostri(PoleVyberu pole);
    void otvorStaty();

    TDataModuleHlavny &m_dm;
    Okno m_okno;
    RiadkyDotazu *m_ponuka;
    MriezkaDotazu *m_grid = nullptr;
    ZoznamVyberu m_vybrane;
    ZoznamVyberu m_autoPrisun;
    QStringList m_staty;  // TabStat.KodSt for the state check
    PosunNaEnter *m_posunNaEnter = nullptr;
    bool m_automatickyPrisun = false;
    int m_farmaId = 0;
};
