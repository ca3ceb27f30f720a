// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lock of the book the main window has open, and what the user chose for a book that is open
// elsewhere: read-only, anyway, or not at all. A new lock is prepared first and taken over only
// once the book is open (or saved under its name), so that a failure keeps the previous one.

#include "core/Sperrdatei.h"

#include <QMessageBox>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct TMeldung;

class TBuchsperre
{
public:
    using Melder = std::function<QMessageBox::StandardButton(const TMeldung &)>;
    explicit TBuchsperre(Melder melde);

    // The lock for a book about to take the place of the open one.
    struct TWahl
    {
        std::unique_ptr<Kern::TSperrdatei> Sperre; // empty: no lock taken (or the one held stays)
        bool Schreibgeschuetzt = false;
        bool Gehalten = false; // the window holds this book's lock already and keeps it
    };

    // Opened read-only because it is open elsewhere: saved only under another name.
    bool Schreibgeschuetzt() const { return m_schreibgeschuetzt; }

    // For a book to be opened: its lock taken, or on a book open elsewhere the user's choice;
    // nothing when the user leaves it closed.
    std::optional<TWahl> ZumOeffnen(const QString &pfad);
    // For saving the open book (at bisher) under ziel: nothing when ziel is open elsewhere (the
    // user is told); only the book's own file, opened anyway, is saved there as "Speichern" would.
    std::optional<TWahl> ZumSpeichernUnter(const QString &ziel, const QString &bisher);
    // The book is open (or saved) under the new name now: its lock replaces the previous one.
    void Uebernimm(TWahl wahl);
    // After a save: takes the lock of the book at pfad when it has none yet (opened anyway while
    // another had it, who has closed it since).
    void Nachholen(const QString &pfad);
    // No book file open any more (a new book, the window closed).
    void Loese();

private:
    bool haelt(const QString &pfad) const;

    Melder m_melde;
    // Empty for a new book, a book opened read-only or anyway, and a book in a folder where no
    // lock file can be made.
    std::unique_ptr<Kern::TSperrdatei> m_sperre;
    bool m_schreibgeschuetzt = false;
};
