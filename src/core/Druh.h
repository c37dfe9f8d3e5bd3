#pragma once

#include <QString>

// Every value that differs between the sheep and the goat installation.
// Paths are kept in their Windows form; Cesty maps them to this platform.
struct Druh
{
    bool ovce = false;
    QString odbcZdroj;
    QString databaza;            // name in the connection
    QString databazaNastroje;    // name for the command-line tools
    QString priecinok;           // species folder under the data root
    QString programovyPriecinok; // species folder under the program root
    QString uvodnyNadpis;
    QString uvodnyTitul;
    QString uvodnyProdukt;
    QString ikonaUvodna;
    QString ikonaHlavna;
    QString hlavnyNadpis;
    QString hornyPanel;
    QString suborZalohy;
    QString priecinokZalohy;
    QString suborFariem;
    QString suborCiselnikov;
    QString priecinokImportu;
    QString priecinokVystupu;    // the output folder: XML files and saved PDF lists
    QString suborImportu;
    QString projektZostav;
    QString kodDruhuImportu;
    QString oProgrameProdukt;
    QString oProgrameRegister;

    // "1" means sheep; any other text, empty included, means goats.
    static Druh pre(const QString &druhZvierat);
};
