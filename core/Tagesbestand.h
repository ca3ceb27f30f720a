// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printout's option "Bestand nur am Tagesende drucken.": which bookings of a month show the
// balance after them.

#include "core/Ausgabezeile.h"

namespace Kern {

// Whether the balance after booking b shows; naechste is the booking that follows it in the
// month, none after the month's last. Without nurTagesende every balance shows; with it only a
// day's closing balance: on the month's last booking and on one whose next booking lies on a
// later day.
bool BestandGedruckt(const TAusgabezeile &b, const TAusgabezeile *naechste, bool nurTagesende);

} // namespace Kern
