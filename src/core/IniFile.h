#pragma once

#include <QHash>
#include <QString>

// Read-only INI file as Windows writes it: sections and keys without regard to case,
// backslashes kept literally, UTF-8 text with a fallback to Windows-1250.
class IniFile
{
public:

    // A missing file is not an error: every value is then empty.
    static IniFile nacitaj(const QString &cesta);

    bool chyba() const { return m_chyba; }
    QString hodnota(const QString &sekcia, const QString &kluc) const;

    static QString dekoduj(const QByteArray &data);

private:
    QHash<QString, QString> m_hodnoty;
    bool m_chyba = false;
};
