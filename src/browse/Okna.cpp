#include "browse/Okna.h"

#include "browse/TFormHlavny.h"

Okna::Okna(TDataModuleHlavny &dm) : hlavny(std::make_unique<TFormHlavny>(dm))
{
    hlavny->nastavOkna(this);
}

Okna::~Okna() = default;
