// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/Buchungsablauf.h"

#include "core/KassenbuchDokument.h"
#include "mainwindow/Meldungstexte.h"

using namespace Kern;

TBuchungsablauf::TBuchungsablauf(KassenbuchDokument &dokument, Meldungsdienst &meldungen,
                                 const TEinstellungen &einstellungen)
    : m_dokument(dokument), m_meldungen(meldungen), m_einstellungen(einstellungen)
{
}

// Books in two attempts at most: the first with the earlier-month confirmation off. Only when the
// document asks about an earlier month is the question shown, and Ja books the same entry again
// with it on; any other answer returns the default outcome, Abgebrochen, with nothing booked.
TBuchungsausgang TBuchungsablauf::Buche(int t, bool ersetzen, const TEingabe &eingabe, qint64 storniert)
{
    // Read once, so that the first attempt and the confirmed repeat check against the same
    // earlier-month setting.
    const TVormonat vormonat = m_einstellungen.Vormonat;
    TBuchungspruefung pruefung = m_dokument.Buche(t, ersetzen, eingabe, vormonat, false, storniert);
    // A refused booking changes nothing; the fields keep what was typed. The earlier-month
    // question lets it go on with Ja.
    if (pruefung.Fehler == TBuchungsfehler::VormonatFrage) {
        if (m_meldungen.zeige(Buchungsmeldung(pruefung, m_dokument.Buch().Waehrung).Meldung) != QMessageBox::Yes)
            return {};
        pruefung = m_dokument.Buche(t, ersetzen, eingabe, vormonat, true, storniert);
    }
    if (pruefung.Fehler != TBuchungsfehler::Keiner) {
        const TBuchungsmeldung meldung = Buchungsmeldung(pruefung, m_dokument.Buch().Waehrung);
        m_meldungen.zeige(meldung.Meldung);
        // The message tells which field caused the refusal: the date field gets the focus when
        // FokusDatum is set, otherwise the amount field.
        return {meldung.FokusDatum ? TNachBuchung::FokusDatum : TNachBuchung::FokusBetrag};
    }
    // The next booking goes in after this one.
    return {TNachBuchung::Gebucht, std::min(t + 1, int(m_dokument.Buch().Buchungen.size()))};
}

bool TBuchungsablauf::Aenderbar(int p, TSperrfall fall)
{
    // The lock is checked before anything is asked, so a locked booking gets only its lock
    // message.
    const TSperre sperre = m_dokument.Sperre(fall, p);
    if (sperre.gesperrt())
        m_meldungen.zeige(SperrMeldung(sperre));
    return !sperre.gesperrt();
}

TBuchungsablauf::TLoeschen TBuchungsablauf::Loesche(int p)
{
    if (!Aenderbar(p, TSperrfall::Loeschen))
        return TLoeschen::Abgelehnt;
    // Only reached for a booking that may be changed; any answer but Ja leaves the book untouched.
    if (m_meldungen.zeige(LoeschenFrage()) != QMessageBox::Yes)
        return TLoeschen::Abgebrochen;
    const TBestandspruefung pruefung = m_dokument.Loesche(p);
    if (pruefung.zulaessig())
        return TLoeschen::Geloescht;
    // The document may still refuse the deletion (the balance rule), shown with the book's
    // currency.
    m_meldungen.zeige(LoeschenMeldung(pruefung, m_dokument.Buch().Waehrung));
    return TLoeschen::Abgelehnt;
}

bool TBuchungsablauf::SetzeAnfangsbestand(Betrag wert)
{
    // Leaving the field with the value it had changes nothing.
    const TBestandspruefung pruefung = m_dokument.SetzeAnfangsbestand(wert);
    // The message is shown only on a refusal; the result is the same check, so the caller can put
    // the focus back.
    if (!pruefung.zulaessig())
        m_meldungen.zeige(AnfangsbestandMeldung(pruefung));
    return pruefung.zulaessig();
}
