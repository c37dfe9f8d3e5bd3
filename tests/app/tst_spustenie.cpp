/*
 * Checks that nastavSlovencinu, applied to the running application, makes Qt's own dialog button
 * texts and the default QLocale's long date format come out in Slovak.
 */
#include "app/Spustenie.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

class TestSpustenie : public QObject
{
    Q_OBJECT

private slots:
    void qtHovoriPoSlovensky()
    {
        nastavSlovencinu(*qApp);
        QDialogButtonBox tlacidla(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
        // The button text may carry an '&' mnemonic marker, so it is stripped before the
        // comparison.
        QCOMPARE(tlacidla.button(QDialogButtonBox::Yes)->text().remove(u'&'), QStringLiteral("Áno"));
        QCOMPARE(tlacidla.button(QDialogButtonBox::No)->text().remove(u'&'), QStringLiteral("Nie"));
        QCOMPARE(QLocale().toString(QDate(2026, 12, 20), QLocale::LongFormat).contains(QStringLiteral("decembra")), true);
    }
};

QTEST_MAIN(TestSpustenie)
#include "tst_spustenie.moc"
