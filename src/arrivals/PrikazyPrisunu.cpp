/*
 * Builds the SQL statements that save an arrival: its movement row in pohyby, the animal's
 * register row in regzv, the production-type row that can follow it, and the statements that
 * correct or undo a recorded arrival. Each statement is put together by a Zostava, which appends
 * fixed text and turns every value into a numbered parameter, so the text and the values are kept
 * apart until prikaz() binds them. PrikazRegistra picks one of three register statements: an
 * insert, a full update or a partial update. The full update and the movement correction share the
 * column order given by pohlavieARodicia. In every insert, each optional column name and its value
 * depend on the same condition, so the column list and the value list stay aligned.
 */
#include "arrivals/PrikazyPrisunu.h"

#include "arrivals/KontrolaZvierata.h"
#include "core/CisloZvierata.h"
#include "core/KodyUdalosti.h"

namespace {

namespace K = KategoriaPrisunu;

// Builds a statement from fixed pieces and values; every value becomes a parameter, so an
// apostrophe or backslash typed by the user stays inside its literal.
class Zostava
{
public:
    // Appends fixed statement text as it is. Only literal pieces of SQL may pass through here;
    // anything that comes from the entry goes through hodnota.
    Zostava &operator<<(const QString &kus)
    {
        m_text += kus;
        return *this;
    }
    // The value in place of the parameter.
    QString hodnota(const QVariant &hodnota)
    {
        // Parameter names follow the order of the values: the first value gets :h0, the second
        // :h1, and so on. The index is read before the append, so every name is unique within one
        // statement.
        const QString meno = QStringLiteral("h%1").arg(m_hodnoty.size());
        m_hodnoty.append(hodnota);
        return u':' + meno;
    }
    // "   'value', " as the statements write text values.
    Zostava &polozka(const QVariant &v) { return *this << QStringLiteral("   ") << hodnota(v) << QStringLiteral(", "); }

