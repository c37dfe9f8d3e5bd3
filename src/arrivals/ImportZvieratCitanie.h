#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// One animal element of a breeder's file with its values as the import takes them: breed codes
// of two characters, the birth date defaulted from the movement date, the sex in this
// installation's codes. An animal without a sex is of the other species and is not imported.
struct ZvieraImportu
{
    QString ZVStat;
    QString JCCEHZ;
    QString MaStat;
    QString MaJCCEHZ;
    QString OtStat;
    QString OtJCCEHZ;
    QString DatNar;  // "yyyy-mm-dd" as the file has it
    QString Pohlavie;
    QString PL1;
    QString PL2;
    QString PL3;
    QString PL4;
    QString KodPKrvi;
    QString DruhProdukcie;
    QString DonorStat;
    QString DonorJCCEHZ;
    QString ICO;
    // The other species ("koza", "ovca") of an animal that is not imported.
    QString inyDruh;
    // An accepted animal the file has already listed.
    bool opakovane = false;

    bool prijate() const { return !Pohlavie.isEmpty(); }
};

// How far the file has what the import needs, in the order it is checked.
enum class StavDokumentu {
    BezKorena,   // no root "cehz" with children
    InyDruh,     // animals of the other species
    BezFariem,   // no sending or receiving farm
    BezRiadkov,  // no DATUM, or no animal elements in "riadky"
    Uplny
};

struct DokumentImportu
{
    StavDokumentu stav = StavDokumentu::BezKorena;
    QString DRUHZVIERAT;
    QString ZDROJ_REG_CISLO;
    QString CIEL_REG_CISLO;
    std::optional<QString> CIEL_ICO;  // none when the element is missing
    QString DATUM;
    QList<ZvieraImportu> zvierata;  // every animal element in order
    // Every accepted animal has the ICO of the one accepted before it (the first element's
    // ICO aside; an element after skipped ones is compared with an empty ICO).
    bool jednoIco = true;
    QString icoPoslednehoPrijateho;

    // Accepted animals.
    int pocetPrijatych() const;
    bool farmyPrecitane() const { return stav >= StavDokumentu::BezRiadkov; }
};

// Reads a breeder's XML file. Entities may not make the text much longer than the file
// itself: such a file is refused as one that cannot be opened.
namespace CitanieImportu {

// Nothing when the file cannot be read as XML. ovce: the installation's species; cesta: the
// chosen file, whose path tells the species of a file that does not name it.
std::optional<DokumentImportu> precitaj(const QString &cesta, bool ovce);
std::optional<DokumentImportu> precitaj(const QByteArray &obsah, const QString &cesta, bool ovce);

// "5" -> "5 ", " 12" -> "12".
QString kodPlemena(const QString &hodnota);

} // namespace CitanieImportu
