// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which commands of the main window are enabled: a rule on the state of the book, the selection
// and the undo history, without widgets.

#include "mainwindow/Aktion.h"

namespace Kern {
class KassenbuchDokument;
}

struct TBefehlslage
{
    bool Buchungen = false;           // the journal has bookings
    bool Geaendert = false;           // the book has changes not saved
    bool Benannt = false;             // the book has a file of its own, not "Unbenannt.qor"
    bool ProtokollSchreibbar = false; // the change protocol can take entries
    bool MonateOffen = false;         // a month with bookings is not locked yet
    bool BuchungGewaehlt = false;     // a booking is selected, not the entry row
    bool Schreibgeschuetzt = false;   // the book is open read-only
    bool KannRueckgaengig = false;    // the undo history has a step to take back
    bool KannWiederherstellen = false;
};

// The book's part of the state; the selection, read-only and the undo history stay false.
TBefehlslage Befehlslage(const Kern::KassenbuchDokument &dokument);

// Whether the command is enabled; those the state does not steer always are.
bool Freigegeben(TAktion aktion, const TBefehlslage &lage);
