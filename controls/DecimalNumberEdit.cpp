// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/DecimalNumberEdit.h"

#include <QKeyEvent>
#include <QLocale>
#include <QtNumeric>

#include <cmath>

namespace {

// A text read as a number: an optional leading "-", digits, at most one decimal separator, and at
// least one digit. Anything else (blanks, "+", exponents, thousands separators) is no number, so
// the field never holds a text that other parts of the program would read differently.
struct TZahltext
{
    bool Gelesen = false;
    bool Minus = false;
    QString Ganz;
    QString Bruch;
    double Wert = 0;
};

TZahltext LeseZahl(const QString &text, QChar trenner)
{
    TZahltext z;
    bool mitTrenner = false;
    int i = 0;
    if (text.startsWith(QLatin1Char('-'))) {
        z.Minus = true;
        i = 1;
    }
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            (mitTrenner ? z.Bruch : z.Ganz) += c;
        else if (c == trenner && !mitTrenner)
            mitTrenner = true;
        else
            return z;
    }
    if (z.Ganz.isEmpty() && z.Bruch.isEmpty())
        return z;
    const QString c = (z.Minus ? QStringLiteral("-") : QString()) + (z.Ganz.isEmpty() ? QStringLiteral("0") : z.Ganz)
                      + QLatin1Char('.') + (z.Bruch.isEmpty() ? QStringLiteral("0") : z.Bruch);
    z.Wert = c.toDouble(&z.Gelesen) + 0.0; // + 0.0 turns -0 into 0
    return z;
}

QChar Dezimaltrenner()
{
    const QString dezimal = QLocale().decimalPoint();
    return dezimal.isEmpty() ? QLatin1Char(',') : dezimal.at(0);
}

} // namespace

TDecimalNumberEdit::TDecimalNumberEdit(QWidget *parent)
    : TGepruefteEingabe(parent), m_trenner(Dezimaltrenner())
{
    setMatrix(QStringLiteral("999999") + m_trenner + QStringLiteral("99"));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        const TZahltext zahl = LeseZahl(text, m_trenner);
        m_value = zahl.Gelesen ? zahl.Wert : 0;
    });
}

void TDecimalNumberEdit::setValue(double wert)
{
    if (wert == m_value)
        return;
    QString text = formatiert(wert);
    if (pruefe(text) == QValidator::Invalid) {
        warnton();
        return;
    }
    setText(text);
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

std::optional<qint64> TDecimalNumberEdit::Festkomma(int stellen) const
{
    const TZahltext zahl = LeseZahl(text(), m_trenner);
    if (!zahl.Gelesen)
        return std::nullopt;
    // The decimals beyond stellen are dropped; the masks never hold more than are asked for.
    const QString ziffern = zahl.Ganz + zahl.Bruch.leftJustified(stellen, QLatin1Char('0'), true);
    qint64 wert = 0;
    for (const QChar c : ziffern)
        if (qMulOverflow(wert, qint64(10), &wert) || qAddOverflow(wert, qint64(c.unicode() - u'0'), &wert))
            return std::nullopt;
    return zahl.Minus ? -wert : wert;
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

QValidator::State TDecimalNumberEdit::pruefe(QString &text) const
{
    const bool vorzeichenErlaubt = m_mitVorzeichen || !text.contains(u'-');
    const bool trennerErlaubt = m_nachkomma > 0 || !text.contains(m_trenner);
    // States on the way to a number ("", "-", the separator, "-" with it): kept, worth 0.
    if (ohneZahl(text))
        return vorzeichenErlaubt && trennerErlaubt ? QValidator::Intermediate : QValidator::Invalid;
    const TZahltext zahl = LeseZahl(text, m_trenner);
    if (!zahl.Gelesen || !vorzeichenErlaubt || !trennerErlaubt || zahl.Bruch.size() > m_nachkomma
        || std::fabs(zahl.Wert) > m_hoechstwert)
        return QValidator::Invalid;
    // No second leading zero is typed: "00" and "-00" are refused.
    const bool doppelteNull = text.startsWith(QLatin1String("00")) || text.startsWith(QLatin1String("-00"));
    if (doppelteNull && text.size() > vorher().size())
        return QValidator::Invalid;
    return QValidator::Acceptable;
}

void TDecimalNumberEdit::keyPressEvent(QKeyEvent *event)
{
    // A full stop where the locale writes another decimal separator stands for it, as long as the
    // text has none yet: "12.50" is 12,50, never 1.250,00. Thousands separators are never typed.
    if (event->text() == QLatin1String(".") && m_trenner != u'.' && m_nachkomma > 0) {
        event->accept();
        QString rest = text();
        rest.remove(selectionStart(), selectedText().size());
        if (rest.contains(m_trenner))
            warnton();
        else
            insert(QString(m_trenner));
        return;
    }
    TGepruefteEingabe::keyPressEvent(event);
}

bool TDecimalNumberEdit::meldetAenderung(const QString &text) const
{
    return !ohneZahl(text);
}

void TDecimalNumberEdit::beimVerlassen()
{
    QString gelesen = text();
    if (ohneZahl(gelesen)) {
        ersetzeText(QString());
        return;
    }
    if (!isModified() && pruefe(gelesen) == QValidator::Invalid)
        return;
    ersetzeText(formatiert(m_value));
}
