// SPDX-License-Identifier: GPL-3.0-or-later
// Booking, editing and deleting, and the header values: the window asks the rules, turns a refusal
// into its message, and hands what may go to the book.

#include "mainwindow/QorMain.h"

#include "core/Buchungsregeln.h"
#include "mainwindow/Buchungsablauf.h"
#include "mainwindow/Buchverlauf.h"
#include "mainwindow/Meldungstexte.h"
#include "mainwindow/Eingabezeile.h"
#include "mainwindow/JournalAnsicht.h"
#include "mainwindow/Kopfzeile.h"

#include <QApplication>
#include <QLineEdit>

using namespace Kern;

void TfrmQorMain::Buchen()
{
    // Replacing needs edit mode and a booking row; on the placeholder row, even edit mode inserts
    // a new booking.
    const int t = lvListe->Zeile();
    const bool ersetzen = m_eingabe->BearbeitenModus() && t < lvListe->Platzhalter();
    const TBuchungsausgang ausgang = m_buchung->Buche(t, ersetzen, m_eingabe->Eingabe(), m_eingabe->Storniert());
    // The outcome says where to go next: select the row it names and empty the entry row, put the
    // focus on the date or the income field, or do nothing.
    switch (ausgang.Weiter) {
    case TNachBuchung::Gebucht:
        lvListe->WaehleZeile(ausgang.Auswahl);
        m_eingabe->NachBuchung();
        break;
    case TNachBuchung::FokusDatum:
        m_eingabe->FokusDatum();
        break;
    case TNachBuchung::FokusBetrag:
        m_eingabe->FokusEinnahme();
        break;
    case TNachBuchung::Abgebrochen:
        break;
    }
}

void TfrmQorMain::A_BuchRueckgaengigExecute()
{
    // Undo goes first to the typing in the focused line edit; only when that has nothing to undo
    // is the book's history used.
    auto *feld = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (feld && feld->isUndoAvailable())
        feld->undo();
    else
        m_verlauf->Rueckgaengig();
}

void TfrmQorMain::A_BuchWiederherstellenExecute()
{
    auto *feld = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (feld && feld->isRedoAvailable())
        feld->redo();
    else
        m_verlauf->Wiederherstellen();
}

void TfrmQorMain::nachWenden(int zeile)
{
    // A negative row keeps the selection as it is; a larger row is cut down to the placeholder
    // row.
    if (zeile >= 0)
        lvListe->WaehleZeile(std::min(zeile, lvListe->Platzhalter()));
    m_kopf->ZeigeBuch();
    m_eingabe->ResetEingabe();
}

void TfrmQorMain::A_BuchBearbeitenExecute()
{
    const int p = lvListe->Zeile();
    // A locked booking is refused before it reaches the fields.
    if (p < lvListe->Platzhalter() && !m_buchung->Aenderbar(p, TSperrfall::Aendern))
        return;
    m_eingabe->Bearbeite(p);
}

void TfrmQorMain::A_BuchLoeschenExecute()
{
    const int p = lvListe->AusgewaehlteZeile();
    // With nothing selected, the command only selects the placeholder row; on the placeholder row
    // itself nothing happens.
    if (p < 0) {
        lvListe->WaehleZeile(lvListe->Platzhalter());
        return;
    }
    if (p >= lvListe->Platzhalter())
        return;
    const TBuchungsablauf::TLoeschen ausgang = m_buchung->Loesche(p);
    if (ausgang == TBuchungsablauf::TLoeschen::Abgebrochen)
        return;
    // Row p is selected again only when the booking was deleted.
    if (ausgang == TBuchungsablauf::TLoeschen::Geloescht)
        lvListe->WaehleZeile(p);
    // Either way the entry row is emptied but for its date, which gets the focus.
    m_eingabe->NachBuchung();
}

void TfrmQorMain::nedJahrExit()
{
    Melde(JahreszahlMeldung());
    m_kopf->FokusJahr();
}

bool TfrmQorMain::anfangsbestandUebernehmen()
{
    if (m_buchung->SetzeAnfangsbestand(m_kopf->Anfangsbestand()))
        return true;
    m_kopf->FokusAnfangsbestand();
    return false;
}

bool TfrmQorMain::KopfUebernehmen()
{
    // An unfinished year blocks everything. An opening balance is taken over only while its field
    // is still open, and a refused balance gets the focus back.
    if (m_kopf->JahrOffen()) {
        nedJahrExit();
        return false;
    }
    return !m_kopf->AnfangsbestandOffen() || anfangsbestandUebernehmen();
}
