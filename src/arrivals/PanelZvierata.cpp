/*
 * Builds the animal group box of the arrival windows and moves data between its widgets and a
 * TZviera. The constructor lays every field out in one grid, names each widget from Mena and
 * records it in m_polia. m_polia is the map through which vyprazdni and vyprazdniZviera reach a
 * widget by its PolePrisunu. naplnZoznamy fills the code lists from the database. zviera reads the
 * whole form into a TZviera, while zobrazZRegistra and zobrazSkladbu write register data back. The
 * marking date exists only when Mena lists it, and every use of it tests for it first.
 */
#include "arrivals/PanelZvierata.h"

#include "arrivals/PoliaFormulara.h"
#include "arrivals/SpravyPrisunu.h"
#include "core/CisloZvierata.h"
#include "core/Masky.h"
#include "core/TDataModuleHlavny.h"
#include "widgets/PoleDatumu.h"
#include "widgets/SkupinaPrepinacov.h"
#include "widgets/ZoznamCiselnika.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Constructor arguments are forwarded before the parent, so T must take its parent last. The
// object name comes from Mena, which lets the widget be found by name.
template <typename T, typename... Args>
T *vytvor(const QString &meno, QWidget *rodic, Args &&...args)
{
    auto *w = new T(std::forward<Args>(args)..., rodic);
    w->setObjectName(meno);
    return w;
}

// An animal-number field with the CisloZvierata mask, used for the animal, its original tag and
// each parent.
QLineEdit *cislo(const QString &meno, QWidget *rodic)
{
    auto *pole = vytvor<QLineEdit>(meno, rodic);
    NastavMasku(pole, Maska::CisloZvierata);
    return pole;
}

// A plain text field limited to dlzka characters; the ear numbers use 5.
QLineEdit *text(const QString &meno, QWidget *rodic, int dlzka)
{
    auto *pole = vytvor<QLineEdit>(meno, rodic);
    pole->setMaxLength(dlzka);
    return pole;
}

// Each date field reports its errors under the NadpisPrisun title.
PoleDatumu *datum(const QString &meno, QWidget *rodic)
{
    auto *pole = vytvor<PoleDatumu>(meno, rodic);
    pole->nastavNadpisChyby(SpravyPrisunu::NadpisPrisun);
    return pole;
}

// A country and a number side by side in one grid cell.
QWidget *dvojica(QWidget *rodic, QWidget *stat, QWidget *cislo)
{
    // Zero margins keep the pair aligned with single widgets in the other grid rows. The number
    // gets the stretch, so the country keeps its own width.
    auto *riadok = new QWidget(rodic);
    auto *rozlozenie = new QHBoxLayout(riadok);
    rozlozenie->setContentsMargins(0, 0, 0, 0);
    stat->setParent(riadok);
    cislo->setParent(riadok);
    rozlozenie->addWidget(stat);
    rozlozenie->addWidget(cislo, 1);
    return riadok;
}

} // namespace

