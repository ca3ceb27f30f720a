// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a book or key file: once, and only when it is an ordinary file of sensible size. A
// device such as /dev/zero would be read until memory runs out, a pipe would wait for ever.

#include "core/Dateiergebnis.h"

#include <QByteArrayView>
#include <QString>

namespace Kern {

// Files larger than this are not read: 1 GiB, some twenty million bookings.
constexpr qint64 GroessteDatei = qint64(1) << 30;

// What the program knows of a file's state on disk, to see later whether another program has
// written it meanwhile.
struct TDateistand
{
    bool Vorhanden = false;
    qint64 Groesse = 0;
    qint64 Zeit = 0; // time of the last change, in nanoseconds
    size_t Pruefsumme = 0;

    bool operator==(const TDateistand &andere) const
    {
        return Vorhanden == andere.Vorhanden && Groesse == andere.Groesse && Pruefsumme == andere.Pruefsumme;
    }
    bool operator!=(const TDateistand &andere) const { return !(*this == andere); }
};

// The check sum the state of a file carries.
size_t Pruefsumme(QByteArrayView daten);

// The bytes of one file, mapped into memory and read in file order. The pages read are given back
// as the reader moves on (Gelesen), so that a large book is not held twice while it is read.
class TDateiinhalt
{
public:
    TDateiinhalt() = default;
    TDateiinhalt(const TDateiinhalt &) = delete;
    TDateiinhalt &operator=(const TDateiinhalt &) = delete;
    ~TDateiinhalt();

    // Opens and maps the file. The message names it as anzeigename says.
    TDateiErgebnis Lies(const QString &pfad, const QString &anzeigename);
    // The bytes; empty once pages have been given back (Gelesen), which would read as zeros.
    QByteArrayView Daten() const { return {m_daten, m_freigegeben > 0 ? 0 : m_groesse}; }
    // The state of the file as read.
    TDateistand Stand() const;
    // The bytes before bis have been read and will not be looked at again.
    void Gelesen(qsizetype bis);

private:
    const char *m_daten = nullptr;
    qsizetype m_laenge = 0;  // of the pages taken
    qsizetype m_groesse = 0; // of the bytes read
    qsizetype m_freigegeben = 0;
    qint64 m_zeit = 0;
    size_t m_pruefsumme = 0;
};

// The state of the file at pfad now; Vorhanden false when there is none or it cannot be read.
TDateistand Dateistand(const QString &pfad);

// A name that went through a conversion that lost bytes (a file name that is not valid UTF-8
// shows U+FFFD for them): such a name would open or write another file.
bool NameVerloren(const QString &pfad);
// "Der Dateiname NAME ist kein gültiger UTF-8-Text ..."
QString VerlorenerNameMeldung(const QString &pfad);
// "Es ist kein Dateiname angegeben."
QString KeinNameMeldung();

} // namespace Kern
