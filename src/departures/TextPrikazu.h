#pragma once

#include "core/SqlText.h"
#include "core/Zaznamy.h"

#include <QVariant>

// Statement text of the departure statements from fixed pieces and values; every value goes
// through SqlText, so an apostrophe or backslash in it stays inside its literal.
class TextPrikazu
{
public:
    TextPrikazu &operator<<(const QString &kus)
    {
        m_text += kus;
        return *this;
    }
    TextPrikazu &hodnota(const QVariant &hodnota)
    {
        m_text += SqlText::hodnota(hodnota);
        return *this;
    }
    // "   'value', " as the statements write their values.
    TextPrikazu &polozka(const QVariant &v)
    {
        *this << QStringLiteral("   ");
        return hodnota(v) << QStringLiteral(", ");
    }
    // " WHERE zvstat = '..' AND    jccehz = '..'"
    TextPrikazu &kdeZviera(const QString &zvStat, const QString &jccehz)
    {
        *this << QStringLiteral(" WHERE zvstat = ");
        hodnota(zvStat) << QStringLiteral(" AND ") << QStringLiteral("   jccehz = ");
        return hodnota(jccehz);
    }
    SqlPrikaz prikaz() const { return SqlPrikaz(m_text); }

private:
    QString m_text;
};

// A missing date is written as NULL, never as an empty text (strict mode refuses '').
inline QVariant DatumAleboNull(const QDate &d)
{
    return JePrazdnyDatum(d) ? QVariant() : QVariant(d);
}
