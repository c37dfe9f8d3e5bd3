/*
 * Reads a report project XML file into a tree of Prvok elements and turns one named "zostava"
 * element of it into a RozlozenieZostavy. nacitaj checks that the path is a file, opens it and
 * checks its size, then citaj parses it with QXmlStreamReader under depth and element-count
 * limits, and the root must be "projekt". rozlozenie finds the report among the root's children by
 * its "meno" attribute and fills the layout through helpers that validate each value. Every fault
 * throws ChybaZostavy; faults found after parsing go through chyba, which adds the element's line
 * and column.
 */
#include "reports/ProjektZostav.h"

#include "reports/ChybaZostavy.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <cmath>

namespace {

// Both are looked up only among the root's direct children; a report's "hlavicka" attribute names
// a separate hlavicka element, found the same way as the report itself.
const QString kZnackaZostavy = QStringLiteral("zostava");
const QString kZnackaHlavicky = QStringLiteral("hlavicka");

// A project is four levels deep and holds some hundred elements; far beyond that a file is
// no project, and reading it on would only keep every output waiting.
constexpr int kNajvacsiaHlbka = 32;
// pocet in citaj counts every start element, the root included, against this limit.
constexpr int kNajviacPrvkov = 100000;
// Checked against the opened file's size before any parsing, so an oversized file is never read.
constexpr qint64 kNajvacsiSubor = 16 * 1024 * 1024;

// Upper bounds handed to cislo: column width and font size above these are rejected, not clamped.
constexpr qreal kNajsirsiStlpec = 1000;
constexpr qreal kNajvacsiePismo = 72;

// Layouts write dates as "dd.mm.yyyy" with m for the month; QDate wants M.
QString formatDatumuQt(const QString &format)
{
    // Every lowercase m becomes M, so "dd.mm.yyyy" gives "dd.MM.yyyy"; a layout therefore cannot
    // ask for minutes this way.
    return QString(format).replace(u'm', u'M');
}

} // namespace

// The pointers point into deti and stay valid only as long as the element tree is not changed.
std::vector<const ProjektZostav::Prvok *> ProjektZostav::Prvok::detiSoZnackou(const QString &hladana) const
{
    std::vector<const Prvok *> prvky;
    for (const Prvok &dieta : deti)
        if (dieta.znacka == hladana)
            prvky.push_back(&dieta);
    return prvky;
}

ProjektZostav::ProjektZostav(QString cesta, Prvok koren) : m_cesta(std::move(cesta)), m_koren(std::move(koren))
{
}

ProjektZostav::Prvok ProjektZostav::citaj(const QString &cesta, QIODevice &subor)
{
    QXmlStreamReader xml(&subor);
    Prvok koren;
    // The open elements; a parent's children grow only while none of them is open.
    std::vector<Prvok *> otvorene;
    // Start elements seen so far, checked before each new element is stored.
    int pocet = 0;
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // With 32 elements already open, the new element would be the 33rd level, so it is
            // refused before it is stored.
            if (otvorene.size() >= kNajvacsiaHlbka) {
                xml.raiseError(QStringLiteral("prvky sú vnorené hlbšie ako %1 úrovní").arg(kNajvacsiaHlbka));
                break;
            }
            if (++pocet > kNajviacPrvkov) {
                xml.raiseError(QStringLiteral("súbor má viac ako %1 prvkov").arg(kNajviacPrvkov));
                break;
            }
            // The first start element becomes the root; every later one is appended to the
            // innermost open element, so the tree mirrors the file's nesting.
            Prvok &prvok = otvorene.empty() ? koren : otvorene.back()->deti.emplace_back();
            prvok.znacka = xml.name().toString();
            prvok.riadok = xml.lineNumber();
            prvok.stlpec = xml.columnNumber();
            for (const QXmlStreamAttribute &a : xml.attributes())
                prvok.atributy.insert(a.name().toString(), a.value().toString());
            otvorene.push_back(&prvok);
        } else if (token == QXmlStreamReader::EndElement) {
            // The reader reports only matching end tags while no error is set, so the pop always
            // removes the element that this tag closes.
            otvorene.pop_back();
        } else if (token == QXmlStreamReader::Characters && !otvorene.empty()) {
            // Character chunks accumulate on the innermost open element only, whitespace runs
            // between child elements included; a child's text never reaches its parent.
            otvorene.back()->text += xml.text();
        }
    }
    // Both the limits raised above and the reader's own parse errors end here, located at the
    // reader's current position.
    if (xml.hasError())
        throw ChybaZostavy(QStringLiteral("Súbor zostáv \"%1\" je poškodený (riadok %2, stĺpec %3): %4")
                               .arg(cesta).arg(xml.lineNumber()).arg(xml.columnNumber()).arg(xml.errorString()));
    return koren;
}

