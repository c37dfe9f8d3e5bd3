/*
 * Checks the destination farm and buyer fields of the departure entry window and the correction
 * window. KontrolaFarmyOdsunu pads short farm numbers, while KontrolaFarmyOpravy pads only for
 * NaPrechodnuFarmu. Both stop at the current farm, and otherwise they decide whether the
 * date-of-death field is enabled. The helpers classify a destination by its leading letters.
 * NastavPolia derives which fields an event enables, and DoplnIco pads the buyer's number.
 */
#include "departures/FarmaOdsunu.h"

#include "core/KodyUdalosti.h"
#include "departures/SpravyOdsunu.h"

namespace {

namespace K = KategoriaOdsunu;

bool jeCeleCislo(const QString &text)
{
    bool cislo = false;
    // The trimmed text must parse entirely as an integer, so empty text gives false.
    text.trimmed().toLongLong(&cislo);
    return cislo;
}

bool jeKod00(const UdalostOdsunu &udalost)
{
    return udalost.kod == QLatin1String("00");
}

// 1 to 5 characters are padded with "0" to 6.
QString doplnenaFarma(const QString &text)
{
    const QString orezany = text.trimmed();
    // " 123 " becomes "000123"; empty text or six or more characters come back untouched and
    // untrimmed.
    return orezany.size() >= 1 && orezany.size() <= 5 ? orezany.rightJustified(6, u'0') : text;
}

// PreEdit "4": six characters are a buyer's number of the day only with a leading "0".
void kontrolaCislaKupujuceho(VysledokFarmyOdsunu &v, const UdalostOdsunu &udalost, qsizetype dlzka)
{
    // The length is the typed one before padding: "123" gives no message, "123456" gives one and
    // "012345" does not.
    if (udalost.kategoria == K::NaPrechodnuFarmu && dlzka == 6 && !v.text.startsWith(u'0'))
        v.spravy.append(ObycajnaSprava(SpravyOdsunu::CisloKupujuceho));
}

} // namespace

bool JeKafileriaAleboVzp(const QString &farma)
{
    return farma.startsWith(u'K') || farma.startsWith(QLatin1String("VZP"));
}

bool JeBitunokAleboZbernaFarma(const QString &farma)
{
    return farma.startsWith(u'B') || farma.startsWith(u'Z');
}

bool JeOznacenieFarmy(const QString &farma)
{
    // "S12345" passes through a; "VZP123" fails a ("ZP123") but passes through b. At least six
    // characters are needed.
    const QString a = farma.mid(1, 5);
    const QString b = farma.mid(3, 3);
    return a.trimmed().size() >= 5 && (jeCeleCislo(a) || (jeCeleCislo(b) && farma.startsWith(QLatin1String("VZP"))));
}

VysledokFarmyOdsunu KontrolaFarmyOdsunu(const QString &text, const UdalostOdsunu &udalost,
                                        const QString &aktualnaCisFarmy, bool automatickyPrisun)
{
    // All checks below see the padded text, while n keeps the typed length.
    VysledokFarmyOdsunu v{doplnenaFarma(text), {}, std::nullopt};
    const qsizetype n = text.trimmed().size();
    if (udalost.kategoria == K::DoRegistrovanehoChovu && !JeOznacenieFarmy(v.text))
        v.spravy.append(ChybovaSpravaOdsunu(SpravyOdsunu::NekorektnaFarma));
    kontrolaCislaKupujuceho(v, udalost, n);
    // The padded text is compared, so "123" matches a current farm "000123".
    if (v.text == aktualnaCisFarmy) {
        v.spravy.append(ObycajnaSprava(SpravyOdsunu::UzNaTejtoFarme));
        return v;
    }
    // In automatic mode, code "00" accepts only a destination beginning with B or Z.
    if (automatickyPrisun && jeKod00(udalost) && !JeBitunokAleboZbernaFarma(v.text))
        v.spravy.append(ChybovaSpravaOdsunu(SpravyOdsunu::LenVelkonocneJahnata));
    // Every path past the current-farm check sets a value here, either true or false.
    v.datumUhynu = jeKod00(udalost) && JeKafileriaAleboVzp(v.text);
    return v;
}

VysledokFarmyOdsunu KontrolaFarmyOpravy(const QString &text, const UdalostOdsunu &udalost,
                                        const QString &aktualnaCisFarmy)
{
    VysledokFarmyOdsunu v{text, {}, std::nullopt};
    const qsizetype n = text.trimmed().size();
    if (udalost.kategoria == K::NaPrechodnuFarmu) {
        v.text = doplnenaFarma(text);
        kontrolaCislaKupujuceho(v, udalost, n);
    } else if (n < 6 && (n > 0 || udalost.kategoria == K::DoRegistrovanehoChovu)) {
        v.spravy.append(ObycajnaSprava(QStringLiteral(" Nesprávne číslo farmy")));
        return v;
    }
    if (v.text == aktualnaCisFarmy) {
        v.spravy.append(ObycajnaSprava(SpravyOdsunu::UzNaTejtoFarme));
        return v;
    }
    v.datumUhynu = jeKod00(udalost) && JeKafileriaAleboVzp(v.text.trimmed());
    return v;
}

PoliaUdalostiOdsunu NastavPolia(const UdalostOdsunu &udalost, const QString &farmaKam, RezimOdsunu rezim)
{
    const QString &kategoria = udalost.kategoria;
    PoliaUdalostiOdsunu polia;
    polia.farmaKam = kategoria == K::DoRegistrovanehoChovu || kategoria == K::Vyvoz || kategoria == K::NaPrechodnuFarmu;
    polia.ico = polia.farmaKam && jeKod00(udalost);
    // Export always enables the country, while ZrusenieImportu enables it only in the correction
    // mode.
    polia.statKam = kategoria == K::Vyvoz || (rezim == RezimOdsunu::Oprava && kategoria == K::ZrusenieImportu);
    // The field's current text decides, so the caller must call this again when the farm changes.
    polia.datumUhynu = jeKod00(udalost) && JeKafileriaAleboVzp(farmaKam.trimmed());
    return polia;
}

QString DoplnIco(const QString &ico)
{
    const QString orezane = ico.trimmed();
    // "12345" becomes "00012345"; empty text or eight or more characters come back untouched.
    if (orezane.isEmpty() || orezane.size() > 7)
        return ico;
    return orezane.rightJustified(8, u'0');
}
