#pragma once

#include <QDate>
#include <QLineEdit>
#include <QString>

class QAction;
class QCalendarWidget;

// The date field of every window: one masked text "dd.mm.yyyy" typed as digits, with a
// drop-down calendar (the button in the field, Alt+Down or F4). "20122026", "20.12.2026" and
// "20.12.26" all mean 20.12.2026; blanks only mean no date. Leaving the field with a text
// that is no acceptable date shows why and keeps the user in the field with the text as typed.
// Enter is left to the window (PosunNaEnter), a click into the empty field starts at the left.
class PoleDatumu : public QLineEdit
{
    Q_OBJECT

public:
    explicit PoleDatumu(QWidget *rodic = nullptr);

    // The date of the text when it is a date within the range; a null date otherwise.
    QDate datum() const;
    // A null date or PrazdnyDatum() empties the field; any other date is shown as it is.
    void nastavDatum(const QDate &datum);
    bool jePrazdne() const;

    // The allowed dates, both ends included; a later minimum drags the maximum along and
    // an earlier maximum the minimum.
    void nastavRozsah(const QDate &od, const QDate &po);
    void nastavMinimum(const QDate &od);
    void nastavMaximum(const QDate &po);
    QDate minimum() const { return m_minimum; }
    QDate maximum() const { return m_maximum; }

    // A required field refuses to be left empty.
    void nastavPovinny(bool povinny) { m_povinny = povinny; }
    // The refusal of a text that is no date, and of an empty required field.
    void nastavSpravuZlehoDatumu(const QString &sprava) { m_spravaZlehoDatumu = sprava; }
    // The caption of the refusal; by default the window's title.
    void nastavNadpisChyby(const QString &nadpis) { m_nadpisChyby = nadpis; }
    // Why the current text is refused; empty when it is acceptable.
    QString chyba() const;

    // Does nothing in a read-only field.
    void otvorKalendar();

signals:
    // The user left the field with an acceptable text (not for a read-only field).
    void opustene();
    // The accepted date changed by typing (on leaving the field) or by the calendar; a null
    // date when the field was emptied. Not emitted by nastavDatum.
    void datumZmeneny(const QDate &datum);
    void kalendarZatvoreny();

protected:
    void keyPressEvent(QKeyEvent *udalost) override;
    void focusInEvent(QFocusEvent *udalost) override;
    void focusOutEvent(QFocusEvent *udalost) override;
    void changeEvent(QEvent *udalost) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    bool jeOdchod(Qt::FocusReason dovod) const;
    void prijmi();
    void odmietni();
    void zvolDen(const QDate &den);
    void vytvorKalendar();
    QPoint polohaKalendara() const;
    void nastavSirku();

    QDate m_minimum{1900, 1, 1};
    QDate m_maximum{2099, 12, 31};
    bool m_povinny = false;
    QString m_spravaZlehoDatumu;
    QString m_nadpisChyby;
    // The date last accepted or set, against which datumZmeneny is judged.
    QDate m_prijaty;
    // Set while the field takes the focus back after a refusal.
    bool m_vraciaFokus = false;
    QAction *m_akciaKalendara;
    QCalendarWidget *m_kalendar = nullptr;
};