ProjektZostav ProjektZostav::nacitaj(const QString &cesta)
{
    QFile subor(cesta);
    // Checked before opening, so a missing path or a folder gets its own message rather than an
    // open error.
    if (!QFileInfo(cesta).isFile())
        throw ChybaZostavy(QStringLiteral("Súbor zostáv \"%1\" neexistuje.").arg(cesta));
    if (!subor.open(QIODevice::ReadOnly))
        throw ChybaZostavy(QStringLiteral("Súbor zostáv \"%1\" sa nedá čítať: %2").arg(cesta, subor.errorString()));
    if (subor.size() > kNajvacsiSubor)
        throw ChybaZostavy(QStringLiteral("Súbor zostáv \"%1\" má viac ako %2 MiB; súbor zostáv býva oveľa menší.")
                               .arg(cesta).arg(kNajvacsiSubor / (1024 * 1024)));
    Prvok koren = citaj(cesta, subor);
    // A well-formed file whose root is anything other than "projekt" is refused here.
    if (koren.znacka != QLatin1String("projekt"))
        throw ChybaZostavy(QStringLiteral("Súbor \"%1\" nie je súbor zostáv.").arg(cesta));
    return ProjektZostav(cesta, std::move(koren));
}

const ProjektZostav::Prvok *ProjektZostav::najdi(const QString &znacka, const QString &meno) const
{
    // Only the root's direct children are searched; with duplicate names the first in file order
    // wins.
    for (const Prvok *e : m_koren.detiSoZnackou(znacka))
        if (e->atribut(QStringLiteral("meno")).compare(meno, Qt::CaseInsensitive) == 0)
            return e;
    return nullptr;
}

RozlozenieZostavy ProjektZostav::rozlozenie(const QString &meno) const
{
    const Prvok *zostava = najdi(kZnackaZostavy, meno);
    if (!zostava)
        throw ChybaZostavy(QStringLiteral("Zostava %1 nie je v súbore zostáv \"%2\".").arg(meno, m_cesta));

    RozlozenieZostavy r;
    // The name is taken from the file, so it keeps the file's letter case rather than the
    // caller's.
    r.meno = zostava->atribut(QStringLiteral("meno"));
    r.titulok = zostava->atribut(QStringLiteral("titulok"));
    r.orientacia = orientacia(*zostava);
    // r.velkostPisma is passed in as the default, so the struct's 8 holds when the attribute is
    // absent.
    r.velkostPisma = cislo(*zostava, QStringLiteral("pismo"), r.velkostPisma, kNajvacsiePismo);
    r.hlavicka = hlavicka(*zostava);
    for (const Prvok *p : zostava->detiSoZnackou(QStringLiteral("parameter")))
        r.parametre << ParameterZostavy{povinnyAtribut(*p, QStringLiteral("meno")), p->atribut(QStringLiteral("popis"))};

    // Only the first tabulka element is used; a report without one keeps an empty spojenieTabulky
    // and no columns.
    const std::vector<const Prvok *> tabulky = zostava->detiSoZnackou(QStringLiteral("tabulka"));
    if (!tabulky.empty()) {
        const Prvok &tabulka = *tabulky.front();
        r.spojenieTabulky = povinnyAtribut(tabulka, QStringLiteral("spojenie"));
        r.polePodRiadkom = tabulka.atribut(QStringLiteral("podriadkom")).trimmed();
        for (const Prvok *s : tabulka.detiSoZnackou(QStringLiteral("stlpec")))
            r.stlpce << stlpec(*s);
        // A table must have at least one stlpec; an empty one is an error, not an empty list.
        if (r.stlpce.isEmpty())
            chyba(tabulka, QStringLiteral("tabuľka nemá stĺpce"));
    }
    return r;
}

