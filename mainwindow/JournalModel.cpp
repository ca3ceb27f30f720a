// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/JournalModel.h"

#include "core/Festschreibung.h"

#include "core/Einstellungen.h"
#include "dialogs/Bilder.h"

#include <QBrush>
#include <QColor>

using namespace Kern;

namespace {

// Light yellow of every second row while "Zeilen farbig absetzen." is on.
const QColor ZeilenFarbe(255, 241, 191);

// One entry per Column value, in the enum's order, so Spalten[int(column)] gives that column's
// header caption, default width and horizontal alignment.
struct Spalte
{
    const char *titel;
    int breite;
    Qt::Alignment ausrichtung;
};

// Eight entries for the eight columns before Anzahl; data, headerData and Spaltenbreite read this
// array by column position, so a column added to the enum needs its row here at the same place.
const Spalte Spalten[] = {
    {"", 20, Qt::AlignLeft},
    {"Nr.  ", 55, Qt::AlignRight},
    {"Einnahmen  ", 80, Qt::AlignRight},
    {"Ausgaben  ", 80, Qt::AlignRight},
    {"Konto  ", 70, Qt::AlignRight},
    {"Bestand  ", 95, Qt::AlignRight},
    {"Datum", 60, Qt::AlignHCenter},
    {"  Text", 351, Qt::AlignLeft},
};

} // namespace

JournalModel::JournalModel(const KassenbuchDokument &dokument, const TEinstellungen &einstellungen, QObject *parent)
    : QAbstractTableModel(parent), m_dokument(dokument), m_einstellungen(einstellungen),
      m_pfeil(Bild(TBild::Markierung)), m_schloss(Bild(TBild::Schloss)), m_format(BetragMuster)
{
    // The marker belongs to a row, not to a position: it moves with its row, like the selection.
    connect(&dokument, &KassenbuchDokument::ZeileWirdEingefuegt, this, [this](int zeile) {
        // The view is told before the book holds the new row; the marker follows its row, so a
        // marker on row 3 moves to 4 for an insertion at 3 or above it, while no marker (-1) stays
        // -1 for any row from 0 on.
        beginInsertRows(QModelIndex(), zeile, zeile);
        if (m_markiert >= zeile)
            ++m_markiert;
    });
    // Closes the insertion begun in the ZeileWirdEingefuegt handler; the document must send the
    // two signals as a pair and in this order.
    connect(&dokument, &KassenbuchDokument::ZeileEingefuegt, this, [this] { endInsertRows(); });
    connect(&dokument, &KassenbuchDokument::ZeileWirdEntfernt, this, [this](int zeile) {
        // Removing the marked row clears the marker; a marker below the removed row moves up by
        // one, so marker 5 becomes 4 when row 3 goes.
        beginRemoveRows(QModelIndex(), zeile, zeile);
        if (m_markiert == zeile)
            m_markiert = -1;
        else if (m_markiert > zeile)
            --m_markiert;
    });
    connect(&dokument, &KassenbuchDokument::ZeileEntfernt, this, [this] { endRemoveRows(); });
    // A new book replaces every row; the marker refers to the old book, so it is cleared together
    // with the reset.
    connect(&dokument, &KassenbuchDokument::BuchWirdErsetzt, this, [this] {
        beginResetModel();
        m_markiert = -1;
    });
    connect(&dokument, &KassenbuchDokument::BuchErsetzt, this, [this] { endResetModel(); });
    // Changed bookings only redraw their own rows; the new colour setting redraws the whole table.
    connect(&dokument, &KassenbuchDokument::ZeilenGeaendert, this, &JournalModel::zeilenGeaendert);
    connect(&einstellungen, &TEinstellungen::ZeilenFarbigGeaendert, this, &JournalModel::darstellungGeaendert);
}

int JournalModel::Spaltenbreite(Column spalte)
{
    // Read from Spalten by the enum's position.
    return Spalten[int(spalte)].breite;
}

int JournalModel::rowCount(const QModelIndex &parent) const
{
    // One row per booking plus the placeholder, so an empty book still shows row 0 as the
    // placeholder; a valid parent gets no rows, which keeps the model flat.
    return parent.isValid() ? 0 : int(m_dokument.Buch().Buchungen.size()) + 1;
}

int JournalModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(Column::Anzahl);
}

