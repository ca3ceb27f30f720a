// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Amounts: a signed 64-bit count of 1/10000 currency units, held and shown as texts with two
// decimals, read from text by one parser (LiesBetrag) and never through a floating-point number.

#include <QChar>
#include <QLocale>
#include <QMetaType>
#include <QString>
#include <QStringView>

#include <limits>

namespace Kern {

// An amount. Every amount the program makes is whole cents; the four decimals are the fixed point
// of the book's rules. It is built only from a stated unit, never from a bare number.
class Betrag
{
public:
    constexpr Betrag() = default;
    static constexpr Betrag Cent(qint64 cent) { return Betrag(cent * 100); }
    // In 1/10000 units, the fixed point the value is held in.
    static constexpr Betrag Einheiten(qint64 einheiten) { return Betrag(einheiten); }
    static constexpr Betrag Hoechstwert() { return Betrag(std::numeric_limits<qint64>::max()); }
    static constexpr Betrag Tiefstwert() { return Betrag(std::numeric_limits<qint64>::min()); }

    constexpr qint64 Cent() const { return m_einheiten / 100; }
    constexpr qint64 Einheiten() const { return m_einheiten; }

    constexpr Betrag Absolut() const { return Betrag(m_einheiten < 0 ? -m_einheiten : m_einheiten); }

    constexpr Betrag operator-() const { return Betrag(-m_einheiten); }
    constexpr Betrag &operator+=(Betrag b)
    {
        m_einheiten += b.m_einheiten;
        return *this;
    }
    constexpr Betrag &operator-=(Betrag b)
    {
        m_einheiten -= b.m_einheiten;
        return *this;
    }
    friend constexpr Betrag operator+(Betrag a, Betrag b) { return a += b; }
    friend constexpr Betrag operator-(Betrag a, Betrag b) { return a -= b; }
    // So many times an amount (pieces of a denomination).
    friend constexpr Betrag operator*(Betrag a, qint64 anzahl) { return Betrag(a.m_einheiten * anzahl); }
    friend constexpr Betrag operator*(qint64 anzahl, Betrag a) { return Betrag(a.m_einheiten * anzahl); }
    friend constexpr bool operator==(Betrag a, Betrag b) { return a.m_einheiten == b.m_einheiten; }
    friend constexpr bool operator!=(Betrag a, Betrag b) { return a.m_einheiten != b.m_einheiten; }
    friend constexpr bool operator<(Betrag a, Betrag b) { return a.m_einheiten < b.m_einheiten; }
    friend constexpr bool operator>(Betrag a, Betrag b) { return a.m_einheiten > b.m_einheiten; }
    friend constexpr bool operator<=(Betrag a, Betrag b) { return a.m_einheiten <= b.m_einheiten; }
    friend constexpr bool operator>=(Betrag a, Betrag b) { return a.m_einheiten >= b.m_einheiten; }

private:
    explicit constexpr Betrag(qint64 einheiten) : m_einheiten(einheiten) {}
    qint64 m_einheiten = 0;
};

// a + b into summe; true when the sum does not fit (summe is then undefined), as qAddOverflow.
inline bool AdditionLaeuftUeber(Betrag a, Betrag b, Betrag *summe)
{
    qint64 einheiten = 0;
    const bool ueber = __builtin_add_overflow(a.Einheiten(), b.Einheiten(), &einheiten);
    *summe = Betrag::Einheiten(einheiten);
    return ueber;
}

// a - b into differenz; true when the difference does not fit, as qSubOverflow.
inline bool SubtraktionLaeuftUeber(Betrag a, Betrag b, Betrag *differenz)
{
    qint64 einheiten = 0;
    const bool ueber = __builtin_sub_overflow(a.Einheiten(), b.Einheiten(), &einheiten);
    *differenz = Betrag::Einheiten(einheiten);
    return ueber;
}

// A sum of amounts: 128 bits, so that no sum of amounts and balances can leave its range. Every
// Betrag is one.
class BetragSumme
{
    __extension__ using Zahl = __int128;

public:
    constexpr BetragSumme() = default;
    constexpr BetragSumme(Betrag b) : m_einheiten(b.Einheiten()) {}

    // In 1/10000 units.
    constexpr Zahl Einheiten() const { return m_einheiten; }

