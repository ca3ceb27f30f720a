// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small pieces the output windows share: named widgets (Benannt), the white window, the grey
// footer, the help button, the month range of two spin fields and two of their messages.

#include "dialogs/Benannt.h"
#include "dialogs/Meldungsdienst.h"

#include <QString>

class QFrame;
class QLabel;
class QSpinBox;
class QToolButton;
class QWidget;

// White background, as the program's dialogs have.
void Weiss(QWidget *fenster);
// The grey band along the bottom of a dialog.
QFrame *Fussleiste(const char *name);
// "Im gewählten Zeitraum gibt es keine Buchungen." under the caption of the command asked for:
// printing, a preview or PDF of nothing writes and shows nothing, and says so.
TMeldung KeineBuchungenMeldung(const QString &titel);
// The question before a PDF file of the same name is replaced (Ja/Nein, preset Nein).
TMeldung ErsetzenFrage(const QString &titel, const QString &text);

// The round help button of a dialog's footer.
QToolButton *Hilfeknopf(const char *name);

// Months of the first and the last booking become the limits of both fields; the values are
// brought into them; the labels show "von " / "bis " and the month name.
void SetzeMonatsgrenzen(QSpinBox *von, QSpinBox *bis, int erster, int letzter);
// Keeps the first month from passing the last: each field limits the other.
void VerbindeMonate(QSpinBox *von, QLabel *lblVon, QSpinBox *bis, QLabel *lblBis);
void ZeigeMonate(QSpinBox *von, QLabel *lblVon, QSpinBox *bis, QLabel *lblBis);
