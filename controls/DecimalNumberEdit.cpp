// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/DecimalNumberEdit.h"

#include <QKeyEvent>

using Kern::Betrag;
using Kern::LiesBetrag;
using Kern::TBetragsform;
using Kern::TGelesenerBetrag;

namespace {

QChar Dezimaltrenner(const QLocale &locale)
{
    const QString dezimal = locale.decimalPoint();
    return dezimal.isEmpty() ? QLatin1Char(',') : dezimal.at(0);
}

} // namespace

TDecimalNumberEdit::TDecimalNumberEdit(QWidget *parent)
    : TGepruefteEingabe(parent), m_trenner(Dezimaltrenner(m_locale))
{
    setMatrix(QStringLiteral("999999") + m_trenner + QStringLiteral("99"));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { m_value = lies(text).Wert; });
}

TGelesenerBetrag TDecimalNumberEdit::lies(const QString &text) const
{
    // An optional leading "-", digits and at most one decimal separator: anything else (blanks,
    // "+", exponents, thousands separators) is no number, so the field never holds a text that
    // other parts of the program would read differently.
    return LiesBetrag(text, TBetragsform::Eingabe(m_trenner));
}

void TDecimalNumberEdit::setValue(Betrag wert)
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
    m_hoechstwert = lies(m_matrix).Wert.Absolut();
}

QString TDecimalNumberEdit::formatiert(Betrag wert) const
{
    if (m_nachkomma > 0)
        return Kern::FormatBetrag(wert, QStringLiteral("0.") + QString(m_nachkomma, u'0'), m_locale);
    // Rounded to a whole number, ties to even; a value that rounds to zero shows no sign.
    constexpr qint64 eins = 10000;
    const qint64 einheiten = wert.Einheiten();
    qint64 ganz = einheiten / eins;
    const qint64 rest = qAbs(einheiten % eins);
    if (rest > eins / 2 || (rest == eins / 2 && ganz % 2 != 0))
        ganz += einheiten < 0 ? -1 : 1;
    return QString::number(ganz);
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
    const TGelesenerBetrag zahl = lies(text);
    if (!zahl.Gelesen() || !vorzeichenErlaubt || !trennerErlaubt || zahl.Nachkommastellen > m_nachkomma
        || zahl.Wert.Absolut() > m_hoechstwert)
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
