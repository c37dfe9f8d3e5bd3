/*
 * Writes a breeder's file that has been read into the database: importuj checks the farms, finds
 * the receiving farm and loads the owners, and for a complete file zapis runs the rest inside one
 * transaction. Within it, ulozDoPomocnejTabulky fills the helper table RegZvPom in batches and
 * keeps each animal's register state and SQL values in m_stavy and m_udaje. zvolMajitela then
 * settles m_majitel through the questions of RozhodnutiaImportu. zapisDoRegistra uses those lists
 * and that owner to insert or move the animals and write their arrivals. importuj resets the owner
 * and both ICOs, so within one import the steps must run in this order.
 */
#include "arrivals/ImportZvieratZapis.h"

#include "arrivals/ImportZvieratDavka.h"
#include "core/Formaty.h"
#include "core/KodyUdalosti.h"
#include "core/TDataModuleHlavny.h"

#include <algorithm>

namespace {

// Every result starts with this error. It stays when the file lacks farms or is incomplete, and
// zapis clears it only once the helper table is filled.
const QString ChybaStruktury = QStringLiteral("Nesprávna štruktúra XML dokumentu alebo dát.");

// The helper table, dropped and created again at every import, so it holds only the rows of the
// last file.
const QString RegZvPomSql = QStringLiteral(
    "CREATE TABLE RegZvPom (Farma_ID int(10) unsigned default '0',Vlastnik_ID int(10) unsigned default '0',"
    "Vlastnik_ICO varchar(10) default NULL,ZVStat varchar(2) NOT NULL,JCCEHZ varchar(12) NOT NULL,LUC varchar(5) "
    "default NULL,PUC varchar(5) default NULL,OtStat varchar(2) default NULL,OtJCCEHZ varchar(12) default NULL,MaStat "
    "varchar(2) default NULL,MaJCCEHZ varchar(12) default NULL,DatNar date default NULL,DatUh date default NULL,Pohlavie "
    "varchar(1) default NULL,PL1 varchar(2) default NULL,PL2 varchar(2) default NULL,PL3 varchar(2) default NULL,PL4 "
    "varchar(2) default NULL,KodPKrvi char(2) default NULL,DruhProd char(1) default NULL,ET tinyint(1) default NULL,"
    "Import tinyint(1) default NULL,PovZVStat varchar(2) default '',PovJCCEHZ varchar(12) default '',DonorStat "
    "varchar(2) default '',DonorJCCEHZ varchar(12) default '',VlastnaPoznamka varchar(18) default '') ENGINE=InnoDB "
    "DEFAULT CHARSET=utf8mb4");

// Animals per statement: a file of 10,000 animals takes a few dozen round trips instead of
// 40,000, and the progress bar still moves on the way.
constexpr int ZvieratVDavke = 500;

// The columns that an animal of the file fills in RegZvPom, RegZv and its arrival.
const QString StlpceZvierata = QStringLiteral("zvstat, jccehz, datnar, pohlavie, pl1, pl2, pl3, pl4, kodpkrvi, druhprod, "
                                              "mastat, majccehz, otstat, otjccehz, donorstat, donorjccehz");

// The values of those columns, written once for the three statements.
QString hodnotyZvierata(const ZvieraImportu &z)
{
    QString hodnoty;
    // The 16 values follow the order of StlpceZvierata, which all three inserts use; a new column
    // must go into both lists at the same position.
    for (const QString *h : {&z.ZVStat, &z.JCCEHZ, &z.DatNar, &z.Pohlavie, &z.PL1, &z.PL2, &z.PL3, &z.PL4, &z.KodPKrvi,
                             &z.DruhProdukcie, &z.MaStat, &z.MaJCCEHZ, &z.OtStat, &z.OtJCCEHZ, &z.DonorStat, &z.DonorJCCEHZ}) {
        if (!hodnoty.isEmpty())
            hodnoty += QLatin1String(", ");
        hodnoty += SqlText::text(*h);
    }
    return hodnoty;
}

// The SQL keyword that leaves a column to its table default: used for the columns an owner
// correction does not name, and for pocisfarmy and poznamka.
const QString Predvolena = QStringLiteral("DEFAULT");

// The owner correction names the animal and its sex; its other columns keep their defaults.
QString udajeOpravy(const ZvieraImportu &z)
{
    QStringList hodnoty;
    // Walks the shared column list, so the values keep its order: the 16 columns give three quoted
    // values and 13 DEFAULTs.
    for (const QString &stlpec : StlpceZvierata.split(QStringLiteral(", "))) {
        if (stlpec == QLatin1String("zvstat"))
            hodnoty << SqlText::text(z.ZVStat);
        else if (stlpec == QLatin1String("jccehz"))
            hodnoty << SqlText::text(z.JCCEHZ);
        else if (stlpec == QLatin1String("pohlavie"))
            hodnoty << SqlText::text(z.Pohlavie);
        else
            hodnoty << Predvolena;
    }
    return hodnoty.join(QLatin1String(", "));
}

// An animal on no farm moves onto the farm; the rest of its registered data stays.
SqlPrikaz presunNaFarmu(const ZvieraImportu &z, int farmaId, qint64 vlastnikId)
{
    // Changes every register row with that state and number; the owner is the one zvolMajitela has
    // settled.
    SqlPrikaz prikaz(QStringLiteral("UPDATE regzv SET farma_id = :pFarma,  vlastnik_id = :pVlastnik, druhprod = :pDruh  "
                                    "WHERE zvstat = :pStat AND    jccehz = :pCislo"));
    prikaz.nastav(QStringLiteral("pFarma"), farmaId);
    prikaz.nastav(QStringLiteral("pVlastnik"), vlastnikId);
    prikaz.nastav(QStringLiteral("pDruh"), z.DruhProdukcie);
    prikaz.nastav(QStringLiteral("pStat"), z.ZVStat);
    prikaz.nastav(QStringLiteral("pCislo"), z.JCCEHZ);
    return prikaz;
}

} // namespace

