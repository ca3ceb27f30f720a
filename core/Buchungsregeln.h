// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules a booking, a deletion and a new opening balance must keep, the completion of a typed
// date, and the start of a new book or year: plain functions that report, the windows ask and show.

#include "core/Festschreibung.h"
#include "core/Kassenbuch.h"

#include <QString>

#include <optional>

namespace Kern {

// A booking as the entry row holds it.
struct TEingabe
{
    QString Datum;                  // "TT.MM" as the date field completed it
    std::optional<Betrag> Einnahme; // none while the income field is empty
    std::optional<Betrag> Ausgabe;  // none while the expense field is empty
    QString Konto;
    QString Text;
};

// What bookings dated in an earlier month than the last booking meet.
enum class TVormonat { Ablehnen, Warnen, Zulassen };

// The first check a booking fails, in the order the entry row checks.
enum class TBuchungsfehler {
    Keiner,
    KeinBetrag,
    Minusbestand,     // Fehlbetrag says by how much
    Ueberlauf,        // a balance would be larger than the program can hold
    DatumUnzulaessig,
    DatumZuKlein,     // Grenze is the date of the booking above
    DatumZuGross,     // Grenze is the date of the booking below
    VormonatFrage,    // the user is asked; on Ja the booking goes on
    VormonatAbgelehnt,
    Festgeschrieben,  // Sperre says why
};

struct TBuchungspruefung
{
    TBuchungsfehler Fehler = TBuchungsfehler::Keiner;
    Betrag Fehlbetrag{}; // positive
    int Grenze = 0;        // date key
    TSperre Sperre{};      // a locked month forbids it
};

// Checks a booking for journal position t: in front of row t, or in place of booking t when
// ersetzen. jahr is the book's year as the year field holds it.
TBuchungspruefung PruefeBuchung(const TKassenbuch &buch, int t, bool ersetzen, const TEingabe &eingabe, int jahr,
                                TVormonat vormonat);

// The journal row a checked booking becomes, numbers and balance still to be computed. With text
// in both amount fields the income wins.
TBuchung Buchung(const TEingabe &eingabe);

// Completes the text of the date field for journal position p: an empty field is "01.01"; a day
// alone, also with a trailing dot, takes the month of the booking above (January at the top);
// day and month get their leading zeros.
QString ErgaenzeDatum(const TKassenbuch &buch, int p, const QString &text);

// What keeps a deletion or a new opening balance from being taken: a balance below zero (the minus
// warning on) by Fehlbetrag, or one larger than the program can hold.
struct TBestandspruefung
{
    Betrag Fehlbetrag{}; // positive
    bool Ueberlauf = false;
    TSperre Sperre{}; // a locked month forbids it
    bool zulaessig() const { return Fehlbetrag == Betrag() && !Ueberlauf && !Sperre.gesperrt(); }
};
TBestandspruefung PruefeLoeschen(const TKassenbuch &buch, int p);
// The minus check applies only to a lower value, and only with bookings in the journal.
TBestandspruefung PruefeAnfangsbestand(const TKassenbuch &buch, Betrag neu);

// The refusals for a balance that would go below zero, or beyond what the program holds.
enum class TMinusFall { Buchung, Loeschen, Anfangsbestand };
QString MinusMeldung(TMinusFall fall, Betrag fehlbetrag, const QString &waehrung);
QString UeberlaufMeldung(TMinusFall fall);

// A new book as the program starts one: NeuesKassenbuch, then the keys of "Standard.tas" from the
// program's folder when it exists, and the minus warning on.
void StarteKassenbuch(TKassenbuch &buch, const QString &startOrdner, const QString &programmordner);

// The book of the next year: a new book with the name, the year after jahr, the closing balance as
// opening balance, the keys and the file settings carried over. The minus warning stays as it was.
void NeuesJahr(TKassenbuch &buch, int jahr, const QString &startOrdner);

} // namespace Kern
