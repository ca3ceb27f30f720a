// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Datum.h"

namespace Kern {

namespace {

// Value 0 to 99 of the two characters at pos and pos + 1, or -1 when the text ends before them or
// either is not a digit.
int zweiZiffern(QStringView text, int pos)
{
    if (text.size() < pos + 2)
        return -1;
    const QChar a = text.at(pos);
    const QChar b = text.at(pos + 1);
    // QChar::isDigit also accepts decimal digits of other scripts; the upper bounds keep only '0'
    // to '9'.
    if (!a.isDigit() || !b.isDigit() || a.unicode() > u'9' || b.unicode() > u'9')
        return -1;
    return (a.unicode() - u'0') * 10 + (b.unicode() - u'0');
}

} // namespace

int DatumToKey(QStringView datum)
{
    const int tag = zweiZiffern(datum, 0);
    const int monat = zweiZiffern(datum, 3);
    if (tag < 0 || monat < 0)
        return -1;
    // Separator and anything after the month go unchecked: "05.03." and "05x03" both give 3 * 100
    // + 5 = 305.
    return monat * 100 + tag;
}

QString KeyToDatum(int key)
{
    // Example: 1231 gives month 12 and day 31, written "31.12" with both parts zero-padded.
    const int monat = key / 100;
    const int tag = key % 100;
    return QStringLiteral("%1.%2").arg(tag, 2, 10, QLatin1Char('0')).arg(monat, 2, 10, QLatin1Char('0'));
}

int DatumMonat(QStringView datum)
{
    return zweiZiffern(datum, 3);
}

bool DatumGueltig(QStringView datum, int jahr)
{
    if (datum.size() != 5 || datum.at(2) != u'.')
        return false;
    const int tag = zweiZiffern(datum, 0);
    const int monat = zweiZiffern(datum, 3);
    // An unreadable month is -1 and any month outside 1 to 12 yields 0 days, so such dates fail.
    return tag >= 1 && tag <= TageImMonat(monat, jahr);
}

bool IstSchaltjahr(int jahr)
{
    return jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0);
}

int TageImMonat(int monat, int jahr)
{
    static constexpr int tage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat < 1 || monat > 12)
        return 0;
    return tage[monat - 1] + (monat == 2 && IstSchaltjahr(jahr) ? 1 : 0);
}

} // namespace Kern
