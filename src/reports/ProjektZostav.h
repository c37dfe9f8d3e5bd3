#pragma once

#include "reports/RozlozenieZostavy.h"

#include <QHash>
#include <QString>

#include <vector>

// A report project file: the layouts of the named reports (format in README, "Report layouts").
// It is read anew for every output, so a layout can be changed without rebuilding the program.
class ProjektZostav
{
public:
    // Throws ChybaZostavy naming the file when it is missing, unreadable, not well-formed, nested
    // deeper or larger than a project can be (with the line and column where that shows).
    static ProjektZostav nacitaj(const QString &cesta);

    // The named report (letter case ignored). Throws ChybaZostavy naming the report and the
    // file when the project lacks it or describes it wrongly.
    RozlozenieZostavy rozlozenie(const QString &meno) const;

    const QString &cesta() const { return m_cesta; }

private:
    // One element of the file as read.
    struct Prvok
    {
        QString znacka;
        QHash<QString, QString> atributy;
        QString text;
        qint64 riadok = 0;
        qint64 stlpec = 0;
        std::vector<Prvok> deti;

        QString atribut(const QString &meno, const QString &predvolene = {}) const { return atributy.value(meno, predvolene); }
        std::vector<const Prvok *> detiSoZnackou(const QString &hladana) const;
    };

    ProjektZostav(QString cesta, Prvok koren);
    static Prvok citaj(const QString &cesta, class QIODevice &subor);


    const Prvok *najdi(const QString &znacka, const QString &meno) const;
    HlavickaZostavy hlavicka(const Prvok &zostava) const;
    StlpecZostavy stlpec(const Prvok &prvok) const;
    QPageLayout::Orientation orientacia(const Prvok &zostava) const;
    Qt::Alignment zarovnanie(const Prvok &stlpec) const;
    qreal cislo(const Prvok &prvok, const QString &atribut, qreal predvolene, qreal najviac) const;
    QString povinnyAtribut(const Prvok &prvok, const QString &atribut) const;
    [[noreturn]] void chyba(const Prvok &prvok, const QString &text) const;

    QString m_cesta;
    Prvok m_koren;
};
