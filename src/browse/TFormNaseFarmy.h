#pragma once

#include "core/SqlText.h"
#include "widgets/NavigatorDat.h"

#include <QDate>
#include <QDialog>
#include <QHash>
#include <QList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class PoleDatumu;
class RiadkyDotazu;
class TDataModuleHlavny;
class AktualnaFarma;
struct DetailyFarmy;

// The own farms: choosing the current farm, and the details of each farm and its holder.
class TFormNaseFarmy : public QDialog
{
    Q_OBJECT

public:
    enum Rezim { RezimUpravy = 0, RezimVyberu = 1 };

    TFormNaseFarmy(TDataModuleHlavny &dm, AktualnaFarma &aktualnaFarma, QWidget *parent = nullptr);
    ~TFormNaseFarmy() override;

    // Prepares the window before it is shown; false only when choosing the current farm
    // and there is no own farm. A database error throws SqlChyba.
    bool ZobrazZoznamFariem(int rezim);

    int VybranaFarmaId = 0;
    QList<int> ZoznamFarmaId;  // Farma_ID of each item of ComboBoxNFarmy
    QDate DatumNarodeniaDrzitela;

    QGroupBox *GroupBoxZoznamFarmy = nullptr;
    QTableView *DBGridNFarmy = nullptr;
    QGroupBox *GroupBoxVyberFarmy = nullptr;
    QComboBox *ComboBoxNFarmy = nullptr;
    QGroupBox *GroupBoxDetaily = nullptr;
    QLabel *DBTextCisFarmy = nullptr;
    PoleDatumu *EditDatNar = nullptr;
    QPushButton *BitBtnUloz = nullptr;
    NavigatorDat *DBNavigatorNFarmy = nullptr;
    QPushButton *BitBtnOK = nullptr;
    QPushButton *BitBtnKoniec = nullptr;

    // The data-bound edit of a FarlLic column.
    QLineEdit *pole(const QString &stlpec) const { return m_polia.value(stlpec); }
    // The displayed row's value of a FarlLic column; null when no row is displayed.
    QVariant hodnotaRiadku(const QString &stlpec) const;

public slots:
    void ComboBoxNaseFarmyChange(int polozka);
    void BitBtnOKClick();
    void BitBtnUlozClick();
    // Takes the date of birth the field holds; a refused text is shown and not taken.
    bool EditDatNarExit();

signals:
    // The window was opened: the farm and animal views behind it are hidden.
    void aktivovane();

protected:
    void showEvent(QShowEvent *udalost) override;

private:
    QWidget *vytvorDetaily();
    void otvor(const SqlPrikaz &prikaz, int riadok = 0);
    void prejdiNa(int riadok);
    void DataSourceFarLicDataChange();
    void DBNavigatorNFarmyClick(NavigatorDat::Tlacidlo tlacidlo);
    void ulozRiadok();
    // Reads the rows again after a save; a database error is shown.
    void znovuOtvor(int riadok);
    bool jeZmeneny() const;
    void aktualizujNavigator();
    DetailyFarmy detaily() const;

    TDataModuleHlavny &m_dm;
    AktualnaFarma &m_aktualnaFarma;
    RiadkyDotazu *m_ADOQueryFarLic2;
    SqlPrikaz m_prikaz;
    int m_riadok = -1;
    QHash<QString, QLineEdit *> m_polia;
};
