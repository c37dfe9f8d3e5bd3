#pragma once

#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

// One element of a document for the central register: a value on one line, or a group
// (children not empty) whose children stand one level deeper on their own lines.
struct PrvokXml
{
    QString meno;
    QString hodnota;
    QList<PrvokXml> deti;
};

// One RIADOK: the lines every document has, then the document's own lines.
struct RiadokCehz
{
    QString riadok;
    QString list;
    QString cisloRiadku;
    QString stat;
    QString regCislo;
    QList<PrvokXml> dalsie;
};

// A document for the central register (root CEHZ): the report of changes (Z) or the
// relocation document (P). datum is the header date as the views deliver it.
struct DokumentCehz
{
    enum class Typ { Z, P };

    Typ typ = Typ::Z;
    QString datum;
    QString kod;
    QList<PrvokXml> hlavicka;
    QList<RiadokCehz> riadky;
};

// Writes the envelope shared by both documents: UTF-8, CR LF after every line, two blanks per
// level, "&" and "<" escaped; values otherwise exactly as given (a document that trims a value
// does so before). Empty values give an element with nothing between its tags.
namespace ObalkaXml {

// The DTD address of the type: the base address of the INI key [cehz] dtd (without a trailing
// "/"), else the folder of the DTDs shipped with the program as a file URL, followed by
// "/dtd/ov-z.dtd" or "/dtd/ov-p.dtd".
QString adresaDtd(DokumentCehz::Typ typ);
QString adresaDtd(DokumentCehz::Typ typ, const QString &zaklad);

// The characters at the given 1-based, inclusive positions of the text, joined; positions past
// its end give nothing. The views lay dates out so that such pieces read as a date.
QString znaky(const QString &text, std::initializer_list<std::pair<int, int>> useky);
// The header date: characters 1-3, 5-7 and 9-12 of the datum column ("dd.mm.yyyy").
QString datumHlavicky(const QString &datum);

QByteArray text(const DokumentCehz &dokument, const QString &adresaDtd);
// Creates or overwrites the file; throws ChybaZostavy naming it when it cannot be written.
void zapis(const DokumentCehz &dokument, const QString &adresaDtd, const QString &subor);

} // namespace ObalkaXml
