// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bookings of the account tests.

#include <QStringList>

// Accounts 800, 4400 and 1000 over three months, and one booking without account.
inline QStringList KontenBuchungen()
{
    return {"S;100,00;800;03.01.;Spende",     "H;20,00;4400;10.01.;Papier",   "S;5,00;4400;02.02.;Rückgabe",
            "H;7,50;1000;03.02.;Umbuchung",   "S;1,00;;04.02.;ohne Konto",    "H;30,00;4400;01.03.;Toner",
            "S;2,00;800;02.03.;Spende"};
}
