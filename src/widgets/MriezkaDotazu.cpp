#include "widgets/MriezkaDotazu.h"

#include <QFontMetrics>
#include <QHeaderView>

#include <algorithm>

namespace {

// Values looked at for a column's width: enough for typical values, cheap on long lists.
constexpr int VzorkaRiadkov = 200;
// A very long note does not widen its column beyond this; it shows in full as a tool tip.
constexpr int NajvacsiaSirka = 360;
// Room for the cell's and the title's margins and the title's sort indicator.
constexpr int OkrajBunky = 14;
constexpr int OkrajNadpisu = 22;

} // namespace

MriezkaDotazu::MriezkaDotazu(QWidget *rodic) : QTableView(rodic)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void MriezkaDotazu::setModel(QAbstractItemModel *model)
{
    if (this->model())
        disconnect(this->model(), nullptr, this, nullptr);
    QTableView::setModel(model);
    if (!model)
        return;
    connect(model, &QAbstractItemModel::modelReset, this, &MriezkaDotazu::prisposobStlpce);
    connect(model, &QAbstractItemModel::layoutChanged, this, &MriezkaDotazu::prisposobStlpce);
    prisposobStlpce();
}

void MriezkaDotazu::prisposobStlpce()
{
    if (!model())
        return;
    const int riadky = std::min(model()->rowCount(), VzorkaRiadkov);
    for (int stlpec = 0; stlpec < model()->columnCount(); ++stlpec)
        setColumnWidth(stlpec, sirkaStlpca(stlpec, riadky));
}

int MriezkaDotazu::sirkaStlpca(int stlpec, int pocetRiadkov) const
{
    const QString nadpis = model()->headerData(stlpec, Qt::Horizontal).toString();
    // The title of the current column is drawn bold, so it is measured bold.
    QFont tucne = horizontalHeader()->font();
    tucne.setBold(true);
    int sirka = QFontMetrics(tucne).horizontalAdvance(nadpis) + OkrajNadpisu;
    for (int riadok = 0; riadok < pocetRiadkov; ++riadok) {
        const QString text = model()->index(riadok, stlpec).data().toString();
        sirka = std::max(sirka, std::min(fontMetrics().horizontalAdvance(text) + OkrajBunky, NajvacsiaSirka));
    }
    return sirka;
}
