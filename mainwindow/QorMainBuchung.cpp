// Booking, editing and deleting, and the header values: the window asks the rules, turns a refusal
// into its message, and hands what may go to the book.

#include "mainwindow/QorMain.h"

#include "core/Buchungsregeln.h"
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
    const int t = lvListe->Zeile();
    const TKassenbuch &buch = m_dokument.Buch();
    const bool ersetzen = m_eingabe->BearbeitenModus() && t < lvListe->Platzhalter();
    const TEingabe eingabe = m_eingabe->Eingabe();
    const TVormonat vormonat = m_einstellungen.VormonatZulassen ? TVormonat::Zulassen
                               : m_einstellungen.VormonatWarnen ? TVormonat::Warnen
                               : m_einstellungen.VormonatAblehnen ? TVormonat::Ablehnen
                                                                  : TVormonat::Zulassen;
    TBuchungspruefung pruefung = m_dokument.Buche(t, ersetzen, eingabe, vormonat);

    // A refused booking changes nothing; the fields keep what was typed. The earlier-month
    // question lets it go on with Ja.
    if (pruefung.Fehler == TBuchungsfehler::VormonatFrage) {
        if (Melde(Buchungsmeldung(pruefung, buch.Waehrung).Meldung) != QMessageBox::Yes)
            return;
        pruefung = m_dokument.Buche(t, ersetzen, eingabe, vormonat, true);
    }
    if (pruefung.Fehler != TBuchungsfehler::Keiner) {
        const TBuchungsmeldung meldung = Buchungsmeldung(pruefung, buch.Waehrung);
        Melde(meldung.Meldung);
        if (meldung.FokusDatum)
            m_eingabe->FokusDatum();
        else
            m_eingabe->FokusEinnahme();
        return;
    }

    // The next booking goes in after this one.
    lvListe->WaehleZeile(std::min(t + 1, lvListe->Platzhalter()));
    m_eingabe->NachBuchung();
}

void TfrmQorMain::A_BuchRueckgaengigExecute()
{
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
    if (zeile >= 0)
        lvListe->WaehleZeile(std::min(zeile, lvListe->Platzhalter()));
    m_kopf->ZeigeBuch();
    m_eingabe->ResetEingabe();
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
    const TBestandspruefung pruefung = m_dokument.Loesche(p);
    if (!pruefung.zulaessig())
        Melde(LoeschenMeldung(pruefung, m_dokument.Buch().Waehrung));
    else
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
    // Leaving the field always counts as a change, also with the same value.
    const TBestandspruefung pruefung = m_dokument.SetzeAnfangsbestand(m_kopf->Anfangsbestand());
    if (!pruefung.zulaessig()) {
        Melde(AnfangsbestandMeldung(pruefung));
        m_kopf->FokusAnfangsbestand();
        return false;
    }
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
