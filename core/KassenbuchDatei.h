// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The book file ".qor": the writer of the current generation 7 and the reader of generations 1 to 7.

#include "core/Dateiergebnis.h"
#include "core/Dateiinhalt.h"
#include "core/Kassenbuch.h"

#include <QString>

namespace Kern {

// The bytes of the book as a file of generation 7.
QByteArray Dateiinhalt(const TKassenbuch &buch);

// Writes the book as generation 7 (see SchreibeDatei: kept safe from failures, with a backup of
// the previous file). On success the book is no longer marked as changed, and stand, when given,
// is the state of the file as written.
TDateiErgebnis Speichere(TKassenbuch &buch, const QString &pfad, TDateistand *stand = nullptr);

// Reads the bytes of buch.Ordner + buch.Dateiname, of the given generation, into the book. The file
// is read into a copy first: when it cannot be read whole, the book stays exactly as it was and
// the message names the file and the line.
TDateiErgebnis LadeKassenbuch(TKassenbuch &buch, int generation, const QString &programmordner,
                              TDateiinhalt &inhalt);

// What opening a file found out besides the book.
struct TDateiangaben
{
    int Generation = 0;
    TDateistand Stand;
};

// Opens a book file, reading it once: name and folder from the path, its generation, numbering
// from 1, the year trimmed, unchanged afterwards. A failure leaves the book, its name and folder
// untouched.
TDateiErgebnis OeffneKassenbuch(TKassenbuch &buch, const QString &pfad, const QString &programmordner,
                                TDateiangaben *angaben = nullptr);

} // namespace Kern
