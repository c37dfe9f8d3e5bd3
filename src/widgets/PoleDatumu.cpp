#include "widgets/PoleDatumu.h"

#include "core/Formaty.h"
#include "core/MessageService.h"
#include "core/Zaznamy.h"
#include "widgets/PosunNaEnter.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

// Typing a "." at a literal position is swallowed, so "20.12.2026" and "20122026" give the
// same text; a "." after one digit jumps to the next section ("1.2.26").
const QString kMaska = QStringLiteral("00.00.0000; ");

// Day, month and year as typed: the digits of each section of the mask, blanks dropped.
struct CastiDatumu
{
    QString den;
    QString mesiac;
    QString rok;

    explicit CastiDatumu(const QString &zobrazene)
        : den(cislice(zobrazene, 0, 2)), mesiac(cislice(zobrazene, 3, 2)), rok(cislice(zobrazene, 6, 4))
    {
    }

    bool prazdne() const { return den.isEmpty() && mesiac.isEmpty() && rok.isEmpty(); }

    // Invalid unless all three are there, the year with two or four digits; a two-digit year
    // lies in the current century.
    QDate datum() const
    {
        if (den.isEmpty() || mesiac.isEmpty() || (rok.size() != 2 && rok.size() != 4))
            return {};
        const int storocie = rok.size() == 2 ? QDate::currentDate().year() / 100 * 100 : 0;
        return QDate(storocie + rok.toInt(), mesiac.toInt(), den.toInt());
    }

private:
    static QString cislice(const QString &zobrazene, int od, int dlzka)
    {
        return zobrazene.mid(od, dlzka).remove(u' ');
    }
};

bool otvaraKalendar(const QKeyEvent &kluc)
{
    const Qt::KeyboardModifiers modifikatory = kluc.modifiers() & ~Qt::KeypadModifier;
    return (kluc.key() == Qt::Key_F4 && modifikatory == Qt::NoModifier)
        || (kluc.key() == Qt::Key_Down && modifikatory == Qt::AltModifier);
}

// A sheet with a coloured top and rows of days, where the desktop theme has no calendar icon.
QIcon ikonaKalendara()
{
    QPixmap obrazok(16, 16);
    obrazok.fill(Qt::transparent);
    QPainter kreslic(&obrazok);
    const QColor ciary(70, 70, 70);
    kreslic.fillRect(1, 2, 14, 13, Qt::white);
    kreslic.fillRect(1, 2, 14, 3, QColor(190, 40, 40));
    kreslic.setPen(ciary);
    kreslic.drawRect(1, 2, 13, 12);
    for (int riadok = 0; riadok < 3; ++riadok) {
        for (int stlpec = 0; stlpec < 4; ++stlpec)
            kreslic.fillRect(3 + 3 * stlpec, 7 + 3 * riadok, 2, 2, ciary);
    }
    return QIcon::fromTheme(QStringLiteral("view-calendar"), QIcon(obrazok));
}

} // namespace

PoleDatumu::PoleDatumu(QWidget *rodic)
    : QLineEdit(rodic),
      m_spravaZlehoDatumu(QStringLiteral("Nesprávny dátum. Zadajte deň, mesiac a rok, napríklad 20.12.2026.")),
      m_akciaKalendara(addAction(ikonaKalendara(), QLineEdit::TrailingPosition))
{
    setInputMask(kMaska);
    installEventFilter(new PoziciaMaskEdit(this));
    m_akciaKalendara->setToolTip(QStringLiteral("Kalendár (F4)"));
    connect(m_akciaKalendara, &QAction::triggered, this, &PoleDatumu::otvorKalendar);
    nastavSirku();
}

QDate PoleDatumu::datum() const
{
    const QDate datum = CastiDatumu(displayText()).datum();
    return datum.isValid() && datum >= m_minimum && datum <= m_maximum ? datum : QDate();
}

void PoleDatumu::nastavDatum(const QDate &datum)
{
    setText(JePrazdnyDatum(datum) ? QString() : Formaty::naObrazovku(datum));
    m_prijaty = this->datum();
}

bool PoleDatumu::jePrazdne() const
{
    return CastiDatumu(displayText()).prazdne();
}

void PoleDatumu::nastavRozsah(const QDate &od, const QDate &po)
{
    nastavMinimum(od);
    nastavMaximum(po);
}

void PoleDatumu::nastavMinimum(const QDate &od)
{
    m_minimum = od;
    m_maximum = std::max(m_maximum, od);
}

void PoleDatumu::nastavMaximum(const QDate &po)
{
    m_maximum = po;
    m_minimum = std::min(m_minimum, po);
}

QString PoleDatumu::chyba() const
{
    const CastiDatumu casti(displayText());
    if (casti.prazdne())
        return m_povinny ? m_spravaZlehoDatumu : QString();
    const QDate datum = casti.datum();
    if (!datum.isValid())
        return m_spravaZlehoDatumu;
    if (datum < m_minimum || datum > m_maximum)
        return QStringLiteral("Dátum musí byť od %1 do %2.")
            .arg(Formaty::naObrazovku(m_minimum), Formaty::naObrazovku(m_maximum));
    return {};
}

void PoleDatumu::keyPressEvent(QKeyEvent *udalost)
{
    if (otvaraKalendar(*udalost)) {
        otvorKalendar();
        return;
    }
    QLineEdit::keyPressEvent(udalost);
}