PanelZvierata::PanelZvierata(const Mena &mena, QWidget *rodic) : QGroupBox(QStringLiteral("Zviera"), rodic)
{
    // A field missing from mena.polia gets an empty object name, because value returns a default
    // QString.
    const auto meno = [&mena](PolePrisunu pole) { return mena.polia.value(pole); };
    auto *z = new QGridLayout(this);
    zvieraStat = vytvor<ZoznamCiselnika>(meno(PolePrisunu::ZvieraStat), this);
    zvieraCislo = cislo(meno(PolePrisunu::ZvieraCislo), this);
    z->addWidget(new QLabel(QStringLiteral("Ušná značka CEHZ:"), this), 0, 0);
    z->addWidget(dvojica(this, zvieraStat, zvieraCislo), 0, 1);

    usneCisloLave = text(meno(PolePrisunu::UsneCisloLave), this, 5);
    usneCisloPrave = text(meno(PolePrisunu::UsneCisloPrave), this, 5);
    auto *usne = new QHBoxLayout;
    usne->addWidget(new QLabel(QStringLiteral("ľavé:"), this));
    usne->addWidget(usneCisloLave);
    usne->addWidget(new QLabel(QStringLiteral("pravé:"), this));
    usne->addWidget(usneCisloPrave);
    z->addWidget(new QLabel(QStringLiteral("Ušné čísla:"), this), 1, 0);
    z->addLayout(usne, 1, 1);

    povodnyStat = vytvor<ZoznamCiselnika>(meno(PolePrisunu::PovodnyStat), this);
    povodneCislo = cislo(meno(PolePrisunu::PovodneCislo), this);
    z->addWidget(new QLabel(QStringLiteral("Pôvodná ušná značka:"), this), 2, 0);
    z->addWidget(dvojica(this, povodnyStat, povodneCislo), 2, 1);

    datumNarodenia = datum(meno(PolePrisunu::DatumNarodenia), this);
    z->addWidget(new QLabel(QStringLiteral("Dátum narodenia:"), this), 3, 0);
    z->addWidget(datumNarodenia, 3, 1, Qt::AlignLeft);
    // Grid row 4 is built only when Mena names the marking date, otherwise the row is left empty.
    // The code below reads datumOznacenia only after testing it.
    if (mena.polia.contains(PolePrisunu::DatumOznacenia)) {
        labelDatumOznacenia = vytvor<QLabel>(mena.labelDatumOznacenia, this, QStringLiteral("Dátum označenia:"));
        datumOznacenia = datum(meno(PolePrisunu::DatumOznacenia), this);
        z->addWidget(labelDatumOznacenia, 4, 0);
        z->addWidget(datumOznacenia, 4, 1, Qt::AlignLeft);
    }

    // The sex group spans rows 0 to 4 of the third column, beside the tag, the ear numbers, the
    // original tag and the dates.
    prepinacPohlavia = vytvor<SkupinaPrepinacov>(meno(PolePrisunu::Pohlavie), this, QStringLiteral(" Pohlavie "),
                                                 QStringList{QStringLiteral("samec"), QStringLiteral("samica")});
    z->addWidget(prepinacPohlavia, 0, 2, 5, 1);

    // The member pointers are taken by reference so the lambda can assign them; each parent gets
    // its own country and number pair.
    const auto rodic_ = [&](int riadok, const QString &popis, ZoznamCiselnika *&stat, PolePrisunu poleStatu,
                            QLineEdit *&cisloRodica, PolePrisunu poleCisla) {
        stat = vytvor<ZoznamCiselnika>(meno(poleStatu), this);
        cisloRodica = cislo(meno(poleCisla), this);
        z->addWidget(new QLabel(popis, this), riadok, 0);
        z->addWidget(dvojica(this, stat, cisloRodica), riadok, 1);
    };
    rodic_(5, QStringLiteral("Ušná značka otca:"), otecStat, PolePrisunu::OtecStat, otecCislo, PolePrisunu::OtecCislo);
    rodic_(6, QStringLiteral("Ušná značka matky:"), matkaStat, PolePrisunu::MatkaStat, matkaCislo, PolePrisunu::MatkaCislo);
    rodic_(7, QStringLiteral("Donorka:"), donorkaStat, PolePrisunu::DonorkaStat, donorkaCislo, PolePrisunu::DonorkaCislo);

    const std::array polePlemien{PolePrisunu::Plemeno1, PolePrisunu::Plemeno2, PolePrisunu::Plemeno3, PolePrisunu::Plemeno4};
    // Breeds take rows 8 to 11 in the order Plemeno1 to Plemeno4, matching indexes 0 to 3 of
    // plemena.
    for (int i = 0; i < 4; ++i) {
        plemena[i] = vytvor<ZoznamCiselnika>(meno(polePlemien[i]), this);
        z->addWidget(new QLabel(QStringLiteral("Plemeno %1:").arg(i + 1), this), 8 + i, 0);
        z->addWidget(plemena[i], 8 + i, 1);
    }
    podielKrvi = vytvor<ZoznamCiselnika>(meno(PolePrisunu::PodielKrvi), this);
    // This label sits beside the blood share in row 12; vyprazdniZviera clears it along with the
    // animal.
    vypocetPlemena = vytvor<QLabel>(mena.vypocetPlemena, this);
    z->addWidget(new QLabel(QStringLiteral("Podiel krvi:"), this), 12, 0);
    z->addWidget(podielKrvi, 12, 1);
    z->addWidget(vypocetPlemena, 12, 2);
    labelMajitel = vytvor<QLabel>(mena.labelMajitel, this, QStringLiteral("Majiteľ: "));
    majitel = vytvor<ZoznamCiselnika>(meno(PolePrisunu::Majitel), this);
    z->addWidget(labelMajitel, 13, 0);
    z->addWidget(majitel, 13, 1, 1, 2);
    druhProd = vytvor<ZoznamCiselnika>(meno(PolePrisunu::DruhProd), this);
    z->addWidget(new QLabel(QStringLiteral("Druh produkcie : "), this), 14, 0);
    z->addWidget(druhProd, 14, 1);

    // The map behind vyprazdni, holding each widget of the panel by its field. Fields that live
    // outside the panel, such as the farm and the country of arrival, are not in it.
    m_polia = {
        {PolePrisunu::ZvieraStat, zvieraStat},         {PolePrisunu::ZvieraCislo, zvieraCislo},
        {PolePrisunu::UsneCisloLave, usneCisloLave},   {PolePrisunu::UsneCisloPrave, usneCisloPrave},
        {PolePrisunu::PovodnyStat, povodnyStat},       {PolePrisunu::PovodneCislo, povodneCislo},
        {PolePrisunu::DatumNarodenia, datumNarodenia}, {PolePrisunu::Pohlavie, prepinacPohlavia},
        {PolePrisunu::OtecStat, otecStat},             {PolePrisunu::OtecCislo, otecCislo},
        {PolePrisunu::MatkaStat, matkaStat},           {PolePrisunu::MatkaCislo, matkaCislo},
        {PolePrisunu::DonorkaStat, donorkaStat},       {PolePrisunu::DonorkaCislo, donorkaCislo},
        {PolePrisunu::Plemeno1, plemena[0]},           {PolePrisunu::Plemeno2, plemena[1]},
        {PolePrisunu::Plemeno3, plemena[2]},           {PolePrisunu::Plemeno4, plemena[3]},
        {PolePrisunu::PodielKrvi, podielKrvi},         {PolePrisunu::Majitel, majitel},
        {PolePrisunu::DruhProd, druhProd},
    };
    // Added only when the marking date was built, so the map holds no entry for a widget that was
    // not created.
    if (datumOznacenia)
        m_polia.insert(PolePrisunu::DatumOznacenia, datumOznacenia);
}

