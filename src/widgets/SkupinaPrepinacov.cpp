/*
 * Builds a titled box of radio buttons stacked one per item. Each button is registered in a
 * QButtonGroup with its position as id, so the checked id is the item index. User clicks reach
 * kliknutie through idClicked.
 */
#include "widgets/SkupinaPrepinacov.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

SkupinaPrepinacov::SkupinaPrepinacov(const QString &nadpis, const QStringList &polozky, QWidget *rodic)
    : QGroupBox(nadpis, rodic), m_skupina(new QButtonGroup(this))
{
    auto *rozlozenie = new QVBoxLayout(this);
    for (const QString &text : polozky) {
        auto *prepinac = new QRadioButton(text, this);
        m_skupina->addButton(prepinac, static_cast<int>(m_polozky.size()));
        m_polozky.append(prepinac);
        rozlozenie->addWidget(prepinac);
    }
    connect(m_skupina, &QButtonGroup::idClicked, this, &SkupinaPrepinacov::kliknutie);
}

int SkupinaPrepinacov::ItemIndex() const
{
    return m_skupina->checkedId();
}

void SkupinaPrepinacov::setItemIndex(int index)
{
    // An index in range checks its button and the exclusive group unchecks the others; setChecked
    // emits no clicked signal, so kliknutie stays silent.
    if (index >= 0 && index < m_polozky.size()) {
        m_polozky.at(index)->setChecked(true);
        return;
    }
    // An exclusive group cannot uncheck its last checked button.
    m_skupina->setExclusive(false);
    for (QRadioButton *prepinac : m_polozky)
        prepinac->setChecked(false);
    m_skupina->setExclusive(true);
}

void SkupinaPrepinacov::nastavIbaNaCitanie(bool ibaNaCitanie)
{
    for (QRadioButton *prepinac : m_polozky) {
        // Clicks pass through the buttons and the buttons leave the tab chain, yet they keep their
        // normal look, unlike disabled ones.
        prepinac->setAttribute(Qt::WA_TransparentForMouseEvents, ibaNaCitanie);
        prepinac->setFocusPolicy(ibaNaCitanie ? Qt::NoFocus : Qt::StrongFocus);
    }
}
