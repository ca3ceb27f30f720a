// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal list: a view of the journal model with the header strip's captions and widths, the
// selection marker, and the selected row as the place where the entry row works.

#include <QTableView>

class JournalModel;

class TJournalAnsicht : public QTableView
{
    Q_OBJECT
public:
    TJournalAnsicht(JournalModel *model, QWidget *parent = nullptr);

    // Selected row, -1 when none.
    int AusgewaehlteZeile() const;
    // The selected row; when none is selected, the placeholder is selected first.
    int Zeile();
    // Selects row p and scrolls it into view.
    void WaehleZeile(int p);
    int Platzhalter() const;
    // Rows one page of the list shows.
    int SichtbareZeilen() const;
    // The selection is drawn in orange while the entry row edits the selected booking.
    void ZeigeBearbeiten(bool an);
    // The text column fills the list's width, leaving room for the vertical scroll bar.
    void passeSpaltenAn();

signals:
    // A click on a row, or below the last one (which selects the placeholder).
    void Geklickt();
    void Doppelgeklickt();
    // A right click, after the selection moved to the clicked row; at the pointer's screen position.
    void Kontextmenue(const QPoint &position);
    void AuswahlGewechselt(int zeile);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void auswahlGewechselt();
    void passeNrSpalteAn();

    JournalModel *m_model;
    QColor m_auswahlfarbe; // of the selection outside edit mode
};
