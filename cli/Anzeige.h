// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What qorvik-cli prints of a book: a table for people and one JSON object for programs. Both are
// written row by row to the stream.

#include "core/Kassenbuch.h"

#include <cstdio>

// Header and journal, columns aligned, amounts right-aligned.
void SchreibeTabelle(std::FILE *ziel, const Kern::TKassenbuch &buch, int generation);

// Header, the 24 function keys and every booking as the journal shows them.
void SchreibeJson(std::FILE *ziel, const Kern::TKassenbuch &buch, int generation);
