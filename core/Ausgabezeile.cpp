// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Ausgabezeile.h"

namespace Kern {

// i must be a valid index into buch.Buchungen.
TAusgabezeile Ausgabezeile(const TKassenbuch &buch, int i)
{
    const TBuchung &buchung = buch.Buchungen.at(i);
    TAusgabezeile z;
    z.Nr = NrText(buch, i);
    z.Konto = buchung.Konto;
    z.Datum = buchung.Datum;
    // A date held without its trailing dot, such as "05.03", becomes "05.03.", so every line shows
    // the form "TT.MM.".
    if (!z.Datum.endsWith(u'.'))
        z.Datum += u'.';
    z.Text = buchung.Text;
    z.Einnahme = IstEinnahme(buchung);
    z.Wert = BuchungsBetrag(buchung);
    z.Bestand = buchung.Bestand;
    z.Monat = BuchungsMonat(buchung);
    z.Tag = BuchungsTag(buchung);
    return z;
}

} // namespace Kern
