// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file flows of the main window, without a window: opening (the lock, the change protocol's
// questions, read-only), the recent files, saving and saving under a new name, a new book and a new
// year, locking months, importing keys, and the questions that protect a booking typed and not
// booked and unsaved changes. It asks through the message and file-dialog services; the window is
// told what to show anew at the moment it changes, so that a message that follows sees it shown.

#include "core/Einstellungen.h"

#include <QString>
#include <QStringList>

#include <functional>

class Dateidialogdienst;
class Meldungsdienst;
class TBuchsperre;
namespace Kern {
class KassenbuchDokument;
struct TDateiErgebnis;
}

class TDateiablauf
{
public:
    // What the window shows anew.
    enum class TAnsicht {
        Gespeichert, // the book was written: the recent files and the caption
        Geoeffnet,   // another book is open: the recent files, the caption, the entry row selected
                     // and emptied, the focus on its date
        NeuesBuch,   // a new book: the caption, an empty entry row, the first row selected, the focus
                     // on the name field
    };
    // What the flows need of the window.
    struct TFenster
    {
        // Takes over a pending edit of the header; false when the field refused it.
        std::function<bool()> KopfUebernehmen;
        // A booking is typed in the entry row and not booked.
        std::function<bool()> EingabeOffen;
        std::function<void(TAnsicht)> Zeige;
    };

    TDateiablauf(Kern::KassenbuchDokument &dokument, Kern::TEinstellungen &einstellungen, Meldungsdienst &meldungen,
                 Dateidialogdienst &dateidialoge, TBuchsperre &sperre, TFenster fenster);

    // True when nothing is typed in the entry row, or the user drops it.
    bool EingabeVerwerfen();
    // True when the open book may be dropped: a pending header edit taken over, a booking typed
    // but not booked dropped on request, the book unchanged, saved or dropped on request.
    bool SpeichernCheck();

    // Opens a book file; a missing file is ignored, one that cannot be read leaves everything as it
    // was. A book open elsewhere is opened read-only, anyway, or not at all, as the user chooses.
    void Oeffne(const QString &pfad);
    // "Öffnen": the save question, then the file dialog.
    void OeffneGewaehlt();
    // Entry item of the recent files.
    void OeffneZuletzt(int item);
    // At start: the book named first among the arguments, else the one open at the last exit.
    void OeffneBeimStart(const QStringList &argumente);

    // "Speichern": a new book or one opened read-only goes to "Speichern unter".
    void Speichere();
    void SpeichereUnter();
    // Locks the months up to bisMonat and saves; false (after its message) when that failed.
    bool Festschreibe(int bisMonat);

    // An empty book from the start folder, as at the program's start.
    void NeuesBuch();
    // "Neu" after the save question; true when the new book is there.
    bool Neu();
    // "Neues Jahr": the next year's book with the closing balance as its opening balance.
    void NeuesJahr();

    // Reads a key assignment chosen in the file dialog into the book; false when none was chosen.
    bool ImportiereTasten();

private:
    void speichere();
    // The recent files, the lock and the caption after a save, and its message.
    void nachSpeichern(const Kern::TDateiErgebnis &ergebnis);
    void zeigeNeuesBuch();
    // The book's folder when it exists, else empty: a file dialog then keeps its previous folder.
    QString dialogOrdner() const;

    Kern::KassenbuchDokument &m_dokument;
    Kern::TEinstellungen &m_einstellungen;
    Meldungsdienst &m_meldungen;
    Dateidialogdienst &m_dateidialoge;
    TBuchsperre &m_sperre;
    TFenster m_fenster;
};
