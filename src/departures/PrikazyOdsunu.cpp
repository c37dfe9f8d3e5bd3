/*
 * Builds the SQL statements that record departures and arrivals in pohyby and move animals in
 * regzv. Each builder writes the column names and then the values in the same order into a
 * TextPrikazu, and returns its statement. Optional columns appear in both lists only when
 * DoplnkyOdsunu holds them. Dates go through DatumAleboNull, and each pohyby insert sets datumevid
 * by now().
 */
#include "departures/PrikazyOdsunu.h"

#include "departures/TextPrikazu.h"

namespace {

void kdeZviera(TextPrikazu &t, const TZviera &zviera)
{
    t.kdeZviera(zviera.ZVStat, zviera.JCCEHZ);
}

// A date is written only when its optional holds one; an empty optional leaves that column out of
// the SET, so it is unchanged.
void datumyRegistra(TextPrikazu &t, const DoplnkyOdsunu &doplnky)
{
    if (doplnky.datumUhynu)
        (t << QStringLiteral("   ,datuh = ")).hodnota(DatumAleboNull(*doplnky.datumUhynu)) << QStringLiteral(" ");
    if (doplnky.datumOznacenia)
        (t << QStringLiteral("   ,DatOznacenia = ")).hodnota(DatumAleboNull(*doplnky.datumOznacenia)) << QStringLiteral(" ");
}

// The birth arrival and the own-farm arrival differ only in their first pieces, and in the farm,
// note and flags they are given; the correction's new own-farm arrival is the latter without the report flag and the cancellation mark.
SqlPrikaz prikazPrisunu(const QString &zaciatok, const QString &stlpce, const RiadokPrisunu &riadok,
                        const DoplnkyOdsunu &doplnky, bool sPriznakmi = true)
{
    const TPrisun &p = riadok.prisun;
    const TZviera &z = p.Zviera;
    TextPrikazu t;
    // Columns come in this order: the start, then DatOznacenia when given, then stlpce and the
    // fixed rest. Values follow the same order, so the optional date sits right after POCisFarmy
    // in both lists.
    t << zaciatok;
    if (doplnky.datumOznacenia)
        t << QStringLiteral(" DatOznacenia ,");
    // Without the flags, hlas and rusenie are left out of both lists.
    t << stlpce << QStringLiteral("   pohlavie, pl1, pl2, pl3, pl4, kodpkrvi, otstat, otjccehz, ")
      << (sPriznakmi ? QStringLiteral("   mastat, majccehz, hlas, poznamka, rusenie,datumevid) ")
                     : QStringLiteral("   mastat, majccehz, poznamka, datumevid) "))
      << QStringLiteral("VALUES (")
      << SqlText::cislo(riadok.farmaId) << QStringLiteral(", ") << QStringLiteral("   ")
      << SqlText::cislo(z.Vlastnik_ID) << QStringLiteral(", ") << QStringLiteral("   ") << SqlText::cislo(p.Udal_ID)
      << QStringLiteral(", ");
    // Example without the marking date and with flags: 5 leading values, 18 from the loop, then
    // hlas, poznamka, rusenie and now(). That makes 27 values for the 27 columns.
    t.polozka(DatumAleboNull(p.DatUdal)).polozka(p.POCisFarmy);
    if (doplnky.datumOznacenia)
        t.polozka(DatumAleboNull(*doplnky.datumOznacenia));
    for (const QVariant &hodnota : {QVariant(p.PoStat), QVariant(z.ZVStat), QVariant(z.JCCEHZ), QVariant(z.LUC),
                                    QVariant(z.PUC), QVariant(z.PovStat), QVariant(z.PovCEHZ), DatumAleboNull(z.DatNar),
                                    QVariant(z.Pohlavie), QVariant(z.PL1), QVariant(z.PL2), QVariant(z.PL3),
                                    QVariant(z.PL4), QVariant(z.KodPKrvi), QVariant(z.OtStat), QVariant(z.OtJCCEHZ),
                                    QVariant(z.MaStat), QVariant(z.MaJCCEHZ)})
        t.polozka(hodnota);
    if (sPriznakmi) {
        t << QStringLiteral("   ") << SqlText::cislo(riadok.hlas) << QStringLiteral(", ");
        t.polozka(riadok.poznamka).polozka(riadok.rusenie);
    } else {
        t.polozka(riadok.poznamka);
    }
    t << QStringLiteral("   now())");
    return t.prikaz();
}

} // namespace

// The birth arrival writes the same columns as the own-farm one, with different spacing in its
// column text, and it always keeps the flags.
SqlPrikaz PrikazNarodenia(const RiadokPrisunu &riadok, const DoplnkyOdsunu &doplnky)
{
    return prikazPrisunu(QStringLiteral("INSERT INTO pohyby (farma_id,vlastnik_id, udal_id, datudal, pocisfarmy, "),
                         QStringLiteral(" postat, zvstat, jccehz, luc, puc, povstat, povcehz, datnar, "), riadok, doplnky);
}

SqlPrikaz PrikazPrisunuNaVlastnuFarmu(const RiadokPrisunu &riadok, const DoplnkyOdsunu &doplnky, bool sPriznakmi)
{
    return prikazPrisunu(QStringLiteral("INSERT INTO pohyby (farma_id, vlastnik_id, udal_id, datudal, pocisfarmy, "),
                         QStringLiteral("   postat, zvstat, jccehz, luc, puc, povstat, povcehz, datnar, "), riadok,
                         doplnky, sPriznakmi);
}

