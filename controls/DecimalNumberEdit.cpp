#include "controls/DecimalNumberEdit.h"

#include <QKeyEvent>
#include <QLocale>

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

QChar Dezimaltrenner()
{
    const QString dezimal = QLocale().decimalPoint();
    return dezimal.isEmpty() ? QLatin1Char(',') : dezimal.at(0);
}

} // namespace

TDecimalNumberEdit::TDecimalNumberEdit(QWidget *parent)
    : TGepruefteEingabe(QString(Dezimaltrenner()) + QStringLiteral("-0123456789"), parent),
      m_trenner(Dezimaltrenner())
{
    setMatrix(QStringLiteral("999999") + m_trenner + QStringLiteral("99"));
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

bool TDecimalNumberEdit::ohneZahl(const QString &text) const
{
    const QString trenner(m_trenner);
    return text.isEmpty() || text == QLatin1String("-") || text == trenner || text == QLatin1Char('-') + trenner;
}

bool TDecimalNumberEdit::tasteVerwerfen(const QKeyEvent *event) const
{
    if (event->text() != QLatin1String("0") || hasSelectedText())
        return false;
    // No second leading zero: "00" and "-00" are refused.
    const QString t = text();
    const int pos = cursorPosition();
    return (t.startsWith(QLatin1String("-0")) && pos < 3) || (t.startsWith(QLatin1Char('0')) && pos < 2);
}

void TDecimalNumberEdit::pruefeText(const QString &text)
{
    // States on the way to a number ("", "-", the separator, "-" with it): kept, worth 0, no
    // change event.
    if (ohneZahl(text) && (m_mitVorzeichen || !text.contains(QLatin1Char('-')))
        && (m_nachkomma > 0 || !text.contains(m_trenner))) {
        m_value = 0;
        behalte(text, int(text.size()));
        return;
    }
    const TZahltext zahl = LeseZahl(text, m_trenner);
    const bool angenommen = zahl.Gelesen && zahl.Nachkomma <= m_nachkomma
                            && (m_nachkomma > 0 || !text.contains(m_trenner)) && (m_mitVorzeichen || !zahl.Minus)
                            && std::fabs(zahl.Wert) <= m_hoechstwert;
    if (!angenommen) {
        verwirf();
        return;
    }
    m_value = zahl.Wert;
    nimmAn(text);
}

void TDecimalNumberEdit::beimVerlassen()
{
    if (ohneZahl(text())) {
        clear();
        m_value = 0;
    } else {
        setText(formatiert(m_value));
    }
}
