/*
 * Runs the loader and returns its rows only when it succeeds with at least one row. A SqlChyba is
 * shown without a caption, and an empty result as the no-data message under nadpis; both return
 * nullopt. Any other exception reaches the caller.
 */
#include "reports/RiadkyNaVystup.h"

#include "core/MessageService.h"
#include "core/SqlText.h"

std::optional<QList<QSqlRecord>> RiadkyNaVystup(const std::function<QList<QSqlRecord>()> &nacitaj,
                                                const QString &nadpis, QWidget *okno)
{
    QList<QSqlRecord> riadky;
    try {
        riadky = nacitaj();
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), {}, okno);
        return std::nullopt;
    }
    if (riadky.isEmpty()) {
        MessageService::chyba(QStringLiteral("Nie sú žiadne dáta na výstup !"), nadpis, okno);
        return std::nullopt;
    }
    return riadky;
}
