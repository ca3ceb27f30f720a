// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The store of the 24 function-key assignments: key files ".tas" and the import of the key
// lines of another book file.

#include "core/Dateiergebnis.h"
#include "core/Kassenbuch.h"

#include <QString>

namespace Kern {

// Characters of a key text that the import keeps.
constexpr int TastentextLaengeImport = 40;

// Sets all 24 assignments to empty.
void ClearTastenbelegung(TKassenbuch &buch);

// Replaces the table from a ".tas" file: 72 lines, text, account and marker of each key. A file
// named exactly "Standard.tas" is UTF-8, any other is taken by the ANSI rule. When the file
// cannot be read, the table stays as it was and the message names the file.
TDateiErgebnis LadeTastenbelegung(TFunktionstasten &tasten, const QString &datei);

// "Standard.tas" of the program's folder, when it exists; true when it was read.
bool LadeStandardbelegung(TKassenbuch &buch, const QString &programmordner);

// The key file beside an old book: its path with the extension replaced by ".tas".
QString Begleitdatei(const QString &buchdatei);

// Replaces the table from the key lines of another book file. When the file holds no assignments
// or cannot be read, the table is unchanged and the message says why.
TDateiErgebnis ImportiereTastenbelegung(TFunktionstasten &tasten, const QString &datei);

} // namespace Kern