void ZapisImportu::vytvorPomocnuTabulku()
{
    // Runs before anything is checked, so even a refused file leaves an empty RegZvPom behind.
    m_dm.vykonaj(QStringLiteral("DROP TABLE IF EXISTS regzvpom"));
    m_dm.vykonaj(RegZvPomSql);
}

VysledokImportu ZapisImportu::importuj(const DokumentImportu &dokument, RozhodnutiaImportu &rozhodnutia)
{
    VysledokImportu vysledok;
    vysledok.chyba = ChybaStruktury;
    if (dokument.farmyPrecitane()) {
        vysledok.ZDROJ_REG_CISLO = dokument.ZDROJ_REG_CISLO;
        vysledok.CIEL_REG_CISLO = dokument.CIEL_REG_CISLO;
    }
    // An owner and ICOs from a previous import must not carry over, because zvolMajitela and
    // zapisDoRegistra read them.
    m_majitel = {};
    m_icoSuboru.clear();
    m_zvoleneIco.clear();
    try {
        vytvorPomocnuTabulku();
        if (!dokument.farmyPrecitane())
            return vysledok;
        // Its ID goes into every helper, register and movement row of this import.
        const std::optional<int> farma = farmaPrijemcu(dokument.CIEL_REG_CISLO);
        if (!farma) {
            vysledok.chyba = QStringLiteral("Farma číslo \"%1\" nie je v databáze.").arg(dokument.CIEL_REG_CISLO);
            return vysledok;
        }
        m_farmaId = *farma;
        nacitajMajitelov();
        // A receiving ICO in the file is both the file's and the chosen ICO until the holder picks
        // another; an owner whose ICO begins with it is the first guess.
        if (dokument.CIEL_ICO) {
            m_icoSuboru = m_zvoleneIco = *dokument.CIEL_ICO;
            nastavMajitela(majitelPodlaIco(m_icoSuboru));
        }
        // A file with farms but without a date or animals ends here with the structure error,
        // after the farm check.
        if (dokument.stav != StavDokumentu::Uplny)
            return vysledok;
        zapis(dokument, rozhodnutia, vysledok);
    } catch (const SqlChyba &chyba) {
        vysledok.chyba = QStringLiteral("Chyba: ") + chyba.text();
    }
    return vysledok;
}

