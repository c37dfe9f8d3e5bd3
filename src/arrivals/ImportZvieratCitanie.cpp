#include "arrivals/ImportZvieratCitanie.h"

#include "core/Formaty.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>

namespace {

// What entities may add to the text of a file beyond its own length.
constexpr qint64 RezervaEntit = 64 * 1024;
constexpr int DniPredPrisunom = 42;

// The file read once as a stream; a file of 10,000 animals is no tree in memory. Counts the
// text it yields, so that entities cannot make it much longer than the file itself.
class Citac
{
public:
    explicit Citac(const QByteArray &obsah) : m_xml(obsah), m_hranica(obsah.size() + RezervaEntit) {}

    // Invalid once the file is broken or has grown beyond bounds.
    QXmlStreamReader::TokenType dalsi()
    {
        if (m_prilisDlhy)
            return QXmlStreamReader::Invalid;
        const QXmlStreamReader::TokenType typ = m_xml.readNext();
        m_dlzka += m_xml.text().size();
        if (typ == QXmlStreamReader::StartElement)
            for (const QXmlStreamAttribute &atribut : m_xml.attributes())
                m_dlzka += atribut.value().size();
        m_prilisDlhy = m_dlzka > m_hranica;
        return m_prilisDlhy ? QXmlStreamReader::Invalid : typ;
    }
    bool chybny() const { return m_prilisDlhy || m_xml.hasError(); }
    QStringView meno() const { return m_xml.qualifiedName(); }

