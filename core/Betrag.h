// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Amounts: a signed 64-bit count of 1/10000 currency units, held and shown as texts with two decimals.

#include <QLocale>
#include <QString>
#include <QStringView>

namespace Kern {

using Betrag = qint64;
// A sum of amounts: 128 bits, so that no sum of 64-bit amounts and balances can leave its range.
__extension__ using BetragSumme = __int128;

// Keeps only "-" and the digits of an amount text and reads them as a count of cents.
// Text that holds no readable number gives 0.
Betrag StrToBetrag(QStringView text);
// The same into wert; false when the digits give a count too large to hold (wert is then 0), so
// that a reader can refuse it instead of taking it for 0.
bool StrToBetrag(QStringView text, Betrag &wert);

// A format pattern such as "#,##0.00", "0.00" or "EUR #,##0.00", prepared once so that
// formatting many amounts (journal balances) does not parse the pattern again.
class BetragFormat
{
public:
    explicit BetragFormat(const QString &muster, const QLocale &locale = QLocale());
    QString format(Betrag wert) const;
    QString formatSumme(BetragSumme wert) const;
    // Writes the text into ziel, reusing its buffer where it can (running balances rewritten
    // in place); ziel is left alone when it already holds the text.
    void formatIn(Betrag wert, QString &ziel) const;

private:
    // The most characters a text can have.
    qsizetype hoechstlaenge() const;
    // Writes the text to ziel, which has room for hoechstlaenge() characters, and returns its
    // end; Zahl is Betrag or BetragSumme.
    template <typename Zahl>
    char16_t *schreibe(Zahl wert, char16_t *ziel) const;

    static constexpr int MaxGanzeStellen = 39; // digits of the largest 128-bit number

    QString m_praefix;        // literal text in front of the number
    QString m_tausender;      // thousands separator, empty without grouping
    QString m_dezimal;        // decimal separator
    int m_nachkomma = 0;      // number of decimals
    int m_mindestStellen = 1; // required integer digits
};

QString FormatBetrag(Betrag wert, const QString &muster, const QLocale &locale = QLocale());

} // namespace Kern
