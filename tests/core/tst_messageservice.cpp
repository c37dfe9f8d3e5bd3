#include "core/MessageService.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class TestMessageService : public QObject
{
    Q_OBJECT

private slots:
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
