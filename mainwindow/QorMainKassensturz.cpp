// SPDX-License-Identifier: GPL-3.0-or-later
// The cash count from the main window: the window counts and compares, a booking it asks for is
// put into the entry row at the end of the journal, where the user confirms it with Enter.

#include "mainwindow/QorMain.h"

#include "core/Aenderungsprotokoll.h"
#include "dialogs/Meldungsdienst.h"

#include "mainwindow/Eingabezeile.h"
#include "mainwindow/JournalAnsicht.h"
#include "output/QorKassensturz.h"

void TfrmQorMain::A_BuchKassensturzExecute()
{
    // A pending opening balance counts in the book's balance.
    if (!KopfUebernehmen())
        return;
    TfrmQorKassensturz fenster(m_dokument, m_einstellungen, *m_meldungen, *m_dateidialoge, *m_hilfe, nullptr, this);
    const int abschluss = fenster.exec();
    // "Übernehmen" records the count in the change protocol.
    if (abschluss == TfrmQorKassensturz::Uebernommen) {
        const Kern::TDateiErgebnis ergebnis = m_dokument.Vermerke(EintragKassensturz(fenster.Kassensturz(), m_dokument.Buch().Jahr));
        if (!ergebnis.Ok)
            Melde(Warnmeldung(QStringLiteral("Kassensturz"), ergebnis.Meldung));
        return;
    }
    if (abschluss != TfrmQorKassensturz::Buchen)
        return;
    // A booking typed and not booked yet is not overwritten unasked.
    if (!m_datei->EingabeVerwerfen())
        return;
    lvListe->WaehleZeile(lvListe->Platzhalter());
    m_eingabe->Fuelle(fenster.Buchung());
}
