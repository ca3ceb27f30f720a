// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Key tables for the tests of the key windows, written as short entries.

#include "core/Kassenbuch.h"

#include <QStringList>

// The key table from entries "n=Konto|Text|x" (x: AutoEnter); rows not named are empty.
inline Kern::TFunktionstasten Tastentabelle(const QStringList &eintraege)
{
    Kern::TFunktionstasten tasten;
    for (const QString &e : eintraege) {
        const int n = e.section(u'=', 0, 0).toInt();
        const QStringList teile = e.section(u'=', 1).split(u'|');
        tasten[n - 1] = {teile.value(1), teile.value(0), teile.value(2) == QLatin1String("x")};
    }
    return tasten;
}