// vlastnik_id gets the animal's Vlastnik_ID, while ovlastnik gets the OVlastnik text. datuh and
// DatOznacenia are added only when given, each at the same place in both lists.
SqlPrikaz PrikazOdsunu(const TOdsun &odsun, int farmaId, const QString &poznamka, const DoplnkyOdsunu &doplnky)
{
    TextPrikazu t;
    t << QStringLiteral("INSERT INTO pohyby (farma_id, vlastnik_id, udal_id, datudal, pocisfarmy,    ovlastnik, "
                        "postat, zvstat, jccehz, poznamka, ");
    if (doplnky.datumUhynu)
        t << QStringLiteral(" datuh, ");
    if (doplnky.datumOznacenia)
        t << QStringLiteral(" DatOznacenia ,");
    t << QStringLiteral(" datumevid) ") << QStringLiteral("VALUES (") << SqlText::cislo(farmaId)
      << QStringLiteral(", ") << QStringLiteral("   ") << SqlText::cislo(odsun.Zviera.Vlastnik_ID)
      << QStringLiteral(", ") << QStringLiteral("   ") << SqlText::cislo(odsun.Udal_ID) << QStringLiteral(", ");
    t.polozka(DatumAleboNull(odsun.DatUdal));
    for (const QString &hodnota : {odsun.POCisFarmy, odsun.OVlastnik, odsun.PoStat, odsun.Zviera.ZVStat,
                                   odsun.Zviera.JCCEHZ, poznamka})
        t.polozka(hodnota);
    if (doplnky.datumUhynu)
        t.polozka(DatumAleboNull(*doplnky.datumUhynu));
    if (doplnky.datumOznacenia)
        t.polozka(DatumAleboNull(*doplnky.datumOznacenia));
    t << QStringLiteral("   now())");
    return t.prikaz();
}

// Moves the animal's register row to farmaId with the animal's owner, and sets whichever optional
// dates are given.
SqlPrikaz PrikazPresunuNaVlastnuFarmu(const TZviera &zviera, int farmaId, const DoplnkyOdsunu &doplnky)
{
    TextPrikazu t;
    t << QStringLiteral("UPDATE regzv SET farma_id = ") << SqlText::cislo(farmaId) << QStringLiteral(", ")
      << QStringLiteral("   Vlastnik_id = ") << SqlText::cislo(zviera.Vlastnik_ID);
    datumyRegistra(t, doplnky);
    t << QStringLiteral("  ");
    kdeZviera(t, zviera);
    return t.prikaz();
}

SqlPrikaz PrikazOdchoduZFarmy(const TZviera &zviera, const DoplnkyOdsunu &doplnky)
{
    TextPrikazu t;
    // Only the farm is cleared; the owner is left as it is.
    t << QStringLiteral("UPDATE regzv SET farma_id = 0 ");
    datumyRegistra(t, doplnky);
    kdeZviera(t, zviera);
    return t.prikaz();
}

SqlPrikaz PrikazRegistracie(const TZviera &z, int farmaId)
{
    TextPrikazu t;
    t << QStringLiteral("INSERT INTO RegZv (farma_id, vlastnik_id, zvstat, jccehz, luc, puc, povZVstat, povjccehz, "
                        "datnar,    pohlavie, pl1, pl2, pl3, pl4, kodpkrvi, otstat, otjccehz,    mastat, majccehz, "
                        "donorstat, donorjccehz, ET, Import) VALUES (")
      << SqlText::cislo(farmaId) << QStringLiteral(", ") << QStringLiteral("   ") << SqlText::cislo(z.Vlastnik_ID)
      << QStringLiteral(", ");
    // There are 19 values after the farm and owner, then the two flags, giving 23 values for the
    // 23 columns. PovStat fills povZVstat.
    for (const QVariant &hodnota : {QVariant(z.ZVStat), QVariant(z.JCCEHZ), QVariant(z.LUC), QVariant(z.PUC),
                                    QVariant(z.PovStat), QVariant(z.PovCEHZ), DatumAleboNull(z.DatNar), QVariant(z.Pohlavie),
                                    QVariant(z.PL1), QVariant(z.PL2), QVariant(z.PL3), QVariant(z.PL4),
                                    QVariant(z.KodPKrvi), QVariant(z.OtStat), QVariant(z.OtJCCEHZ), QVariant(z.MaStat),
                                    QVariant(z.MaJCCEHZ), QVariant(z.DonorStat), QVariant(z.DonorJCCEHZ)})
        t.polozka(hodnota);
    // ET and Import are flags: no embryo transfer, no import, as the arrivals write them.
    t << QStringLiteral("   0, ") << QStringLiteral("   0)");
    return t.prikaz();
}

SqlPrikaz PrikazOdsunuZRegistra(const TOdsun &odsun, const QString &popisUdalosti, const DoplnkyOdsunu &doplnky)
{
    TextPrikazu t;
    // The code is the description's first two characters: "51 ..." gives "51".
    const QString kod = popisUdalosti.left(2);
    // Codes "41", "51" and "61" take the departure date as DatUh and ignore both optional dates.
    if (kod == QLatin1String("41") || kod == QLatin1String("51") || kod == QLatin1String("61")) {
        (t << QStringLiteral("UPDATE regzv SET farma_id = 0, DatUh = ")).hodnota(DatumAleboNull(odsun.DatUdal)) << QStringLiteral(" ");
        kdeZviera(t, odsun.Zviera);
        return t.prikaz();
    }
    t << QStringLiteral("UPDATE regzv SET farma_id = 0 ");
    // Other codes write only a given date of death; a marking date is never written here.
    datumyRegistra(t, {doplnky.datumUhynu, std::nullopt});
    kdeZviera(t, odsun.Zviera);
    return t.prikaz();
}