QString JournalModel::text(int zeile, Column spalte) const
{
    // The amounts are written only for the rows the view shows.
    const TKassenbuch &buch = m_dokument.Buch();
    // Only booking rows may be passed; data checks the row against Platzhalter before calling.
    const TBuchung &b = buch.Buchungen.at(zeile);
    switch (spalte) {
    case Column::Nr: return NrText(buch, zeile);
    case Column::Einnahmen: return EinnahmenText(b, m_format);
    case Column::Ausgaben: return AusgabenText(b, m_format);
    case Column::Konto: return b.Konto;
    // The balance goes through the journal's amount format; account, date and text are shown as
    // the booking stores them.
    case Column::Bestand: return m_format.format(b.Bestand);
    case Column::Datum: return b.Datum;
    case Column::Text: return b.Text;
    // The marker column has no text; its content is the decoration that data gives.
    default: return QString();
    }
}

bool JournalModel::gestreift(int zeile) const
{
    // Odd rows only: with the setting on, rows 1, 3 and 5 get the stripe and rows 0, 2 and 4 do
    // not; the placeholder is striped like any other row.
    return m_einstellungen.ZeilenFarbig && zeile % 2 == 1;
}

int JournalModel::Platzhalter() const
{
    // Equal to the booking count: with 4 bookings the placeholder is row 4, the last of rowCount's
    // 5 rows.
    return int(m_dokument.Buch().Buchungen.size());
}

QVariant JournalModel::data(const QModelIndex &index, int role) const
{
    // An invalid index or one outside this model's rows and columns gets an empty value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int zeile = index.row();
    const auto spalte = Column(index.column());
    switch (role) {
    case Qt::DisplayRole:
        // The placeholder row is blank in every column.
        return zeile < Platzhalter() ? text(zeile, spalte) : QString();
    case Qt::TextAlignmentRole:
        // Each column's horizontal alignment from Spalten, always centred vertically.
        return QVariant::fromValue(Spalten[index.column()].ausrichtung | Qt::AlignVCenter);
    case Qt::DecorationRole:
        // The arrow appears only in the marker column of the marked row; the lock appears only in
        // the number column, and IstGesperrt is asked with the document's locked-month count.
        if (spalte == Column::Pfeil && zeile == m_markiert)
            return m_pfeil;
        // A booking in the locked months carries a lock.
        if (spalte == Column::Nr && IstGesperrt(m_dokument.Buch(), m_dokument.Festgeschrieben(), zeile))
            return m_schloss;
        return {};
    case Qt::BackgroundRole:
        // The placeholder row follows the same stripe rule as the bookings.
        if (gestreift(zeile))
            return QBrush(ZeilenFarbe);
        return {};
    // The red test comes first, so a negative balance on a striped row is drawn red, not black;
    // the row check keeps the placeholder from reading past the last booking.
    case Qt::ForegroundRole:
        // Negative balances stand out while the book allows them.
        if (spalte == Column::Bestand && !m_dokument.Buch().Minuswarnung && zeile < Platzhalter()
            && m_dokument.Buch().Buchungen.at(zeile).Bestand < Betrag())
            return QBrush(Qt::red);
        // The light stripe keeps dark text, also where the desktop's text colour is light.
        if (gestreift(zeile))
            return QBrush(Qt::black);
        return {};
    default:
        return {};
    }
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections outside the column range get the base class's answer.
    if (orientation != Qt::Horizontal || section < 0 || section >= int(Column::Anzahl))
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromUtf8(Spalten[section].titel);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Spalten[section].ausrichtung | Qt::AlignVCenter);
    default:
        return {};
    }
}

void JournalModel::setMarkierteZeile(int zeile)
{
    // Setting the marked row again sends no change.
    if (zeile == m_markiert)
        return;
    const int alt = m_markiert;
    m_markiert = zeile;
    // Both the row losing the arrow and the row gaining it are redrawn, only in the marker column
    // and only for the decoration; -1 or a row past the placeholder is skipped, so moving from 2
    // to 5 announces rows 2 and 5.
    for (const int z : {alt, zeile})
        if (z >= 0 && z < rowCount()) {
            const QModelIndex i = index(z, int(Column::Pfeil));
            emit dataChanged(i, i, {Qt::DecorationRole});
        }
}

void JournalModel::zeilenGeaendert(int erste, int letzte)
{
    // An empty range (first after last) announces nothing.
    if (erste > letzte)
        return;
    // All columns of the range, with the roles that depend on a booking: its texts, the red
    // balance and the lock.
    emit dataChanged(index(erste, 0), index(letzte, int(Column::Anzahl) - 1),
                     {Qt::DisplayRole, Qt::ForegroundRole, Qt::DecorationRole});
}

void JournalModel::darstellungGeaendert()
{
    // Every row including the placeholder, but only the two colour roles, since the stripe setting
    // changes nothing else.
    emit dataChanged(index(0, 0), index(rowCount() - 1, int(Column::Anzahl) - 1),
                     {Qt::BackgroundRole, Qt::ForegroundRole});
}
