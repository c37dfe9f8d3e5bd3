#pragma once

#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QSplitter;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class TDataModuleHlavny;
class TFrameFarma;
class TFrameZviera;
class Okna;

// The main window: the tree of own farms and their animals, the current farm,
// the search by ear tag, and the menu and toolbar that open every other window.
class TFormHlavny : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFormHlavny(TDataModuleHlavny &dm, QWidget *parent = nullptr);

    // Tree levels by image index.
    enum ObrazokStromu { ObrazokKoren = 0, ObrazokFarma = 1, ObrazokSamec = 2, ObrazokZviera = 3 };

    // Current farm.
    QString AktualnaCisFarmy;
    int AktualnaFarmaId = 0;
    QString AktualnaFarmaNazov;

    QString VybraneZviera;
    int PocetZvieratNaFarme = 0;
    int VlastnikZvierata = 0;
    bool BezZalohyPriKonci = false;
    bool ZmenaDruhuProdukcie = false;

    void FormShow();
    void NacitajStrom();
    void VyberAktualnuFarmuVStrome();
    // "Aktuálna farma " with the current farm's number and name.
    void nastavLabelVyber();
    static QTreeWidgetItem *NajdiUzolVStrome(QTreeWidget *strom, const QString &text);
    static int obrazokUzla(const QTreeWidgetItem *uzol);

    QString textStavu(int panel) const;
    void nastavStav(int panel, const QString &text);
    QAction *akcia(const QString &popis) const;
    // Enables a menu command (and its toolbar button) and runs the handler on it.
    void pripojPrikaz(const QString &popis, const std::function<void()> &obsluha);
    // The program's other windows, which the menu opens.
    void nastavOkna(Okna *okna) { m_okna = okna; }

    QToolBar *ToolBarHlavny = nullptr;
    QWidget *PanelHorny = nullptr;
    QLabel *LabelVyber = nullptr;
    QLabel *LabelDatum = nullptr;
    QWidget *PanelLavy = nullptr;
    QTreeWidget *TreeViewZvierata = nullptr;
    QProgressBar *StatusBarStrom = nullptr;
    QWidget *PanelHladaj = nullptr;
    QLineEdit *EditHladajStat = nullptr;
    QLineEdit *EditHladajJCCEHZ = nullptr;
    QPushButton *BitBtnHladaj = nullptr;
    QSplitter *SplitterLavyPravy = nullptr;
    TFrameFarma *FrameFarma = nullptr;
    TFrameZviera *FrameZviera = nullptr;
    QWidget *Panel1 = nullptr;
    QProgressBar *ProgressBarImport = nullptr;

public slots:
    void BitBtnHladajClick();
    void KoniecClick();
    // "&Výber farmy", "&Moje farmy" and "&Farmy SR": the own farms and the national farm list.
    void VyberFarmyClick();
    void MojeFarmyClick();
    void FarmySRClick();

protected:
    void showEvent(QShowEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void vytvorRozlozenie();
    void vytvorMenuANastroje();
    void EditHladajStatExit();
    void EditHladajJCCEHZExit();
    void TreeViewZvierataChange(QTreeWidgetItem *uzol);
    void vyberFarmu(const QTreeWidgetItem *uzol);
    void vyberZviera(const QTreeWidgetItem *uzol);
    void nacitajAktualnuFarmu();
    void ulozAktualnuFarmu();
    void zobrazStranuFarmy(int strana);

    TDataModuleHlavny &m_dm;
    Okna *m_okna = nullptr;
    QLabel *m_pozadie = nullptr;
    QLabel *m_stav[2] = {nullptr, nullptr};
    bool m_zobrazeneRaz = false;
};
