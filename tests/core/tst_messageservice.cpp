#include "core/MessageService.h"
#include "core/SqlText.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class TestMessageService : public QObject
{
    Q_OBJECT

private slots:
    // A failed write says what the database said; a commit whose connection was lost is no
    // failure the holder may rely on: the outcome is unknown and the message says where to look.
    void chybaZapisu()
    {
        MessageService::nastavSkriptovane(true);
        MessageService::vymaz();
        MessageService::chybaDatabazy(SqlChyba("Duplicate entry"));
        MessageService::chybaDatabazy(NeistyVysledokChyba("Lost connection"), nullptr, QStringLiteral("zoznam prísunov"));
        const QList<Sprava> &spravy = MessageService::zobrazene();
        QCOMPARE(spravy.size(), 2);
        QCOMPARE(spravy.at(0).text, QStringLiteral("Chyba: Duplicate entry"));
        QCOMPARE(spravy.at(0).ikona, QMessageBox::Critical);
        QVERIFY(spravy.at(1).text.contains(QStringLiteral("nie je isté")));
        QVERIFY(spravy.at(1).text.contains(QStringLiteral("zoznam prísunov")));
        QVERIFY(!spravy.at(1).text.contains(QStringLiteral("Lost connection")));
    }

    // A short text under a long caption: the box is wide enough for the whole caption.
    void nadpisSaNeoreze()
    {
        MessageService::nastavSkriptovane(false);
        const QString nadpis = QStringLiteral(" Počiatočné parametre aplikácie");
        int sirka = 0;
        int sirkaNadpisu = 0;
        QTimer::singleShot(0, qApp, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            sirka = box->width();
            sirkaNadpisu = box->fontMetrics().horizontalAdvance(box->windowTitle());
            box->accept();
        });
        MessageService::informacia(QStringLiteral(" Vyber aktuálnu farmu !"), nadpis);
        QVERIFY2(sirka > sirkaNadpisu + 100, qPrintable(QStringLiteral("%1 / %2").arg(sirka).arg(sirkaNadpisu)));
    }
};

QTEST_MAIN(TestMessageService)
#include "tst_messageservice.moc"
