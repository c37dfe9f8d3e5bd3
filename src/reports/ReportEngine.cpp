/*
 * Runs one report output. The layout comes from ProjektZostav, each data set is an SQL text
 * registered under a connection name and run through the data module, and ZostavaNaTlac holds the
 * filled result. Parameters and data sets are kept in hashes under lowercased keys, so lookups
 * ignore letter case. nacitajRozlozenie and naplnUdajmi run their work inside sHlasenimChyby,
 * which shows ChybaZostavy and SqlChyba to the user and yields nullptr; spusti, doPdf and priprav
 * then give false or nullptr. Each layout load reads the project file again.
 */
#include "reports/ReportEngine.h"

#include "core/Cesty.h"
#include "core/MessageService.h"
#include "core/TDataModuleHlavny.h"
#include "reports/ChybaZostavy.h"
#include "reports/NahladTlace.h"
#include "reports/OknoNastavenia.h"
#include "reports/ProjektZostav.h"
#include "reports/ZostavaNaTlac.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QProgressDialog>
#include <QSqlQuery>

namespace {

const QString kNadpis = QStringLiteral("Tlač zostavy");

struct DataSet
{
    // The result's field set, kept even when there are no rows, so overPolia can check the fields
    // of an empty result.
    QSqlRecord polia;
    QList<QSqlRecord> riadky;
};

// Runs f; a failure is shown to the holder and gives nullptr.
template <typename F>
auto sHlasenimChyby(F &&f) -> decltype(f())
{
    // Only these two exception types are caught; any other one reaches the caller.
    try {
        return f();
    } catch (const ChybaZostavy &chyba) {
        MessageService::chyba(chyba.text(), kNadpis);
    } catch (const SqlChyba &chyba) {
        MessageService::chyba(chyba.text(), kNadpis);
    }
    // f returns a unique_ptr here, so nullptr converts to an empty pointer.
    return nullptr;
}

void overPolia(const RozlozenieZostavy &rozlozenie, const QSqlRecord &polia)
{
    QStringList mena;
    for (const StlpecZostavy &stlpec : rozlozenie.stlpce)
        mena << stlpec.pole;
    // The under-row field must exist in the table data set, just like the column fields.
    if (!rozlozenie.polePodRiadkom.isEmpty())
        mena << rozlozenie.polePodRiadkom;
    for (const QString &meno : std::as_const(mena))
        if (polia.indexOf(meno) < 0)
            throw ChybaZostavy(QStringLiteral("Zostava %1: údaje %2 nemajú pole %3.")
                                   .arg(rozlozenie.meno, rozlozenie.spojenieTabulky, meno));
}

} // namespace

// The project path starts from the data module's species setting, converted by Cesty::naPlatformu.
ReportEngine::ReportEngine(TDataModuleHlavny &dm) : m_dm(dm), m_projekt(Cesty::naPlatformu(dm.druh().projektZostav)) {}

void ReportEngine::nastavProjekt(const QString &cesta)
{
    // Stored as given, with no platform conversion.
    m_projekt = cesta;
}

void ReportEngine::nastavParameter(const QString &meno, const QString &hodnota)
{
    // A second call with the same name in any letter case replaces the earlier value.
    m_parametre.insert(meno.toLower(), hodnota);
}

void ReportEngine::nastavDataSet(const QString &spojenie, const QString &sql)
{
    m_dataSety.insert(spojenie.toLower(), sql);
}

std::unique_ptr<RozlozenieZostavy> ReportEngine::nacitajRozlozenie(const QString &report)
{
    return sHlasenimChyby([&] {
        return std::make_unique<RozlozenieZostavy>(ProjektZostav::nacitaj(m_projekt).rozlozenie(report));
    });
}

std::unique_ptr<ZostavaNaTlac> ReportEngine::naplnUdajmi(const RozlozenieZostavy &rozlozenie)
{
    return sHlasenimChyby([&] {
        auto otvor = [&](const QString &spojenie) {
            DataSet data;
            // A report without a heading or without a table asks for no SQL; an empty data set
            // stands in for it.
            if (spojenie.isEmpty())
                return data;
            const auto sql = m_dataSety.constFind(spojenie.toLower());
            if (sql == m_dataSety.constEnd())
                throw ChybaZostavy(QStringLiteral("Zostava %1: údaje %2 nie sú pripravené.").arg(rozlozenie.meno, spojenie));
            QSqlQuery dotaz = m_dm.dotaz(*sql);
            data.polia = dotaz.record();
            // All rows are read into memory before the output is built.
            while (dotaz.next())
                data.riadky << dotaz.record();
            return data;
        };
        const DataSet hlavicka = otvor(rozlozenie.hlavicka.spojenie);
        const DataSet tabulka = otvor(rozlozenie.spojenieTabulky);
        // Only the table's fields are checked; a heading field missing from its row is not caught
        // here.
        overPolia(rozlozenie, tabulka.polia);
        return std::make_unique<ZostavaNaTlac>(ObsahZostavy::zostav(
            rozlozenie, hlavicka.riadky.value(0), tabulka.riadky, m_parametre, QDate::currentDate()));
    });
}

std::unique_ptr<ZostavaNaTlac> ReportEngine::priprav(const QString &report)
{
    const auto rozlozenie = nacitajRozlozenie(report);
    return rozlozenie ? naplnUdajmi(*rozlozenie) : nullptr;
}

bool ReportEngine::spusti(const QString &report, QWidget *rodic)
{
    const auto rozlozenie = nacitajRozlozenie(report);
    if (!rozlozenie)
        return false;

    QPrinter printer(QPrinter::HighResolution);
    // The printer gets the report's orientation before the setup window, so the window opens with
    // it.
    printer.setPageLayout(ZostavaNaTlac::rozvrhnutieStrany(rozlozenie->orientacia));
    printer.setDocName(rozlozenie->titulok);
    OknoNastavenia nastavenia(printer, rodic);
    if (nastavenia.exec() != QDialog::Accepted)
        return true;

    std::unique_ptr<ZostavaNaTlac> zostava;
    {
        // A busy indicator with no cancel button (range 0 to 0); processEvents lets it paint
        // before the data are read, and the block closes it before the preview opens.
        QProgressDialog stav(QStringLiteral("Pripravujú sa údaje zostavy ..."), QString(), 0, 0, rodic);
        stav.setObjectName(QStringLiteral("FormStav"));
        stav.setWindowTitle(QStringLiteral("Stav"));
        stav.setWindowModality(Qt::WindowModal);
        stav.setMinimumDuration(0);
        stav.show();
        QCoreApplication::processEvents();
        zostava = naplnUdajmi(*rozlozenie);
    }
    if (!zostava)
        return false;

    NahladTlace nahlad(printer, *zostava, Cesty::naPlatformu(m_dm.druh().priecinokVystupu), rodic);
    nahlad.exec();
    return true;
}

bool ReportEngine::doPdf(const QString &report, const QString &subor)
{
    const auto zostava = priprav(report);
    if (!zostava)
        return false;
    // The page layout comes from the orientation of the filled output, the same one the preview
    // would use.
    if (zostava->doPdf(subor, ZostavaNaTlac::rozvrhnutieStrany(zostava->obsah().orientacia)))
        return true;
    MessageService::chyba(QStringLiteral("Súbor \"%1\" sa nedá zapísať.").arg(subor), kNadpis);
    return false;
}
