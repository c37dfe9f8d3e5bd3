/*
 * Builds the departure windows' messages: two count texts with the number filled into %1, and four
 * Sprava boxes that differ only in caption and icon. Each box is built with QMessageBox::Ok as
 * both of its last two values.
 */
#include "departures/SpravyOdsunu.h"

// pocet fills %1 as it is; for example, 3 gives "Odsun 3 zvierat bol vložený."
QString SpravyOdsunu::OdsunVlozeny(qsizetype pocet)
{
    return QStringLiteral("Odsun %1 zvierat bol vložený.").arg(pocet);
}

QString SpravyOdsunu::PrisunNaVlastnuFarmuVlozeny(qsizetype pocet)
{
    return QStringLiteral("Automatický prísun %1 zvierat na vlastnú farmu bol vložený.").arg(pocet);
}

Sprava ChybovaSpravaOdsunu(const QString &text)
{
    return {SpravyOdsunu::NadpisOdsun, text, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok};
}

Sprava ChybovaSpravaOpravy(const QString &text)
{
    return {SpravyOdsunu::NadpisOpravaOdsunu, text, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok};
}

Sprava ObycajnaSprava(const QString &text)
{
    return {{}, text, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok};
}

Sprava InformaciaOdsunu(const QString &text)
{
    return {{}, text, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok};
}
