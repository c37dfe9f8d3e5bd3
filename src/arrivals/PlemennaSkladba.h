#pragma once

#include <QString>

#include <array>

// Breeds 1 to 4 and the blood-share code (podkrvi.CisKod) of one animal.
struct PlemennaSkladba
{
    std::array<QString, 4> plemena;
    QString kodPKrvi;

    // Nothing known: no breed and no code (blanks do not count).
    bool prazdna() const
    {
        for (const QString &plemeno : plemena)
            if (!plemeno.trimmed().isEmpty())
                return false;
        return kodPKrvi.trimmed().isEmpty();
    }
};
