#pragma once

#include <QList>
#include <QString>

#include <optional>

class TDataModuleHlavny;

// One row of an arrival window's event list (kodudal, Typ "P").
struct UdalostPrisunu
{
    int udalId = 0;
    QString kod;
    QString popis;
    QString kategoria;  // PreEdit
    QString poznamka;   // copied into the movement row
};

class ZoznamUdalostiPrisunu
{
public:
    ZoznamUdalostiPrisunu() = default;
    explicit ZoznamUdalostiPrisunu(QList<UdalostPrisunu> udalosti) : m_udalosti(std::move(udalosti)) {}

    // The new-arrival window's list, or the one of another statement over kodudal (the
    // correction window's keeps code "30"). Throws SqlChyba.
    static ZoznamUdalostiPrisunu nacitaj(TDataModuleHlavny &dm);
    static ZoznamUdalostiPrisunu nacitaj(TDataModuleHlavny &dm, const QString &sql);

    const QList<UdalostPrisunu> &udalosti() const { return m_udalosti; }
    std::optional<UdalostPrisunu> podlaId(int udalId) const;
    std::optional<UdalostPrisunu> podlaKodu(const QString &kod) const;

private:
    QList<UdalostPrisunu> m_udalosti;
};
