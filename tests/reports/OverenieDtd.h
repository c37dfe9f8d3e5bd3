#pragma once

#include "core/Cesty.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTest>

// xmllint's verdict on a written file against the DTD shipped for its type ("ov-z.dtd",
// "ov-p.dtd"): empty when the file is valid.
inline QString chybyProtiDtd(const QString &subor, const QString &dtd)
{
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--dtdvalid"),
                                              Cesty::zdielaneSubory() + QStringLiteral("/db/dtd/") + dtd, subor});
    if (!xmllint.waitForFinished(30000))
        return QStringLiteral("xmllint did not run: %1").arg(xmllint.errorString());
    return xmllint.exitCode() == 0 ? QString() : QString::fromUtf8(xmllint.readAllStandardError());
}

// The file's lines (CR LF kept apart) against the expected file with its placeholders filled.
inline void porovnajRiadky(const QByteArray &obsah, const QString &ocakavanySubor, const QList<std::pair<QString, QString>> &nahrady)
{
    QFile subor(ocakavanySubor);
    QVERIFY2(subor.open(QIODevice::ReadOnly), qPrintable(ocakavanySubor));
    QString ocakavane = QString::fromUtf8(subor.readAll());
    for (const auto &[zastupca, hodnota] : nahrady)
        ocakavane.replace(zastupca, hodnota);
    const QStringList riadky = QString::fromUtf8(obsah).split(QStringLiteral("\r\n"));
    const QStringList ocakavaneRiadky = ocakavane.split(u'\n');
    QVERIFY2(!QString::fromUtf8(obsah).remove(QStringLiteral("\r\n")).contains(u'\n'), "every line ends in CR LF");
    for (qsizetype i = 0; i < std::max(riadky.size(), ocakavaneRiadky.size()); ++i)
        QCOMPARE(riadky.value(i), ocakavaneRiadky.value(i));
}
