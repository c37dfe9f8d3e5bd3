#pragma once

#include "core/SqlText.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

// One data-bound field of the own farm's details: its FarlLic column, label and width.
struct PoleDetailuFarmy
{
    QString stlpec;
    QString popis;
    int dlzka;
};

// The farm's address, then the holder as a legal and as a natural person, the holder's
// address and contacts, in the order the window shows them.
const QList<PoleDetailuFarmy> &PoliaDetailovFarmy();

// The details of one own farm as the window's fields hold them.
struct DetailyFarmy
{
    qint64 Farma_ID = 0;
    QHash<QString, QString> texty;  // by column of PoliaDetailovFarmy
    QDate DDatNar;                  // PrazdnyDatum when the holder's date of birth is blank
};

// "Ulož zmeny detailov farmy": every detail and the holder's date of birth.
SqlPrikaz PrikazUlozDetailyFarmy(const DetailyFarmy &detaily);
// The navigator's post: the data-bound fields of the row only.
SqlPrikaz PrikazUlozRiadokFarmy(const DetailyFarmy &detaily);
