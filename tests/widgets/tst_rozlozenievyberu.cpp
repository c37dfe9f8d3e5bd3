// The animal selection in the least room its window can get, and in plenty: the arrival filter
// still shows a whole farm number, and the offer scrolls sideways exactly when its columns do
// not fit.
#include "core/MessageService.h"
#include "support/TestDatabaza.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/VyberZvierat.h"

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

Q_DECLARE_METATYPE(TVyberZvierat::Okno)

namespace {

// The owning window around the selection, at the given size; a size below its layout's least
// gets the least.
struct Okno
{
    QDialog dialog;
    TVyberZvierat *vyber;

    Okno(TDataModuleHlavny &dm, TVyberZvierat::Okno druh, const QSize &velkost)
        : vyber(new TVyberZvierat(dm, druh, &dialog))
    {
        (new QVBoxLayout(&dialog))->addWidget(vyber);
        dialog.resize(velkost);
    }

    bool zobraz()
    {
        dialog.show();
        return QTest::qWaitForWindowExposed(&dialog);
    }
};

} // namespace

class TestRozlozenieVyberu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MessageService::nastavSkriptovane(true); }

    void farmaFiltraJeCela_data()
    {
        QTest::addColumn<TVyberZvierat::Okno>("druh");
        QTest::addColumn<QString>("farma");
        QTest::newRow("majiteľ: farma, z ktorej prišiel import")
            << TVyberZvierat::Okno::Majitel << QStringLiteral("A10001");
        QTest::newRow("majiteľ: najširšie číslo, ktoré pole prijme")
            << TVyberZvierat::Okno::Majitel << QStringLiteral("W99999");
        QTest::newRow("druh produkcie: farma, z ktorej prišiel import")
            << TVyberZvierat::Okno::DruhProd << QStringLiteral("A10001");
        QTest::newRow("druh produkcie: najširšie číslo, ktoré pole prijme")
            << TVyberZvierat::Okno::DruhProd << QStringLiteral("W99999");
    }

    void farmaFiltraJeCela()
    {
        QFETCH(TVyberZvierat::Okno, druh);
        QFETCH(QString, farma);
        Okno okno(TestDatabaza::modul(), druh, QSize(1, 1));
        QVERIFY(okno.zobraz());
        QLineEdit *pole = okno.vyber->MaskEditFarma;
        pole->setText(farma);
        QCOMPARE(pole->text(), farma);
        // The cursor stands after the text: the text begins inside the field unless the field
        // had to scroll it, which it works out when it paints.
        pole->repaint();
        const int zaciatokTextu = pole->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() - pole->fontMetrics().horizontalAdvance(farma);
        QVERIFY2(zaciatokTextu >= pole->contentsRect().left(),
                 qPrintable(QStringLiteral("pole široké %1, text začína na %2").arg(pole->width()).arg(zaciatokTextu)));
    }

    void ponukaSaPosuvaDoStrany_data()
    {
        QTest::addColumn<QSize>("velkost");
        QTest::addColumn<bool>("nezmestiSa");
        QTest::newRow("stiesnené okno: stĺpce sa nezmestia, posúva sa") << QSize(1, 1) << true;
        QTest::newRow("široké okno: stĺpce sa zmestia, netreba posúvať") << QSize(4000, 700) << false;
    }

    void ponukaSaPosuvaDoStrany()
    {
        QFETCH(QSize, velkost);
        QFETCH(bool, nezmestiSa);
        TDataModuleHlavny &dm = TestDatabaza::modul();
        TestDatabaza::vycistiRegister(dm);
        TestDatabaza::pridajZviera(dm, QStringLiteral("SK"), QStringLiteral("000000000101"), 3);
        Okno okno(dm, TVyberZvierat::Okno::DruhProd, velkost);
        okno.vyber->otvorPonuku(SqlPrikaz(QStringLiteral("SELECT r.*, r.DruhProd AS druhprod2 FROM RegZv r")));
        QVERIFY(okno.zobraz());
        MriezkaDotazu *grid = okno.vyber->gridPonuky();
        QCOMPARE(grid->horizontalHeader()->length() > grid->viewport()->width(), nezmestiSa);
        QCOMPARE(grid->horizontalScrollBar()->isVisible(), nezmestiSa);
    }
};

QTEST_MAIN(TestRozlozenieVyberu)
#include "tst_rozlozenievyberu.moc"
