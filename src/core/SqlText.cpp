/*
 * Turns values into SQL literals and puts named parameters into statement text. SqlText picks a
 * literal form by the value's type. SqlPrikaz stores each parameter's finished literal under its
 * lower-cased name. vysledok walks the text once, skips quoted parts and replaces each ":name"
 * with its stored literal; parametre uses the same walk to list the names.
 */
#include "core/SqlText.h"

#include "core/Formaty.h"

#include <QMetaType>
#include <QRegularExpression>

QString SqlText::text(const QString &hodnota)
{
    QString vysledok;
    vysledok.reserve(hodnota.size() + 2);
    vysledok.append(u'\'');
    for (const QChar znak : hodnota) {
        switch (znak.unicode()) {
        // Apostrophes and backslashes are both doubled, so neither can end the literal: O'Brien\x
        // becomes 'O''Brien\\x'. NUL is written as the escape \0.
        case u'\'': vysledok.append(QStringLiteral("''")); break;
        case u'\\': vysledok.append(QStringLiteral("\\\\")); break;
        case u'\0': vysledok.append(QStringLiteral("\\0")); break;
        default: vysledok.append(znak);
        }
    }
    vysledok.append(u'\'');
    return vysledok;
}

QString SqlText::datum(const QDate &datum)
{
    return text(Formaty::sqlDatum(datum));
}

QString SqlText::cislo(qint64 hodnota)
{
    return QString::number(hodnota);
}

QString SqlText::desatinne(double hodnota)
{
    // Six decimals, then trailing zeros and a bare point are cut: 2.5 gives "2.500000", then
    // "2.5". 100.0 gives "100", since the match starts at the point and zeros before it stay.
    return QString::number(hodnota, 'f', 6).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString SqlText::hodnota(const QVariant &hodnota)
{
    // A null variant of any type gives NULL; this is checked before the type.
    if (hodnota.isNull())
        return QStringLiteral("NULL");
    switch (hodnota.typeId()) {
    // Booleans are written as 1 and 0.
    case QMetaType::Bool: return hodnota.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong: return cislo(hodnota.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: return desatinne(hodnota.toDouble());
    case QMetaType::QDate: return datum(hodnota.toDate());
    // Date and time are written in the server's literal format, to the second.
    case QMetaType::QDateTime: return text(hodnota.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // Any other type, strings among them, goes through its text form and is quoted.
    default: return text(hodnota.toString());
    }
}

SqlPrikaz::SqlPrikaz(QString text) : m_text(std::move(text)) {}

void SqlPrikaz::nastav(const QString &parameter, const QVariant &hodnota)
{
    // The value is stored already converted. A later nastav with the same name, in any case,
    // replaces it.
    m_hodnoty.insert(parameter.toLower(), SqlText::hodnota(hodnota));
}

void SqlPrikaz::nastavStlpec(const QString &parameter, const QString &stlpec, const QStringList &povolene)
{
    // A column name cannot be quoted as a value, so only names from povolene are put in raw. The
    // check ignores case, and the name is inserted as it was passed.
    if (!povolene.contains(stlpec, Qt::CaseInsensitive))
        throw SqlChyba(QStringLiteral("Nepovolený stĺpec triedenia: %1").arg(stlpec).toStdString());
    m_hodnoty.insert(parameter.toLower(), stlpec);
}

namespace {

bool jeZnakMena(QChar znak)
{
    return znak.isLetterOrNumber() || znak == u'_';
}

// Calls onParameter(name) for every ":name" outside quotes; copies the rest to out.
template <typename F>
QString prejdiParametre(const QString &text, F onParameter)
{
    QString vystup;
    vystup.reserve(text.size());
    QChar uvodzovka;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar znak = text.at(i);
        // Inside a quote every character is copied. A backslash copies the next character as well,
        // so \' does not end a '...' literal; inside backtick identifiers a backslash is ordinary.
        if (!uvodzovka.isNull()) {
            vystup.append(znak);
            if (znak == u'\\' && uvodzovka != u'`' && i + 1 < text.size())
                vystup.append(text.at(++i));
            else if (znak == uvodzovka)
                uvodzovka = QChar();
            continue;
        }
        if (znak == u'\'' || znak == u'"' || znak == u'`') {
            uvodzovka = znak;
            vystup.append(znak);
            continue;
        }
        // A colon starts a name only when a letter or underscore follows and no name character or
        // second colon comes before it, so "a:b", "::x" and "12:30" outside quotes stay text.
        const bool zaciatokMena = znak == u':' && i + 1 < text.size()
            && (text.at(i + 1).isLetter() || text.at(i + 1) == u'_')
            && (i == 0 || (!jeZnakMena(text.at(i - 1)) && text.at(i - 1) != u':'));
        if (!zaciatokMena) {
            vystup.append(znak);
            continue;
        }
        qsizetype koniec = i + 1;
        while (koniec < text.size() && jeZnakMena(text.at(koniec)))
            ++koniec;
        vystup.append(onParameter(text.mid(i + 1, koniec - i - 1)));
        // The loop's increment then moves on to koniec, just past the name.
        i = koniec - 1;
    }
    return vystup;
}

} // namespace

QString SqlPrikaz::vysledok() const
{
    return prejdiParametre(m_text, [this](const QString &meno) {
        // The lookup is lower-cased to match the keys stored by nastav and nastavStlpec.
        const auto it = m_hodnoty.constFind(meno.toLower());
        if (it == m_hodnoty.constEnd())
            throw SqlChyba(QStringLiteral("Parameter %1 nemá hodnotu.").arg(meno).toStdString());
        return it.value();
    });
}

QStringList SqlPrikaz::parametre() const
{
    QStringList mena;
    // The substituted text is thrown away; only the first spelling of each name is kept.
    prejdiParametre(m_text, [&mena](const QString &meno) {
        if (!mena.contains(meno, Qt::CaseInsensitive))
            mena.append(meno);
        return QString();
    });
    return mena;
}