void ZapisImportu::zapis(const DokumentImportu &dokument, RozhodnutiaImportu &rozhodnutia, VysledokImportu &vysledok)
{
    // Only potvrd at the end confirms the transaction; a throw or the holder's refusal leaves it
    // unconfirmed.
    Transakcia transakcia(m_dm);
    // DATUM is first parsed here, so an unreadable date aborts the import and its text is
    // reported.
    vysledok.datum = QDate::fromString(dokument.DATUM, Formaty::FormatSqlDatum);
    if (!vysledok.datum.isValid())
        throw SqlChyba(QStringLiteral("Dátum prísunu \"%1\" nie je platný dátum.").arg(dokument.DATUM).toStdString());
    // Filled with the owner known from CIEL_ICO, before zvolMajitela may change it.
    ulozDoPomocnejTabulky(dokument, rozhodnutia);
    // Only accepted animals count: a file of 10 elements with 2 of the other species asks about 8.
    vysledok.pocet = dokument.pocetPrijatych();
    vysledok.chyba.clear();
    if (!rozhodnutia.otazka(QStringLiteral("V importovanom súbore je prísun z farmy %1 na farmu %2 počet prisúvaných "
                                           "zvierat %3. Môžem urobiť prísun ? ")
                                .arg(dokument.ZDROJ_REG_CISLO, dokument.CIEL_REG_CISLO)
                                .arg(vysledok.pocet))) {
        vysledok.chyba = QStringLiteral("Nebol povolený prísun.");
        return;
    }
    zvolMajitela(dokument, rozhodnutia);
    zapisDoRegistra(dokument, rozhodnutia);
    transakcia.potvrd();
}

void ZapisImportu::nacitajStavy(const QList<ZvieraImportu> &zvierata, int od, int po)
{
    // Each accepted animal in od..po goes into one VALUES list with its index, so a single query
    // returns the index of every animal the register knows; an animal that is not returned keeps
    // Neevidovane.
    QStringList riadky;
    for (int i = od; i < po; ++i)
        if (zvierata.at(i).prijate())
            riadky << QStringLiteral("(%1, %2, %3)").arg(SqlText::cislo(i), SqlText::text(zvierata.at(i).ZVStat),
                                                         SqlText::text(zvierata.at(i).JCCEHZ));
    if (riadky.isEmpty())
        return;
    // The server matches the numbers as the register's index does (letter case, trailing blanks).
    QSqlQuery q = m_dm.dotaz(QStringLiteral("WITH p (i, zvstat, jccehz) AS (VALUES %1) SELECT p.i, r.farma_id FROM p "
                                            "JOIN regzv r ON r.ZVStat = p.zvstat AND r.JCCEHZ = p.jccehz")
                                 .arg(riadky.join(u',')));
    while (q.next()) {
        // A farm read as text "0" or empty (NULL) is no farm.
        const QString farma = q.value(1).toString();
        // When the register has several rows for one animal, the last row read decides.
        m_stavy[q.value(0).toInt()] = farma.isEmpty() || farma == QLatin1String("0") ? StavVRegistri::BezFarmy
                                                                                      : StavVRegistri::NaFarme;
    }
}

void ZapisImportu::ulozDoPomocnejTabulky(const DokumentImportu &dokument, RozhodnutiaImportu &rozhodnutia)
{
    const int pocet = static_cast<int>(dokument.zvierata.size());
    // Both lists are indexed like dokument.zvierata, skipped animals included, so zapisDoRegistra
    // can use the same index; a skipped animal keeps empty values.
    m_stavy = QList<StavVRegistri>(pocet, StavVRegistri::Neevidovane);
    m_udaje = QStringList(pocet);
    const QString farma = SqlText::cislo(m_farmaId) + QLatin1String(", ") + SqlText::cislo(m_majitel.id) + QLatin1String(", ");
    DavkaRiadkov pomocna(m_dm, QStringLiteral("INSERT INTO RegZvPom (farma_id, vlastnik_id, vlastnik_ICO, %1) VALUES ")
                                   .arg(StlpceZvierata));
    rozhodnutia.postup(0, pocet);
    // For example, 1,200 animals give the batches 0–500, 500–1,000 and 1,000–1,200: three state
    // queries and three inserts.
    for (int od = 0; od < pocet; od += ZvieratVDavke) {
        const int po = std::min(pocet, od + ZvieratVDavke);
        nacitajStavy(dokument.zvierata, od, po);
        for (int i = od; i < po; ++i) {
            const ZvieraImportu &z = dokument.zvierata.at(i);
            // An animal of the other species is only reported, and the rest of the file is still
            // imported.
            if (!z.prijate()) {
                rozhodnutia.oznam(QStringLiteral("Zviera %1%2je iný druh zvierat (%3). Nemôžem ho prisunuť!")
                                      .arg(z.ZVStat, z.JCCEHZ, z.inyDruh));
                continue;
            }
            // A second arrival of the same animal on the same day would be a movement it never made.
            if (z.opakovane)
                throw SqlChyba(QStringLiteral("Zviera %1 %2 je v súbore uvedené viackrát!").arg(z.ZVStat, z.JCCEHZ).toStdString());
            // One accepted animal already on a farm stops the whole import before anything reaches
            // the register.
            if (m_stavy.at(i) == StavVRegistri::NaFarme)
                throw SqlChyba("Niektoré importované zvieratá sa už nachádzajú na farme!");
            m_udaje[i] = hodnotyZvierata(z);
            pomocna.pridaj(farma + SqlText::text(z.ICO) + QLatin1String(", ") + m_udaje.at(i));
            // The bar moves only for accepted animals, so it ends short of the maximum when the
            // last elements are skipped.
            rozhodnutia.postup(i + 1, pocet);
        }
        pomocna.odosli();
    }
}

