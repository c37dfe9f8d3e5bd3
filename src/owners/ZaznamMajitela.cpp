/*
 * Builds and runs the writes of the vlastnik table from one fixed column list. The texts in
 * ZaznamMajitela.hodnoty are matched to PoliaMajitela by position. prikazVloz and prikazUprav
 * build an INSERT or UPDATE with one named parameter per column, and both call nastavHodnoty to
 * bind them. uloz and vymaz each open a Transakcia on the data module and call potvrd only after
 * every statement before it has returned.
 */
#include "owners/ZaznamMajitela.h"

#include "core/TDataModuleHlavny.h"

const QList<PoleMajitela> &PoliaMajitela()
{
    // A static local, built on the first call and shared by every caller. Its order is the order
    // of hodnoty, so inserting or moving an entry shifts every value a ZaznamMajitela carries.
    static const QList<PoleMajitela> polia{
        {QStringLiteral("ICO_RC"), QStringLiteral("IČO"), 10},
        {QStringLiteral("PNazov"), QStringLiteral("Názov firmy"), 100},
        {QStringLiteral("TitulPred"), QStringLiteral("Titul pred"), 20},
        {QStringLiteral("Meno"), QStringLiteral("Meno"), 30},
        {QStringLiteral("Priezvisko"), QStringLiteral("Priezvisko"), 50},
        {QStringLiteral("TitulZa"), QStringLiteral("Titul za"), 20},
        {QStringLiteral("ICD"), QStringLiteral("DIČ"), 14},
        {QStringLiteral("Obec"), QStringLiteral("Obec"), 50},
        {QStringLiteral("Ulica"), QStringLiteral("Ulica"), 50},
        {QStringLiteral("PCislo"), QStringLiteral("Popisné čislo"), 10},
        {QStringLiteral("DPosta"), QStringLiteral("Pošta"), 50},
        {QStringLiteral("PSC"), QStringLiteral("PSČ"), 10},
        {QStringLiteral("Telefon"), QStringLiteral("Telefón"), 30},
        {QStringLiteral("Fax"), QStringLiteral("Fax"), 30},
        {QStringLiteral("EMail"), QStringLiteral("EMail"), 80},
    };
    return polia;
}

QString DoplnIcoRc(const QString &ico)
{
    const QString orezane = ico.trimmed();
    // An empty result stays empty. Shorter texts are padded and longer ones are kept whole,
    // because rightJustified does not truncate by default: " 1234 " becomes "00001234" and
    // "123456789" stays as it is.
    return orezane.isEmpty() ? orezane : orezane.rightJustified(8, u'0');
}

namespace {

// An empty text is stored as NULL, so the owner's display name leaves the part out.
void nastavHodnoty(SqlPrikaz &prikaz, const ZaznamMajitela &zaznam)
{
    const QList<PoleMajitela> &polia = PoliaMajitela();
    for (qsizetype i = 0; i < polia.size(); ++i) {
        // value(i) gives an empty text when hodnoty is shorter than the field list, so missing
        // trailing values are also stored as NULL.
        const QString text = zaznam.hodnoty.value(i);
        prikaz.nastav(polia.at(i).pole, text.isEmpty() ? QVariant() : QVariant(text));
    }
}

} // namespace

SqlPrikaz UlozenieMajitela::prikazVloz(const ZaznamMajitela &zaznam)
{
    QStringList stlpce;
    QStringList hodnoty;
    for (const PoleMajitela &pole : PoliaMajitela()) {
        stlpce << pole.pole;
        hodnoty << u':' + pole.pole;
    }
    // Each parameter is named after its column, e.g. "INSERT INTO vlastnik (ICO_RC,PNazov,…)
    // VALUES (:ICO_RC,:PNazov,…)". Vlastnik_ID is not in the list, so the database assigns the
    // key.
    SqlPrikaz prikaz(QStringLiteral("INSERT INTO vlastnik (%1) VALUES (%2)").arg(stlpce.join(u','), hodnoty.join(u',')));
    nastavHodnoty(prikaz, zaznam);
    return prikaz;
}

SqlPrikaz UlozenieMajitela::prikazUprav(const ZaznamMajitela &zaznam)
{
    QStringList priradenia;
    for (const PoleMajitela &pole : PoliaMajitela())
        priradenia << pole.pole + QStringLiteral("=:") + pole.pole;
    // The key parameter has its own name, so it cannot clash with the column parameters that share
    // their columns' names.
    SqlPrikaz prikaz(QStringLiteral("UPDATE vlastnik SET %1 WHERE Vlastnik_ID=:pVlastnikId").arg(priradenia.join(u',')));
    nastavHodnoty(prikaz, zaznam);
    prikaz.nastav(QStringLiteral("pVlastnikId"), zaznam.Vlastnik_ID.toLongLong());
    return prikaz;
}

QVariant UlozenieMajitela::uloz(const ZaznamMajitela &zaznam)
{
    Transakcia transakcia(m_dm);
    QVariant id = zaznam.Vlastnik_ID;
    // A null key marks a row that was never stored, so it is inserted rather than updated.
    if (id.isNull()) {
        m_dm.vykonaj(prikazVloz(zaznam));
        // LAST_INSERT_ID is read on the same connection right after the insert and before potvrd,
        // so it returns the key that insert generated.
        QSqlQuery novy = m_dm.dotaz(QStringLiteral("SELECT LAST_INSERT_ID()"));
        novy.next();
        id = novy.value(0);
    } else {
        m_dm.vykonaj(prikazUprav(zaznam));
    }
    transakcia.potvrd();
    return id;
}

std::optional<QString> UlozenieMajitela::vymaz(const QVariant &vlastnikId)
{
    Transakcia transakcia(m_dm);
    // Both counts come back in one row. The one placeholder appears twice and is bound by a single
    // nastav call.
    SqlPrikaz pouzitie(QStringLiteral("SELECT (SELECT COUNT(*) FROM RegZv WHERE Vlastnik_ID=:pVlastnikId), "
                                      "(SELECT COUNT(*) FROM pohyby WHERE Vlastnik_ID=:pVlastnikId)"));
    pouzitie.nastav(QStringLiteral("pVlastnikId"), vlastnikId.toLongLong());
    QSqlQuery pocty = m_dm.dotaz(pouzitie);
    pocty.next();
    const qint64 zvierat = pocty.value(0).toLongLong();
    const qint64 pohybov = pocty.value(1).toLongLong();
    // The register and the movements would name an owner that no longer exists.
    if (zvierat > 0 || pohybov > 0)
        return QStringLiteral("Majiteľa nemôžem vymazať, odkazujú naň zvieratá alebo pohyby.\n"
                              "Počet zvierat: %1\nPočet pohybov: %2")
            .arg(zvierat)
            .arg(pohybov);
    // This point is reached only when both counts are zero. The refusal above returns before
    // potvrd, so nothing is committed then; std::nullopt below means the row was deleted.
    SqlPrikaz vymazanie(QStringLiteral("DELETE FROM vlastnik WHERE Vlastnik_ID=:pVlastnikId"));
    vymazanie.nastav(QStringLiteral("pVlastnikId"), vlastnikId.toLongLong());
    m_dm.vykonaj(vymazanie);
    transakcia.potvrd();
    return std::nullopt;
}
