#pragma once
// The book file ".qor": the writer of the current generation 7 and the reader of generations 1 to 7.

#include "core/Dateiergebnis.h"
#include "core/Kassenbuch.h"

#include <QString>

namespace Kern {

// Writes the book as generation 7 through a temporary file, so that a failure leaves the previous
// file whole. On success the book is no longer marked as changed.
TDateiErgebnis Speichere(TKassenbuch &buch, const QString &pfad);

// Reads buch.Ordner + buch.Dateiname of the given generation into the book. The file is read into
// a copy first: when it cannot be read whole, the book stays exactly as it was and the message
// names the file and the line.
TDateiErgebnis LadeKassenbuch(TKassenbuch &buch, int generation, const QString &programmordner);

// Opens a book file: name and folder from the path, its generation, numbering from 1, the year
// trimmed, unchanged afterwards. A failure leaves the book, its name and folder untouched.
TDateiErgebnis OeffneKassenbuch(TKassenbuch &buch, const QString &pfad, const QString &programmordner);

} // namespace Kern
