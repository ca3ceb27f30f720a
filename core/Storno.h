// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reversal of a booking (Storno): the entry row filled with the same amount in the other
// direction, so that Enter books it with every rule of a new booking.

#include "core/Buchungsregeln.h"
#include "core/Kassenbuch.h"

#include <optional>

namespace Kern {

// The entry row that reverses booking p: the amount in the other amount field, the same account,
// "Storno Nr. N: " and the text, cut to the text field's 30 characters, dated like the last
// booking, or the first day after the months up to bisMonat when that is later. None when the
// whole year is locked: no day of it is left for the reversal.
std::optional<TEingabe> Stornoeingabe(const TKassenbuch &buch, int p, int bisMonat);

// The refusal when no day is left: "Das Kassenbuch ist bis Dezember ... festgeschrieben ..."
QString StornoNichtMoeglich(const QString &jahr);

} // namespace Kern
