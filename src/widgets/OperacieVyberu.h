#pragma once

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QWidget;

// One offer row, the columns the selection reads.
struct RiadokPonuky
{
    QString ZVStat;
    QString JCCEHZ;
    QVariant DatNar;
    QVariant DatUdal;  // the latest movement on the farm (departure window)

    // "{ZVStat} {JCCEHZ}"
    QString polozka() const;
};

// Chosen animals: unique items in the order they were added. Presence is a set lookup, so
// a whole farm is chosen at once without comparing every item with every other.
class ZoznamVyberu
{
public:
    bool JeVZozname(const QString &polozka) const { return m_pritomne.contains(polozka); }
    // False (and nothing added) when the item is already there.
    bool pridaj(const QString &polozka);
    void odober(int index);
    void vyprazdni();
    const QStringList &polozky() const { return m_polozky; }
    int pocet() const { return static_cast<int>(m_polozky.size()); }

private:
    QStringList m_polozky;
    QSet<QString> m_pritomne;
};

// The field a refused choice puts the focus into.
enum class PoleVyberu { Ziadne, CisloMin, CisloMax, Rocnik };

struct VysledokVyberu
{
    QStringList pridane;  // appended to the chosen list, in this order
    PoleVyberu chybnePole = PoleVyberu::Ziadne;
    QString rocnik;       // birth year: the entry as the field shows it afterwards
};

// The ways of choosing animals from the offer. Messages go through MessageService, with
// rodic as the box's parent; bulk choices skip items already chosen without a word.
namespace OperacieVyberu {

// The offer's current row; none (an empty offer) chooses nothing and says nothing.
QStringList PridajZviera(ZoznamVyberu &vybrane, const RiadokPonuky *riadok, QWidget *rodic = nullptr);
QStringList PridajVsetky(ZoznamVyberu &vybrane, const QList<RiadokPonuky> &ponuka);
// Removes the item at index; false for no item (nothing selected).
bool OdoberZviera(ZoznamVyberu &vybrane, int index);

struct CiselnaRada
{
    QString stat;  // EditStat
    QString od;    // MaskEditCisloMin
    QString po;    // MaskEditCisloMax
};
// Offer rows of the country (any for an empty one) with a number from od to po.
VysledokVyberu PridajCiselnuRadu(ZoznamVyberu &vybrane, const QList<RiadokPonuky> &ponuka,
                                 const CiselnaRada &rada, QWidget *rodic = nullptr);

// Answers where an animal is registered, as NajdiZviera2: "0" nowhere, "1" on no farm,
// "2" on the window's farm, "3" on another farm.
using NajdiZviera2 = std::function<QString(const QString &stat, const QString &cislo)>;
// The automatic mode of the departure window: every number from od to po, registered or not,
// except those on another farm; what is added goes into autoPrisun too.
VysledokVyberu PridajCiselnuRaduAutomaticky(ZoznamVyberu &vybrane, ZoznamVyberu &autoPrisun,
                                            const CiselnaRada &rada, const NajdiZviera2 &najdi,
                                            QWidget *rodic = nullptr);

// Offer rows born in the year entered; two digits are widened to a year of the last twenty.
VysledokVyberu PridajRocnik(ZoznamVyberu &vybrane, const QList<RiadokPonuky> &ponuka, const QString &rocnik,
                            const QDate &dnes, QWidget *rodic = nullptr);
// Offer rows whose latest movement lies from od to po, both days included.
QStringList PridajPodlaPrisunu(ZoznamVyberu &vybrane, const QList<RiadokPonuky> &ponuka, const QDate &od,
                               const QDate &po);

struct Hladanie
{
    QString stat;     // the entry, "SK" when it was empty
    QString cislo;    // the entry completed to twelve digits
    int riadok = -1;  // the first matching offer row; -1 when none (said to the user)
};
Hladanie Vyhladaj(const QList<RiadokPonuky> &ponuka, const QString &stat, const QString &cislo,
                  QWidget *rodic = nullptr);

// The state check of EditStat against the country codes: the entry in upper case, and whether
// it is accepted (empty, or the beginning of a code); a refusal is said to the user.
struct KontrolaStatu
{
    QString stat;
    bool prijaty = true;
};
KontrolaStatu SkontrolujStat(const QStringList &kodyStatov, const QString &stat, QWidget *rodic = nullptr);

} // namespace OperacieVyberu
