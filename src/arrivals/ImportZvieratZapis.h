#pragma once

#include "arrivals/ImportZvieratCitanie.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class TDataModuleHlavny;

// What the import asks the holder and shows him while its transaction is open.
class RozhodnutiaImportu
{
public:
    virtual ~RozhodnutiaImportu() = default;
    virtual void oznam(const QString &text) = 0;
    // Yes or No.
    virtual bool otazka(const QString &text) = 0;
    // The owners table as a picker: the ICO_RC of the chosen owner.
    virtual std::optional<QString> vyberMajitela() = 0;
    virtual void postup(int hodnota, int maximum) = 0;
};

struct VysledokImportu
{
    QString chyba;  // empty when the animals arrived
    QString ZDROJ_REG_CISLO;  // both empty unless the file named both farms
    QString CIEL_REG_CISLO;
    QDate datum;
    int pocet = 0;  // animals that arrived
};

// Writes the animals of a read breeder's file onto the own farm it names, in one transaction:
// the working table RegZvPom, the register and an arrival (event 18) per animal, and an owner
// correction where the owner chosen differs from the file's. Anything refused or failed leaves
// the register and the movements as they were.
class ZapisImportu
{
public:
    explicit ZapisImportu(TDataModuleHlavny &dm) : m_dm(dm) {}

    VysledokImportu importuj(const DokumentImportu &dokument, RozhodnutiaImportu &rozhodnutia);

    // RegZvPom dropped and created anew.
    void vytvorPomocnuTabulku();

private:
    enum class StavVRegistri { Neevidovane, BezFarmy, NaFarme };
    struct Majitel
    {
        qint64 id = 0;
        QString ico;
        QString meno;
    };
    // The import itself; throws SqlChyba for a database error and for a refused animal.
    void zapis(const DokumentImportu &dokument, RozhodnutiaImportu &rozhodnutia, VysledokImportu &vysledok);
    void ulozDoPomocnejTabulky(const DokumentImportu &dokument, RozhodnutiaImportu &rozhodnutia);
    void zvolMajitela(const DokumentImportu &dokument, RozhodnutiaImportu &rozhodnutia);
    void zapisDoRegistra(const DokumentImportu &dokument, RozhodnutiaImportu &rozhodnutia);
    // The register state of the accepted animals among zvierata[od, po), into m_stavy.
    void nacitajStavy(const QList<ZvieraImportu> &zvierata, int od, int po);
    std::optional<int> farmaPrijemcu(const QString &cisFarmy);
    void nacitajMajitelov();
    // The first owner whose ICO_RC begins with the text; none for an empty text.
    std::optional<Majitel> majitelPodlaIco(const QString &ico) const;
    void nastavMajitela(const std::optional<Majitel> &majitel);

    TDataModuleHlavny &m_dm;
    QList<Majitel> m_majitelia;
    int m_farmaId = 0;
    Majitel m_majitel;        // id 0: none
    QString m_icoSuboru;      // the ICO the owner was proposed by
    QString m_zvoleneIco;     // the ICO of the owner finally chosen
    // By position in the file: the register state (which does not change before the write) and
    // the accepted animal's values written as SQL.
    QList<StavVRegistri> m_stavy;
    QStringList m_udaje;
};
