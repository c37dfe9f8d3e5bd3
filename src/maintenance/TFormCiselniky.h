/*
 * Declares the reference-tables dialog: a page enum, plus grids, navigators and models in arrays
 * indexed by that enum, with accessors to them.
 */
#pragma once

#include "widgets/NavigatorDat.h"

#include <QDialog>

class QAbstractItemModel;
class QTabWidget;
class MriezkaDotazu;
class RiadkyDotazu;
class TabulkaPrepravcov;
class TDataModuleHlavny;

// "Číselníky": the reference tables to look things up, and the carriers to keep.
class TFormCiselniky : public QDialog
{
    Q_OBJECT

public:
    // The order is the tab order and the index into the page descriptions. PocetStran counts the
    // pages and sizes the arrays.
    enum Strana { StranaKodyUdalosti, StranaStaty, StranaPlemena, StranaPodielyKrvi, StranaPrepravcovia, PocetStran };

    explicit TFormCiselniky(TDataModuleHlavny &dm, QWidget *parent = nullptr);

    // The query of the event-codes page, used instead of a query in the page table.
    static const QString ADOQueryKodUdalSql;

    QTabWidget *PageControlCiselniky = nullptr;
    MriezkaDotazu *mriezka(Strana strana) const { return m_mriezky[strana]; }
    NavigatorDat *navigator(Strana strana) const { return m_navigatory[strana]; }
    // The carriers' page has no RiadkyDotazu, so its entry stays null.
    RiadkyDotazu *riadky(Strana strana) const { return m_riadky[strana]; }
    TabulkaPrepravcov *ADOTablePrepravca() const { return m_prepravcovia; }

public slots:
    // A carrier in editing is posted first; when that fails the window stays open.
    void done(int vysledok) override;

protected:
    void showEvent(QShowEvent *udalost) override;

private:
    void pridajStranu(Strana strana, const QString &nadpis, QAbstractItemModel *model, const QList<NavigatorDat::Tlacidlo> &tlacidla);
    void FormActivate();
    void navigatorClick(Strana strana, NavigatorDat::Tlacidlo tlacidlo);
    void prepravcaClick(NavigatorDat::Tlacidlo tlacidlo, int riadok);
    void prejdiNa(Strana strana, int riadok);
    int aktualnyRiadok(Strana strana) const;
    bool ulozPrepravcu();
    void potvrdBunku();
    void aktualizujNavigator(Strana strana);

    TDataModuleHlavny &m_dm;
    std::array<MriezkaDotazu *, PocetStran> m_mriezky{};
    std::array<NavigatorDat *, PocetStran> m_navigatory{};
    std::array<RiadkyDotazu *, PocetStran> m_riadky{};
    // Created in the constructor with the dialog as parent. It is the model of the carriers' grid.
    TabulkaPrepravcov *m_prepravcovia;
};
