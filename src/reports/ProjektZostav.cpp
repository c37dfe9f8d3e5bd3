#include "reports/ProjektZostav.h"

#include "reports/ChybaZostavy.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kZnackaZostavy = QStringLiteral("zostava");
const QString kZnackaHlavicky = QStringLiteral("hlavicka");

QList<QDomElement> deti(const QDomElement &rodic, const QString &znacka)
{
    QList<QDomElement> prvky;
    for (QDomElement e = rodic.firstChildElement(znacka); !e.isNull(); e = e.nextSiblingElement(znacka))
        prvky << e;
    return prvky;
}

// Layouts write dates as "dd.mm.yyyy" with m for the month; QDate wants M.
QString formatDatumuQt(const QString &format)
{
    return QString(format).replace(u'm', u'M');
}

} // namespace

ProjektZostav::ProjektZostav(QString cesta, QDomDocument dokument)
    : m_cesta(std::move(cesta)), m_dokument(std::move(dokument))
{
}

ProjektZostav ProjektZostav::nacitaj(const QString &cesta)
{
    QFile subor(cesta);
    if (!QFileInfo(cesta).isFile())
        throw ChybaZostavy(QStringLiteral("Súbor zostáv \"%1\" neexistuje.").arg(cesta));
    if (!subor.open(QIODevice::ReadOnly))
        throw ChybaZostavy(QStringLiteral("Súbor zostáv \"%1\" sa nedá čítať: %2").arg(cesta, subor.errorString()));
    QDomDocument dokument;
    QString popis;
    int riadok = 0;
    int stlpec = 0;
    if (!dokument.setContent(&subor, &popis, &riadok, &stlpec))
        throw ChybaZostavy(QStringLiteral("Súbor zostáv \"%1\" je poškodený (riadok %2, stĺpec %3): %4")
                               .arg(cesta).arg(riadok).arg(stlpec).arg(popis));
    if (dokument.documentElement().tagName() != QLatin1String("projekt"))
        throw ChybaZostavy(QStringLiteral("Súbor \"%1\" nie je súbor zostáv.").arg(cesta));
    return ProjektZostav(cesta, std::move(dokument));
}

QDomElement ProjektZostav::najdi(const QString &znacka, const QString &meno) const
{
    for (const QDomElement &e : deti(m_dokument.documentElement(), znacka))
        if (e.attribute(QStringLiteral("meno")).compare(meno, Qt::CaseInsensitive) == 0)
            return e;
    return {};
}

RozlozenieZostavy ProjektZostav::rozlozenie(const QString &meno) const
{
    const QDomElement zostava = najdi(kZnackaZostavy, meno);
    if (zostava.isNull())
        throw ChybaZostavy(QStringLiteral("Zostava %1 nie je v súbore zostáv \"%2\".").arg(meno, m_cesta));

    RozlozenieZostavy r;
    r.meno = zostava.attribute(QStringLiteral("meno"));
    r.titulok = zostava.attribute(QStringLiteral("titulok"));
    r.orientacia = orientacia(zostava);
    r.velkostPisma = kladneCislo(zostava, QStringLiteral("pismo"), r.velkostPisma);
    r.hlavicka = hlavicka(zostava);
    for (const QDomElement &p : deti(zostava, QStringLiteral("parameter")))
        r.parametre << ParameterZostavy{povinnyAtribut(p, QStringLiteral("meno")), p.attribute(QStringLiteral("popis"))};

    const QDomElement tabulka = zostava.firstChildElement(QStringLiteral("tabulka"));
    if (!tabulka.isNull()) {
        r.spojenieTabulky = povinnyAtribut(tabulka, QStringLiteral("spojenie"));
        r.polePodRiadkom = tabulka.attribute(QStringLiteral("podriadkom")).trimmed();
        for (const QDomElement &s : deti(tabulka, QStringLiteral("stlpec")))
            r.stlpce << stlpec(s);
        if (r.stlpce.isEmpty())
            chyba(tabulka, QStringLiteral("tabuľka nemá stĺpce"));
    }
    return r;
}

