#pragma once

#include <QIcon>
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
class AktualnaFarma;
class TDataModuleHlavny;
class TFrameFarma;
class TFrameZviera;
class ZmenaRegistra;

// The main window: the tree of own farms and their animals, the current farm,
// the search by ear tag, and the menu and toolbar; which window a command opens is
// wired by the window registry.
class TFormHlavny : public QMainWindow
{
    Q_OBJECT

public:
    TFormHlavny(TDataModuleHlavny &dm, AktualnaFarma &aktualnaFarma, ZmenaRegistra &zmenaRegistra,
                QWidget *parent = nullptr);

    // Tree levels by image index.
    enum ObrazokStromu { ObrazokKoren = 0, ObrazokFarma = 1, ObrazokSamec = 2, ObrazokZviera = 3 };

    AktualnaFarma &aktualnaFarma() const { return m_aktualnaFarma; }

    QString VybraneZviera;
    bool BezZalohyPriKonci = false;
    // Runs when the window closes, unless BezZalohyPriKonci is set (the backup offer);
    // false keeps the window open.
    std::function<bool()> FormClose;
    bool ZmenaDruhuProdukcie = false;

    void FormShow();
    // Rebuilds the tree, keeping the expanded farms and the selected node. A rebuild asked
    // for while one runs (the build lets events run) follows it once.
    void NacitajStrom();
    void VyberAktualnuFarmuVStrome();
    // Hides the farm and animal views (a window over them changes what they show).
    void skryPohlady();
    // "Aktuálna farma " with the current farm's number and name.
    void nastavLabelVyber();
    static QTreeWidgetItem *NajdiUzolVStrome(QTreeWidget *strom, const QString &text);
    static int obrazokUzla(const QTreeWidgetItem *uzol);

    QString textStavu(int panel) const;
    void nastavStav(int panel, const QString &text);
    QAction *akcia(const QString &popis) const;
    // Enables a menu command (and its toolbar button) and runs the handler on it.
    void pripojPrikaz(const QString &popis, const std::function<void()> &obsluha);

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

signals:
    // FormShow read whether any owner exists: the owner assignment is offered only then.
    void majiteliaNacitani(bool existujuMajitelia);

protected:
    void showEvent(QShowEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void vytvorRozlozenie();
    void vytvorMenuANastroje();
    void EditHladajStatExit();
    void EditHladajJCCEHZExit();
    void TreeViewZvierataChange(QTreeWidgetItem *uzol);
    void vyberFarmu(const QTreeWidgetItem *uzol);
    void vyberZviera(const QTreeWidgetItem *uzol);
    void nacitajAktualnuFarmu(const QString &cisFarmy);
    void ulozAktualnuFarmu();
    void zobrazStranuFarmy(int strana);
    void postavStrom();
    QTreeWidgetItem *novyUzol(const QString &text, int obrazok) const;
    void obnovVyber(const QStringList &cesta);

    TDataModuleHlavny &m_dm;
    AktualnaFarma &m_aktualnaFarma;
    bool m_stromSaBuduje = false;
    bool m_stromZnova = false;
    bool m_vyberPocasBudovania = false;
    QLabel *m_pozadie = nullptr;
    QLabel *m_stav[2] = {nullptr, nullptr};
    QIcon m_ikonyStromu[4];
    bool m_zobrazeneRaz = false;
};