    // From the start tag just read to the end of its element: its next child element (true with
    // its name in meno()), or false at its end.
    bool dalsiPotomok()
    {
        for (;;) {
            switch (dalsi()) {
            case QXmlStreamReader::StartElement: return true;
            case QXmlStreamReader::EndElement:
            case QXmlStreamReader::EndDocument:
            case QXmlStreamReader::Invalid: return false;
            default: break;
            }
        }
    }
    void preskocPrvok()
    {
        while (dalsiPotomok())
            preskocPrvok();
    }
    // The element just started, read to its end: the text of its only child when that is a
    // text; empty for no content and any other. Whitespace between elements is no child.
    QString hodnota()
    {
        int potomkov = 0;
        bool lenText = true;
        QString text;
        for (;;) {
            switch (dalsi()) {
            case QXmlStreamReader::StartElement:
                ++potomkov;
                lenText = false;
                preskocPrvok();
                break;
            case QXmlStreamReader::Characters:
                if (m_xml.isWhitespace() || (!m_xml.isCDATA() && m_xml.text().trimmed().isEmpty()))
                    break;
                ++potomkov;
                text = m_xml.text().toString();
                break;
            case QXmlStreamReader::Comment:
            case QXmlStreamReader::ProcessingInstruction:
            case QXmlStreamReader::EntityReference:
                ++potomkov;
                lenText = false;
                break;
            case QXmlStreamReader::EndElement: return potomkov == 1 && lenText ? text : QString();
            case QXmlStreamReader::EndDocument:
            case QXmlStreamReader::Invalid: return {};
            default: break;
            }
        }
    }

private:
    QXmlStreamReader m_xml;
    qint64 m_hranica;
    qint64 m_dlzka = 0;
    bool m_prilisDlhy = false;
};

// The children of an animal element that the import reads, each taken from its first occurrence.
using PoleZvierata = std::pair<QLatin1String, QString ZvieraImportu::*>;
const std::array<PoleZvierata, 17> PolaZvierata{{
    {QLatin1String("ZVStat"), &ZvieraImportu::ZVStat},
    {QLatin1String("JCCEHZ"), &ZvieraImportu::JCCEHZ},
    {QLatin1String("MaStat"), &ZvieraImportu::MaStat},
    {QLatin1String("MaJCCEHZ"), &ZvieraImportu::MaJCCEHZ},
    {QLatin1String("OtStat"), &ZvieraImportu::OtStat},
    {QLatin1String("OtJCCEHZ"), &ZvieraImportu::OtJCCEHZ},
    {QLatin1String("DatNar"), &ZvieraImportu::DatNar},
    {QLatin1String("Pohlavie"), &ZvieraImportu::Pohlavie},
    {QLatin1String("PL1"), &ZvieraImportu::PL1},
    {QLatin1String("PL2"), &ZvieraImportu::PL2},
    {QLatin1String("PL3"), &ZvieraImportu::PL3},
    {QLatin1String("PL4"), &ZvieraImportu::PL4},
    {QLatin1String("KodPKrvi"), &ZvieraImportu::KodPKrvi},
    {QLatin1String("DruhProdukcie"), &ZvieraImportu::DruhProdukcie},
    {QLatin1String("DonorStat"), &ZvieraImportu::DonorStat},
    {QLatin1String("DonorJCCEHZ"), &ZvieraImportu::DonorJCCEHZ},
    {QLatin1String("ICO"), &ZvieraImportu::ICO},
}};

// An animal element as the file has it.
ZvieraImportu precitajZviera(Citac &citac)
{
    ZvieraImportu z;
    std::array<bool, PolaZvierata.size()> precitane{};
    while (citac.dalsiPotomok()) {
        const QStringView meno = citac.meno();
        const auto pole = std::find_if(PolaZvierata.cbegin(), PolaZvierata.cend(),
                                       [&meno](const PoleZvierata &p) { return p.first == meno; });
        const auto i = pole - PolaZvierata.cbegin();
        if (pole == PolaZvierata.cend() || precitane[i]) {
            citac.preskocPrvok();
            continue;
        }
        precitane[i] = true;
        z.*(pole->second) = citac.hodnota();
    }
    return z;
}

// What the file holds under its root, before any rule is applied.
struct ObsahSuboru
{
    QString koren;
    bool maPotomkov = false;
    QHash<QString, QString> hlavicka;  // the first element of each name
    bool maRiadky = false;
    QList<ZvieraImportu> zvierata;  // under the first "riadky"
};

const QSet<QString> MenaHlavicky{QStringLiteral("DRUHZVIERAT"), QStringLiteral("ZDROJ_REG_CISLO"),
                                  QStringLiteral("CIEL_REG_CISLO"), QStringLiteral("CIEL_ICO"), QStringLiteral("DATUM")};

// Nothing when the file is no well-formed XML or grows beyond bounds.
std::optional<ObsahSuboru> precitajObsah(const QByteArray &obsahSuboru)
{
    Citac citac(obsahSuboru);
    ObsahSuboru obsah;
    if (citac.dalsiPotomok()) {
        obsah.koren = citac.meno().toString();
        while (citac.dalsiPotomok()) {
            obsah.maPotomkov = true;
            const QString meno = citac.meno().toString();
            if (MenaHlavicky.contains(meno) && !obsah.hlavicka.contains(meno)) {
                obsah.hlavicka.insert(meno, citac.hodnota());
            } else if (meno == QLatin1String("riadky") && !obsah.maRiadky) {
                obsah.maRiadky = true;
                while (citac.dalsiPotomok())
                    obsah.zvierata.append(precitajZviera(citac));
            } else {
                citac.preskocPrvok();
            }
        }
    }
    // The rest of the file must be well-formed too.
    while (citac.dalsiPotomok())
        citac.preskocPrvok();
    if (citac.chybny())
        return std::nullopt;
    return obsah;
}

bool spravnyDruh(const QString &druh, const QString &cesta, bool ovce)
{
    if (druh == QLatin1String("OVKY"))
        return true;
    const QLatin1String kod = ovce ? QLatin1String("OV") : QLatin1String("KO");
    return druh == kod || (druh.isEmpty() && cesta.contains(kod));
}

// The sex of a file of both species ("OVKY") in this installation's codes; empty for the other species.
QString pohlavieZoSpolocnehoSuboru(const QString &kod, bool ovce)
{
    const QLatin1String samec = ovce ? QLatin1String("1") : QLatin1String("3");
    const QLatin1String samica = ovce ? QLatin1String("2") : QLatin1String("4");
    if (kod == samec)
        return QStringLiteral("2");
    if (kod == samica)
        return QStringLiteral("1");
    return {};
}

// The animals of a complete file as the import takes them.
void upravZvierata(QList<ZvieraImportu> zvierata, DokumentImportu &dokument, bool ovce)
{
    const QDate datum = QDate::fromString(dokument.DATUM, Formaty::FormatSqlDatum);
    const bool spolocny = dokument.DRUHZVIERAT == QLatin1String("OVKY");
    QSet<QString> prijate;
    QString predosleIco;
    bool prvy = true;
    for (ZvieraImportu &z : zvierata) {
        // A movement date that is no date is refused when it is written.
        if (z.DatNar.isEmpty() && datum.isValid())
            z.DatNar = Formaty::sqlDatum(datum.addDays(-DniPredPrisunom));
        if (spolocny)
            z.Pohlavie = pohlavieZoSpolocnehoSuboru(z.Pohlavie, ovce);
        if (!z.prijate() && spolocny)
            z.inyDruh = ovce ? QStringLiteral("koza") : QStringLiteral("ovca");
        for (QString *plemeno : {&z.PL1, &z.PL2, &z.PL3, &z.PL4})
            *plemeno = CitanieImportu::kodPlemena(*plemeno);
        if (z.prijate()) {
            if (!prvy && z.ICO != predosleIco)
                dokument.jednoIco = false;
            predosleIco = z.ICO;
            const QString polozka = z.ZVStat + u' ' + z.JCCEHZ;
            z.opakovane = prijate.contains(polozka);
            prijate.insert(polozka);
        }
        prvy = false;
    }
    dokument.icoPoslednehoPrijateho = predosleIco;
    dokument.zvierata = std::move(zvierata);
}

} // namespace

