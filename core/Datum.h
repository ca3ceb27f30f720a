// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Booking dates: day and month of the book's year as "TT.MM" (the journal adds a trailing dot),
// compared through the key month * 100 + day.

#include <QString>
#include <QStringView>

namespace Kern {

constexpr int ErsterTagKey = 101;   // 01.01
constexpr int LetzterTagKey = 1231; // 31.12

// Key of a date text with or without the trailing dot; -1 when day or month are not digits.
int DatumToKey(QStringView datum);
// Date text "TT.MM" of a key from 101 to 1231.
QString KeyToDatum(int key);
// Month of a date text; -1 when it is not two digits.
int DatumMonat(QStringView datum);
int TageImMonat(int monat, int jahr);
// True for a completed date "TT.MM" whose day exists in that month of the year.
bool DatumGueltig(QStringView datum, int jahr);
bool IstSchaltjahr(int jahr);

} // namespace Kern
