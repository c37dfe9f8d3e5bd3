#pragma once

#include <QComboBox>
#include <QList>
#include <QVariant>

#include <utility>

class QSqlQuery;

// A field that holds a code and shows the code list's text for it (a DBLookupComboBox).
// Read-only, it shows the text and cannot be changed by the user.
class ZoznamCiselnika : public QComboBox
{
    Q_OBJECT

public:
    // A code and the text shown for it.
    using Polozka = std::pair<QVariant, QString>;

    using QComboBox::QComboBox;

    // A code list's rows: the key field and the shown text field.
    static QList<Polozka> polozky(QSqlQuery &riadky, const QString &kluc, const QString &text);
    void napln(const QList<Polozka> &polozky);
    // Shows the item of this key; a key that is not in the list shows nothing.
    void nastavHodnotu(const QVariant &kluc);
    // The key of the shown item; null when nothing is shown.
    QVariant hodnota() const;

    // Read-only, it also looks read-only (the "ibaNaCitanie" property of the program's style).
    void nastavIbaNaCitanie(bool ibaNaCitanie);
    bool jeIbaNaCitanie() const { return m_ibaNaCitanie; }

    void showPopup() override;
    void hidePopup() override;

signals:
    // The drop-down list closed.
    void zoznamZatvoreny();

protected:
    void keyPressEvent(QKeyEvent *udalost) override;
    void wheelEvent(QWheelEvent *udalost) override;

private:
    bool m_ibaNaCitanie = false;
};
