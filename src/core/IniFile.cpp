/*
 * Reads an INI file once into a hash keyed by the trimmed, lower-cased section and key joined by a
 * newline, so lookups ignore case and surrounding blanks. The bytes are decoded as UTF-8 after a
 * byte-order mark is dropped. If any UTF-8 error appears, the whole file falls back to the byte
 * table.
 */
#include "core/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

// Windows-1250 bytes 0x80..0xFF; 0 marks the bytes that code page leaves undefined.
constexpr char16_t kWindows1250[128] = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

QString zWindows1250(const QByteArray &data)
{
    QString text;
    text.reserve(data.size());
    for (const char c : data) {
        const auto bajt = static_cast<unsigned char>(c);
        // ASCII bytes map to themselves; the table covers only the upper half and is indexed from
        // 0x80.
        if (bajt < 0x80)
            text.append(QChar(bajt));
        else if (const char16_t znak = kWindows1250[bajt - 0x80])
            text.append(QChar(znak));
        else
            text.append(QChar::ReplacementCharacter);
    }
    return text;
}

QString kluc(const QString &sekcia, const QString &nazov)
{
    // Lines are split on newlines, so no section or key name can contain one, and the joined key
    // cannot collide with another pair.
    return sekcia.trimmed().toLower() + QChar(u'\n') + nazov.trimmed().toLower();
}

} // namespace

QString IniFile::dekoduj(const QByteArray &data)
{
    QByteArray obsah = data;
    if (obsah.startsWith("\xEF\xBB\xBF"))
        obsah.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(obsah);
    return utf8.hasError() ? zWindows1250(obsah) : text;
}

IniFile IniFile::nacitaj(const QString &cesta)
{
    IniFile ini;
    // A missing file returns an empty object with chyba() false; only a file that exists but
    // cannot be opened sets the flag.
    if (!QFileInfo::exists(cesta))
        return ini;
    QFile subor(cesta);
    if (!subor.open(QIODevice::ReadOnly)) {
        ini.m_chyba = true;
        return ini;
    }
    // Keys that come before the first section header are stored under the empty section name.
    QString sekcia;
    // Splitting on \n alone leaves \r at the line ends, which trimmed() removes.
    const QStringList riadky = dekoduj(subor.readAll()).split(QChar(u'\n'));
    for (QString riadok : riadky) {
        riadok = riadok.trimmed();
        if (riadok.isEmpty() || riadok.startsWith(u';') || riadok.startsWith(u'#'))
            continue;
        if (riadok.startsWith(u'[') && riadok.endsWith(u']')) {
            sekcia = riadok.mid(1, riadok.size() - 2);
            continue;
        }
        const qsizetype rovnasa = riadok.indexOf(u'=');
        // Skips lines with no '=' and lines that start with '=', since either would give an empty
        // key.
        if (rovnasa <= 0)
            continue;
        const QString k = kluc(sekcia, riadok.left(rovnasa));
        if (!ini.m_hodnoty.contains(k))  // Windows returns the first of repeated keys
            ini.m_hodnoty.insert(k, riadok.mid(rovnasa + 1).trimmed());
    }
    return ini;
}

QString IniFile::hodnota(const QString &sekcia, const QString &nazov) const
{
    return m_hodnoty.value(kluc(sekcia, nazov));
}
