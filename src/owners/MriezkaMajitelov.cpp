/*
 * Sets up the owners grid for editing in place, with a delegate that caps each cell's length and
 * reports typing, and lets a caller commit an open cell.
 */
#include "owners/MriezkaMajitelov.h"

#include "owners/ZaznamMajitela.h"

#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

// A cell takes no more characters than its column holds, and says when it is typed into.
class BunkaMajitela : public QStyledItemDelegate
{
public:
    explicit BunkaMajitela(MriezkaMajitelov *mriezka) : QStyledItemDelegate(mriezka), m_mriezka(mriezka) {}

    QWidget *createEditor(QWidget *rodic, const QStyleOptionViewItem &volby, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(rodic, volby, index);
        if (auto *pole = qobject_cast<QLineEdit *>(editor)) {
            pole->setMaxLength(PoliaMajitela().value(index.column()).dlzka);
            // A persistent index follows the cell if rows move and turns invalid if the row is
            // removed, so a late keystroke never reports a wrong row.
            const QPersistentModelIndex bunka(index);
            connect(pole, &QLineEdit::textEdited, m_mriezka, [this, bunka] {
                if (bunka.isValid())
                    emit m_mriezka->bunkaZmenena(bunka.row());
            });
        }
        return editor;
    }

private:
    MriezkaMajitelov *m_mriezka;
};

} // namespace

MriezkaMajitelov::MriezkaMajitelov(QWidget *rodic) : MriezkaDotazu(rodic)
{
    // There is no double-click trigger: a cell opens on typing, F2, or a click on an already
    // selected cell.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::SelectedClicked);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new BunkaMajitela(this));
}

void MriezkaMajitelov::potvrdBunku()
{
    if (!upravujeBunku())
        return;
    if (QWidget *editor = indexWidget(currentIndex())) {
        // The editor's text is written to the model first; the editor then closes with NoHint, so
        // the current cell stays where it is.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}
