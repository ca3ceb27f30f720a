// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal as a table: the bookings of the open book plus the trailing empty row that stands
// for the entry row. The model answers from the book and follows the announcements of the
// document (so only the touched rows are redrawn) and of the settings (the row colours).

#include "core/Betrag.h"
#include "core/KassenbuchDokument.h"

#include <QAbstractTableModel>
#include <QIcon>

namespace Kern {
class TEinstellungen;
}

class JournalModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum class Column { Pfeil, Nr, Einnahmen, Ausgaben, Konto, Bestand, Datum, Text, Anzahl };

    JournalModel(const Kern::KassenbuchDokument &dokument, const Kern::TEinstellungen &einstellungen,
                 QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Position of the placeholder row (the number of bookings).
    int Platzhalter() const;
    // Row that carries the selection marker; -1 for none.
    void setMarkierteZeile(int zeile);
    int MarkierteZeile() const { return m_markiert; }

    static int Spaltenbreite(Column spalte);

private:
    // A setting that changes the drawing (row colours) changed.
    void darstellungGeaendert();
    void zeilenGeaendert(int erste, int letzte);
    QString text(int zeile, Column spalte) const;
    // Every second row while "Zeilen farbig absetzen." is on.
    bool gestreift(int zeile) const;

    const Kern::KassenbuchDokument &m_dokument;
    const Kern::TEinstellungen &m_einstellungen;
    QIcon m_pfeil;
    QIcon m_schloss;
    Kern::BetragFormat m_format; // the journal's "#,##0.00"
    int m_markiert = -1;
};
