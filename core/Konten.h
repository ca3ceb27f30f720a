// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The accounts of the book: which accounts a range of months holds, the bookings of one account
// and what they add up to. The account info window and its printout both take them from here.

#include "core/Ausgabezeile.h"
#include "core/Betrag.h"
#include "core/Kassenbuch.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace Kern {

// The distinct accounts of the bookings in months von to bis, sorted as text character by
// character (4400 before 800, an empty account first).
QStringList Kontoliste(const TKassenbuch &buch, int von, int bis);

// The bookings on exactly this account in months von to bis, in journal order.
QVector<TAusgabezeile> KontoBuchungen(const TKassenbuch &buch, const QString &konto, int von, int bis);

// The incomes and the expenses of an account's bookings and their saldo, in 128 bits: the
// bookings of one account need not add up to what a Betrag holds, even where every balance does.
struct TKontosummen
{
    BetragSumme Einnahmen{};
    BetragSumme Ausgaben{};
    BetragSumme Saldo() const { return Einnahmen - Ausgaben; }
};
TKontosummen Kontosummen(const QVector<TAusgabezeile> &zeilen);

} // namespace Kern
