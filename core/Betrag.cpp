// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Betrag.h"

#include <QVarLengthArray>

#include <algorithm>
#include <limits>
#include <type_traits>

namespace Kern {

TGelesenerBetrag LiesBetrag(QStringView text, TBetragsform form)
{
    // The digits are gathered as an unsigned count and scaled to 1/10000 units: by 100 in the
    // forms of cents, by 10000 in a typed number until its decimals lower the scale. A count that
    // would leave a Betrag's range stops the reading at once.
    constexpr quint64 hoechstens = quint64(std::numeric_limits<qint64>::max());
    const bool streng = form.Schreibweise != TBetragsform::Art::Text;
    const bool mitTrenner = form.Schreibweise == TBetragsform::Art::Eingabe;
    quint64 skala = mitTrenner ? 10000 : 100;
    quint64 grenze = hoechstens / skala;
    TGelesenerBetrag gelesen;
    bool negativ = false;
    bool ziffern = false;
    bool imBruch = false;
    quint64 zahl = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u >= u'0' && u <= u'9') {
            if (imBruch) {
                if (skala == 1)
                    return gelesen; // a fifth decimal
                skala /= 10;
                grenze = hoechstens / skala;
                ++gelesen.Nachkommastellen;
            }
            ziffern = true;
            zahl = zahl * 10 + (u - u'0');
            if (zahl > grenze) {
                gelesen.Fehler = TBetragsfehler::ZuGross;
                return gelesen;
            }
        } else if (u == u'-') {
            if (negativ || ziffern || (streng && i > 0))
                return gelesen;
            negativ = true;
        } else if (mitTrenner && u == form.Dezimaltrenner.unicode() && !imBruch) {
            imBruch = true;
        } else if (streng) {
            return gelesen;
        }
    }
    if (!ziffern)
        return gelesen;
    const qint64 einheiten = qint64(zahl * skala);
    gelesen.Wert = Betrag::Einheiten(negativ ? -einheiten : einheiten);
    gelesen.Fehler = TBetragsfehler::Keiner;
    return gelesen;
}

BetragFormat::BetragFormat(const QString &muster, const QLocale &locale)
{
    // The number is the trailing run of format characters; what stands before it is copied.
    int anfang = muster.size();
    while (anfang > 0 && QStringLiteral("#0,.").contains(muster.at(anfang - 1)))
        --anfang;
    // A run may start with separators only when a digit placeholder follows; skip them as literals.
    while (anfang < muster.size() && (muster.at(anfang) == u',' || muster.at(anfang) == u'.'))
        ++anfang;
    m_praefix = muster.left(anfang);
    const QString zahl = muster.mid(anfang);
    const int punkt = zahl.indexOf(u'.');
    const QString ganz = punkt < 0 ? zahl : zahl.left(punkt);
    // A Betrag holds four decimals and at most 19 integer digits: a pattern asking for more places
    // gets zeros for the decimals beyond four, and no more leading zeros than a number can have.
    m_nachkomma = punkt < 0 ? 0 : int(zahl.size() - punkt - 1);
    m_mindestStellen = std::min(int(ganz.count(u'0')), MaxGanzeStellen);
    if (ganz.contains(u','))
        m_tausender = locale.groupSeparator();
    m_dezimal = locale.decimalPoint();
}

qsizetype BetragFormat::hoechstlaenge() const
{
    // Sign, literal text, the digits of the largest number with a separator after each, the
    // decimal separator and the decimals.
    return 1 + m_praefix.size() + MaxGanzeStellen * (1 + m_tausender.size()) + m_dezimal.size() + m_nachkomma;
}

template <typename Zahl>
char16_t *BetragFormat::schreibe(Zahl einheiten, char16_t *text) const
{
    // The magnitude in the unsigned type of the same width; 64-bit amounts keep the fast
    // 64-bit division.
    __extension__ using Ohne = std::conditional_t<sizeof(Zahl) == sizeof(qint64), quint64, unsigned __int128>;
    // Rounds half away from zero to the pattern's decimals (amounts are whole cents anyway).
    const bool negativ = einheiten < 0;
    const Ohne betrag = negativ ? Ohne(0) - Ohne(einheiten) : Ohne(einheiten);
    const int stellen = std::min(m_nachkomma, 4); // decimals a Betrag has
    Ohne teiler = 10000;
    for (int i = 0; i < stellen; ++i)
        teiler /= 10;
    const Ohne stellenwert = (betrag + teiler / 2) / teiler; // value in units of the last decimal
    Ohne skala = 1;
    for (int i = 0; i < stellen; ++i)
        skala *= 10;
    const Ohne ganz = stellenwert / skala;
    const Ohne bruch = stellenwert % skala;

    char ziffern[MaxGanzeStellen + 1];
    int n = 0;
    Ohne g = ganz;
    do {
        ziffern[n++] = char('0' + g % 10);
        g /= 10;
    } while (g != 0);
    while (n < m_mindestStellen)
        ziffern[n++] = '0';
    // A pattern with no required integer digit writes 0,50 as ,50.
    if (m_mindestStellen == 0 && ganz == 0)
        n = 0;

    const auto haenge = [&text](QStringView teil) {
        text = std::copy(teil.utf16(), teil.utf16() + teil.size(), text);
    };
    if (negativ && stellenwert != 0)
        *text++ = u'-';
    haenge(m_praefix);
    for (int i = n - 1; i >= 0; --i) {
        *text++ = char16_t(ziffern[i]);
        if (i > 0 && i % 3 == 0)
            haenge(m_tausender);
    }
    if (m_nachkomma > 0) {
        haenge(m_dezimal);
        Ohne b = bruch;
        for (int i = stellen - 1; i >= 0; --i) {
            text[i] = char16_t('0' + b % 10);
            b /= 10;
        }
        text += stellen;
        text = std::fill_n(text, m_nachkomma - stellen, u'0');
    }
    return text;
}

namespace {
// A formatted amount is put together on the stack, so that its text is allocated once at its size.
using Stapeltext = QVarLengthArray<char16_t, 128>;
} // namespace

QString BetragFormat::format(Betrag wert) const
{
    Stapeltext puffer(hoechstlaenge());
    const char16_t *ende = schreibe(wert.Einheiten(), puffer.data());
    return QString(reinterpret_cast<const QChar *>(puffer.data()), ende - puffer.data());
}

QString BetragFormat::formatSumme(BetragSumme wert) const
{
    Stapeltext puffer(hoechstlaenge());
    const char16_t *ende = schreibe(wert.Einheiten(), puffer.data());
    return QString(reinterpret_cast<const QChar *>(puffer.data()), ende - puffer.data());
}

void BetragFormat::formatIn(Betrag wert, QString &ziel) const
{
    Stapeltext puffer(hoechstlaenge());
    const QStringView neu(puffer.data(), schreibe(wert.Einheiten(), puffer.data()));
    if (ziel == neu)
        return;
    ziel.resize(neu.size());
    std::copy(neu.begin(), neu.end(), ziel.begin());
}

QString FormatBetrag(Betrag wert, const QString &muster, const QLocale &locale)
{
    return BetragFormat(muster, locale).format(wert);
}

} // namespace Kern
