// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The messages of the main window: caption, icon, buttons and text of each, in one place.

#include "core/Buchungsregeln.h"
#include "core/Sperrdatei.h"
#include "dialogs/Meldungsdienst.h"

#include <optional>

// A refused booking (or the earlier-month question): the message, and whether the focus then goes
// to the date field (else to the income field).
struct TBuchungsmeldung
{
    TMeldung Meldung;
    bool FokusDatum = false;
};
TBuchungsmeldung Buchungsmeldung(const Kern::TBuchungspruefung &pruefung, const QString &waehrung);

TMeldung UnzulaessigesDatumMeldung();
TMeldung LoeschenFrage();
// A change the locked months forbid: its caption, heading "Achtung", error icon, OK.
TMeldung SperrMeldung(const Kern::TSperre &sperre);
// A deletion or an opening balance refused: a balance below zero, or beyond what a Betrag holds.
TMeldung LoeschenMeldung(const Kern::TBestandspruefung &pruefung, const QString &waehrung);
TMeldung AnfangsbestandMeldung(const Kern::TBestandspruefung &pruefung);
TMeldung JahreszahlMeldung();
// A booking typed in the entry row and not booked: drop it? Ja drops it.
TMeldung UngebuchtFrage();
// Unsaved changes: save them? Ja, Nein, Abbrechen.
TMeldung SpeichernFrage();
TMeldung UeberschreibenFrage(const QString &pfad);
// The file changed on disk since it was read: overwrite it? Ja, Nein (preset).
TMeldung FremdGeaendertFrage(const QString &pfad);
// Opening a book whose file is not what its change protocol last recorded.
TMeldung AussenGeaendertFrage(const QString &pfad);

// The book is open elsewhere: open it read-only (preset), open it anyway, or leave it.
constexpr QMessageBox::StandardButton SchreibgeschuetztOeffnen = QMessageBox::Open;
constexpr QMessageBox::StandardButton TrotzdemOeffnen = QMessageBox::Ignore;
TMeldung GeoeffnetFrage(const QString &pfad, const std::optional<Kern::TSperrinhaber> &inhaber);
// A lock file that cannot be read: remove it? Yes or No.
TMeldung SperreEntfernenFrage(const QString &pfad, const QString &sperrdatei);
// Saving onto a book that is open elsewhere is refused.
TMeldung GeoeffnetSpeichernMeldung(const QString &pfad, const std::optional<Kern::TSperrinhaber> &inhaber);
