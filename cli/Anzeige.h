#pragma once
// What qorvik-cli prints of a book: a table for people and one JSON object for programs.

#include "core/Kassenbuch.h"

#include <QString>

// Header and journal, columns aligned, amounts right-aligned.
QString BuchAlsTabelle(const Kern::TKassenbuch &buch, int generation);

// Header, the 24 function keys and every booking as the journal shows them.
QString BuchAlsJson(const Kern::TKassenbuch &buch, int generation);
