#pragma once

#include "arrivals/PlemennaSkladba.h"

#include <optional>

class TDataModuleHlavny;

// The note the arrival windows show beside a derived composition.
inline const QString PlemenoVypocitanePodlaRodicov = QStringLiteral("Plemeno vypočítané podľa rodičov");

// Derives a lamb's breeds and blood-share code from its parents' registered compositions.
// The working table VPlemPot on the shared connection sorts the shares; nothing else is written.
class VypocetPlemena
{
public:
    explicit VypocetPlemena(TDataModuleHlavny &dm);

    // Nothing when a parent's blood-share code is empty or not in podkrvi.
    // A database error while rebuilding VPlemPot throws SqlChyba.
    std::optional<PlemennaSkladba> vypocitaj(const PlemennaSkladba &matka, const PlemennaSkladba &otec);

private:
    TDataModuleHlavny &m_dm;
};