    // Pairs each stored value with the name it was given in hodnota. A statement whose text holds
    // :h0 and :h1 gets exactly two bindings, in that order.
    SqlPrikaz prikaz() const
    {
        SqlPrikaz prikaz(m_text);
        for (qsizetype i = 0; i < m_hodnoty.size(); ++i)
            prikaz.nastav(QStringLiteral("h%1").arg(i), m_hodnoty.at(i));
        return prikaz;
    }

private:
    // The SQL text, with a :hN placeholder wherever hodnota put a value.
    QString m_text;
    // The values in the order they were added; a value's index is the N of its placeholder.
    QList<QVariant> m_hodnoty;
};

// A missing date is written as NULL, never as an empty text (strict mode refuses '').
QVariant datum(const QDate &d)
{
    // The zero date (JePrazdnyDatum) becomes a null QVariant; any other date is passed on as it
    // is.
    return JePrazdnyDatum(d) ? QVariant() : QVariant(d);
}

// Blank text counts as not entered, so a field holding only spaces leaves its column untouched in
// a partial update.
bool jeVyplnene(const QString &hodnota)
{
    return !hodnota.trimmed().isEmpty();
}

// An owner is written only when its ID is positive. At 0 or below the Vlastnik_id column is left
// out of the statement altogether, so an existing owner in the register is kept.
bool maMajitela(const TPrisun &prisun)
{
    return prisun.Zviera.Vlastnik_ID > 0;
}

// Event code "97" writes "X" into pohyby.rusenie; every other code writes an empty text.
QString rusenie(const QString &kod)
{
    return kod == QLatin1String("97") ? QStringLiteral("X") : QString();
}

// WHERE part of the register updates.
void kdeZviera(Zostava &z, const QString &stat, const QString &cislo)
{
    // Matches the register row by the animal's country and number, both passed as parameters.
    z << QStringLiteral("WHERE zvstat = ") << z.hodnota(stat) << QStringLiteral(" AND ")
      << QStringLiteral("   jccehz = ") << z.hodnota(cislo);
}

void kdeZviera(Zostava &z, const TZviera &zviera)
{
    kdeZviera(z, zviera.ZVStat, zviera.JCCEHZ);
}

// "UPDATE regzv SET" with the farm, the owner and the ear tag, which both updates begin with;
// a correction of the same animal leaves its farm as it is.
void zaciatokAktualizacie(Zostava &z, const TPrisun &prisun, const UdajeUlozenia &udaje)
{
    // No comma follows jccehz here. Every column that the two updates add after this point
    // therefore has to start with its own ", ".
    z << QStringLiteral("UPDATE regzv SET ");
    // A new arrival always moves the animal onto the farm. A correction does so only when the
    // animal number was replaced: with oprava true and zmeneneCislo false, Farma_ID is left out.
    if (!udaje.oprava || udaje.zmeneneCislo)
        z << QStringLiteral("   Farma_ID = ") << z.hodnota(udaje.farmaId) << QStringLiteral(", ");
    if (maMajitela(prisun))
        z << QStringLiteral(" Vlastnik_id = ") << z.hodnota(prisun.Zviera.Vlastnik_ID) << QStringLiteral(", ");
    z << QStringLiteral("   zvstat = ") << z.hodnota(prisun.Zviera.ZVStat) << QStringLiteral(", ")
      << QStringLiteral("   jccehz = ") << z.hodnota(prisun.Zviera.JCCEHZ);
}

// The sex, breeds, production type and parents, in the order both the register and the
// movement updates write them.
template<typename Stlpec>
void pohlavieARodicia(const TZviera &zv, Stlpec stlpec)
{
    // Every call with the same TZviera produces the same thirteen columns in this order.
    // PrikazOpravyPohybu and uplnaAktualizacia both depend on that order.
    stlpec("pohlavie", zv.Pohlavie);
    stlpec("pl1", zv.PL1);
    stlpec("pl2", zv.PL2);
    stlpec("pl3", zv.PL3);
    stlpec("pl4", zv.PL4);
    stlpec("kodpkrvi", zv.KodPKrvi);
    stlpec("druhprod", zv.DruhProd);
    stlpec("otstat", zv.OtStat);
    stlpec("otjccehz", zv.OtJCCEHZ);
    stlpec("mastat", zv.MaStat);
    stlpec("majccehz", zv.MaJCCEHZ);
    stlpec("donorstat", zv.DonorStat);
    stlpec("donorjccehz", zv.DonorJCCEHZ);
}

SqlPrikaz uplnaAktualizacia(const TPrisun &prisun, const UdajeUlozenia &udaje)
{
    const TZviera &zv = prisun.Zviera;
    const QString &kategoria = udaje.udalost.kategoria;
    Zostava z;
    zaciatokAktualizacie(z, prisun, udaje);
    // Each column starts with ", ", which continues the list after jccehz from
    // zaciatokAktualizacie.
    const auto stlpec = [&z](const char *meno, const QVariant &hodnota) {
        z << QStringLiteral(", ") << QStringLiteral("   %1 = ").arg(QLatin1String(meno)) << z.hodnota(hodnota);
    };
    // The full update writes these values even when they are blank, so an empty ear tag overwrites
    // whatever is stored.
    stlpec("luc", zv.LUC);
    stlpec("puc", zv.PUC);
    stlpec("povzvstat", zv.PovStat);
    stlpec("povjccehz", zv.PovCEHZ);
    // Slaughter codes (JeBitunkovyKod) leave the birth date in the register as it is.
    if (!JeBitunkovyKod(udaje.udalost.kod))
        stlpec("datnar", datum(zv.DatNar));
    // The marking date is written only when its picker was shown. A hidden picker leaves the
    // stored marking date alone.
    if (udaje.zobrazenyDatumOznacenia)
        stlpec("DatOznacenia", datum(zv.DatOznacenia));
    pohlavieARodicia(zv, stlpec);
    // ET and Import are booleans taken from the category, so a later arrival of another category
    // clears both flags.
    stlpec("ET", kategoria == K::NarodeniePoET);
    stlpec("Import", kategoria == K::Import);
    // The space keeps the last value apart from the WHERE that kdeZviera appends.
    z << QStringLiteral(" ");
    kdeZviera(z, zv);
    return z.prikaz();
}

// Updates only what the correction entered, so blank fields keep their register values.
SqlPrikaz ciastocnaAktualizacia(const TPrisun &prisun, const UdajeUlozenia &udaje)
{
    const TZviera &zv = prisun.Zviera;
    const QString &kategoria = udaje.udalost.kategoria;
    Zostava z;
    zaciatokAktualizacie(z, prisun, udaje);
    // Every column after this point starts with ", ", which continues the list after jccehz.
    z << QStringLiteral(" ");
    const auto stlpec = [&z](const char *meno, const QVariant &hodnota) {
        z << QStringLiteral(", %1 = ").arg(QLatin1String(meno)) << z.hodnota(hodnota) << QStringLiteral(" ");
    };
    const auto akZadane = [&stlpec](const char *meno, const QString &hodnota) {
        if (jeVyplnene(hodnota))
            stlpec(meno, hodnota);
    };
    akZadane("luc", zv.LUC);
    akZadane("puc", zv.PUC);
    akZadane("povzvstat", zv.PovStat);
    akZadane("povjccehz", zv.PovCEHZ);
    // A data correction writes the birth date only when one is given. It writes the production
    // type only when its code compares greater than "0" as text, so "" and "0" are both skipped.
    if (kategoria == K::OpravaUdajov) {
        if (!JePrazdnyDatum(zv.DatNar))
            stlpec("datnar", zv.DatNar);
        if (zv.DruhProd > QLatin1String("0"))
            stlpec("druhprod", zv.DruhProd);
    }
    // A sex correction sets the sex from its own event code, not from the sex field: "31" writes
    // PohlavieSamec and any other code writes PohlavieSamica. PrikazVrateniaPohlavia undoes this
    // the opposite way.
    if (kategoria == K::OpravaPohlavia)
        stlpec("pohlavie", udaje.udalost.kod == QLatin1String("31") ? PohlavieSamec : PohlavieSamica);
    // The breeds and the blood share are written together and only when breed 1 is entered. In
    // that case blank breeds 2 to 4 and a blank share code do overwrite the stored ones.
    if (jeVyplnene(zv.PL1)) {
        z << QStringLiteral(", pl1 = ") << z.hodnota(zv.PL1) << QStringLiteral(", ");
        using Stlpec = std::pair<const char *, QString>;
        for (const auto &[meno, hodnota] : {Stlpec{"pl2", zv.PL2}, Stlpec{"pl3", zv.PL3}, Stlpec{"pl4", zv.PL4}})
            z << QStringLiteral("   %1 = ").arg(QLatin1String(meno)) << z.hodnota(hodnota) << QStringLiteral(", ");
        z << QStringLiteral("   kodpkrvi = ") << z.hodnota(zv.KodPKrvi) << QStringLiteral(" ");
    }
    akZadane("otstat", zv.OtStat);
    akZadane("otjccehz", zv.OtJCCEHZ);
    akZadane("mastat", zv.MaStat);
    akZadane("majccehz", zv.MaJCCEHZ);
    if (udaje.zobrazenyDatumOznacenia)
        z << QStringLiteral("  , DatOznacenia = ") << z.hodnota(datum(zv.DatOznacenia)) << QStringLiteral(" ");
    kdeZviera(z, zv);
    return z.prikaz();
}

// Insert for an animal not yet in the register. The farm is always written; the owner, the birth
// date and the marking date are optional.
SqlPrikaz vlozenie(const TPrisun &prisun, const UdajeUlozenia &udaje)
{
    const TZviera &zv = prisun.Zviera;
    const QString &kategoria = udaje.udalost.kategoria;
    // Slaughter codes leave out the birth date of a new animal, matching the update, which leaves
    // it out as well.
    const bool sDatumomNarodenia = !JeBitunkovyKod(udaje.udalost.kod);
    Zostava z;
    z << QStringLiteral("INSERT INTO RegZv (farma_id,");
    if (maMajitela(prisun))
        z << QStringLiteral(" Vlastnik_id,");
    // The fixed columns below have to match the order of the values written in the loop at 382 and
    // the loop at 388.
    z << QStringLiteral(" zvstat, jccehz, luc, puc, povZVstat, povjccehz,");
    if (sDatumomNarodenia)
        z << QStringLiteral("datnar, ");
    // The marking date belongs to a new animal's register row as much as to its movement.
    if (udaje.zobrazenyDatumOznacenia)
        z << QStringLiteral("DatOznacenia, ");
    z << QStringLiteral("   pohlavie, pl1, pl2, pl3, pl4, kodpkrvi, druhprod, otstat, otjccehz, ")
      << QStringLiteral("   mastat, majccehz, donorstat, donorjccehz, ET, Import) ")
      << QStringLiteral("VALUES (") << z.hodnota(udaje.farmaId) << QStringLiteral(", ");
    if (maMajitela(prisun))
        z << z.hodnota(zv.Vlastnik_ID) << QStringLiteral(", ");
    for (const QString &hodnota : {zv.ZVStat, zv.JCCEHZ, zv.LUC, zv.PUC, zv.PovStat, zv.PovCEHZ})
        z.polozka(hodnota);
    if (sDatumomNarodenia)
        z.polozka(datum(zv.DatNar));
    if (udaje.zobrazenyDatumOznacenia)
        z.polozka(datum(zv.DatOznacenia));
    for (const QString &hodnota : {zv.Pohlavie, zv.PL1, zv.PL2, zv.PL3, zv.PL4, zv.KodPKrvi, zv.DruhProd, zv.OtStat,
                                   zv.OtJCCEHZ, zv.MaStat, zv.MaJCCEHZ, zv.DonorStat, zv.DonorJCCEHZ})
        z.polozka(hodnota);
    // The flag that closes the list is written without polozka, because polozka would add a
    // trailing comma before ")".
    z.polozka(kategoria == K::NarodeniePoET);
    z << QStringLiteral("   ") << z.hodnota(kategoria == K::Import) << QStringLiteral(")");
    return z.prikaz();
}

} // namespace

