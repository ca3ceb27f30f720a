#include "controls/DecimalNumberEdit.h"

#include "controls/Eingabetasten.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>

#include <cmath>

namespace {

// A text read as a number: an optional leading "-", digits, at most one decimal separator, and at
// least one digit. Anything else (blanks, "+", exponents, thousands separators) is no number, so
// the field never holds a text that other parts of the program would read differently.
struct TZahltext
{
    bool Gelesen = false;
    bool Minus = false;
    int Nachkomma = 0;
    double Wert = 0;
};

TZahltext LeseZahl(const QString &text, QChar trenner)
{
    TZahltext z;
    QString ganz;
    QString bruch;
    bool mitTrenner = false;
    int i = 0;
    if (text.startsWith(QLatin1Char('-'))) {
        z.Minus = true;
        i = 1;
    }
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            (mitTrenner ? bruch : ganz) += c;
        else if (c == trenner && !mitTrenner)
            mitTrenner = true;
        else
            return z;
    }
    if (ganz.isEmpty() && bruch.isEmpty())
        return z;
    const QString c = (z.Minus ? QStringLiteral("-") : QString()) + (ganz.isEmpty() ? QStringLiteral("0") : ganz)
                      + QLatin1Char('.') + (bruch.isEmpty() ? QStringLiteral("0") : bruch);
    z.Wert = c.toDouble(&z.Gelesen) + 0.0; // + 0.0 turns -0 into 0
    z.Nachkomma = int(bruch.size());
    return z;
}

} // namespace

TDecimalNumberEdit::TDecimalNumberEdit(QWidget *parent)
    : QLineEdit(parent)
{
    const QString dezimal = QLocale().decimalPoint();
    m_trenner = dezimal.isEmpty() ? QLatin1Char(',') : dezimal.at(0);
    m_erlaubt = QString(m_trenner) + QStringLiteral("-0123456789");
    setMatrix(QStringLiteral("999999") + m_trenner + QStringLiteral("99"));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, &TDecimalNumberEdit::textGeaendert);
}

void TDecimalNumberEdit::setValue(double wert)
{
    if (wert == m_value)
        return;
    m_value = wert;
    setText(formatiert(wert));
}

void TDecimalNumberEdit::setMatrix(const QString &matrix)
{
    m_matrix = matrix;
    m_matrix.replace(QLatin1Char('.'), m_trenner).replace(QLatin1Char(','), m_trenner);
    m_mitVorzeichen = m_matrix.startsWith(QLatin1Char('-'));
    const int trennerPos = int(m_matrix.indexOf(m_trenner));
    m_nachkomma = trennerPos < 0 ? 0 : int(m_matrix.size()) - trennerPos - 1;
    m_hoechstwert = std::fabs(LeseZahl(m_matrix, m_trenner).Wert);
}

QString TDecimalNumberEdit::formatiert(double wert) const
{
    QString text;
    if (m_nachkomma > 0)
        text = QString::number(wert, 'f', m_nachkomma).replace(QLatin1Char('.'), m_trenner);
    else
        text = QString::number(std::nearbyint(wert) + 0.0, 'f', 0); // ties to even
    // A value that rounds to zero shows no sign.
    if (text.startsWith(QLatin1Char('-')) && LeseZahl(text, m_trenner).Wert == 0)
        text.remove(0, 1);
    return text;
}

void TDecimalNumberEdit::warnton()
{
    if (!m_warningTone)
        return;
    QApplication::beep();
    emit Beep();
}

void TDecimalNumberEdit::keyPressEvent(QKeyEvent *event)
{
    m_letzteCursorPos = cursorPosition();
    if (!TasteZulaessig(event, m_erlaubt)) {
        event->accept();
        warnton();
        return;
    }
    if (event->text() == QLatin1String("0") && !hasSelectedText()) {
        // No second leading zero: "00" and "-00" are refused.
        const QString t = text();
        const int pos = cursorPosition();
        if ((t.startsWith(QLatin1String("-0")) && pos < 3) || (t.startsWith(QLatin1Char('0')) && pos < 2)) {
            event->accept();
            warnton();
            return;
        }
    }
    if (IstEnterTaste(event) && m_enterKey) {
        event->accept();
        focusNextChild();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TDecimalNumberEdit::textGeaendert(const QString &text)
{
    // States that are on the way to a number: kept, worth 0, no change event.
    const QString trenner(m_trenner);
    if (text.isEmpty()) {
        m_value = 0;
        m_letzterText.clear();
        return;
    }
    if (text == QLatin1String("-") && m_mitVorzeichen) {
        m_value = 0;
        m_letzterText = text;
        m_letzteCursorPos = 1;
        return;
    }
    if (text == trenner && m_nachkomma > 0) {
        m_value = 0;
        m_letzterText = text;
        m_letzteCursorPos = 1;
        return;
    }
    if (text == QLatin1Char('-') + trenner && m_mitVorzeichen && m_nachkomma > 0) {
        m_value = 0;
        m_letzterText = text;
        m_letzteCursorPos = 2;
        return;
    }

    const TZahltext zahl = LeseZahl(text, m_trenner);
    const bool angenommen = zahl.Gelesen && zahl.Nachkomma <= m_nachkomma
                            && (m_nachkomma > 0 || !text.contains(m_trenner)) && (m_mitVorzeichen || !zahl.Minus)
                            && std::fabs(zahl.Wert) <= m_hoechstwert;
    if (angenommen) {
        m_value = zahl.Wert;
        m_letzterText = text;
        emit Change();
        return;
    }
    // Refused: back to the last accepted text (checked again, with its change event) and caret.
    const int cursorPos = m_letzteCursorPos;
    setText(m_letzterText);
    setCursorPosition(qMin(cursorPos, int(this->text().size())));
    warnton();
}

void TDecimalNumberEdit::focusInEvent(QFocusEvent *event)
{
    const bool feldwechsel = FeldwechselGrund(event->reason());
    if (feldwechsel) {
        m_letzterText = text();
        m_letzteCursorPos = cursorPosition();
    }
    QLineEdit::focusInEvent(event);
    if (!feldwechsel)
        return;
    // Typing replaces the whole text, unless the user clicked to a place in it.
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
    emit Enter();
}

void TDecimalNumberEdit::focusOutEvent(QFocusEvent *event)
{
    const bool feldwechsel = FeldwechselGrund(event->reason());
    if (feldwechsel) {
        const QString t = text();
        const QString trenner(m_trenner);
        if (t.isEmpty() || t == QLatin1String("-") || t == trenner || t == QLatin1Char('-') + trenner) {
            clear();
            m_value = 0;
        } else {
            setText(formatiert(m_value));
        }
    }
    QLineEdit::focusOutEvent(event);
    if (feldwechsel)
        emit Exit();
}

void TDecimalNumberEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    m_letzteCursorPos = cursorPosition();
}
