// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/JournalAnsicht.h"

#include "mainwindow/JournalModel.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QScrollBar>

namespace {
// Orange of the booking the entry row is editing.
const QColor BearbeitenFarbe(230, 126, 34);
} // namespace

TJournalAnsicht::TJournalAnsicht(JournalModel *model, QWidget *parent)
    : QTableView(parent), m_model(model)
{
    setObjectName(QStringLiteral("lvListe"));
    setModel(model);
    setFocusPolicy(Qt::NoFocus);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setIconSize(QSize(16, 16));
    setContextMenuPolicy(Qt::CustomContextMenu);
    setCornerButtonEnabled(false);
    // The selection stays visible while the entry row has the focus.
    QPalette farben = palette();
    for (const QPalette::ColorRole rolle : {QPalette::Highlight, QPalette::HighlightedText})
        farben.setColor(QPalette::Inactive, rolle, farben.color(QPalette::Active, rolle));
    setPalette(farben);
    m_auswahlfarbe = farben.color(QPalette::Active, QPalette::Highlight);

    QHeaderView *zeilenkopf = verticalHeader();
    zeilenkopf->hide();
    zeilenkopf->setSectionResizeMode(QHeaderView::Fixed);
    zeilenkopf->setDefaultSectionSize(fontMetrics().height() + 6);

    // The view's own header is the header strip: captions, widths and alignments of the columns,
    // neither clickable nor movable.
    QHeaderView *kopf = horizontalHeader();
    kopf->setSectionsClickable(false);
    kopf->setSectionsMovable(false);
    kopf->setHighlightSections(false);
    kopf->setSectionResizeMode(QHeaderView::Fixed);
    kopf->setStretchLastSection(false);
    kopf->setMinimumSectionSize(10);
    for (int s = 0; s < int(JournalModel::Column::Anzahl); ++s)
        kopf->resizeSection(s, JournalModel::Spaltenbreite(JournalModel::Column(s)));

    connect(this, &QTableView::clicked, this, &TJournalAnsicht::Geklickt);
    connect(this, &QTableView::doubleClicked, this, &TJournalAnsicht::Doppelgeklickt);
    connect(this, &QTableView::customContextMenuRequested, this, [this](const QPoint &pos) {
        // A right click moves the selection to the clicked row.
        const QModelIndex index = indexAt(pos);
        if (index.isValid() && index.row() != AusgewaehlteZeile())
            WaehleZeile(index.row());
        emit Kontextmenue(viewport()->mapToGlobal(pos));
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TJournalAnsicht::auswahlGewechselt);
    connect(model, &QAbstractItemModel::modelReset, this, &TJournalAnsicht::auswahlGewechselt);
    // The number column grows with the numbers, so that a long journal shows them whole.
    connect(model, &QAbstractItemModel::modelReset, this, &TJournalAnsicht::passeNrSpalteAn);
    connect(model, &QAbstractItemModel::rowsInserted, this, &TJournalAnsicht::passeNrSpalteAn);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TJournalAnsicht::passeNrSpalteAn);
    connect(model, &QAbstractItemModel::dataChanged, this, &TJournalAnsicht::passeNrSpalteAn);
}

void TJournalAnsicht::passeNrSpalteAn()
{
    const int nr = int(JournalModel::Column::Nr);
    const int letzte = Platzhalter() - 1;
    int breite = JournalModel::Spaltenbreite(JournalModel::Column::Nr);
    if (letzte >= 0) {
        // The first or the last booking has the widest number (a negative start is wider).
        const QString zwischenraum = QStringLiteral("  ");
        for (const int zeile : {0, letzte}) {
            const QString text = m_model->index(zeile, nr).data().toString() + zwischenraum;
            breite = std::max(breite, fontMetrics().horizontalAdvance(text) + 2 * frameWidth() + 8);
        }
    }
    if (breite == horizontalHeader()->sectionSize(nr))
        return;
    horizontalHeader()->resizeSection(nr, breite);
    passeSpaltenAn();
}

int TJournalAnsicht::AusgewaehlteZeile() const
{
    const QItemSelection auswahl = selectionModel()->selection();
    return auswahl.isEmpty() ? -1 : auswahl.first().top();
}

int TJournalAnsicht::Zeile()
{
    if (AusgewaehlteZeile() < 0)
        WaehleZeile(Platzhalter());
    return AusgewaehlteZeile();
}

void TJournalAnsicht::WaehleZeile(int p)
{
    const QModelIndex index = m_model->index(p, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Rows just inserted are laid out first: otherwise the scroll range is the old one, and a row
    // added at the end shows only as a strip at the bottom.
    executeDelayedItemsLayout();
    scrollTo(index);
}

int TJournalAnsicht::Platzhalter() const
{
    return m_model->Platzhalter();
}

int TJournalAnsicht::SichtbareZeilen() const
{
    return std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize());
}

void TJournalAnsicht::ZeigeBearbeiten(bool an)
{
    QPalette farben = palette();
    for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive})
        farben.setColor(gruppe, QPalette::Highlight, an ? BearbeitenFarbe : m_auswahlfarbe);
    setPalette(farben);
}

void TJournalAnsicht::passeSpaltenAn()
{
    int belegt = 0;
    for (int s = 0; s < int(JournalModel::Column::Text); ++s)
        belegt += horizontalHeader()->sectionSize(s);
    const int client = width() - 2 * frameWidth();
    const int balken = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    horizontalHeader()->resizeSection(int(JournalModel::Column::Text), client - belegt - balken);
}

void TJournalAnsicht::mousePressEvent(QMouseEvent *event)
{
    // A click below the last row leaves no row selected: it selects the placeholder, as a click on
    // it would. The view is kept from clearing the selection on its own.
    if (!indexAt(event->position().toPoint()).isValid()) {
        if (event->button() == Qt::LeftButton) {
            WaehleZeile(Platzhalter());
            emit Geklickt();
        }
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void TJournalAnsicht::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!indexAt(event->position().toPoint()).isValid()) {
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void TJournalAnsicht::auswahlGewechselt()
{
    const int p = AusgewaehlteZeile();
    m_model->setMarkierteZeile(p);
    emit AuswahlGewechselt(p);
}
