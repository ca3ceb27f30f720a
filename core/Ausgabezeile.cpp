#include "core/Ausgabezeile.h"

namespace Kern {

TAusgabezeile Ausgabezeile(const TBuchung &buchung)
{
    TAusgabezeile z;
    z.Nr = buchung.Nr;
    z.Konto = buchung.Konto;
    z.Datum = buchung.Datum;
    if (!z.Datum.endsWith(u'.'))
        z.Datum += u'.';
    z.Text = buchung.Text;
    z.Einnahme = IstEinnahme(buchung);
    z.Wert = BuchungsBetrag(buchung);
    z.Monat = BuchungsMonat(buchung);
    z.Tag = BuchungsTag(buchung);
    return z;
}

} // namespace Kern
