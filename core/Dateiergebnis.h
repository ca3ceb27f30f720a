// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What reading or writing a file gives back: the core reports, the windows show the message.

#include <QString>

#include <cstring>

namespace Kern {

struct TDateiErgebnis
{
    bool Ok = true;
    // German, for the user. When Ok, mostly empty; otherwise a note about something that went wrong
    // on the way without stopping the operation.
    QString Meldung;
};

inline TDateiErgebnis Fehlschlag(const QString &meldung)
{
    return {false, meldung};
}

// "Die Datei NAME kann nicht gelesen werden."
inline QString Lesefehler(const QString &name)
{
    return QStringLiteral("Die Datei ") + name + QStringLiteral(" kann nicht gelesen werden.");
}

// "Die Datei NAME kann nicht geschrieben werden."
inline QString Schreibfehler(const QString &name)
{
    return QStringLiteral("Die Datei ") + name + QStringLiteral(" kann nicht geschrieben werden.");
}

// Schreibfehler and the system's reason for the error number.
inline TDateiErgebnis Schreibfehlschlag(const QString &name, int nummer)
{
    return Fehlschlag(Schreibfehler(name) + QStringLiteral("\r\n\r\n") + QString::fromLocal8Bit(std::strerror(nummer)));
}

} // namespace Kern
