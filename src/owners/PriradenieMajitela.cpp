/*
 * Loads owners' display names for lookup by a typed prefix, and assigns an owner to animals.
 * prikazy builds an INSERT into pohyby and an UPDATE of regzv for each animal; prirad runs them
 * all inside one Transakcia, reading the note once.
 */
#include "owners/PriradenieMajitela.h"

#include "core/KodyUdalosti.h"
#include "core/TDataModuleHlavny.h"

QList<MenoMajitela> NacitajMenaMajitelov(TDataModuleHlavny &dm)
{
    QList<MenoMajitela> majitelia;
    QSqlQuery dotaz = dm.dotaz(TDataModuleHlavny::ADOQueryMajitelSql);
    while (dotaz.next())
        majitelia.append({dotaz.value(QStringLiteral("Vlastnik_ID")).toLongLong(),
                          dotaz.value(QStringLiteral("menovlastnika")).toString()});
    return majitelia;
}

namespace {

// A name without a company begins with the blank that joins the missing company to the rest.
QString bezUvodnychMedzier(const QString &text)
{
    qsizetype zaciatok = 0;
    // Only leading whitespace is skipped; inner and trailing blanks stay, so the comparison below
    // goes by the visible start of the name.
    while (zaciatok < text.size() && text.at(zaciatok).isSpace())
        ++zaciatok;
    return text.mid(zaciatok);
}

} // namespace

std::optional<qint64> NajdiMajitela(const QList<MenoMajitela> &majitelia, const QString &text)
{
    // Example: the text "  Ab" becomes "Ab" and matches an owner listed as " Abc", whose leading
    // blank is dropped the same way. The first matching owner in list order wins.
    const QString zaciatok = bezUvodnychMedzier(text);
    if (zaciatok.isEmpty())
        return std::nullopt;
    for (const MenoMajitela &majitel : majitelia)
        if (bezUvodnychMedzier(majitel.menovlastnika).startsWith(zaciatok))
            return majitel.Vlastnik_ID;
    return std::nullopt;
}

QString PriradenieMajitela::poznamka()
{
    QSqlQuery kod = m_dm.dotaz(KodudalSql::Kod39);
    // Only the first row is used; when the query returns none, the note is empty.
    return kod.next() ? kod.value(QStringLiteral("Poznamka")).toString() : QString();
}

QList<SqlPrikaz> PriradenieMajitela::prikazy(const UdajePriradenia &udaje, const QString &poznamka,
                                             const QString &polozka)
{
    // Example: "SK 123456789012" gives stat "SK" and cislo "123456789012". The character at index
    // 2 is skipped as the separator, and cislo takes at most 12 characters.
    const QString stat = polozka.left(2);
    const QString cislo = polozka.mid(3, 12);
    // The event id is written into the SQL text by arg, while the other values are bound;
    // datumevid comes from the server's now().
    SqlPrikaz pohyb(QStringLiteral("INSERT INTO pohyby (farma_id, vlastnik_id, udal_id, datudal,     zvstat, jccehz, "
                                   "poznamka, datumevid) VALUES (:pFarma,    :pVlastnik,    %1,    :pDatum,    :pStat,    "
                                   ":pCislo,    :pPoznamka,    now())")
                        .arg(UdalId::DruhProdukcie));
    pohyb.nastav(QStringLiteral("pFarma"), udaje.farmaId);
    pohyb.nastav(QStringLiteral("pVlastnik"), udaje.vlastnikId);
    pohyb.nastav(QStringLiteral("pDatum"), udaje.datum);
    pohyb.nastav(QStringLiteral("pStat"), stat);
    pohyb.nastav(QStringLiteral("pCislo"), cislo);
    pohyb.nastav(QStringLiteral("pPoznamka"), poznamka);
    SqlPrikaz register_(QStringLiteral("UPDATE regzv SET Vlastnik_id = :pVlastnik WHERE zvstat = :pStat AND    "
                                       "jccehz = :pCislo"));
    register_.nastav(QStringLiteral("pVlastnik"), udaje.vlastnikId);
    register_.nastav(QStringLiteral("pStat"), stat);
    register_.nastav(QStringLiteral("pCislo"), cislo);
    return {pohyb, register_};
}

void PriradenieMajitela::prirad(const UdajePriradenia &udaje, const QStringList &polozky)
{
    Transakcia transakcia(m_dm);
    // The note is read once inside the transaction, and the same text goes into every movement
    // row.
    const QString poznamkaUdalosti = poznamka();
    for (const QString &polozka : polozky)
        for (const SqlPrikaz &prikaz : prikazy(udaje, poznamkaUdalosti, polozka))
            m_dm.vykonaj(prikaz);
    // Commit is reached only when every statement has run without throwing.
    transakcia.potvrd();
}
