#pragma once

#include "arrivals/PlemennaSkladba.h"
#include "arrivals/PolePrisunu.h"
#include "core/KodyUdalosti.h"
#include "core/Zaznamy.h"

#include <QGroupBox>
#include <QHash>

#include <array>

class QLabel;
class QLineEdit;
class PoleDatumu;
class SkupinaPrepinacov;
class TDataModuleHlavny;
class ZoznamCiselnika;

// The "Zviera" group of both arrival windows: the animal's fields, laid out, read, filled and
// emptied alike. Each window names the controls its own way.
class PanelZvierata : public QGroupBox
{
    Q_OBJECT

public:
    struct Mena
    {
        QHash<PolePrisunu, QString> polia;  // DatumOznacenia left out: the window has no marking date
        QString vypocetPlemena;
        QString labelMajitel;
        QString labelDatumOznacenia;
    };

    PanelZvierata(const Mena &mena, QWidget *rodic);

    ZoznamCiselnika *zvieraStat = nullptr;
    QLineEdit *zvieraCislo = nullptr;
    QLineEdit *usneCisloLave = nullptr;
    QLineEdit *usneCisloPrave = nullptr;
    ZoznamCiselnika *povodnyStat = nullptr;
    QLineEdit *povodneCislo = nullptr;
    PoleDatumu *datumNarodenia = nullptr;
    QLabel *labelDatumOznacenia = nullptr;
    PoleDatumu *datumOznacenia = nullptr;
    SkupinaPrepinacov *prepinacPohlavia = nullptr;
    ZoznamCiselnika *otecStat = nullptr;
    QLineEdit *otecCislo = nullptr;
    ZoznamCiselnika *matkaStat = nullptr;
    QLineEdit *matkaCislo = nullptr;
    ZoznamCiselnika *donorkaStat = nullptr;
    QLineEdit *donorkaCislo = nullptr;
    std::array<ZoznamCiselnika *, 4> plemena{};
    ZoznamCiselnika *podielKrvi = nullptr;
    QLabel *vypocetPlemena = nullptr;
    QLabel *labelMajitel = nullptr;
    ZoznamCiselnika *majitel = nullptr;
    ZoznamCiselnika *druhProd = nullptr;

    // Every field of the group by its role.
    const QHash<PolePrisunu, QWidget *> &polia() const { return m_polia; }

    // Fills the code lists of the group, and statPrisunu with the countries' codes and names;
    // returns the breed codes. Throws SqlChyba.
    QStringList naplnZoznamy(TDataModuleHlavny &dm, ZoznamCiselnika *statPrisunu);
    // Reopens the blood-share list for the range, keeping the chosen code when it is in it.
    void otvorPodielKrvi(TDataModuleHlavny &dm, const RozsahKodov &rozsah);
    bool vlastniciExistuju() const;

    void vyprazdni(PolePrisunu pole);
    // The animal fields a saved entry leaves empty for the next one.
    void vyprazdniZviera();

    // "2", "1", or empty when no sex is chosen.
    QString pohlavie() const;
    void nastavPohlavie(const QString &pohlavie);

    // The animal as the fields hold it; no date in the birth date picker is the zero date.
    TZviera zviera() const;
    // The register row of an animal on no farm, without its owner.
    void zobrazZRegistra(TDataModuleHlavny &dm, const TZviera &zviera);
    void zobrazSkladbu(TDataModuleHlavny &dm, const PlemennaSkladba &skladba);

    // Completes a number and defaults its country to "SK"; false when the number is empty.
    static bool doplnCislo(ZoznamCiselnika *stat, QLineEdit *cislo);

private:
    QHash<PolePrisunu, QWidget *> m_polia;
};
