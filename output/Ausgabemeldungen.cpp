// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Ausgabemeldungen.h"

TMeldung KeineBuchungenMeldung(const QString &titel)
{
    TMeldung meldung;
    meldung.Titel = titel;
    // An empty period is shown with the Information symbol, not as a warning or error, and the
    // text is fixed whatever caption is passed.
    meldung.Symbol = QMessageBox::Information;
    meldung.Text = QStringLiteral("Im gewählten Zeitraum gibt es keine Buchungen.");
    return meldung;
}

TMeldung ErsetzenFrage(const QString &titel, const QString &text)
{
    return Frage(titel, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}