int DokumentImportu::pocetPrijatych() const
{
    return static_cast<int>(std::count_if(zvierata.cbegin(), zvierata.cend(),
                                          [](const ZvieraImportu &z) { return z.prijate(); }));
}

QString CitanieImportu::kodPlemena(const QString &hodnota)
{
    qsizetype zaciatok = 0;
    while (zaciatok < hodnota.size() && hodnota.at(zaciatok) == u' ')
        ++zaciatok;
    QString kod = hodnota.mid(zaciatok);
    if (kod.size() == 1)
        kod += u' ';
    return kod;
}

std::optional<DokumentImportu> CitanieImportu::precitaj(const QString &cesta, bool ovce)
{
    QFile subor(cesta);
    if (!subor.open(QIODevice::ReadOnly))
        return std::nullopt;
    return precitaj(subor.readAll(), cesta, ovce);
}

std::optional<DokumentImportu> CitanieImportu::precitaj(const QByteArray &obsah, const QString &cesta, bool ovce)
{
    std::optional<ObsahSuboru> subor = precitajObsah(obsah);
    if (!subor)
        return std::nullopt;

    DokumentImportu dokument;
    if (subor->koren != QLatin1String("cehz") || !subor->maPotomkov)
        return dokument;
    const auto h = [&subor](const char *meno) { return subor->hlavicka.value(QLatin1String(meno)); };
    dokument.DRUHZVIERAT = h("DRUHZVIERAT");
    dokument.stav = StavDokumentu::InyDruh;
    if (!spravnyDruh(dokument.DRUHZVIERAT, cesta, ovce))
        return dokument;
    dokument.stav = StavDokumentu::BezFariem;
    dokument.ZDROJ_REG_CISLO = h("ZDROJ_REG_CISLO");
    dokument.CIEL_REG_CISLO = h("CIEL_REG_CISLO");
    if (dokument.ZDROJ_REG_CISLO.isEmpty() || dokument.CIEL_REG_CISLO.isEmpty())
        return dokument;
    dokument.stav = StavDokumentu::BezRiadkov;
    if (subor->hlavicka.contains(QStringLiteral("CIEL_ICO")))
        dokument.CIEL_ICO = h("CIEL_ICO");
    dokument.DATUM = h("DATUM");
    if (dokument.DATUM.isEmpty() || subor->zvierata.isEmpty())
        return dokument;
    dokument.stav = StavDokumentu::Uplny;
    upravZvierata(std::move(subor->zvierata), dokument, ovce);
    return dokument;
}
