// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 8-bit code pages of old book and key files: Windows-1252 as the ANSI code page,
// code page 850 as the OEM code page. UTF-8 is the text form in memory and in current files.

#include <QByteArray>
#include <QByteArrayView>

namespace Kern {

// True when the line is valid UTF-8 (a line of only bytes below 0x80 always is).
bool IstUtf8(QByteArrayView zeile);

// A line of only bytes below 0x80 stays as it is; any other line is taken as Windows-1252
// and returned as UTF-8. The five bytes 1252 leaves undefined become U+0081 ... U+009D.
QByteArray AnsiZuUtf8(QByteArrayView zeile);

// Code page 850 to Windows-1252; the line comes back unchanged when one of its characters
// has no place in 1252.
QByteArray OemZuAnsi(QByteArrayView zeile);

} // namespace Kern
