// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a file so that a failure never costs the previous content: the book, the export and
// the PDF all go through here. The new content is complete and on the disk before it takes the
// place of the old one, and a failure names the system's reason.

#include "core/Dateiergebnis.h"
#include "core/Dateiinhalt.h"

#include <QByteArray>
#include <QString>

namespace Kern {

// The backup of the file at pfad: "NAME.qor.bak" beside it.
QString Sicherungsdatei(const QString &pfad);

// Writes daten as the whole book file at pfad.
// - A file whose mode allows nobody to write it is refused, also for the administrator.
// - The previous file is kept as Sicherungsdatei(pfad) first; when that fails, the file is still
//   written and the result is Ok with a note in Meldung.
// - A symbolic link at pfad (the user opened the book through it) leads to the file written.
// - The new content goes into a temporary file that replaces the file only when it is complete;
//   it takes over the file's mode, owner, group, access control list and extended attributes.
// - A file with further hard links, or in a folder where no new file can be made, is written in
//   place, so that every link sees the new content: the new content is first kept whole in a
//   store of its own (see SchliesseSpeichernAb), so that an interruption leaves either the old
//   content or the means to finish the save.
// stand, when given, is the state of the file as written.
TDateiErgebnis SchreibeDatei(const QString &pfad, const QByteArray &daten, TDateistand *stand = nullptr);

// Writes daten as an output file (export, PDF) at pfad, without a backup. Whatever stands at the
// name is replaced, never written through: a symbolic or hard link planted there cannot lead the
// output into another file.
TDateiErgebnis SchreibeAusgabe(const QString &pfad, const QByteArray &daten);

// Finishes a save of the book at pfad that was interrupted while it wrote the file in place
// (process killed, power cut). Ok with an empty message when there was none; Ok with a note when
// it was finished now.
TDateiErgebnis SchliesseSpeichernAb(const QString &pfad);

// The message for an output file that would take the place of the open book (its own file under
// whatever name); empty when ausgabe is another file.
QString BuchUeberschreibenMeldung(const QString &ausgabe, const QString &buchpfad);

} // namespace Kern
