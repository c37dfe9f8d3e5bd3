#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <stdexcept>

// The one way values enter SQL text. A text literal escapes the apostrophe and the
// backslash, so an entered value can never end its literal (the MySQL driver allows
// several statements in one call).
namespace SqlText {

QString text(const QString &hodnota);           // 'value'
QString datum(const QDate &datum);              // 'yyyy-mm-dd'
QString cislo(qint64 hodnota);                  // decimal
QString desatinne(double hodnota);              // decimal point
QString hodnota(const QVariant &hodnota);       // by the variant's type; null gives NULL

} // namespace SqlText

class SqlChyba : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    QString text() const { return QString::fromUtf8(what()); }
};

// The connection was lost while a commit was under way: whether the server wrote the
// transaction is not known.
class NeistyVysledokChyba : public SqlChyba
{
public:
    using SqlChyba::SqlChyba;
};

// A statement with named parameters (":pStat"), written as the windows' queries are.
// Parameter names are matched without regard to case; every value is substituted
// through SqlText. A parameter that names a sort column must be one of the allowed columns.
class SqlPrikaz
{
public:
    explicit SqlPrikaz(QString text = {});

    void setText(const QString &text) { m_text = text; }
    const QString &text() const { return m_text; }

    void nastav(const QString &parameter, const QVariant &hodnota);
    void nastavStlpec(const QString &parameter, const QString &stlpec, const QStringList &povolene);

    // Throws SqlChyba when a parameter of the text has no value.
    QString vysledok() const;
    QStringList parametre() const;

private:
    QString m_text;
    QHash<QString, QString> m_hodnoty;
};
