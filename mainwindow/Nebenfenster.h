// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's other windows, made once with the main window and then only shown and hidden, and
// the commands that show them: settings, keys, printing, exporting, locking months, the account
// information, the change protocol, the cash count and the program information.

#include "core/Einstellungen.h"

class Dateidialogdienst;
class Hilfedienst;
class Meldungsdienst;
class QWidget;
class TBuchungsbefehle;
class TDateiablauf;
class TEingabezeile;
class TJournalAnsicht;
class TfrmInfo;
class TfrmQorDruck;
class TfrmQorEinstell;
class TfrmQorExport;
class TfrmQorFtasten;
class TfrmQorKonteninfo;
class TfrmQorProtokoll;
class TfrmQorTextauswahl;
namespace Kern {
class KassenbuchDokument;
}

class TNebenfenster
{
public:
    // What the windows work on and with; hauptfenster is their parent.
    struct TBezug
    {
        Kern::KassenbuchDokument &Dokument;
        Kern::TEinstellungen &Einstellungen;
        Meldungsdienst &Meldungen;
        Dateidialogdienst &Dateidialoge;
        Hilfedienst &Hilfe;
        TDateiablauf &Datei;
        TBuchungsbefehle &Buchung;
        TJournalAnsicht &Journal;
        TEingabezeile &Eingabe;
    };
    TNebenfenster(const TBezug &bezug, QWidget *hauptfenster);

    // "Neu": the new book's file settings, after the file flow made it.
    void Neu();
    void Einstellungen();
    // Reads a key assignment and shows it in the editor, whatever came of it, so that the user can
    // adjust it.
    void TastenImportieren();
    void TastenBearbeiten();
    void Drucken();
    // A Buchungsstapel the adviser may no longer change is locked here too.
    void Exportieren();
    void Festschreiben();
    // The window fills itself when it is shown; shown already, it is filled anew.
    void Konteninfo();
    // The open book's protocol; opened on a booking, that booking's entries.
    void Protokoll();
    // The cash count; its difference or the day's takings come back into the entry row,
    // "Übernehmen" records the count in the change protocol.
    void Kassensturz();
    void Info();

    // The text selection window beside the main window, where the settings put it.
    void PlatziereTextauswahl();
    // The places of the windows that are open, into the settings.
    void SpeichereFensterpositionen();

private:
    TBezug m_bezug;
    QWidget *m_hauptfenster;
    TfrmQorDruck *m_druck;
    TfrmQorExport *m_export;
    TfrmQorEinstell *m_einstell;
    TfrmInfo *m_info;
    TfrmQorKonteninfo *m_konteninfo;
    TfrmQorProtokoll *m_protokoll;
    TfrmQorFtasten *m_ftasten;
    TfrmQorTextauswahl *m_textauswahl;
};
