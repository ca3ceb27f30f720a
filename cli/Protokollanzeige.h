// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What qorvik-cli prints of a change protocol: a table for people, one JSON object for programs.

#include "core/Aenderungsprotokoll.h"

#include <cstdio>

// One line per entry: Nr, Zeit, Benutzer, Art, the booking it concerns and its values.
void SchreibeProtokolltabelle(std::FILE *ziel, const Kern::TProtokollpruefung &pruefung);

// The check's finding and every entry as its line holds it.
void SchreibeProtokollJson(std::FILE *ziel, const QString &protokoll, const Kern::TProtokollpruefung &pruefung);
