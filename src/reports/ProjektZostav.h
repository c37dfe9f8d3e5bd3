#pragma once

#include "reports/RozlozenieZostavy.h"

#include <QDomDocument>
#include <QString>

// A report project file: the layouts of the named reports (format in README, "Report layouts").
// It is read anew for every output, so a layout can be changed without rebuilding the program.
class ProjektZostav
{
public:
    // Throws ChybaZostavy naming the file when it is missing, unreadable or not well-formed.
    static ProjektZostav nacitaj(const QString &cesta);

    // The named report (letter case ignored). Throws ChybaZostavy naming the report and the
    // file when the project lacks it or describes it wrongly.
    RozlozenieZostavy rozlozenie(const QString &meno) const;

    const QString &cesta() const { return m_cesta; }

private:
    ProjektZostav(QString cesta, QDomDocument dokument);

    QDomElement najdi(const QString &znacka, const QString &meno) const;
    HlavickaZostavy hlavicka(const QDomElement &zostava) const;
    StlpecZostavy stlpec(const QDomElement &prvok) const;
    QPageLayout::Orientation orientacia(const QDomElement &zostava) const;
    Qt::Alignment zarovnanie(const QDomElement &stlpec) const;
    qreal kladneCislo(const QDomElement &prvok, const QString &atribut, qreal predvolene) const;
    QString povinnyAtribut(const QDomElement &prvok, const QString &atribut) const;
    [[noreturn]] void chyba(const QDomNode &uzol, const QString &text) const;

    QString m_cesta;
    QDomDocument m_dokument;
};