    constexpr BetragSumme operator-() const { return Summe(-m_einheiten); }
    constexpr BetragSumme &operator+=(BetragSumme b)
    {
        m_einheiten += b.m_einheiten;
        return *this;
    }
    constexpr BetragSumme &operator-=(BetragSumme b)
    {
        m_einheiten -= b.m_einheiten;
        return *this;
    }
    friend constexpr BetragSumme operator+(BetragSumme a, BetragSumme b) { return a += b; }
    friend constexpr BetragSumme operator-(BetragSumme a, BetragSumme b) { return a -= b; }
    friend constexpr bool operator==(BetragSumme a, BetragSumme b) { return a.m_einheiten == b.m_einheiten; }
    friend constexpr bool operator!=(BetragSumme a, BetragSumme b) { return a.m_einheiten != b.m_einheiten; }
    friend constexpr bool operator<(BetragSumme a, BetragSumme b) { return a.m_einheiten < b.m_einheiten; }
    friend constexpr bool operator>(BetragSumme a, BetragSumme b) { return a.m_einheiten > b.m_einheiten; }
    friend constexpr bool operator<=(BetragSumme a, BetragSumme b) { return a.m_einheiten <= b.m_einheiten; }
    friend constexpr bool operator>=(BetragSumme a, BetragSumme b) { return a.m_einheiten >= b.m_einheiten; }

private:
    static constexpr BetragSumme Summe(Zahl einheiten)
    {
        BetragSumme s;
        s.m_einheiten = einheiten;
        return s;
    }
    Zahl m_einheiten = 0;
};

// How a text writes an amount, for LiesBetrag.
struct TBetragsform
{
    enum class Art { Text, Cent, Eingabe };
    // As the program writes amounts (journal, book files, exports, the fields of a new book): only
    // "-" and the digits count and the last two digits are the cents, so thousands and decimal
    // separators of any locale, blanks and currency letters do not matter (1.234,56 and 1,234.56
    // are alike; 12 is 0,12). A "-" after a digit or a second one makes it no number.
    static constexpr TBetragsform Text() { return {Art::Text, QChar()}; }
    // A whole count of cents: an optional "-" in front and digits, nothing else (1250 is 12,50).
    static constexpr TBetragsform Cent() { return {Art::Cent, QChar()}; }
    // As typed into an amount field: an optional "-" in front, digits and at most one decimal
    // separator, the given one, with at most four decimals (what a Betrag holds). Thousands
    // separators, blanks, "+" and exponents make it no number.
    static constexpr TBetragsform Eingabe(QChar dezimaltrenner) { return {Art::Eingabe, dezimaltrenner}; }

    Art Schreibweise;
    QChar Dezimaltrenner; // form Eingabe only
};

enum class TBetragsfehler {
    Keiner,
    KeineZahl, // no digit, a misplaced sign, or (in the strict forms) any other character
    ZuGross,   // the digits give more than a Betrag holds
};

struct TGelesenerBetrag
{
    Betrag Wert; // 0 unless the text was read
    TBetragsfehler Fehler = TBetragsfehler::KeineZahl;
    int Nachkommastellen = 0; // digits after the decimal separator (form Eingabe)
    bool Gelesen() const { return Fehler == TBetragsfehler::Keiner; }
};

// The one reader of amount texts.
TGelesenerBetrag LiesBetrag(QStringView text, TBetragsform form = TBetragsform::Text());

// An amount text as the program writes it; text that holds no readable number, or a number too
// large, gives 0.
inline Betrag StrToBetrag(QStringView text)
{
    return LiesBetrag(text).Wert;
}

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
    // end; einheiten are those of a Betrag (qint64) or of a BetragSumme (128 bits).
    template <typename Zahl>
    char16_t *schreibe(Zahl einheiten, char16_t *ziel) const;

    static constexpr int MaxGanzeStellen = 39; // digits of the largest 128-bit number

    QString m_praefix;        // literal text in front of the number
    QString m_tausender;      // thousands separator, empty without grouping
    QString m_dezimal;        // decimal separator
    int m_nachkomma = 0;      // number of decimals
    int m_mindestStellen = 1; // required integer digits
};

QString FormatBetrag(Betrag wert, const QString &muster, const QLocale &locale = QLocale());

} // namespace Kern

Q_DECLARE_METATYPE(Kern::Betrag)
