#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A titled group of radio buttons of which at most one is chosen (a RadioGroup).
class SkupinaPrepinacov : public QGroupBox
{
    Q_OBJECT

public:
    SkupinaPrepinacov(const QString &nadpis, const QStringList &polozky, QWidget *rodic = nullptr);

    // -1 when no item is chosen.
    int ItemIndex() const;
    // Chooses the item without emitting kliknutie; -1 chooses none.
    void setItemIndex(int index);
    QRadioButton *polozka(int index) const { return m_polozky.at(index); }
    // A read-only group shows its item but the user cannot change it.
    void nastavIbaNaCitanie(bool ibaNaCitanie);

signals:
    // The user chose an item.
    void kliknutie(int index);

private:
    QButtonGroup *m_skupina;
    QList<QRadioButton *> m_polozky;
};