HlavickaZostavy ProjektZostav::hlavicka(const Prvok &zostava) const
{
    const QString meno = zostava.atribut(kZnackaHlavicky);
    // A report without a heading attribute, or with an empty one, gets an empty heading with no
    // connection name.
    if (meno.isEmpty())
        return {};
    const Prvok *prvok = najdi(kZnackaHlavicky, meno);
    // chyba never returns, so prvok is not null below.
    if (!prvok)
        chyba(zostava, QStringLiteral("hlavička %1 nie je opísaná").arg(meno));
    HlavickaZostavy h;
    h.spojenie = povinnyAtribut(*prvok, QStringLiteral("spojenie"));
    for (const Prvok *riadok : prvok->detiSoZnackou(QStringLiteral("riadok")))
        h.riadky << RiadokHlavicky{riadok->text, riadok->atribut(QStringLiteral("tucne")) == QLatin1String("ano")};
    return h;
}

StlpecZostavy ProjektZostav::stlpec(const Prvok &prvok) const
{
    StlpecZostavy s;
    s.pole = povinnyAtribut(prvok, QStringLiteral("pole"));
    // A field name is no title for a printed list.
    s.titulok = povinnyAtribut(prvok, QStringLiteral("titulok"));
    // A width such as 0.4 passes cislo but rounds to 0, so qMax raises it to 1.
    s.sirka = qMax(1, qRound(cislo(prvok, QStringLiteral("sirka"), s.sirka, kNajsirsiStlpec)));
    s.zarovnanie = zarovnanie(prvok);
    const QString format = prvok.atribut(QStringLiteral("format"));
    // "ano" marks a yes/no column and sets no date format; any other text goes through
    // formatDatumuQt, and an empty or absent one stays empty.
    s.priznak = format == QLatin1String("ano");
    if (!s.priznak)
        s.formatDatumu = formatDatumuQt(format);
    return s;
}

QPageLayout::Orientation ProjektZostav::orientacia(const Prvok &zostava) const
{
    // A missing attribute means portrait; the comparison is case-sensitive, so "Vyska" is refused.
    const QString hodnota = zostava.atribut(QStringLiteral("orientacia"), QStringLiteral("vyska"));
    if (hodnota == QLatin1String("vyska"))
        return QPageLayout::Portrait;
    if (hodnota == QLatin1String("sirka"))
        return QPageLayout::Landscape;
    // chyba is noreturn, so no return value is needed after it.
    chyba(zostava, QStringLiteral("neznáma orientácia \"%1\" (vyska alebo sirka)").arg(hodnota));
}

Qt::Alignment ProjektZostav::zarovnanie(const Prvok &stlpec) const
{
    const QString hodnota = stlpec.atribut(QStringLiteral("zarovnanie"), QStringLiteral("vlavo"));
    if (hodnota == QLatin1String("vlavo"))
        return Qt::AlignLeft;
    if (hodnota == QLatin1String("vpravo"))
        return Qt::AlignRight;
    if (hodnota == QLatin1String("stred"))
        return Qt::AlignHCenter;
    chyba(stlpec, QStringLiteral("neznáme zarovnanie \"%1\" (vlavo, vpravo alebo stred)").arg(hodnota));
}

// A positive finite number up to najviac: NaN, infinity and 1e300 would leave no page to print.
qreal ProjektZostav::cislo(const Prvok &prvok, const QString &atribut, qreal predvolene, qreal najviac) const
{
    if (!prvok.atributy.contains(atribut))
        return predvolene;
    const QString text = prvok.atribut(atribut);
    bool jeCislo = false;
    const qreal hodnota = text.toDouble(&jeCislo);
    // With najviac 1000, sirka="0" and sirka="1500" are refused, sirka="12.5" passes; "nan" and
    // "inf" are caught by isfinite.
    if (!jeCislo || !std::isfinite(hodnota) || hodnota <= 0 || hodnota > najviac)
        chyba(prvok, QStringLiteral("%1=\"%2\" musí byť kladné číslo najviac %3").arg(atribut, text).arg(najviac));
    return hodnota;
}

QString ProjektZostav::povinnyAtribut(const Prvok &prvok, const QString &atribut) const
{
    // The value is trimmed first, so an attribute of spaces counts as missing.
    const QString hodnota = prvok.atribut(atribut).trimmed();
    if (hodnota.isEmpty())
        chyba(prvok, QStringLiteral("%1 chýba atribút %2").arg(prvok.znacka, atribut));
    return hodnota;
}

void ProjektZostav::chyba(const Prvok &prvok, const QString &text) const
{
    // The line and column are those recorded when the element's start tag was read.
    throw ChybaZostavy(QStringLiteral("Súbor zostáv \"%1\", riadok %2, stĺpec %3: %4")
                           .arg(m_cesta).arg(prvok.riadok).arg(prvok.stlpec).arg(text));
}
