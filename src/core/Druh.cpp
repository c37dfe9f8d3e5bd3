/*
 * Fills one Druh with literal names, titles, icons and Windows-form paths, with one branch per
 * species. Nothing is read from files or settings, so changing a folder or database name means
 * editing the branch here. Backslashes appear doubled only as C++ escapes; the stored text has
 * single ones, which Cesty replaces.
 */
#include "core/Druh.h"

Druh Druh::pre(const QString &druhZvierat)
{
    Druh d;
    d.ovce = druhZvierat == QLatin1String("1");
    if (d.ovce) {
        d.odbcZdroj = QStringLiteral("MyZuzirezu");
        // The two database names differ only in letter case.
        d.databaza = QStringLiteral("zuzirezu");
        d.databazaNastroje = QStringLiteral("ZuzireZu");
        // Here the data folder is spelled Zuzirezu but the program folder ZuzireZu. On a
        // case-sensitive file system these are different names.
        d.priecinok = QStringLiteral("C:\\TULMA\\Zuzirezu");
        d.programovyPriecinok = QStringLiteral("C:\\Program Files\\TULMA\\ZuzireZu");
        d.uvodnyNadpis = QStringLiteral("Zolvan - ovce");
        d.uvodnyTitul = QStringLiteral("Register oviec na farme");
        d.uvodnyProdukt = QStringLiteral("ZuzireZu");
        d.ikonaUvodna = QStringLiteral("ovecka.ico");
        d.ikonaHlavna = QStringLiteral("Ovecka.ico");
        d.hlavnyNadpis = QStringLiteral("Individuálny register oviec");
        d.hornyPanel = QStringLiteral("ZOLVAN ovce");
        // The backup, farm and code-list files all sit in the zalohaDB folder under priecinok.
        d.suborZalohy = QStringLiteral("C:\\TULMA\\Zuzirezu\\zalohaDB\\ZuzireZu_zal.sql");
        d.priecinokZalohy = QStringLiteral("C:\\TULMA\\Zuzirezu\\zalohaDB");
        d.suborFariem = QStringLiteral("C:\\TULMA\\Zuzirezu\\zalohaDB\\farmy.sql");
        d.suborCiselnikov = QStringLiteral("C:\\TULMA\\Zuzirezu\\zalohaDB\\ciselniky.sql");
        d.priecinokImportu = QStringLiteral("C:\\TULMA\\Zuzirezu\\vstup");
        d.priecinokVystupu = QStringLiteral("C:\\TULMA\\Zuzirezu\\Vystup");
        d.suborImportu = QStringLiteral("C:\\TULMA\\Zuzirezu\\vstup\\ShowReportOv.xml");
        // This path lies under the program root, so naPlatformu maps it onto korenProgramu(), as
        // VystupFarmy::pre does.
        d.projektZostav = QStringLiteral("C:\\Program Files\\TULMA\\ZuzireZu\\Zostavy.rav");
        d.kodDruhuImportu = QStringLiteral("OV");
        // The about-box product name differs in letter case from uvodnyProdukt.
        d.oProgrameProdukt = QStringLiteral("ZuzIreZu");
        d.oProgrameRegister = QStringLiteral("register oviec na farme");
    } else {
        d.odbcZdroj = QStringLiteral("MyDaviroro");
        d.databaza = QStringLiteral("daviroro");
        d.databazaNastroje = QStringLiteral("DaviroRo");
        d.priecinok = QStringLiteral("C:\\TULMA\\DaviroRo");
        d.programovyPriecinok = QStringLiteral("C:\\Program Files\\TULMA\\DaviroRo");
        d.uvodnyNadpis = QStringLiteral("Zolvan - kozy");
        d.uvodnyTitul = QStringLiteral("Register kôz na farme");
        d.uvodnyProdukt = QStringLiteral("DaviroRo");
        d.ikonaUvodna = QStringLiteral("koza3.ico");
        d.ikonaHlavna = QStringLiteral("koza3.ico");
        d.hlavnyNadpis = QStringLiteral("Individuálny register kôz");
        d.hornyPanel = QStringLiteral("ZOLVAN kozy");
        d.suborZalohy = QStringLiteral("C:\\TULMA\\DaviroRo\\zalohaDB\\DaviroRo_zal.sql");
        d.priecinokZalohy = QStringLiteral("C:\\TULMA\\DaviroRo\\zalohaDB");
        d.suborFariem = QStringLiteral("C:\\TULMA\\DaviroRo\\zalohaDB\\farmy.sql");
        d.suborCiselnikov = QStringLiteral("C:\\TULMA\\DaviroRo\\zalohaDB\\ciselniky.sql");
        d.priecinokImportu = QStringLiteral("C:\\TULMA\\DaviroRo\\vstup");
        d.priecinokVystupu = QStringLiteral("C:\\TULMA\\DaviroRo\\Vystup");
        d.projektZostav = QStringLiteral("C:\\Program Files\\TULMA\\DaviroRo\\Zostavy.rav");
        d.kodDruhuImportu = QStringLiteral("KO");
        d.oProgrameProdukt = QStringLiteral("DavIroRo");
        d.oProgrameRegister = QStringLiteral("register kôz na farme");
    }
    return d;
}
