// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The booking commands of the main window: booking the entry row, editing, deleting, reversing,
// undo and redo, and taking over the header's year and opening balance. The booking flow decides;
// this puts its outcome on the screen (the selection, the entry row, the focus).

#include "core/Buchungsregeln.h"
#include "mainwindow/Buchungsablauf.h"

#include <functional>

class Meldungsdienst;
class TBuchverlauf;
class TEingabezeile;
class TJournalAnsicht;
class TKopfzeile;
namespace Kern {
class KassenbuchDokument;
class TEinstellungen;
}

class TBuchungsbefehle
{
public:
    // eingabeVerwerfen: true when nothing is typed in the entry row, or the user drops it.
    TBuchungsbefehle(Kern::KassenbuchDokument &dokument, Meldungsdienst &meldungen,
                     const Kern::TEinstellungen &einstellungen, TBuchverlauf &verlauf, TKopfzeile &kopf,
                     TJournalAnsicht &journal, TEingabezeile &eingabe, std::function<bool()> eingabeVerwerfen);

    // The entry row asks to book: in front of the selected row, or in its place in edit mode.
    void Buchen();
    // The date field was left with a date that does not exist: its message, the focus back there.
    void DatumUnzulaessig();
    // Edit mode for the selected booking; a locked one is refused before it reaches the fields.
    void Bearbeiten();
    void Loeschen();
    // Fills the entry row with the reversal of the selected booking, booked with Enter.
    void Stornieren();
    // Puts a booking into the entry row at the end of the journal, where the user confirms it with
    // Enter; storniert: the number of the booking it reverses, 0 for none. A booking typed and not
    // booked yet is not overwritten unasked.
    void FuelleEingabe(const Kern::TEingabe &eingabe, qint64 storniert = 0);

    // Undoes the typing of the focused field while it has some, else the last step of the book.
    void Rueckgaengig();
    void Wiederherstellen();
    // After a step was taken back or made again: its row selected, the entry row as when moving.
    void NachWenden(int zeile);

    // Takes over a pending edit of the year or opening balance, with its checks and messages, as
    // leaving the field would; false when the field refused it (the focus is back in the field).
    bool KopfUebernehmen();
    // The year field was left with fewer than four digits.
    void JahrUnvollstaendig();
    // The opening-balance rule of leaving the field; false when the new value was refused.
    bool AnfangsbestandUebernehmen();

private:
    Kern::KassenbuchDokument &m_dokument;
    Meldungsdienst &m_meldungen;
    TBuchungsablauf m_ablauf;
    TBuchverlauf &m_verlauf;
    TKopfzeile &m_kopf;
    TJournalAnsicht &m_journal;
    TEingabezeile &m_eingabe;
    std::function<bool()> m_eingabeVerwerfen;
};
