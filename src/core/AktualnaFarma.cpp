/*
 * Stores the current farm and emits zmenena only when one of its three values actually changes.
 */
#include "core/AktualnaFarma.h"

void AktualnaFarma::nastav(int farmaId, const QString &cisFarmy, const QString &nazov)
{
    if (farmaId == m_id && cisFarmy == m_cislo && nazov == m_nazov)
        return;
    m_id = farmaId;
    m_cislo = cisFarmy;
    m_nazov = nazov;
    emit zmenena();
}
