/*
 * Counts the animals in regzvpom by production type and shows the counts in a read-only query
 * grid. DruhProd supplies each type's description. Every showing by the program clears the
 * caller's flag and reruns the query. "Zmena druhu produkcie" sets the flag and accepts, so after
 * the dialog closes the caller can tell whether to go on to the change.
 */
#include "owners/TFormPrehladDP.h"

#include "core/MessageService.h"
#include "core/SqlText.h"
#include "widgets/MriezkaDotazu.h"
#include "widgets/Pomenovanie.h"
#include "widgets/RiadkyDotazu.h"
#include "widgets/TlacidloKoniec.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The left join gives a null description for codes missing from DruhProd, and the case then falls
// to "bez druhu produkcie". Grouping is by code, so two codes without a description give two rows
// with that same label.
const QString PrehladSql = QStringLiteral(
    "select case when trim(d.popis)<>'' then concat(z.druhprod,' - ',d.popis) \n"
    "else 'bez druhu produkcie' end as drprod, count(1) as pocet \n"
    "from regzvpom z\n"
    "left outer join DruhProd d on z.druhprod=d.kod\n"
    "group by druhprod");

} // namespace

TFormPrehladDP::TFormPrehladDP(TDataModuleHlavny &dm, bool &zmenaDruhuProdukcie, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_zmenaDruhuProdukcie(zmenaDruhuProdukcie), m_prehlad(new RiadkyDotazu(this))
{
    setObjectName(QStringLiteral("FormPrehladDP"));
    setWindowTitle(QStringLiteral("Prehľad podľa druhu produkcie"));
    resize(460, 320);
    // Column keys match the query's aliases drprod and pocet.
    m_prehlad->nastavStlpce({{QStringLiteral("drprod"), QStringLiteral("Druh produkcie")},
                             {QStringLiteral("pocet"), QStringLiteral("Počet zvierat")}});
    auto *rozlozenie = new QVBoxLayout(this);
    GroupBoxPrehlad = pomenuj(new QGroupBox(QStringLiteral("Prehľad prisúvaných zvierat podľa druhu produkcie"), this),
                              QStringLiteral("GroupBoxPrehlad"));
    auto *skupina = new QVBoxLayout(GroupBoxPrehlad);
    DBGridPrehlad = pomenuj(new MriezkaDotazu(GroupBoxPrehlad), QStringLiteral("DBGridPrehlad"));
    DBGridPrehlad->setModel(m_prehlad);
    skupina->addWidget(DBGridPrehlad);
    rozlozenie->addWidget(GroupBoxPrehlad, 1);

    auto *tlacidla = new QHBoxLayout;
    BitBtn1 = pomenuj(new QPushButton(QStringLiteral("Zmena druhu produkcie"), this), QStringLiteral("BitBtn1"));
    // Without autoDefault, Enter does not press the change button when it has focus.
    BitBtn1->setAutoDefault(false);
    BitBtnKoniec = TlacidloKoniec(this, QStringLiteral("BitBtnKoniec"));
    tlacidla->addStretch();
    tlacidla->addWidget(BitBtn1);
    tlacidla->addWidget(BitBtnKoniec);
    rozlozenie->addLayout(tlacidla);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormPrehladDP::BitBtn1Click);
}

void TFormPrehladDP::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    if (udalost->spontaneous())
        return;
    // The flag is cleared at each program showing. Only a click during this showing leaves it
    // true, so closing with Koniec leaves it false.
    m_zmenaDruhuProdukcie = false;
    try {
        m_prehlad->otvor(m_dm, SqlPrikaz(PrehladSql));
    } catch (const SqlChyba &chyba) {
        // On a failed query the window still opens, with the error shown.
        MessageService::chyba(chyba.text(), {}, this);
    }
}

void TFormPrehladDP::BitBtn1Click()
{
    // The flag is set before accept, so it is already true when the caller resumes after the
    // dialog.
    m_zmenaDruhuProdukcie = true;
    accept();
}
