// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lock of an open book: a small hidden file beside it for as long as a window has the book
// open, so that a second window, program or user learns that it is open and by whom, instead of
// overwriting the other's bookings. QLockFile writes it (process id, host, program); the user is
// the owner of the lock file. A lock left behind by a process of this computer that no longer
// runs counts as free and is taken over; a lock from another computer is never taken over, since
// a book may stay open there for days. A book with further hard links in its folder is held
// through any of its names: the locks of the others count as its own.

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QLockFile;

namespace Kern {

// Who holds the lock of a book, as far as its lock file tells.
struct TSperrinhaber
{
    qint64 Prozess = 0; // process id
    QString Rechner;    // host name
    QString Programm;   // name of the program file
    QString Benutzer;   // owner of the lock file; empty when unknown
    QDateTime Seit;     // when the lock was taken; invalid when unknown
};

enum class TSperrung
{
    Gesperrt,      // this lock holds the book now
    Belegt,        // another holds it, here or on another computer, under this or another name
    NichtMoeglich, // no lock file can be made (a folder without write access); nobody holds one
    Unlesbar,      // a lock file stands there that cannot be read: whose it is, nobody can tell
};

// The lock file of the book at buchpfad: ".~lock.NAME#" beside its real file. Paths that lead to
// the same file (symbolic links to it or its folder, "..", relative paths) give the same lock file.
QString Sperrdateiname(const QString &buchpfad);

// Whether the paths a and b lead to the same book file: one lock file, or hard links to one file.
bool GleichesBuch(const QString &a, const QString &b);

// Who holds the lock of the book at buchpfad, under its own name or, while held, another name of
// the same file; nothing when there is no lock file or it cannot be read.
std::optional<TSperrinhaber> Sperrinhaber(const QString &buchpfad);

class TSperrdatei
{
public:
    explicit TSperrdatei(const QString &buchpfad);
    // Releases the lock.
    ~TSperrdatei();
    TSperrdatei(const TSperrdatei &) = delete;
    TSperrdatei &operator=(const TSperrdatei &) = delete;

    // Tries once, without waiting. A lock file that belongs to nobody (a folder, a link that leads
    // nowhere, one that names no holder) is removed and the lock taken.
    TSperrung Sperre();
    // Removes the lock file standing there (one that cannot be read, when the user agrees) and
    // takes the lock.
    TSperrung Entferne();
    void Freigeben();
    bool Gesperrt() const;
    // The book's path as given, and the lock file this object takes.
    const QString &Buch() const { return m_buch; }
    const QString &Datei() const { return m_datei; }

private:
    // The result of taking the lock of this name, unless another name of the book is held.
    TSperrung auchAndereNamen(TSperrung sperrung);

    QString m_buch;
    QString m_datei;
    std::unique_ptr<QLockFile> m_sperre;
};

} // namespace Kern
