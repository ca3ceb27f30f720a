// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Locked months: once the bookings up to a month are locked (festgeschrieben), they can no longer
// be changed or deleted, only reversed, and nothing is booked into those months any more. Plain
// rules that report; the windows ask and show.

#include "core/Kassenbuch.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace Kern {

// "März 2024": month bisMonat of the book's year.
QString Zeitraum(int bisMonat, const QString &jahr);

// Whether months up to bisMonat lock booking p: it is dated in them, or stands in the journal
// before the first booking dated after them.
bool IstGesperrt(const TKassenbuch &buch, int bisMonat, int p);
// The number of bookings the months lock.
int GesperrteBuchungen(const TKassenbuch &buch, int bisMonat);

// What a change wants to do.
enum class TSperrfall {
    Aendern,        // booking p is edited; datum is its new date
    Loeschen,       // booking p is deleted
    Einfuegen,      // a new booking with datum goes in front of row p (p = n: at the end)
    Anfangsbestand, // the opening balance changes
    Jahr,           // the year changes
};

// A refusal, with the message's caption; Text empty when the change is allowed.
struct TSperre
{
    QString Titel;
    QString Text;
    bool gesperrt() const { return !Text.isEmpty(); }
};

// Whether months up to bisMonat forbid the change. datum is the date field's "TT.MM" (a trailing
// dot does no harm); a new or edited booking must not be dated in a locked month either, because
// it would land in the locked range.
TSperre PruefeSperre(const TKassenbuch &buch, int bisMonat, TSperrfall fall, int p = -1,
                     const QString &datum = QString());

// The months the lock dialog offers: from the first booking's month to the last's.
int ErsterMonat(const TKassenbuch &buch);
int LetzterMonat(const TKassenbuch &buch);
// Its preset: the month before the last booking's month, at least the first booking's month.
int VorgabeMonat(const TKassenbuch &buch);
// Months are only locked forward: the refusal to lock up to neu when up to bisher is locked, or
// "" when allowed.
QString FestschreibenAbgelehnt(int neu, int bisher, const QString &jahr);

// SHA-256 (hex) over the lines of the locked bookings in buchdatei, the book's file as saved in the
// current generation, each line with its CR LF, as the "Festschreibung" entry records them; empty
// when the file holds fewer bookings than the book.
QByteArray BuchungszeilenHash(QByteArrayView buchdatei, const TKassenbuch &buch, int bisMonat);

} // namespace Kern