// Runs four queries: countries, breeds, production types and owners. The returned breed codes
// follow the order of the breed query.
QStringList PanelZvierata::naplnZoznamy(TDataModuleHlavny &dm, ZoznamCiselnika *statPrisunu)
{
    // The country of origin shows the code and the name, the ear-tag countries the code alone.
    QSqlQuery staty = dm.dotaz(CiselnikySql::Staty);
    QList<ZoznamCiselnika::Polozka> kodyStatov;
    QList<ZoznamCiselnika::Polozka> nazvyStatov;
    // One pass over the country rows fills two lists. The ear-tag countries show the code alone,
    // the country of arrival shows kodnazov, and both keep the code as the value.
    while (staty.next()) {
        const QVariant kod = staty.value(QStringLiteral("KodSt"));
        kodyStatov.append({kod, kod.toString()});
        nazvyStatov.append({kod, staty.value(QStringLiteral("kodnazov")).toString()});
    }
    // All five ear-tag country lists get the same items.
    for (ZoznamCiselnika *stat : {zvieraStat, povodnyStat, otecStat, matkaStat, donorkaStat})
        stat->napln(kodyStatov);
    statPrisunu->napln(nazvyStatov);

    QSqlQuery riadkyPlemien = dm.dotaz(CiselnikySql::Plemena);
    const QList<ZoznamCiselnika::Polozka> polozkyPlemien = ZoznamCiselnika::polozky(riadkyPlemien, QStringLiteral("KodPl12"),
                                                                                    QStringLiteral("kodnazov"));
    QStringList kody;
    // Only each item's value is kept, converted to a string; the texts are not used here.
    for (const auto &[kod, text] : polozkyPlemien)
        kody.append(kod.toString());
    for (ZoznamCiselnika *plemeno : plemena)
        plemeno->napln(polozkyPlemien);

    QSqlQuery druhy = dm.dotaz(CiselnikySql::DruhProd);
    druhProd->napln(ZoznamCiselnika::polozky(druhy, QStringLiteral("kod"), QStringLiteral("kodpopis")));
    // vlastniciExistuju reads its answer from this list, so it means something only after this
    // call.
    QSqlQuery majitelia = dm.dotaz(TDataModuleHlavny::ADOQueryMajitelSql);
    majitel->napln(ZoznamCiselnika::polozky(majitelia, QStringLiteral("Vlastnik_ID"), QStringLiteral("menovlastnika")));
    return kody;
}

