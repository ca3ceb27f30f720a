// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history of the book's changes: every step the document makes becomes one command on an undo
// stack, whose clean state follows saving. Opening another book or starting a new one clears it.

#include "core/Buchschritt.h"

#include <QObject>
#include <QUndoStack>

namespace Kern {
class KassenbuchDokument;
}

class TBuchverlauf : public QObject
{
    Q_OBJECT
public:
    explicit TBuchverlauf(Kern::KassenbuchDokument &dokument, QObject *parent = nullptr);
    // The stack clears itself when it goes, telling nobody: the window may be half gone by then.
    ~TBuchverlauf() override { m_stapel.blockSignals(true); }

    bool KannRueckgaengig() const { return m_stapel.canUndo(); }
    bool KannWiederherstellen() const { return m_stapel.canRedo(); }
    // The menu texts: "Rückgängig: Buchung 3 buchen", or "Rückgängig" with nothing to undo.
    QString RueckgaengigText() const;
    QString WiederherstellenText() const;

    void Rueckgaengig();
    void Wiederherstellen();

signals:
    // A step was taken back or made again; zeile is its row, -1 for a change besides the bookings.
    void Gewendet(int zeile);
    // What can be undone or redone changed.
    void Gewechselt();

private:
    void neuesBuch();

    Kern::KassenbuchDokument &m_dokument;
    QUndoStack m_stapel;
};
