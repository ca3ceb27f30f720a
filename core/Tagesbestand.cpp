// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Tagesbestand.h"

namespace Kern {

// Example: bookings on the 3rd, 3rd and 5th show only the second and third balance.
bool BestandGedruckt(const TAusgabezeile &b, const TAusgabezeile *naechste, bool nurTagesende)
{
    return !nurTagesende || !naechste || b.Tag < naechste->Tag;
}

} // namespace Kern