// Refills the blood-share list with codes bounded by rozsah.min and rozsah.max, then puts back the
// value chosen before the refill.
void PanelZvierata::otvorPodielKrvi(TDataModuleHlavny &dm, const RozsahKodov &rozsah)
{
    SqlPrikaz prikaz(CiselnikySql::PodielKrvi);
    prikaz.nastav(QStringLiteral("minkod"), rozsah.min);
    prikaz.nastav(QStringLiteral("maxkod"), rozsah.max);
    QSqlQuery podiely = dm.dotaz(prikaz);
    const QVariant zvoleny = podielKrvi->hodnota();
    podielKrvi->napln(ZoznamCiselnika::polozky(podiely, QStringLiteral("CisKod"), QStringLiteral("skladba")));
    podielKrvi->nastavHodnotu(zvoleny);
}

bool PanelZvierata::vlastniciExistuju() const
{
    return majitel->count() > 0;
}

void PanelZvierata::vyprazdni(PolePrisunu pole)
{
    VyprazdniPole(m_polia.value(pole));
}

void PanelZvierata::vyprazdniZviera()
{
    // Empties everything tied to one animal except the birth date, the marking date and the sex,
    // then clears the derived-breed label.
    for (PolePrisunu pole : {PolePrisunu::ZvieraStat, PolePrisunu::ZvieraCislo, PolePrisunu::UsneCisloLave,
                             PolePrisunu::UsneCisloPrave, PolePrisunu::PovodnyStat, PolePrisunu::PovodneCislo,
                             PolePrisunu::Plemeno1, PolePrisunu::Plemeno2, PolePrisunu::Plemeno3, PolePrisunu::Plemeno4,
                             PolePrisunu::PodielKrvi, PolePrisunu::DruhProd, PolePrisunu::Majitel, PolePrisunu::OtecStat,
                             PolePrisunu::OtecCislo, PolePrisunu::MatkaStat, PolePrisunu::MatkaCislo,
                             PolePrisunu::DonorkaStat, PolePrisunu::DonorkaCislo})
        vyprazdni(pole);
    vypocetPlemena->clear();
}

QString PanelZvierata::pohlavie() const
{
    // Index 0 means samec and 1 means samica. No selection, or any other index, gives an empty
    // string.
    switch (prepinacPohlavia->ItemIndex()) {
    case 0: return PohlavieSamec;
    case 1: return PohlavieSamica;
    default: return {};
    }
}

void PanelZvierata::nastavPohlavie(const QString &pohlavie)
{
    // Any other value, the empty one included, sets index -1 and so clears the choice.
    prepinacPohlavia->setItemIndex(pohlavie == PohlavieSamec ? 0 : pohlavie == PohlavieSamica ? 1 : -1);
}

