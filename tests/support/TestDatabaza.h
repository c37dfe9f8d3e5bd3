#pragma once

#include "core/TDataModuleHlavny.h"

#include <QString>

// The real database server for tests: the private server of the program itself, in a
// data folder of the test run (ZOLVAN_DATA_ROOT, by default a folder in /tmp). Each test
// program creates the species' database anew once and then works on it.
namespace TestDatabaza {

// Writes an INI file for the species and returns its path.
QString iniSubor(const QString &druhzv, const QString &verzia = QStringLiteral("1.0"),
                 const QString &datum = QStringLiteral("december 2026"));

// The open data module of the species (created and filled on first use).
TDataModuleHlavny &modul(bool ovce = true);

// Empties the register, movements, owners and irpar, keeping the shipped data.
void vycistiRegister(TDataModuleHlavny &dm);

// Adds an animal to the register.
void pridajZviera(TDataModuleHlavny &dm, const QString &stat, const QString &cislo, const QVariant &farmaId,
                  const QString &pohlavie = QStringLiteral("1"));

QString jednaHodnota(TDataModuleHlavny &dm, const QString &sql);

} // namespace TestDatabaza
