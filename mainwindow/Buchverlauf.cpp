// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/Buchverlauf.h"

#include "core/KassenbuchDokument.h"

using namespace Kern;

namespace {

// One step of the document. It is made already when it is pushed, so its first redo does nothing.
class TSchrittbefehl : public QUndoCommand
{
public:
    TSchrittbefehl(KassenbuchDokument &dokument, const TBuchschritt &schritt)
        : QUndoCommand(Schrittname(schritt)), m_dokument(dokument), m_schritt(schritt)
    {
    }

    int Zeile() const { return m_schritt.Zeile; }

    void undo() override { m_dokument.Wende(m_schritt, false); }
    void redo() override
    {
        if (m_gemacht)
            m_gemacht = false;
        else
            m_dokument.Wende(m_schritt, true);
    }

    // Edits of the name and year one after the other are one step, not one per key.
    int id() const override { return m_schritt.Art == TSchrittart::Kopf ? 1 : -1; }
    bool mergeWith(const QUndoCommand *anderer) override
    {
        m_schritt.KopfNachher = static_cast<const TSchrittbefehl *>(anderer)->m_schritt.KopfNachher;
        return true;
    }

private:
    KassenbuchDokument &m_dokument;
    TBuchschritt m_schritt;
    bool m_gemacht = true;
};

} // namespace

TBuchverlauf::TBuchverlauf(KassenbuchDokument &dokument, QObject *parent)
    : QObject(parent), m_dokument(dokument)
{
    connect(&dokument, &KassenbuchDokument::SchrittGemacht, this,
            [this](const TBuchschritt &schritt) { m_stapel.push(new TSchrittbefehl(m_dokument, schritt)); });
    connect(&dokument, &KassenbuchDokument::Gespeichert, &m_stapel, &QUndoStack::setClean);
    connect(&dokument, &KassenbuchDokument::BuchErsetzt, this, &TBuchverlauf::neuesBuch);
    connect(&dokument, &KassenbuchDokument::SperreGeaendert, this, &TBuchverlauf::neuesBuch);
    // Back at the saved state the book is unchanged; away from it, changed.
    connect(&m_stapel, &QUndoStack::cleanChanged, this, [this](bool sauber) { m_dokument.SetzeGeaendert(!sauber); });
    connect(&m_stapel, &QUndoStack::indexChanged, this, &TBuchverlauf::Gewechselt);
    connect(&m_stapel, &QUndoStack::undoTextChanged, this, &TBuchverlauf::Gewechselt);
    connect(&m_stapel, &QUndoStack::redoTextChanged, this, &TBuchverlauf::Gewechselt);
}

void TBuchverlauf::neuesBuch()
{
    // A new year's book is changed from the start: no state of the history is the saved one.
    const bool geaendert = m_dokument.Geaendert();
    m_stapel.clear();
    if (geaendert)
        m_stapel.resetClean();
    emit Gewechselt();
}

QString TBuchverlauf::RueckgaengigText() const
{
    const QString schritt = m_stapel.undoText();
    return schritt.isEmpty() ? QStringLiteral("Rückgängig") : QStringLiteral("Rückgängig: ") + schritt;
}

QString TBuchverlauf::WiederherstellenText() const
{
    const QString schritt = m_stapel.redoText();
    return schritt.isEmpty() ? QStringLiteral("Wiederherstellen") : QStringLiteral("Wiederherstellen: ") + schritt;
}

void TBuchverlauf::Rueckgaengig()
{
    if (!m_stapel.canUndo())
        return;
    const int zeile = static_cast<const TSchrittbefehl *>(m_stapel.command(m_stapel.index() - 1))->Zeile();
    m_stapel.undo();
    emit Gewendet(zeile);
}

void TBuchverlauf::Wiederherstellen()
{
    if (!m_stapel.canRedo())
        return;
    const int zeile = static_cast<const TSchrittbefehl *>(m_stapel.command(m_stapel.index()))->Zeile();
    m_stapel.redo();
    emit Gewendet(zeile);
}