TZviera PanelZvierata::zviera() const
{
    TZviera z;
    // List fields give their key through KlucZoznamu, and text fields give their raw text.
    z.ZVStat = KlucZoznamu(zvieraStat);
    z.JCCEHZ = zvieraCislo->text();
    z.LUC = usneCisloLave->text();
    z.PUC = usneCisloPrave->text();
    z.PovStat = KlucZoznamu(povodnyStat);
    z.PovCEHZ = povodneCislo->text();
    z.DatNar = DatumPola(datumNarodenia);
    // Without a marking-date field, DatOznacenia keeps the value TZviera starts with.
    if (datumOznacenia)
        z.DatOznacenia = DatumPola(datumOznacenia);
    z.Pohlavie = pohlavie();
    z.OtStat = KlucZoznamu(otecStat);
    z.OtJCCEHZ = otecCislo->text();
    z.MaStat = KlucZoznamu(matkaStat);
    z.MaJCCEHZ = matkaCislo->text();
    z.DonorStat = KlucZoznamu(donorkaStat);
    z.DonorJCCEHZ = donorkaCislo->text();
    z.PL1 = KlucZoznamu(plemena[0]);
    z.PL2 = KlucZoznamu(plemena[1]);
    z.PL3 = KlucZoznamu(plemena[2]);
    z.PL4 = KlucZoznamu(plemena[3]);
    z.KodPKrvi = KlucZoznamu(podielKrvi);
    // A missing or non-numeric owner value reads as 0, which is what QVariant::toInt returns on
    // failure.
    z.Vlastnik_ID = majitel->hodnota().toInt();
    const QString druh = KlucZoznamu(druhProd);
    // An empty production type becomes ZiadnyDruhProd, the same value ZaznamenanyPrisun uses for
    // none, so OpravaPrisunu can compare the two.
    z.DruhProd = druh.isEmpty() ? ZiadnyDruhProd : druh;
    return z;
}

// Takes over the register's data for an animal, leaving its number, donor, owner and marking date
// as they are.
void PanelZvierata::zobrazZRegistra(TDataModuleHlavny &dm, const TZviera &z)
{
    usneCisloLave->setText(z.LUC);
    usneCisloPrave->setText(z.PUC);
    povodnyStat->nastavHodnotu(z.PovStat);
    povodneCislo->setText(z.PovCEHZ);
    datumNarodenia->nastavDatum(z.DatNar);
    nastavPohlavie(z.Pohlavie);
    // Breeds and blood share go through zobrazSkladbu, so the blood-share list is widened before
    // the code is set.
    zobrazSkladbu(dm, {{z.PL1, z.PL2, z.PL3, z.PL4}, z.KodPKrvi});
    matkaStat->nastavHodnotu(z.MaStat);
    matkaCislo->setText(z.MaJCCEHZ);
    otecStat->nastavHodnotu(z.OtStat);
    otecCislo->setText(z.OtJCCEHZ);
    druhProd->nastavHodnotu(z.DruhProd);
}

void PanelZvierata::zobrazSkladbu(TDataModuleHlavny &dm, const PlemennaSkladba &skladba)
{
    for (size_t i = 0; i < plemena.size(); ++i)
        plemena[i]->nastavHodnotu(skladba.plemena[i]);
    // A code outside the list's present range must still be shown.
    otvorPodielKrvi(dm, CelyRozsahPodielu);
    // Set after the refill, which restored the previous choice, so the parents' code replaces it.
    podielKrvi->nastavHodnotu(skladba.kodPKrvi);
}

bool PanelZvierata::doplnCislo(ZoznamCiselnika *stat, QLineEdit *cislo)
{
    // DoplnCislo completes the text in place, and the result is written back even when it is
    // blank.
    QString text = cislo->text();
    DoplnCislo(text);
    cislo->setText(text);
    if (text.trimmed().isEmpty())
        return false;
    // PredvolenyStat is filled in only for a non-blank number whose country is still empty; a
    // chosen country is kept.
    if (KlucZoznamu(stat).isEmpty())
        stat->nastavHodnotu(PredvolenyStat);
    return true;
}