// The birth date goes into the movement row only when one is known. This does not depend on the
// event code, unlike the register insert.
SqlPrikaz PrikazPohybu(const TPrisun &prisun, const UdajeUlozenia &udaje)
{
    const TZviera &zv = prisun.Zviera;
    const bool sDatumomNarodenia = !JePrazdnyDatum(zv.DatNar);
    Zostava z;
    z << QStringLiteral("INSERT INTO pohyby (farma_id, ");
    if (maMajitela(prisun))
        z << QStringLiteral("vlastnik_id, ");
    z << QStringLiteral("udal_id, datudal, pocisfarmy, ")
      << QStringLiteral("   postat, poznamka, zvstat, jccehz, luc, puc, povstat, povcehz, ");
    if (sDatumomNarodenia)
        z << QStringLiteral(" datnar ,");
    if (udaje.zobrazenyDatumOznacenia)
        z << QStringLiteral(" DatOznacenia ,");
    z << QStringLiteral(" pohlavie, pl1, pl2, pl3, pl4, kodpkrvi, druhprod, otstat, otjccehz, ")
      << QStringLiteral("   mastat, majccehz,donorstat, donorjccehz, rusenie, datumevid) ")
      << QStringLiteral("VALUES (") << z.hodnota(udaje.farmaId) << QStringLiteral(", ");
    if (maMajitela(prisun))
        z << z.hodnota(zv.Vlastnik_ID) << QStringLiteral(", ");
    // Udal_ID is bound as a parameter of its own, without the quoting layout of polozka.
    z << z.hodnota(prisun.Udal_ID) << QStringLiteral(", ");
    z.polozka(datum(prisun.DatUdal));
    for (const QString &hodnota : {prisun.POCisFarmy, prisun.PoStat, udaje.udalost.poznamka, zv.ZVStat, zv.JCCEHZ,
                                   zv.LUC, zv.PUC, zv.PovStat, zv.PovCEHZ})
        z.polozka(hodnota);
    if (sDatumomNarodenia)
        z.polozka(zv.DatNar);
    if (udaje.zobrazenyDatumOznacenia)
        z.polozka(datum(zv.DatOznacenia));
    for (const QString &hodnota : {zv.Pohlavie, zv.PL1, zv.PL2, zv.PL3, zv.PL4, zv.KodPKrvi, zv.DruhProd, zv.OtStat,
                                   zv.OtJCCEHZ, zv.MaStat, zv.MaJCCEHZ, zv.DonorStat, zv.DonorJCCEHZ,
                                   rusenie(udaje.udalost.kod)})
        z.polozka(hodnota);
    // The registration time comes from the database clock, not from the workstation.
    z << QStringLiteral("   now())");
    return z.prikaz();
}

