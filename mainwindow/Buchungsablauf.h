// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flow of a booking, a deletion and a new opening balance, without a window: the document
// checks and changes the book, a refusal becomes its message, the questions are asked, and the
// result says where the selection and the focus go.

#include "core/Buchungsregeln.h"
#include "core/Einstellungen.h"

class Meldungsdienst;
namespace Kern {
class KassenbuchDokument;
}

// Where the entry row goes on after it asked to book.
enum class TNachBuchung {
    Gebucht,      // booked: the next booking goes in at Auswahl
    FokusDatum,   // refused for its date
    FokusBetrag,  // refused for its amount or balance
    Abgebrochen,  // the earlier-month question answered with Nein
};

struct TBuchungsausgang
{
    TNachBuchung Weiter = TNachBuchung::Abgebrochen;
    int Auswahl = 0; // the row to select after a booking
};

class TBuchungsablauf
{
public:
    TBuchungsablauf(Kern::KassenbuchDokument &dokument, Meldungsdienst &meldungen,
                    const Kern::TEinstellungen &einstellungen);

    // Books the entry row's booking at journal position t (in place of booking t when ersetzen);
    // storniert: the number of the booking it reverses, 0 for none.
    TBuchungsausgang Buche(int t, bool ersetzen, const Kern::TEingabe &eingabe, qint64 storniert = 0);
    // Whether booking p may be edited or deleted (fall); a locked one is refused with its message,
    // before anything is asked.
    bool Aenderbar(int p, Kern::TSperrfall fall);
    // Asks, then deletes booking p.
    enum class TLoeschen { Geloescht, Abgelehnt, Abgebrochen };
    TLoeschen Loesche(int p);
    // The opening balance as the field was left with it; false when refused (after its message).
    bool SetzeAnfangsbestand(Kern::Betrag wert);

private:
    Kern::KassenbuchDokument &m_dokument;
    Meldungsdienst &m_meldungen;
    const Kern::TEinstellungen &m_einstellungen;
};