void ZapisImportu::zvolMajitela(const DokumentImportu &dokument, RozhodnutiaImportu &rozhodnutia)
{
    // When every accepted animal has one ICO that matches an owner, that owner and ICO replace the
    // ones from CIEL_ICO.
    if (dokument.jednoIco && !dokument.icoPoslednehoPrijateho.isEmpty()) {
        if (const std::optional<Majitel> majitel = majitelPodlaIco(dokument.icoPoslednehoPrijateho)) {
            nastavMajitela(majitel);
            m_icoSuboru = m_zvoleneIco = dokument.icoPoslednehoPrijateho;
        }
    }
    // The holder confirms only an owner already found; a refusal, or no owner, leads to the offer
    // to pick one when any owner exists.
    const bool potvrdeny = m_majitel.id > 0
        && rozhodnutia.otazka(QStringLiteral(" Prisúvané zvieratá majú byť pridelené majiteľovi %1 Je to správne? ")
                                  .arg(m_majitel.meno));
    if (!potvrdeny && !m_majitelia.isEmpty()
        && rozhodnutia.otazka(QStringLiteral("Prisúvané zvieratá chceš prideliť jednému majiteľovi ? "))) {
        rozhodnutia.oznam(QStringLiteral(" V nasledujúcom okne výber majiteľa prisúvaných zvierat !"));
        const std::optional<QString> ico = rozhodnutia.vyberMajitela();
        // The picker may have changed the owners.
        nacitajMajitelov();
        // No pick leaves the chosen ICO empty and no owner set.
        m_zvoleneIco = ico.value_or(QString());
        nastavMajitela(ico ? majitelPodlaIco(*ico) : std::nullopt);
    }
    // With owner ID 0 the animals are written with that ID, and the holder is pointed to the menu
    // to assign an owner later.
    if (m_majitel.id == 0 && !m_majitelia.isEmpty())
        rozhodnutia.oznam(QStringLiteral("Pridelenie majiteľa prisúvaným zvieratam si môžeš urobiť v menu Súbor - "
                                         "Priradenie majiteľa zvieratám ."));
}