// Example: an animal not in the register is always inserted. A registered animal under
// OpravaUdajov gets the partial update when oprava is false, and the full update when oprava is
// true.
SqlPrikaz PrikazRegistra(const TPrisun &prisun, const UdajeUlozenia &udaje)
{
    if (udaje.stavRegistra == StavRegistra::NieJeVRegistri)
        return vlozenie(prisun, udaje);
    const QString &kategoria = udaje.udalost.kategoria;
    if (!udaje.oprava && (kategoria == K::OpravaPohlavia || kategoria == K::OpravaUdajov))
        return ciastocnaAktualizacia(prisun, udaje);
    return uplnaAktualizacia(prisun, udaje);
}

bool MaRiadokDruhuProdukcie(const TPrisun &prisun, const QString &kod)
{
    // A production-type row follows only event code "00" and only when a production type other
    // than ZiadnyDruhProd was entered.
    return kod == QLatin1String("00") && prisun.Zviera.DruhProd != ZiadnyDruhProd;
}

SqlPrikaz PrikazDruhuProdukcie(const TPrisun &prisun, int farmaId, const QString &poznamkaKodu39)
{
    Zostava z;
    // The event ID 10 is written into the SQL text itself; only the date, note, animal and
    // production type are parameters.
    z << QStringLiteral("INSERT INTO pohyby (farma_id,udal_id, datudal, poznamka, zvstat, jccehz,  druhprod, datumevid) VALUES (")
      << z.hodnota(farmaId) << QStringLiteral(", ") << QStringLiteral(" 10, ");
    for (const QVariant &hodnota : {datum(prisun.DatUdal), QVariant(poznamkaKodu39), QVariant(prisun.Zviera.ZVStat),
                                    QVariant(prisun.Zviera.JCCEHZ), QVariant(prisun.Zviera.DruhProd)})
        z.polozka(hodnota);
    z << QStringLiteral("   now())");
    return z.prikaz();
}

