#pragma once

#include "departures/KontrolaOdsunu.h"
#include "departures/SpravyOdsunu.h"
#include "departures/UdalostOdsunu.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class AktualnaFarma;
class PoleDatumu;
class PosunNaEnter;
class TDataModuleHlavny;
class TVyberZvierat;
class VyberFarmy;
class VyberMajitela;
class ZmenaRegistra;
class ZoznamCiselnika;

// What the relocation document is opened with after a departure "00".
struct DokladPremiestnenia
{
    QDate datum;
    QString farmaKam;
    QString ico;
};

// "Nový odsun": departures of the chosen animals of the current farm, all saved at once with
// the automatic arrivals. The window maps its fields to the entry; the checks, the statements
// and the save are done by plain classes.
class TFormOdsun : public QDialog
{
    Q_OBJECT

public:
    TFormOdsun(TDataModuleHlavny &dm, const AktualnaFarma &aktualnaFarma, ZmenaRegistra &zmenaRegistra,
               VyberFarmy &vyberFarmy, VyberMajitela &vyberMajitela, QWidget *parent = nullptr);
    ~TFormOdsun() override;

    // Set by the main window before the window is shown.
    int AktualnaFarmaId = 0;

    // Opens the relocation document after a Yes to its question. Until the window registry
    // sets it, the holder is told that the document is not available yet.
    std::function<void(const DokladPremiestnenia &)> OtvorDokladPremiestnenia;

    // The entry as the fields hold it now.
    ZadanieOdsunu NacitajZadanie() const;
    std::optional<UdalostOdsunu> zvolenaUdalost() const;

    TVyberZvierat *VyberZvierat = nullptr;
    QCheckBox *CheckBoxAutomatickyPrisun = nullptr;
    QLabel *LabelVelkonJahnata = nullptr;
    QGroupBox *GroupBoxUdalost = nullptr;
    ZoznamCiselnika *DBLookupComboBoxUdalost = nullptr;
    PoleDatumu *DateTimePickerDatumOdsunu = nullptr;
    QLineEdit *EditFarmaKam = nullptr;
    QToolButton *SpeedButtonVyberFarmu = nullptr;
    ZoznamCiselnika *DBLookupComboBoxStatKam = nullptr;
    QLabel *LabelICO = nullptr;
    QLineEdit *MaskEditICO = nullptr;
    QToolButton *SpeedButtonVyberMaj = nullptr;
    PoleDatumu *DateTimePickerDatUh = nullptr;
    QLabel *LabelDatumOznacenia = nullptr;
    PoleDatumu *DateTimePickerDatumOznaceniaZvierata = nullptr;
    QPushButton *BitBtnUloz = nullptr;
    QPushButton *BitBtnKoniec = nullptr;

public slots:
    void FormShow();
    void VycistiFormular();
    // The exit handlers return false when they showed a message.
    bool DBLookupComboBoxUdalostExit();
    bool EditFarmaKamExit();
    void MaskEditICOExit();
    void SpeedButtonVyberFarmuClick();
    void SpeedButtonVyberMajClick();
    void CheckBoxAutomatickyPrisunClick();
    void BitBtnUlozClick();

protected:
    void showEvent(QShowEvent *udalost) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;
    // FormClose: the register changed, so the main window rebuilds its tree.
    void done(int vysledok) override;

private:
    void vytvorRozlozenie();
    QWidget *vytvorUdalost();
    void nastavKlavesnicu();
    void prepojObsluhy();
    void nastavNadpis();
    void otvorZoznamy();
    void otvorPonuku();
    void NastavPolia(const UdalostOdsunu &udalost);
    void zobrazDatumOznacenia();
    void nastavNajneskorsiOdsun();
    // Runs the exit handler of the field; false when it showed a message.
    bool obsluzOdchod(QObject *objekt);
    QWidget *pole(PoleOdsunu pole) const;
    void zobrazZlyhanie(const ZlyhanieOdsunu &zlyhanie);
    void uloz(const KontrolaOdsunu::Vysledok &kontrola, const QStringList &polozky);
    void ponukniDoklad(const DokladPremiestnenia &doklad);

    TDataModuleHlavny &m_dm;
    const AktualnaFarma &m_aktualnaFarma;
    ZmenaRegistra &m_zmenaRegistra;
    VyberFarmy &m_vyberFarmy;
    VyberMajitela &m_vyberMajitela;
    PosunNaEnter *m_posunNaEnter = nullptr;
    ZoznamUdalostiOdsunu m_udalosti;
    bool m_obsluhaBezi = false;  // a handler moving the focus does not start another
};
