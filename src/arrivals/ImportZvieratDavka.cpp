/*
 * Gathers rows into one comma-separated VALUES list, such as "(a),(b)", sends it after the
 * statement start, then empties it.
 */
#include "arrivals/ImportZvieratDavka.h"

#include "core/TDataModuleHlavny.h"

void DavkaRiadkov::pridaj(const QString &hodnoty)
{
    if (!m_riadky.isEmpty())
        m_riadky += u',';
    m_riadky += u'(';
    m_riadky += hodnoty;
    m_riadky += u')';
}

void DavkaRiadkov::odosli()
{
    if (m_riadky.isEmpty())
        return;
    m_dm.vykonaj(m_zaciatok + m_riadky);
    m_riadky.clear();
}
