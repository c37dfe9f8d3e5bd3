#include "core/MessageService.h"

#include <QApplication>
#include <QQueue>

namespace {

struct Skript
{
    bool zapnute = false;
    QQueue<QMessageBox::StandardButton> odpovede;
    QList<Sprava> zobrazene;
};

Skript &skript()
{
    static Skript s;
    return s;
}

QMessageBox::StandardButton odpovedBezOkna(const Sprava &sprava)
{
    if (!skript().odpovede.isEmpty())
        return skript().odpovede.dequeue();
    if (sprava.predvolene != QMessageBox::NoButton)
        return sprava.predvolene;
    return sprava.tlacidla.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::NoButton;
}

} // namespace

QString MessageService::predvolenyNadpis()
{
    return QApplication::applicationName();
}

QMessageBox::StandardButton MessageService::zobraz(const Sprava &sprava, QWidget *rodic)
{
    if (skript().zapnute) {
        skript().zobrazene.append(sprava);
        return odpovedBezOkna(sprava);
    }
    QMessageBox box(sprava.ikona, sprava.nadpis.isEmpty() ? predvolenyNadpis() : sprava.nadpis,
                    sprava.text, sprava.tlacidla, rodic);
    if (sprava.predvolene != QMessageBox::NoButton)
        box.setDefaultButton(sprava.predvolene);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void MessageService::informacia(const QString &text, const QString &nadpis, QWidget *rodic)
{
    zobraz({nadpis, text, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok}, rodic);
}

void MessageService::chyba(const QString &text, const QString &nadpis, QWidget *rodic)
{
    zobraz({nadpis, text, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok}, rodic);
}

void MessageService::varovanie(const QString &text, const QString &nadpis, QWidget *rodic)
{
    zobraz({nadpis, text, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok}, rodic);
}

bool MessageService::otazka(const QString &text, const QString &nadpis, QMessageBox::Icon ikona,
                            QMessageBox::StandardButton predvolene, QWidget *rodic)
{
    return zobraz({nadpis, text, ikona, QMessageBox::Yes | QMessageBox::No, predvolene}, rodic)
        == QMessageBox::Yes;
}

void MessageService::nastavSkriptovane(bool zapnute)
{
    skript().zapnute = zapnute;
}

void MessageService::pridajOdpoved(QMessageBox::StandardButton odpoved)
{
    skript().odpovede.enqueue(odpoved);
}

const QList<Sprava> &MessageService::zobrazene()
{
    return skript().zobrazene;
}

void MessageService::vymaz()
{
    skript().zobrazene.clear();
    skript().odpovede.clear();
}
