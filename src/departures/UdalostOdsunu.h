#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <initializer_list>
#include <optional>

class TDataModuleHlavny;

// One row of a departure window's event list (kodudal, Typ "O"; the new-departure window
// leaves out code "70").
struct UdalostOdsunu
{
    int udalId = 0;
    QString kod;
    QString popis;      // begins with the code
    QString kategoria;  // PreEdit
    QString poznamka;   // copied into the movement row
};

// Whether the event code is one of the codes.
inline bool JeKod(const QString &kod, std::initializer_list<const char *> kody)
{
    return std::ranges::any_of(kody, [&kod](const char *k) { return kod == QLatin1String(k); });
}

class ZoznamUdalostiOdsunu
{
public:
    ZoznamUdalostiOdsunu() = default;
    explicit ZoznamUdalostiOdsunu(QList<UdalostOdsunu> udalosti) : m_udalosti(std::move(udalosti)) {}

    // The list of the new-departure window, or of the window whose statement is given
    // (KodudalSql::OpravaOdsunu). Throws SqlChyba.
    static ZoznamUdalostiOdsunu nacitaj(TDataModuleHlavny &dm);
    static ZoznamUdalostiOdsunu nacitaj(TDataModuleHlavny &dm, const QString &sql);

    const QList<UdalostOdsunu> &udalosti() const { return m_udalosti; }
    std::optional<UdalostOdsunu> podlaId(int udalId) const;
    std::optional<UdalostOdsunu> podlaKodu(const QString &kod) const;
    // The first event whose description begins with the text; none for an empty text.
    std::optional<UdalostOdsunu> podlaPopisu(const QString &zaciatok) const;

private:
    QList<UdalostOdsunu> m_udalosti;
};
