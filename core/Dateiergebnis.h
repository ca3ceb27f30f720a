// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What reading or writing a file gives back: the core reports, the windows show the message.

#include <QString>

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

} // namespace Kern
