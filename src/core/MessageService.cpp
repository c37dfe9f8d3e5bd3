/*
 * Every box of the program passes through zobraz, which either builds and runs a real QMessageBox
 * or, in scripted mode, records the message, calls the watcher and returns an answer without
 * showing anything. The scripted state lives in one static Skript, so the switch, queued answers,
 * records and watcher set by the test functions stay in force across all later calls. Answers are
 * taken from the queue in the order boxes appear, so a test queues them before running the code
 * that asks. vymaz clears the records, the queue and the watcher but leaves the switch as it was.
 */
#include "core/MessageService.h"

#include "core/SqlText.h"

#include <QApplication>
#include <QGridLayout>
#include <QSpacerItem>
#include <QQueue>

namespace {

// The state of scripted mode; zobrazene keeps growing until vymaz.
struct Skript
{
    bool zapnute = false;
    QQueue<QMessageBox::StandardButton> odpovede;
    QList<Sprava> zobrazene;
    std::function<void(const Sprava &)> sledovanie;
};

// Created on the first call and then shared by every MessageService method for the rest of the
// run.
Skript &skript()
{
    static Skript s;
    return s;
}

// Queued answer first, then the box's default, then OK only if the box offers it. Example: otazka
// with default No and an empty queue gets No; a Yes/No box with no default gets NoButton, which
// otazka counts as not Yes.
QMessageBox::StandardButton odpovedBezOkna(const Sprava &sprava)
{
    if (!skript().odpovede.isEmpty())
        return skript().odpovede.dequeue();
    if (sprava.predvolene != QMessageBox::NoButton)
        return sprava.predvolene;
    return sprava.tlacidla.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::NoButton;
}

// A box is as wide as its text; a longer caption would be cut in the title bar.
void sirkaPodlaNadpisu(QMessageBox &box)
{
    auto *mriezka = qobject_cast<QGridLayout *>(box.layout());
    if (!mriezka)
        return;
    // The title bar's font is usually a little larger and bolder, and it holds the window buttons.
    const int sirka = box.fontMetrics().horizontalAdvance(box.windowTitle()) * 5 / 4 + 140;
    // A zero-height spacer in a new bottom row spanning every column forces the minimum width.
    // Example: a caption 200 px wide gives 200 * 5 / 4 + 140 = 390 px.
    mriezka->addItem(new QSpacerItem(sirka, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), mriezka->rowCount(), 0, 1,
                     mriezka->columnCount());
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
        if (skript().sledovanie)
            skript().sledovanie(sprava);
        return odpovedBezOkna(sprava);
    }
    // An empty caption takes the application name.
    QMessageBox box(sprava.ikona, sprava.nadpis.isEmpty() ? predvolenyNadpis() : sprava.nadpis,
                    sprava.text, sprava.tlacidla, rodic);
    if (sprava.predvolene != QMessageBox::NoButton)
        box.setDefaultButton(sprava.predvolene);
    sirkaPodlaNadpisu(box);
    // exec returns the clicked standard button's value, so it casts straight back.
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

void MessageService::chybaDatabazy(const SqlChyba &chyba, QWidget *rodic, const QString &kdeOverit)
{
    // Only the uncertain-commit error gets the long advice; any other SqlChyba shows its own text.
    if (!dynamic_cast<const NeistyVysledokChyba *>(&chyba)) {
        MessageService::chyba(QStringLiteral("Chyba: ") + chyba.text(), {}, rodic);
        return;
    }
    const QString kde = kdeOverit.isEmpty() ? QStringLiteral("v tomto okne") : kdeOverit;
    MessageService::chyba(QStringLiteral("Spojenie s databázou sa prerušilo práve pri zápise, preto nie je isté, či sa "
                                         "zápis uložil. Zatvorte program, spustite ho znova a pozrite %1, či tam zápis je. "
                                         "Ak nie je, zapíšte ho znova.")
                              .arg(kde),
                          {}, rodic);
}

bool MessageService::otazka(const QString &text, const QString &nadpis, QMessageBox::Icon ikona,
                            QMessageBox::StandardButton predvolene, QWidget *rodic)
{
    // Any answer but Yes, including NoButton in scripted mode, counts as false.
    return zobraz({nadpis, text, ikona, QMessageBox::Yes | QMessageBox::No, predvolene}, rodic)
        == QMessageBox::Yes;
}

void MessageService::nastavSkriptovane(bool zapnute)
{
    skript().zapnute = zapnute;
}

void MessageService::nastavSledovanie(std::function<void(const Sprava &)> sledovanie)
{
    skript().sledovanie = std::move(sledovanie);
}

void MessageService::pridajOdpoved(QMessageBox::StandardButton odpoved)
{
    skript().odpovede.enqueue(odpoved);
}

const QList<Sprava> &MessageService::zobrazene()
{
    return skript().zobrazene;
}

// Scripted mode stays switched on or off as it was.
void MessageService::vymaz()
{
    skript().zobrazene.clear();
    skript().odpovede.clear();
    skript().sledovanie = nullptr;
}