void PoleDatumu::focusInEvent(QFocusEvent *udalost)
{
    QLineEdit::focusInEvent(udalost);
    // A masked field otherwise overwrites from the left, and a short form ("1.2.26") typed
    // over a date would keep the rest of the old one.
    const Qt::FocusReason dovod = udalost->reason();
    if (dovod == Qt::TabFocusReason || dovod == Qt::BacktabFocusReason || dovod == Qt::ShortcutFocusReason)
        selectAll();
}

void PoleDatumu::focusOutEvent(QFocusEvent *udalost)
{
    QLineEdit::focusOutEvent(udalost);
    if (!jeOdchod(udalost->reason()))
        return;
    if (!chyba().isEmpty()) {
        // Once the focus has settled: a modal box inside a focus change would leave the
        // click that moved the focus half delivered.
        QTimer::singleShot(0, this, &PoleDatumu::odmietni);
        return;
    }
    prijmi();
    emit opustene();
}

bool PoleDatumu::jeOdchod(Qt::FocusReason dovod) const
{
    // A popup (the field's own calendar too), a message box or another window takes the focus
    // only for a while.
    if (dovod == Qt::PopupFocusReason || dovod == Qt::ActiveWindowFocusReason || isReadOnly())
        return false;
    // A date field that refused its text takes the focus back from here: this field was not
    // entered by the user, so it is not checked either.
    const auto *vracia = qobject_cast<const PoleDatumu *>(QApplication::focusWidget());
    return !(vracia && vracia != this && vracia->m_vraciaFokus);
}

void PoleDatumu::prijmi()
{
    const QDate novy = datum();
    // A short year or a one-digit day is written out as the date that was understood.
    if (novy.isValid() && text() != Formaty::naObrazovku(novy))
        setText(Formaty::naObrazovku(novy));
    if (novy == m_prijaty)
        return;
    m_prijaty = novy;
    emit datumZmeneny(novy);
}

void PoleDatumu::odmietni()
{
    const QString sprava = chyba();
    // The window was closed meanwhile, or the text was put right.
    if (!isVisible() || sprava.isEmpty())
        return;
    {
        const QScopedValueRollback vracia(m_vraciaFokus, true);
        setFocus(Qt::OtherFocusReason);
    }
    selectAll();
    MessageService::chyba(sprava, m_nadpisChyby.isEmpty() ? window()->windowTitle() : m_nadpisChyby, this);
}

void PoleDatumu::otvorKalendar()
{
    if (isReadOnly())
        return;
    if (!m_kalendar)
        vytvorKalendar();
    m_kalendar->setDateRange(m_minimum, m_maximum);
    // The calendar keeps its selection within the range.
    const QDate datum = this->datum();
    m_kalendar->setSelectedDate(datum.isValid() ? datum : QDate::currentDate());
    m_kalendar->move(polohaKalendara());
    m_kalendar->show();
    m_kalendar->setFocus(Qt::PopupFocusReason);
}

void PoleDatumu::vytvorKalendar()
{
    m_kalendar = new QCalendarWidget(this);
    m_kalendar->setWindowFlag(Qt::Popup);
    m_kalendar->setObjectName(QStringLiteral("kalendar"));
    m_kalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_kalendar->installEventFilter(this);
    connect(m_kalendar, &QCalendarWidget::clicked, this, &PoleDatumu::zvolDen);
    connect(m_kalendar, &QCalendarWidget::activated, this, &PoleDatumu::zvolDen);
}

QPoint PoleDatumu::polohaKalendara() const
{
    // Below the field, or above it where the screen ends; never off the screen's side.
    const QSize velkost = m_kalendar->sizeHint();
    QPoint poloha = mapToGlobal(QPoint(0, height()));
    if (const QScreen *obrazovka = screen()) {
        const QRect plocha = obrazovka->availableGeometry();
        if (poloha.y() + velkost.height() > plocha.bottom())
            poloha.setY(mapToGlobal(QPoint(0, 0)).y() - velkost.height());
        poloha.setX(std::clamp(poloha.x(), plocha.left(), std::max(plocha.left(), plocha.right() - velkost.width())));
    }
    return poloha;
}

void PoleDatumu::zvolDen(const QDate &den)
{
    setText(Formaty::naObrazovku(den));
    prijmi();
    m_kalendar->hide();
}

bool PoleDatumu::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt == m_kalendar && udalost->type() == QEvent::Hide)
        emit kalendarZatvoreny();
    return QLineEdit::eventFilter(objekt, udalost);
}

void PoleDatumu::changeEvent(QEvent *udalost)
{
    QLineEdit::changeEvent(udalost);
    if (udalost->type() == QEvent::ReadOnlyChange)
        m_akciaKalendara->setEnabled(!isReadOnly());
    else if (udalost->type() == QEvent::FontChange || udalost->type() == QEvent::StyleChange)
        nastavSirku();
}

void PoleDatumu::nastavSirku()
{
    // QLineEdit's hint is room for 17 x's inside its frame, margins and the calendar button;
    // the same around a date instead.
    const QFontMetrics metriky = fontMetrics();
    setMinimumWidth(sizeHint().width() - 17 * metriky.horizontalAdvance(u'x')
                    + metriky.horizontalAdvance(QStringLiteral("00.00.0000")));
}
