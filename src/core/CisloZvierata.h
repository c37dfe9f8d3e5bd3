#pragma once

#include <QString>

inline constexpr int DlzkaJCCEHZ = 12;
extern const QString PredvolenyStat;   // "SK", also for an empty country field
extern const QString PohlavieSamica;   // "1"
extern const QString PohlavieSamec;    // "2"

// Ear-tag completion: the trimmed text of 1 to DlzkaJCCEHZ - 1 characters gets leading
// zeros up to DlzkaJCCEHZ; an empty text (blanks only) or a longer one stays as it was.
void DoplnCislo(QString &text);
// The main window's search field pads the text as it stands, without trimming it.
void DoplnCisloHladania(QString &text);

// An ear-tag number read as a 64-bit whole number is a number other than zero.
bool JeCisloCEHZ(const QString &text);

// The animal key as lists and tree nodes write it: "SK 000000000123".
struct KlucZvierata
{
    QString stat;   // ZVStat
    QString cislo;  // JCCEHZ

    // Splits at the first blank; the number keeps at most DlzkaJCCEHZ characters,
    // so a text may go on after it. A text without a blank is a number alone.
    static KlucZvierata zTextu(const QString &text);
    QString text() const;
};
