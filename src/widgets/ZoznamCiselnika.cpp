/*
 * Fills a combo box with code-and-text pairs read from a query, selects items by key, returns the
 * selected key and can lock itself read-only. polozky reads the rows, and napln loads them with no
 * item selected. Read-only mode blocks the popup, the wheel and every key but Tab and Backtab. It
 * also sets a property that the application style sheet matches.
 */
#include "widgets/ZoznamCiselnika.h"

#include "widgets/RiadkyDotazu.h"

#include <QKeyEvent>
#include <QSqlQuery>
#include <QStyle>
#include <QSqlRecord>

QList<ZoznamCiselnika::Polozka> ZoznamCiselnika::polozky(QSqlQuery &riadky, const QString &kluc, const QString &text)
{
    const int klucStlpec = riadky.record().indexOf(kluc);
    const int textStlpec = riadky.record().indexOf(text);
    QList<Polozka> polozky;
    while (riadky.next())
        polozky.append({riadky.value(klucStlpec), TextHodnoty(riadky.value(textStlpec))});
    return polozky;
}

void ZoznamCiselnika::napln(const QList<Polozka> &polozky)
{
    clear();
    for (const auto &[kluc, text] : polozky)
        addItem(text, kluc);
    setCurrentIndex(-1);
}

void ZoznamCiselnika::nastavHodnotu(const QVariant &kluc)
{
    int najdeny = -1;
    if (!kluc.isNull()) {
        // Keys compare as strings, so an integer 5 matches a stored "5", and the first match wins.
        for (int i = 0; i < count() && najdeny < 0; ++i)
            if (itemData(i).toString() == kluc.toString())
                najdeny = i;
    }
    setCurrentIndex(najdeny);
}

QVariant ZoznamCiselnika::hodnota() const
{
    return currentIndex() < 0 ? QVariant() : currentData();
}

void ZoznamCiselnika::nastavIbaNaCitanie(bool ibaNaCitanie)
{
    m_ibaNaCitanie = ibaNaCitanie;
    setProperty("ibaNaCitanie", ibaNaCitanie);
    // Re-polishing makes the style sheet re-evaluate its property selector; without it the colour
    // would not follow the change.
    style()->unpolish(this);
    style()->polish(this);
}

void ZoznamCiselnika::showPopup()
{
    if (!m_ibaNaCitanie)
        QComboBox::showPopup();
}

void ZoznamCiselnika::hidePopup()
{
    QComboBox::hidePopup();
    emit zoznamZatvoreny();
}

void ZoznamCiselnika::keyPressEvent(QKeyEvent *udalost)
{
    // Keys that only move the focus keep working in a read-only list.
    if (m_ibaNaCitanie && udalost->key() != Qt::Key_Tab && udalost->key() != Qt::Key_Backtab)
        udalost->ignore();
    else
        QComboBox::keyPressEvent(udalost);
}

void ZoznamCiselnika::wheelEvent(QWheelEvent *udalost)
{
    if (m_ibaNaCitanie)
        udalost->ignore();
    else
        QComboBox::wheelEvent(udalost);
}
