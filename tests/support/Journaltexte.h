// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal's texts of a book, as the list shows them: "Nr|Einnahmen|Ausgaben|Konto|Bestand|Datum|Text".

#include "core/Kassenbuch.h"

#include <QStringList>

// Builds one journal row from seven fields joined by '|'; amounts and balance go through one
// formatter built from BetragMuster, and the number comes from NrText, which takes the whole book
// and the index.
inline QString Journalzeile(const Kern::TKassenbuch &buch, int i)
{
    const Kern::BetragFormat format(Kern::BetragMuster);
    const Kern::TBuchung &b = buch.Buchungen.at(i);
    return QStringList{Kern::NrText(buch, i), Kern::EinnahmenText(b, format), Kern::AusgabenText(b, format), b.Konto,
                       format.format(b.Bestand), b.Datum, b.Text}
        .join(u'|');
}

// One row per booking in book order; an empty book gives an empty list.
inline QStringList Journaltexte(const Kern::TKassenbuch &buch)
{
    QStringList zeilen;
    for (int i = 0; i < int(buch.Buchungen.size()); ++i)
        zeilen << Journalzeile(buch, i);
    return zeilen;
}
