#pragma once

#include "reports/FixturaHlasenia.h"
#include "widgets/VyberFarmy.h"

// Departures "00" of farm 3 (S45218) to the farm A14065 of the national list on 5 March 2026.
namespace FixturaPremiestnenia {

inline const QString kFarmaKam = QStringLiteral("A14065");
inline const QString kNazovKam = QStringLiteral("Salaš Za Vrchom");
inline const QDate kDen(2026, 3, 5);

// Three animals registered with their data and sold to the farm, the last to another buyer.
inline void odsun(TDataModuleHlavny &dm, const QStringList &ica = {"00001234", "00001234", "00009999"})
{
    for (int i = 0; i < ica.size(); ++i) {
        const QString c = FixturaHlasenia::cislo(i + 1);
        TestDatabaza::pridajZviera(dm, QStringLiteral("SK"), c, 0, i % 2 ? QStringLiteral("2") : QStringLiteral("1"));
        dm.vykonaj(QStringLiteral("UPDATE RegZv SET DatNar = '2025-12-0%1' WHERE JCCEHZ = '%2'").arg(i + 1).arg(c));
        FixturaHlasenia::pridaj(dm, {FixturaHlasenia::kOdsun00, c, QStringLiteral("2026-03-05"),
                                     QStringLiteral("2026-03-06 10:00:00"), FixturaHlasenia::kFarma, 1, {},
                                     QStringLiteral("M"), kFarmaKam, ica.at(i)});
    }
}

// The national farm list answering as the holder picks a farm in it.
class VyberJednejFarmy : public VyberFarmy
{
public:
    std::optional<VybranaFarma> VyberFarmu(QWidget *) override { return VybranaFarma{kFarmaKam, kNazovKam}; }
};

} // namespace FixturaPremiestnenia
