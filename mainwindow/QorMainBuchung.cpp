// Booking, editing and deleting, and the header values: the window asks the rules, turns a refusal
// into its message, and hands what may go to the book.

#include "mainwindow/QorMain.h"

#include "core/Buchungsregeln.h"
#include "mainwindow/Meldungstexte.h"
#include "mainwindow/Eingabezeile.h"
#include "mainwindow/JournalAnsicht.h"
#include "mainwindow/Kopfzeile.h"

using namespace Kern;

void TfrmQorMain::Buchen()
{
    const int t = lvListe->Zeile();
    const TKassenbuch &buch = m_dokument.Buch();
    const bool ersetzen = m_eingabe->BearbeitenModus() && t < lvListe->Platzhalter();
    const TEingabe eingabe = m_eingabe->Eingabe();
    const TVormonat vormonat = m_einstellungen.VormonatZulassen ? TVormonat::Zulassen
                               : m_einstellungen.VormonatWarnen ? TVormonat::Warnen
                               : m_einstellungen.VormonatAblehnen ? TVormonat::Ablehnen
                                                                  : TVormonat::Zulassen;
    const TBuchungspruefung pruefung = PruefeBuchung(buch, t, ersetzen, eingabe, buch.Jahr.toInt(), vormonat);

    // A refused booking changes nothing; the fields keep what was typed. The earlier-month
    // question lets it go on with Ja.
    if (pruefung.Fehler != TBuchungsfehler::Keiner) {
        const TBuchungsmeldung meldung = Buchungsmeldung(pruefung, buch.Waehrung);
        const auto antwort = Melde(meldung.Meldung);
        if (pruefung.Fehler == TBuchungsfehler::VormonatFrage) {
            if (antwort != QMessageBox::Yes)
                return;
        } else {
            if (meldung.FokusDatum)
                m_eingabe->FokusDatum();
            else
                m_eingabe->FokusEinnahme();
            return;
        }
    }

    if (!ersetzen)
        m_dokument.SetLeerZeile(t);
    m_dokument.SetZeile(t, Buchung(eingabe));
    m_dokument.BestandUpdate(t);
    // The next booking goes in after this one.
    lvListe->WaehleZeile(std::min(t + 1, lvListe->Platzhalter()));
    m_eingabe->NachBuchung();
}

void TfrmQorMain::A_BuchBearbeitenExecute()
{
    m_eingabe->Bearbeite(lvListe->Zeile());
}

void TfrmQorMain::A_BuchLoeschenExecute()
{
    const int p = lvListe->AusgewaehlteZeile();
    if (p < 0) {
        lvListe->WaehleZeile(lvListe->Platzhalter());
        return;
    }
    if (p >= lvListe->Platzhalter())
        return;
    if (Melde(LoeschenFrage()) != QMessageBox::Yes)
        return;
    const TBestandspruefung pruefung = PruefeLoeschen(m_dokument.Buch(), p);
    if (!pruefung.zulaessig()) {
        Melde(LoeschenMeldung(pruefung, m_dokument.Buch().Waehrung));
    } else {
        m_dokument.Entferne(p);
        lvListe->WaehleZeile(p);
    }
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
    const Betrag neu = m_kopf->Anfangsbestand();
    const TBestandspruefung pruefung = PruefeAnfangsbestand(m_dokument.Buch(), neu);
    if (!pruefung.zulaessig()) {
        Melde(AnfangsbestandMeldung(pruefung));
        m_kopf->FokusAnfangsbestand();
        return false;
    }
    // Leaving the field always counts as a change, also with the same value.
    m_dokument.SetzeAnfangsbestand(neu);
    return true;
}

bool TfrmQorMain::KopfUebernehmen()
{
    if (m_kopf->JahrOffen()) {
        nedJahrExit();
        return false;
    }
    return !m_kopf->AnfangsbestandOffen() || anfangsbestandUebernehmen();
}
