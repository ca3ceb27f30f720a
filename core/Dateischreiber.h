#pragma once
// Writing a book file so that a failure never costs the previous content, the file keeps its mode,
// owner and links, and the previous content stays beside it as a backup.

#include "core/Dateiergebnis.h"
#include "core/Dateiinhalt.h"

#include <QByteArray>
#include <QString>

namespace Kern {

// The backup of the file at pfad: "NAME.qor.bak" beside it.
QString Sicherungsdatei(const QString &pfad);

// Writes daten as the whole file at pfad.
// - A file whose mode allows nobody to write it is refused, also for the administrator.
// - The previous file is kept as Sicherungsdatei(pfad) first; when that fails, the file is still
//   written and the result is Ok with a note in Meldung.
// - The new content goes into a temporary file that replaces the file only when it is complete;
//   it takes over the file's mode and, where permitted, its owner and group. A file with further
//   hard links is written in place instead (room for it is claimed first), so that every link
//   sees the new content.
// stand, when given, is the state of the file as written.
TDateiErgebnis SchreibeDatei(const QString &pfad, const QByteArray &daten, TDateistand *stand = nullptr);

} // namespace Kern
