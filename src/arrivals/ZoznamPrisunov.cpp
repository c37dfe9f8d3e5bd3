/*
 * Supplies the SQL and the grid columns for two lists of one farm's arrival movements: the arrival
 * window's list and the correction window's. Both statements join kodudal to pohyby on udal_id and
 * keep only type 'P' events of the bound farm. They left-join cpohl, so a movement whose sex has
 * no match still appears, with a NULL sex name. The arrival list sorts by registration date and
 * the correction list by movement ID, both descending. Each column list pairs a result column with
 * a heading and is built once.
 */
#include "arrivals/ZoznamPrisunov.h"

SqlPrikaz ZoznamPrisunov::prikaz(int farmaId)
{
    // In MySQL the comma join binds more loosely than LEFT JOIN, so cpohl is joined to pohyby
    // alone and kodudal is matched only through the WHERE clause. The trailing c.popis adds the
    // sex name a second time after the columns of SELECT *.
    SqlPrikaz prikaz(QStringLiteral("SELECT *, c.popis \nFROM \n  kodudal k, pohyby p\nLEFT JOIN cpohl c on c.pohl=p.pohlavie  \n"
                                    "WHERE \n   p.udal_id = k.udal_id AND\n   k.typ = 'P' AND\n  p.farma_id = :Farma\n"
                                    "ORDER BY p.datumEvid DESC"));
    prikaz.nastav(QStringLiteral("Farma"), farmaId);
    return prikaz;
}

// The function-local static list is built on the first call. The returned reference stays valid
// for the rest of the program.
const QList<RiadkyDotazu::Stlpec> &ZoznamPrisunov::stlpce()
{
    // SELECT * lists kodudal, pohyby and cpohl in this order: "Popis" is the event's
    // description and "Popis_1" the sex name.
    static const QList<RiadkyDotazu::Stlpec> stlpce{
        {QStringLiteral("ZVStat"), QStringLiteral("Uš.značka-štát")},
        {QStringLiteral("JCCEHZ"), QStringLiteral("Uš.značka-číslo CEHZ")},
        {QStringLiteral("DatUdal"), QStringLiteral("Dátum prísunu")},
        {QStringLiteral("Popis"), QStringLiteral("Popis udalosti")},
        {QStringLiteral("POCisFarmy"), QStringLiteral("Farm-odkiaľ")},
        {QStringLiteral("PoStat"), QStringLiteral("Štát-odkiaľ")},
        {QStringLiteral("DatNar"), QStringLiteral("Dátum narodenia")},
        {QStringLiteral("Popis_1"), QStringLiteral("Pohlavie")},
        {QStringLiteral("OtStat"), {}},
        {QStringLiteral("OtJCCEHZ"), {}},
        {QStringLiteral("MaStat"), {}},
        {QStringLiteral("MaJCCEHZ"), {}},
        {QStringLiteral("DatUh"), {}},
        {QStringLiteral("LUC"), {}},
        {QStringLiteral("PUC"), {}},
        {QStringLiteral("PL1"), {}},
        {QStringLiteral("PL2"), {}},
        {QStringLiteral("PL3"), {}},
        {QStringLiteral("PL4"), {}},
        {QStringLiteral("KodPKrvi"), {}},
        {QStringLiteral("PovStat"), {}},
        {QStringLiteral("PovCEHZ"), {}},
        {QStringLiteral("DonorStat"), {}},
        {QStringLiteral("DonorJCCEHZ"), {}},
        {QStringLiteral("DatumEvid"), {}},
    };
    return stlpce;
}

SqlPrikaz ZoznamPrisunov::prikazOpravy(int farmaId)
{
    // The alias gives the sex name a fixed column name, pohlpopis, so this grid does not depend on
    // the duplicate-name suffix the arrival grid uses.
    SqlPrikaz prikaz(QStringLiteral("SELECT * ,c.popis as pohlpopis \nFROM \n   kodudal k, pohyby p \n"
                                    "LEFT JOIN cpohl c on c.pohl=p.pohlavie \nWHERE \n   p.udal_id = k.udal_id AND\n"
                                    "   k.typ = 'P' AND\n  p.farma_id = :Farma\nORDER BY p.id_pohybu DESC"));
    prikaz.nastav(QStringLiteral("Farma"), farmaId);
    return prikaz;
}

const QList<RiadkyDotazu::Stlpec> &ZoznamPrisunov::stlpceOpravy()
{
    // This list adds DruhProd with a heading, shows the event description before the event date,
    // and puts LUC and PUC near the end; the arrival grid's order and headings are separate.
    static const QList<RiadkyDotazu::Stlpec> stlpce{
        {QStringLiteral("ZVStat"), QStringLiteral("Ušná značka-štát")},
        {QStringLiteral("JCCEHZ"), QStringLiteral("Ušnáznačka-číslo CEHZ")},
        {QStringLiteral("Popis"), QStringLiteral("Popis udalosti")},
        {QStringLiteral("DatUdal"), QStringLiteral("Dátum udalosti")},
        {QStringLiteral("POCisFarmy"), QStringLiteral("Farma-odkiaľ")},
        {QStringLiteral("PoStat"), QStringLiteral("Štát-odkiaľ")},
        {QStringLiteral("DatNar"), QStringLiteral("Dátum narodenia")},
        {QStringLiteral("pohlpopis"), QStringLiteral("Pohlavie")},
        {QStringLiteral("OtStat"), {}},
        {QStringLiteral("OtJCCEHZ"), {}},
        {QStringLiteral("MaStat"), {}},
        {QStringLiteral("MaJCCEHZ"), {}},
        {QStringLiteral("DatUh"), {}},
        {QStringLiteral("PL1"), {}},
        {QStringLiteral("PL2"), {}},
        {QStringLiteral("PL3"), {}},
        {QStringLiteral("PL4"), {}},
        {QStringLiteral("KodPKrvi"), {}},
        {QStringLiteral("DruhProd"), QStringLiteral("Druh produkcie")},
        {QStringLiteral("PovStat"), {}},
        {QStringLiteral("PovCEHZ"), {}},
        {QStringLiteral("DatumEvid"), {}},
        {QStringLiteral("LUC"), {}},
        {QStringLiteral("PUC"), {}},
        {QStringLiteral("DonorStat"), {}},
        {QStringLiteral("DonorJCCEHZ"), {}},
    };
    return stlpce;
}