HlavickaZostavy ProjektZostav::hlavicka(const QDomElement &zostava) const
{
    const QString meno = zostava.attribute(kZnackaHlavicky);
    if (meno.isEmpty())
        return {};
    const QDomElement prvok = najdi(kZnackaHlavicky, meno);
    if (prvok.isNull())
        chyba(zostava, QStringLiteral("hlavička %1 nie je opísaná").arg(meno));
    HlavickaZostavy h;
    h.spojenie = povinnyAtribut(prvok, QStringLiteral("spojenie"));
    for (const QDomElement &riadok : deti(prvok, QStringLiteral("riadok")))
        h.riadky << RiadokHlavicky{riadok.text(), riadok.attribute(QStringLiteral("tucne")) == QLatin1String("ano")};
    return h;
}

StlpecZostavy ProjektZostav::stlpec(const QDomElement &prvok) const
{
    StlpecZostavy s;
    s.pole = povinnyAtribut(prvok, QStringLiteral("pole"));
    // A field name is no title for a printed list.
    s.titulok = povinnyAtribut(prvok, QStringLiteral("titulok"));
    s.sirka = qMax(1, qRound(kladneCislo(prvok, QStringLiteral("sirka"), s.sirka)));
    s.zarovnanie = zarovnanie(prvok);
    const QString format = prvok.attribute(QStringLiteral("format"));
    s.priznak = format == QLatin1String("ano");
    if (!s.priznak)
        s.formatDatumu = formatDatumuQt(format);
    return s;
}

QPageLayout::Orientation ProjektZostav::orientacia(const QDomElement &zostava) const
{
    const QString hodnota = zostava.attribute(QStringLiteral("orientacia"), QStringLiteral("vyska"));
    if (hodnota == QLatin1String("vyska"))
        return QPageLayout::Portrait;
    if (hodnota == QLatin1String("sirka"))
        return QPageLayout::Landscape;
    chyba(zostava, QStringLiteral("neznáma orientácia \"%1\" (vyska alebo sirka)").arg(hodnota));
}

Qt::Alignment ProjektZostav::zarovnanie(const QDomElement &stlpec) const
{
    const QString hodnota = stlpec.attribute(QStringLiteral("zarovnanie"), QStringLiteral("vlavo"));
    if (hodnota == QLatin1String("vlavo"))
        return Qt::AlignLeft;
    if (hodnota == QLatin1String("vpravo"))
        return Qt::AlignRight;
    if (hodnota == QLatin1String("stred"))
        return Qt::AlignHCenter;
    chyba(stlpec, QStringLiteral("neznáme zarovnanie \"%1\" (vlavo, vpravo alebo stred)").arg(hodnota));
}

qreal ProjektZostav::kladneCislo(const QDomElement &prvok, const QString &atribut, qreal predvolene) const
{
    if (!prvok.hasAttribute(atribut))
        return predvolene;
    bool cislo = false;
    const qreal hodnota = prvok.attribute(atribut).toDouble(&cislo);
    if (!cislo || hodnota <= 0)
        chyba(prvok, QStringLiteral("%1 musí byť kladné číslo").arg(atribut));
    return hodnota;
}

QString ProjektZostav::povinnyAtribut(const QDomElement &prvok, const QString &atribut) const
{
    const QString hodnota = prvok.attribute(atribut).trimmed();
    if (hodnota.isEmpty())
        chyba(prvok, QStringLiteral("%1 chýba atribút %2").arg(prvok.tagName(), atribut));
    return hodnota;
}

void ProjektZostav::chyba(const QDomNode &uzol, const QString &text) const
{
    throw ChybaZostavy(QStringLiteral("Súbor zostáv \"%1\", riadok %2: %3").arg(m_cesta).arg(uzol.lineNumber()).arg(text));
}