// The columns match the ones PrikazPohybu inserts, but the event, the farm and the cancellation
// mark are never changed. Unlike the insert, datnar is always written, as NULL when empty.
SqlPrikaz PrikazOpravyPohybu(const TPrisun &prisun, int idPohybu)
{
    const TZviera &zv = prisun.Zviera;
    Zostava z;
    z << QStringLiteral("UPDATE pohyby SET ");
    if (maMajitela(prisun))
        z << QStringLiteral(" Vlastnik_id = ") << z.hodnota(zv.Vlastnik_ID) << QStringLiteral(", ");
    // The separator starts empty, so the first column gets no leading comma. Every later column
    // starts with ", ". When the owner is written first, it supplies its own trailing comma.
    QString oddelovac;
    const auto stlpec = [&z, &oddelovac](const char *meno, const QVariant &hodnota) {
        z << oddelovac << QStringLiteral("   %1 = ").arg(QLatin1String(meno)) << z.hodnota(hodnota);
        oddelovac = QStringLiteral(", ");
    };
    stlpec("datudal", datum(prisun.DatUdal));
    stlpec("pocisfarmy", prisun.POCisFarmy);
    stlpec("postat", prisun.PoStat);
    stlpec("zvstat", zv.ZVStat);
    stlpec("jccehz", zv.JCCEHZ);
    stlpec("luc", zv.LUC);
    stlpec("puc", zv.PUC);
    stlpec("povstat", zv.PovStat);
    stlpec("povcehz", zv.PovCEHZ);
    stlpec("datnar", datum(zv.DatNar));
    pohlavieARodicia(zv, stlpec);
    z << QStringLiteral(" WHERE id_pohybu = ") << z.hodnota(idPohybu);
    return z.prikaz();
}

SqlPrikaz PrikazZmenyDruhuProdukcie(const TPrisun &prisun, int idPohybu)
{
    Zostava z;
    // Only the date, the animal and the production type are rewritten; the note and the event stay
    // as they were recorded.
    z << QStringLiteral("UPDATE pohyby SET  datudal= ") << z.hodnota(datum(prisun.DatUdal)) << QStringLiteral(", ")
      << QStringLiteral(" zvstat = ") << z.hodnota(prisun.Zviera.ZVStat) << QStringLiteral(", ")
      << QStringLiteral(" jccehz = ") << z.hodnota(prisun.Zviera.JCCEHZ) << QStringLiteral(", ")
      << QStringLiteral(" druhprod = ") << z.hodnota(prisun.Zviera.DruhProd) << QStringLiteral(" ")
      << QStringLiteral(" where id_pohybu = ") << z.hodnota(idPohybu);
    return z.prikaz();
}

SqlPrikaz PrikazVyradeniaZFarmy(const KlucZvierata &zviera)
{
    Zostava z;
    // Farm 0 stands for an animal registered on no farm; the row itself stays in regzv.
    z << QStringLiteral("UPDATE regzv SET  Farma_ID = 0  ");
    kdeZviera(z, zviera.stat, zviera.cislo);
    return z.prikaz();
}

SqlPrikaz PrikazVrateniaPohlavia(const KlucZvierata &zviera, const QString &kod)
{
    Zostava z;
    // Example: a cancelled "31" gives the animal back PohlavieSamica, the sex it had before
    // ciastocnaAktualizacia wrote PohlavieSamec.
    const QString povodne = kod == QLatin1String("31") ? PohlavieSamica : PohlavieSamec;
    z << QStringLiteral("UPDATE regzv SET pohlavie = ") << z.hodnota(povodne) << QStringLiteral("  ");
    kdeZviera(z, zviera.stat, zviera.cislo);
    return z.prikaz();
}
