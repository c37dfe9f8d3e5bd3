#pragma once

#include <QString>

class QLineEdit;

// The kinds of masked entry fields.
enum class Maska {
    CisloZvierata,  // ear-tag number, up to 12 digits
    Stat,           // country code, 2 letters, upper case
    Farma,          // farm number: a letter or digit and five digits, upper case
    FarmaPrisunu,   // farm of an arrival: three letters or digits and up to three digits
    FarmaKam,       // destination farm: three letters or digits and three digits
    Ico,            // identification number of a buyer, up to 10 digits
    Rocnik,         // year of birth, up to 4 digits
};

// The Qt input mask of a kind of field (each row notes the original MaskEdit mask it stands for).
struct DefiniciaMasky
{
    Maska maska;
    QString qt;
};

const DefiniciaMasky &Definicia(Maska maska);

// Sets the input mask; its length limits the field and its ">" turns letters to upper case.
void NastavMasku(QLineEdit *pole, Maska maska);
