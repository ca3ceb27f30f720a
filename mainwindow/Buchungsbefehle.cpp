// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/Buchungsbefehle.h"

#include "core/KassenbuchDokument.h"
#include "core/Storno.h"
#include "dialogs/Meldungsdienst.h"
#include "mainwindow/Buchverlauf.h"
#include "mainwindow/Eingabezeile.h"
#include "mainwindow/JournalAnsicht.h"
#include "mainwindow/Kopfzeile.h"
#include "mainwindow/Meldungstexte.h"

#include <QApplication>
#include <QLineEdit>

using namespace Kern;

TBuchungsbefehle::TBuchungsbefehle(KassenbuchDokument &dokument, Meldungsdienst &meldungen,
                                   const TEinstellungen &einstellungen, TBuchverlauf &verlauf, TKopfzeile &kopf,
                                   TJournalAnsicht &journal, TEingabezeile &eingabe,
                                   std::function<bool()> eingabeVerwerfen)
    : m_dokument(dokument)
    , m_meldungen(meldungen)
    , m_ablauf(dokument, meldungen, einstellungen)
    , m_verlauf(verlauf)
    , m_kopf(kopf)
    , m_journal(journal)
    , m_eingabe(eingabe)
    , m_eingabeVerwerfen(std::move(eingabeVerwerfen))
{
}

void TBuchungsbefehle::Buchen()
{
    const int t = m_journal.Zeile();
    // Replaces only in edit mode on a real booking; on the placeholder row (or outside edit mode)
    // the booking is inserted at t.
    const bool ersetzen = m_eingabe.BearbeitenModus() && t < m_journal.Platzhalter();
    const TBuchungsausgang ausgang = m_ablauf.Buche(t, ersetzen, m_eingabe.Eingabe(), m_eingabe.Storniert());
    switch (ausgang.Weiter) {
    case TNachBuchung::Gebucht:
        m_journal.WaehleZeile(ausgang.Auswahl);
        m_eingabe.NachBuchung();
        break;
    case TNachBuchung::FokusDatum:
        m_eingabe.FokusDatum();
        break;
    case TNachBuchung::FokusBetrag:
        m_eingabe.FokusEinnahme();
        break;
    // The entry row keeps what was typed, with the focus where it was.
    case TNachBuchung::Abgebrochen:
        break;
    }
}

void TBuchungsbefehle::DatumUnzulaessig()
{
    m_meldungen.zeige(UnzulaessigesDatumMeldung());
    m_eingabe.FokusDatum();
}

void TBuchungsbefehle::Bearbeiten()
{
    const int p = m_journal.Zeile();
    // The placeholder row and beyond are no booking, so there is no lock to check there.
    if (p < m_journal.Platzhalter() && !m_ablauf.Aenderbar(p, TSperrfall::Aendern))
        return;
    m_eingabe.Bearbeite(p);
}

void TBuchungsbefehle::Loeschen()
{
    const int p = m_journal.AusgewaehlteZeile();
    // With nothing selected, the selection moves to the placeholder row and nothing is deleted.
    if (p < 0) {
        m_journal.WaehleZeile(m_journal.Platzhalter());
        return;
    }
    // The placeholder row itself is never deleted.
    if (p >= m_journal.Platzhalter())
        return;
    const TBuchungsablauf::TLoeschen ausgang = m_ablauf.Loesche(p);
    if (ausgang == TBuchungsablauf::TLoeschen::Abgebrochen)
        return;
    // After a deletion, row p holds the booking that moved up into its place.
    if (ausgang == TBuchungsablauf::TLoeschen::Geloescht)
        m_journal.WaehleZeile(p);
    // Either way the entry row is emptied but for its date, which gets the focus.
    m_eingabe.NachBuchung();
}

void TBuchungsbefehle::Stornieren()
{
    const int p = m_journal.AusgewaehlteZeile();
    // Only a real booking can be reversed.
    if (p < 0 || p >= m_journal.Platzhalter())
        return;
    const TKassenbuch &buch = m_dokument.Buch();
    const std::optional<TEingabe> storno = Stornoeingabe(buch, p, m_dokument.Festgeschrieben());
    // Stornoeingabe gives nothing when the booking cannot be reversed; the message names the
    // book's year.
    if (!storno) {
        m_meldungen.zeige(Fehlermeldung(QStringLiteral("Stornieren"), StornoNichtMoeglich(buch.Jahr)));
        return;
    }
    // The reversed booking's number goes with the entry, so the booking made from it records what
    // it reverses.
    FuelleEingabe(*storno, BuchungsNr(buch, p));
}

void TBuchungsbefehle::FuelleEingabe(const TEingabe &eingabe, qint64 storniert)
{
    if (!m_eingabeVerwerfen())
        return;
    // The placeholder row is selected first, so that Buchen inserts the filled booking at the end
    // rather than in front of another row.
    m_journal.WaehleZeile(m_journal.Platzhalter());
    m_eingabe.Fuelle(eingabe, storniert);
}

void TBuchungsbefehle::Rueckgaengig()
{
    // qobject_cast gives null for any focused widget that is not a QLineEdit (or no focus); then,
    // as when the field has no typing left to undo, the book's history is used.
    auto *feld = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (feld && feld->isUndoAvailable())
        feld->undo();
    else
        m_verlauf.Rueckgaengig();
}

void TBuchungsbefehle::Wiederherstellen()
{
    auto *feld = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (feld && feld->isRedoAvailable())
        feld->redo();
    else
        m_verlauf.Wiederherstellen();
}

void TBuchungsbefehle::NachWenden(int zeile)
{
    // zeile −1 (a change besides the bookings) keeps the selection; a larger row is capped at the
    // placeholder row.
    if (zeile >= 0)
        m_journal.WaehleZeile(std::min(zeile, m_journal.Platzhalter()));
    m_kopf.ZeigeBuch();
    m_eingabe.ResetEingabe();
}

bool TBuchungsbefehle::KopfUebernehmen()
{
    // The year is checked before the opening balance; an incomplete year stops here, with nothing
    // else taken over.
    if (m_kopf.JahrOffen()) {
        JahrUnvollstaendig();
        return false;
    }
    // The opening balance is taken over only when an edit of it is pending.
    return !m_kopf.AnfangsbestandOffen() || AnfangsbestandUebernehmen();
}

void TBuchungsbefehle::JahrUnvollstaendig()
{
    m_meldungen.zeige(JahreszahlMeldung());
    m_kopf.FokusJahr();
}

bool TBuchungsbefehle::AnfangsbestandUebernehmen()
{
    if (m_ablauf.SetzeAnfangsbestand(m_kopf.Anfangsbestand()))
        return true;
    m_kopf.FokusAnfangsbestand();
    return false;
}