void ZapisImportu::zapisDoRegistra(const DokumentImportu &dokument, RozhodnutiaImportu &rozhodnutia)
{
    const QString farma = SqlText::cislo(m_farmaId) + QLatin1String(", ") + SqlText::cislo(m_majitel.id) + QLatin1String(", ");
    // Every arrival row names the event, DATUM and the sending farm; the correction row below is a
    // DruhProdukcie event on the same date, with pocisfarmy left to its default.
    const QString prisun = farma + SqlText::cislo(UdalId::PrisunZInejFarmy) + QLatin1String(", ") + SqlText::text(dokument.DATUM)
        + QLatin1String(", ") + SqlText::text(dokument.ZDROJ_REG_CISLO) + QLatin1String(", ");
    const QString oprava = farma + SqlText::cislo(UdalId::DruhProdukcie) + QLatin1String(", ") + SqlText::text(dokument.DATUM)
        + QLatin1String(", ") + Predvolena + QLatin1String(", ");
    // Closes a correction row after its 16 values with the note and the time of registration.
    const QString poznamkaOpravy = QLatin1String(", ") + SqlText::text(QStringLiteral("oprava údajov zvier.")) + QLatin1String(", now()");
    DavkaRiadkov register_(m_dm, QStringLiteral("INSERT INTO RegZv (farma_id, vlastnik_id, %1) VALUES ").arg(StlpceZvierata));
    // The arrival and the owner correction share one statement so that the two movements of an
    // animal stay next to each other; a correction leaves the animal's data to the defaults.
    DavkaRiadkov pohyby(m_dm, QStringLiteral("INSERT INTO pohyby (farma_id, vlastnik_id, udal_id, datudal, pocisfarmy, %1, "
                                             "poznamka, datumevid) VALUES ")
                                  .arg(StlpceZvierata));

    const int pocet = static_cast<int>(dokument.zvierata.size());
    rozhodnutia.postup(0, pocet);
    for (int i = 0; i < pocet; ++i) {
        const ZvieraImportu &z = dokument.zvierata.at(i);
        if (!z.prijate())
            continue;
        // An unknown animal gets a register row, and an animal on no farm gets its own UPDATE;
        // NaFarme cannot occur here, because ulozDoPomocnejTabulky throws on it.
        switch (m_stavy.at(i)) {
        case StavVRegistri::Neevidovane: register_.pridaj(farma + m_udaje.at(i)); break;
        case StavVRegistri::BezFarmy: m_dm.vykonaj(presunNaFarmu(z, m_farmaId, m_majitel.id)); break;
        case StavVRegistri::NaFarme: break;
        }
        pohyby.pridaj(prisun + m_udaje.at(i) + QLatin1String(", ") + Predvolena + QLatin1String(", now()"));
        // With a receiving ICO in the file, it is compared with the chosen one: file "123" and
        // pick "456" give a correction for every animal. Without one, each animal's own ICO is
        // compared, and no pick means no correction.
        const bool inyMajitel = m_icoSuboru.isEmpty() ? !m_zvoleneIco.isEmpty() && m_zvoleneIco != z.ICO
                                                      : m_icoSuboru != m_zvoleneIco;
        if (inyMajitel)
            pohyby.pridaj(oprava + udajeOpravy(z) + poznamkaOpravy);
        // Batches are sent every 500 elements by index, skipped ones included, so a batch may hold
        // fewer rows; the last partial batch goes after the loop.
        if ((i + 1) % ZvieratVDavke == 0) {
            register_.odosli();
            pohyby.odosli();
        }
        rozhodnutia.postup(i + 1, pocet);
    }
    register_.odosli();
    pohyby.odosli();
}

std::optional<int> ZapisImportu::farmaPrijemcu(const QString &cisFarmy)
{
    SqlPrikaz prikaz(QStringLiteral("SELECT * FROM farllic f WHERE f.CisFarmy = :pFarma "));
    prikaz.nastav(QStringLiteral("pFarma"), cisFarmy);
    QSqlQuery farma = m_dm.dotaz(prikaz);
    // The first farm row with that number decides; no row means the farm is not in the database.
    if (!farma.next())
        return std::nullopt;
    return farma.value(QStringLiteral("Farma_ID")).toInt();
}

void ZapisImportu::nacitajMajitelov()
{
    // Clears before reloading, so owners added or removed in the picker replace the old list.
    m_majitelia.clear();
    QSqlQuery q = m_dm.dotaz(TDataModuleHlavny::ADOQueryMajitelSql);
    while (q.next())
        m_majitelia.append({q.value(QStringLiteral("Vlastnik_ID")).toLongLong(), q.value(QStringLiteral("ICO_RC")).toString(),
                            q.value(QStringLiteral("menovlastnika")).toString()});
}

std::optional<ZapisImportu::Majitel> ZapisImportu::majitelPodlaIco(const QString &ico) const
{
    // An empty ICO names nobody (it would begin every owner's).
    if (ico.isEmpty())
        return std::nullopt;
    // The first owner in the query's order whose ICO begins with the given one: "123" also matches
    // "12345678".
    for (const Majitel &majitel : m_majitelia)
        if (majitel.ico.startsWith(ico))
            return majitel;
    return std::nullopt;
}

void ZapisImportu::nastavMajitela(const std::optional<Majitel> &majitel)
{
    // No owner resets m_majitel to a default Majitel rather than keeping the previous one.
    m_majitel = majitel.value_or(Majitel{});
}
