/*
 * Checks the father, donor and mother of an arrival against the register. An empty number gives an
 * empty result in every check. Otherwise the animal is looked up through the data module and its
 * row is read from ADOQueryZviera. A wrong sex is rejected only when the animal is on an own farm;
 * otherwise the registered breeds come back. Only the mother check uses the lookup that returns a
 * state, and that state also drives a question about where the mother is.
 */
#include "arrivals/KontrolaRodicov.h"

#include "core/CisloZvierata.h"
#include "core/KodyUdalosti.h"
#include "core/TDataModuleHlavny.h"

namespace {

// NajdiZviera2 register states.
const QString NieJeVRegistri = QStringLiteral("0");
const QString NaZiadnejFarme = QStringLiteral("1");
const QString NaAktualnejFarme = QStringLiteral("2");
const QString NaInejVlastnejFarme = QStringLiteral("3");

QString pohlavie(const QSqlRecord &zviera)
{
    return zviera.value(QStringLiteral("Pohlavie")).toString();
}

// The breeds are kept whenever the register has a row, even for an animal on no farm.
PlemennaSkladba skladbaZRegistra(const QSqlRecord &zviera)
{
    PlemennaSkladba skladba;
    if (zviera.isEmpty())
        return skladba;
    // PL1 to PL4 go into positions 0 to 3, followed by the blood-share code.
    for (int i = 0; i < 4; ++i)
        skladba.plemena[i] = zviera.value(QStringLiteral("PL%1").arg(i + 1)).toString();
    skladba.kodPKrvi = zviera.value(QStringLiteral("KodPKrvi")).toString();
    return skladba;
}

bool pytaSaNaMatku(const QString &kategoria)
{
    return kategoria == KategoriaPrisunu::Narodenie || kategoria == KategoriaPrisunu::NarodeniePoET
        || kategoria == KategoriaPrisunu::OpravaUdajov;
}

QString otazkaNaMatku(TDataModuleHlavny &dm, const QString &stav, const QSqlRecord &matka)
{
    // States "0" and "1" both read as not on the farm. State "2", the current farm, asks nothing.
    if (stav == NieJeVRegistri || stav == NaZiadnejFarme)
        return QStringLiteral("Matka nie je na farme. Je to správne  ? ");
    if (stav == NaInejVlastnejFarme)
        return QStringLiteral("Matka je na farme ") + dm.CisloVlastnejFarmy(matka.value(QStringLiteral("Farma_ID")))
            + QStringLiteral(". Je to správne  ? ");
    return {};
}

VysledokRodica odmietnuty(const QString &chyba)
{
    VysledokRodica vysledok;
    vysledok.chyba = chyba;
    return vysledok;
}

} // namespace

VysledokRodica KontrolaOtca(TDataModuleHlavny &dm, const QString &stat, const QString &cislo)
{
    if (cislo.trimmed().isEmpty())
        return {};
    const bool naVlastnejFarme = dm.NajdiZviera(stat, cislo);
    const QSqlRecord &otec = dm.ADOQueryZviera();
    // Sex is checked only when the lookup reports an own farm. In other cases the father is
    // accepted and the breeds of the row in ADOQueryZviera are returned.
    if (naVlastnejFarme && pohlavie(otec) == PohlavieSamica)
        return odmietnuty(QStringLiteral("Zviera uvedené ako otec je samica !"));
    VysledokRodica vysledok;
    vysledok.skladba = skladbaZRegistra(otec);
    return vysledok;
}

VysledokRodica KontrolaDonorky(TDataModuleHlavny &dm, const QString &stat, const QString &cislo)
{
    if (cislo.trimmed().isEmpty())
        return {};
    if (dm.NajdiZviera(stat, cislo) && pohlavie(dm.ADOQueryZviera()) == PohlavieSamec)
        return odmietnuty(QStringLiteral("Zviera uvedené ako donorka je samec !"));
    return {};
}

VysledokRodica KontrolaMatky(TDataModuleHlavny &dm, const QString &stat, const QString &cislo,
                             const QString &kategoria, int aktualnaFarmaId)
{
    if (cislo.trimmed().isEmpty())
        return {};
    const QString stav = dm.NajdiZviera2(stat, cislo, aktualnaFarmaId);
    const QSqlRecord matka = dm.ADOQueryZviera();

    VysledokRodica vysledok;
    if (pytaSaNaMatku(kategoria))
        vysledok.otazka = otazkaNaMatku(dm, stav, matka);
    // States "2" and "3" count as own farms. A male there is an error and gets no breeds, while
    // the question may already be set, so both can come back together.
    const bool naVlastnejFarme = stav == NaAktualnejFarme || stav == NaInejVlastnejFarme;
    if (naVlastnejFarme && pohlavie(matka) == PohlavieSamec)
        vysledok.chyba = QStringLiteral("Zviera uvedené ako matka je samec !");
    else
        vysledok.skladba = skladbaZRegistra(matka);
    return vysledok;
}
