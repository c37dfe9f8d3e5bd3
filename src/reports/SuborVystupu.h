#pragma once

#include <QByteArray>
#include <QString>

// The output files of the documents; both throw ChybaZostavy naming what cannot be written.
void VytvorPriecinokVystupu(const QString &priecinok);
// Creates or overwrites the file; its folder must exist.
void ZapisSuborVystupu(const QString &subor, const QByteArray &obsah);
