#pragma once
// What reading or writing a file gives back: the core reports, the windows show the message.

#include <QString>

namespace Kern {

struct TDateiErgebnis
{
    bool Ok = true;
    QString Meldung; // German, for the user; empty when Ok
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
