// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the printouts, the account info, the export and the command line take from a booking.
// They read a booking only here, so a change in how bookings are held touches this one place.

#include "core/Kassenbuch.h"

#include <QString>

namespace Kern {

struct TAusgabezeile
{
    QString Nr;
    QString Konto;
    QString Datum; // "TT.MM." with the trailing dot
    QString Text;
    bool Einnahme = false;
    Betrag Wert{}; // the amount, positive; Einnahme tells the direction
    Betrag Bestand{}; // the running balance after it
    int Monat = -1;
    int Tag = -1;

    Betrag Vorzeichenbetrag() const { return Einnahme ? Wert : -Wert; }
};

// Booking i of the journal.
TAusgabezeile Ausgabezeile(const TKassenbuch &buch, int i);

} // namespace Kern
