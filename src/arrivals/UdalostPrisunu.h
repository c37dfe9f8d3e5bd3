#pragma once

#include <QList>
#include <QString>

#include <optional>

class TDataModuleHlavny;

// One row of the new-arrival window's event list (kodudal, Typ "P", without code "30").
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

    // Throws SqlChyba.
    static ZoznamUdalostiPrisunu nacitaj(TDataModuleHlavny &dm);

    const QList<UdalostPrisunu> &udalosti() const { return m_udalosti; }
    std::optional<UdalostPrisunu> podlaId(int udalId) const;
    std::optional<UdalostPrisunu> podlaKodu(const QString &kod) const;

private:
    QList<UdalostPrisunu> m_udalosti;
};
