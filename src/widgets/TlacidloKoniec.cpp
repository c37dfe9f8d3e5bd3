/*
 * Makes a dialog's close button that rejects the dialog, named by meno.
 */
#include "widgets/TlacidloKoniec.h"

#include "core/Obrazky.h"

#include <QDialog>
#include <QPushButton>

QPushButton *TlacidloKoniec(QDialog *okno, const QString &meno)
{
    auto *tlacidlo = new QPushButton(Obrazky::ikonaPrikazu(QStringLiteral("window-close"), QStringLiteral("K")),
                                     QStringLiteral("&Koniec"), okno);
    tlacidlo->setObjectName(meno);
    // Not auto-default, so Enter in the dialog's fields never triggers this button.
    tlacidlo->setAutoDefault(false);
    tlacidlo->setFocusPolicy(Qt::TabFocus);
    QObject::connect(tlacidlo, &QPushButton::clicked, okno, &QDialog::reject);
    return tlacidlo;
}
