// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Messages the output windows share.

#include "dialogs/Meldungsdienst.h"

#include <QString>

// "Im gewählten Zeitraum gibt es keine Buchungen." under the caption of the command asked for:
// printing, a preview or PDF of nothing writes and shows nothing, and says so.
TMeldung KeineBuchungenMeldung(const QString &titel);
// The question before a PDF file of the same name is replaced (Ja/Nein, preset Nein).
TMeldung ErsetzenFrage(const QString &titel, const QString &text);
