// SPDX-License-Identifier: GPL-3.0-or-later
// Locking months and reversing bookings: the window asks up to which month, and fills the entry row
// with a reversal that the user books with Enter.

#include "mainwindow/QorMain.h"

#include "core/Festschreibung.h"
#include "core/Storno.h"
#include "dialogs/Meldungsdienst.h"
#include "dialogs/QorFestschreiben.h"
#include "mainwindow/Eingabezeile.h"
#include "mainwindow/JournalAnsicht.h"

using namespace Kern;

void TfrmQorMain::A_BuchStornierenExecute()
{
    const int p = lvListe->AusgewaehlteZeile();
    if (p < 0 || p >= lvListe->Platzhalter())
        return;
    const TKassenbuch &buch = m_dokument.Buch();
    const std::optional<TEingabe> storno = Stornoeingabe(buch, p, m_dokument.Festgeschrieben());
    if (!storno) {
        Melde(Fehlermeldung(QStringLiteral("Stornieren"), StornoNichtMoeglich(buch.Jahr)));
        return;
    }
    // A booking typed and not booked yet is not overwritten unasked.
    if (!m_datei->EingabeVerwerfen())
        return;
    const qint64 nr = BuchungsNr(buch, p);
    lvListe->WaehleZeile(lvListe->Platzhalter());
    m_eingabe->Fuelle(*storno, nr);
}

void TfrmQorMain::A_DatFestschreibenExecute()
{
    const TKassenbuch &buch = m_dokument.Buch();
    const int von = std::max(ErsterMonat(buch), m_dokument.Festgeschrieben() + 1);
    const int bis = LetzterMonat(buch);
    if (von > bis)
        return;
    TfrmQorFestschreiben dialog(von, bis, std::clamp(VorgabeMonat(buch), von, bis), buch.Jahr, this);
    if (dialog.exec() == QDialog::Accepted)
        m_datei->Festschreibe(dialog.Monat());
}
