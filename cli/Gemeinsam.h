// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What qorvik-cli and its print program qorvik-druck share: loading a book, writing to the
// standard streams, the exit status of a failure.

#include "core/Kassenbuch.h"
#include "core/KassenbuchDatei.h"
#include "core/KassenbuchDokument.h"

#include <QString>

#include <cstdio>

constexpr int FehlerDatei = 1;
constexpr int FehlerAufruf = 2;

// Writes the text as UTF-8.
void Schreibe(std::FILE *ziel, const QString &text);

// Writes a message of the program to stderr, its line breaks as the terminal wants them.
void Melde(const QString &meldung);

// Writes the German message of a failed file operation to stderr; returns FehlerDatei.
int Dateifehler(const QString &meldung);

// Loads a book into the document the way the program does at start: new book, the default keys,
// then the file.
Kern::TDateiErgebnis Lade(Kern::KassenbuchDokument &dokument, const QString &pfad, int &generation);

// The message for a target folder that does not exist, or an empty text when it does.
QString OrdnerFehlt(const QString &ordner);

// Lets only the program's own German messages reach stderr, and makes a write beyond the file-size
// limit fail with the program's message instead of ending the process without a word.
void RichteProzessEin();
