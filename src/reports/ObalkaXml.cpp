/*
 * Writes a DokumentCehz as CEHZ XML text. The output has a declaration, a DOCTYPE naming the DTD
 * for the document type, the fixed head elements, the empty placeholders, HLAVICKA and RIADKY.
 * Riadky accumulates lines indented by two spaces per level and ended with CRLF, then encodes them
 * as UTF-8. adresaDtd takes its base from the configuration, or else from the shared files folder.
 */
#include "reports/ObalkaXml.h"

#include "core/Cesty.h"
#include "core/IniFile.h"
#include "core/TDataModuleHlavny.h"
#include "reports/SuborVystupu.h"

#include <QUrl>

namespace {

// Written as empty elements, in this order, into every document.
const char *const kPrazdnePrvky[] = {"REPORT_ID",  "UZIVATEL",       "POCET_RIADKOV",  "POCET_ZNAKOV",  "DATUM_START",
                                     "DATUM_KONIEC", "DOBA_ZADAVANIA", "UZIVATEL_2",   "POCET_RIADKOV_2", "POCET_ZNAKOV_2",
                                     "DATUM_START_2", "DATUM_KONIEC_2", "DOBA_ZADAVANIA_2"};

QString escapuj(QString hodnota)
{
    // "&" is replaced first so the "&" of an inserted "&lt;" is not escaped again: "a<b&c" becomes
    // "a&lt;b&amp;c".
    return hodnota.replace(u'&', QLatin1String("&amp;")).replace(u'<', QLatin1String("&lt;"));
}

class Riadky
{
public:
    void riadok(int uroven, const QString &text) { m_text += QString(2 * uroven, u' ') + text + QLatin1String("\r\n"); }

    void prvok(int uroven, const PrvokXml &p)
    {
        // A childless element goes on one line even with an empty value, e.g. "<NAZOV></NAZOV>".
        // An element with children does not write its own value.
        if (p.deti.isEmpty()) {
            riadok(uroven, QStringLiteral("<%1>%2</%1>").arg(p.meno, escapuj(p.hodnota)));
            return;
        }
        riadok(uroven, QStringLiteral("<%1>").arg(p.meno));
        for (const PrvokXml &dieta : p.deti)
            prvok(uroven + 1, dieta);
        riadok(uroven, QStringLiteral("</%1>").arg(p.meno));
    }

    void prvky(int uroven, const QList<PrvokXml> &zoznam)
    {
        for (const PrvokXml &p : zoznam)
            prvok(uroven, p);
    }

    QByteArray utf8() const { return m_text.toUtf8(); }

private:
    QString m_text;
};

} // namespace

QString ObalkaXml::adresaDtd(DokumentCehz::Typ typ, const QString &zaklad)
{
    // Z selects ov-z.dtd; any other type selects ov-p.dtd.
    return zaklad + (typ == DokumentCehz::Typ::Z ? QLatin1String("/dtd/ov-z.dtd") : QLatin1String("/dtd/ov-p.dtd"));
}

QString ObalkaXml::adresaDtd(DokumentCehz::Typ typ)
{
    QString zaklad = IniFile::nacitaj(TDataModuleHlavny::cestaKonfiguracie())
                         .hodnota(QStringLiteral("cehz"), QStringLiteral("dtd")).trimmed();
    // Trailing slashes are removed so the joined path has exactly one "/" before "dtd".
    while (zaklad.endsWith(u'/'))
        zaklad.chop(1);
    if (zaklad.isEmpty())
        zaklad = QUrl::fromLocalFile(Cesty::zdielaneSubory() + QStringLiteral("/db")).toString();
    return adresaDtd(typ, zaklad);
}

QString ObalkaXml::znaky(const QString &text, std::initializer_list<std::pair<int, int>> useky)
{
    QString vysledok;
    for (const auto &[od, po] : useky)
        vysledok += text.mid(od - 1, po - od + 1);
    return vysledok;
}

QString ObalkaXml::datumHlavicky(const QString &datum)
{
    // Characters 1–3, 5–7 and 9–12 give ten characters, so "abc_efg_ijkl" becomes "abcefgijkl".
    return znaky(datum, {{1, 3}, {5, 7}, {9, 12}});
}

QByteArray ObalkaXml::text(const DokumentCehz &dokument, const QString &adresaDtd)
{
    const bool z = dokument.typ == DokumentCehz::Typ::Z;
    Riadky r;
    r.riadok(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    r.riadok(0, QStringLiteral("<!DOCTYPE CEHZ PUBLIC \"-//CEHZ Mapping DTD 1.0//EN\" \"%1\">").arg(adresaDtd));
    // An empty text at level 0 writes just CRLF, giving the blank line after the DOCTYPE.
    r.riadok(0, {});
    r.riadok(0, QStringLiteral("<CEHZ>"));
    r.prvky(1, {{QStringLiteral("DRUH"), QStringLiteral("OV"), {}},
                {QStringLiteral("TYP"), z ? QStringLiteral("Z") : QStringLiteral("P"), {}},
                {QStringLiteral("DATUM"), datumHlavicky(dokument.datum), {}},
                {QStringLiteral("KOD"), dokument.kod, {}}});
    for (const char *meno : kPrazdnePrvky)
        r.riadok(1, QStringLiteral("<%1 />").arg(QLatin1String(meno)));
    // An empty header list still writes "<HLAVICKA></HLAVICKA>".
    r.prvok(1, {QStringLiteral("HLAVICKA"), {}, dokument.hlavicka});
    r.riadok(1, QStringLiteral("<RIADKY>"));
    for (const RiadokCehz &riadok : dokument.riadky) {
        // The attribute is the row's number prefixed with "r".
        r.riadok(2, QStringLiteral("<RIADOK cislo=\"r%1\">").arg(escapuj(riadok.riadok)));
        r.prvky(3, {{QStringLiteral("LIST"), riadok.list, {}},
                    {QStringLiteral("CISLO_RIADKU"), riadok.cisloRiadku, {}},
                    {QStringLiteral("STAT"), riadok.stat, {}},
                    {QStringLiteral("REG_CISLO"), riadok.regCislo, {}}});
        // The document-specific elements follow the four positional ones inside each RIADOK.
        r.prvky(3, riadok.dalsie);
        r.riadok(2, QStringLiteral("</RIADOK>"));
    }
    r.riadok(1, QStringLiteral("</RIADKY>"));
    r.riadok(0, QStringLiteral("</CEHZ>"));
    return r.utf8();
}

void ObalkaXml::zapis(const DokumentCehz &dokument, const QString &adresaDtd, const QString &subor)
{
    ZapisSuborVystupu(subor, text(dokument, adresaDtd));
}
