// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/QorProtokoll.h"

#include "core/Einstellungen.h"
#include "dialogs/Bildschirm.h"
#include "dialogs/Dateidialogdienst.h"
#include "dialogs/Dialograhmen.h"
#include "dialogs/Hilfedienst.h"
#include "dialogs/Meldungsdienst.h"
#include "output/Druckerdienst.h"
#include "output/MmDruck.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Kern;

namespace {

// The help topic is passed both to the base class and to the help button, so both open the same
// page.
const QString HilfeThema = QStringLiteral("Hilfe/QorvikHilfe.html#Aenderungsprotokoll");
constexpr int Spalten = 6;
// Spalten gives the number of headers, model columns and print columns alike; adding a column
// means growing this table and the switch in data.
const char *const Ueberschriften[Spalten] = {"Nr.", "Zeit", "Benutzer", "Art", "Buchung", "alt → neu"};
// Widths are given only for the first five columns; the last one stretches (see the header setup),
// so it gets whatever the fixed window width leaves after 50+200+90+120+65 = 525 px.
constexpr int Spaltenbreite[Spalten - 1] = {50, 200, 90, 120, 65};
// The width is fixed with setFixedWidth, so only the height and the place are stored and restored.
constexpr int Fensterbreite = 960;

} // namespace

// The entries as rows: number, time, user, kind, booking, old and new values.
class ProtokollModell : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Takes the rows by value and moves them in. The reset brackets make the view drop its
    // selection and re-read the row count.
    void Setze(QVector<TProtokollzeile> zeilen)
    {
        beginResetModel();
        m_zeilen = std::move(zeilen);
        endResetModel();
    }
    const QVector<TProtokollzeile> &Zeilen() const { return m_zeilen; }

    // A flat table: only the invisible root has rows, so views never look for children.
    int rowCount(const QModelIndex &eltern = {}) const override { return eltern.isValid() ? 0 : m_zeilen.size(); }
    int columnCount(const QModelIndex &eltern = {}) const override { return eltern.isValid() ? 0 : Spalten; }

    QVariant data(const QModelIndex &index, int rolle) const override
    {
        // Guards against indexes that outlive a reset.
        if (!index.isValid() || index.row() >= m_zeilen.size())
            return {};
        const TProtokollzeile &z = m_zeilen.at(index.row());
        if (rolle == Qt::DisplayRole) {
            switch (index.column()) {
            case 0: return z.Nr;
            case 1: return z.Zeit;
            case 2: return z.Benutzer;
            case 3: return z.Art;
            case 4: return z.Buchung;
            // The default branch serves column 5, the old-to-new description, the only column
            // without a fixed width.
            default: return z.Beschreibung;
            }
        }
        // Word wrap is off in the view, so the tooltip is the only way to read a description
        // longer than the stretched column.
        if (rolle == Qt::ToolTipRole && index.column() == Spalten - 1)
            return z.Beschreibung; // long changes run past the column
        if (rolle == Qt::TextAlignmentRole)
            return int((index.column() == 0 || index.column() == 4 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        return {};
    }

    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override
    {
        // Only horizontal headers have text; the vertical header is hidden anyway.
        if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole && abschnitt >= 0 && abschnitt < Spalten)
            return QString::fromUtf8(Ueberschriften[abschnitt]);
        return {};
    }

private:
    QVector<TProtokollzeile> m_zeilen;
};

// The window flags make a window of its own with a minimize button, so it can stay open beside the
// main window instead of behaving like a dialog box.
TfrmQorProtokoll::TfrmQorProtokoll(TEinstellungen &einstellungen, Meldungsdienst &meldungen,
                                   Dateidialogdienst &dateidialoge, Hilfedienst &hilfe, Druckerdienst *drucker,
                                   QWidget *parent)
    : TAusgabefenster(einstellungen, meldungen, dateidialoge, hilfe, drucker, HilfeThema, parent,
                      Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("frmQorProtokoll"));
    setWindowTitle(QStringLiteral("Änderungsprotokoll"));
    setModal(false);

    m_modell = new ProtokollModell(this);
    lvProtokoll = Benannt(new QTableView, "lvProtokoll");
    lvProtokoll->setModel(m_modell);
    lvProtokoll->verticalHeader()->hide();
    lvProtokoll->verticalHeader()->setDefaultSectionSize(20);
    // Headers are neither clickable nor movable, since the model does not sort: the order is the
    // one Protokollzeilen returns.
    lvProtokoll->horizontalHeader()->setSectionsClickable(false);
    lvProtokoll->horizontalHeader()->setSectionsMovable(false);
    lvProtokoll->horizontalHeader()->setStretchLastSection(true);
    // Only the first Spalten - 1 columns get a width; setting one on the last would fight the
    // stretch.
    for (int i = 0; i < Spalten - 1; ++i)
        lvProtokoll->setColumnWidth(i, Spaltenbreite[i]);
    lvProtokoll->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvProtokoll->setSelectionMode(QAbstractItemView::SingleSelection);
    lvProtokoll->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvProtokoll->setWordWrap(false);

    cbNurBuchung = Benannt(new QCheckBox(QStringLiteral("nur Buchung Nr.")), "cbNurBuchung");
    seBuchungsnr = Benannt(new QSpinBox, "seBuchungsnr");
    // The range starts at 1 because filtere uses 0 to mean all entries.
    seBuchungsnr->setRange(1, 999999);
    seBuchungsnr->setAlignment(Qt::AlignRight);
    seBuchungsnr->setFixedWidth(90);
    // It stays disabled until the checkbox is ticked; the toggled handler and Zeige keep the two
    // in step.
    seBuchungsnr->setEnabled(false);
    lblPruefung = Benannt(new QLabel, "lblPruefung");
    lblPruefung->setWordWrap(true);
    // The check finding is selectable so it can be copied, for example into a message.
    lblPruefung->setTextInteractionFlags(Qt::TextSelectableByMouse);

    sbHilfeProtokoll = Hilfeknopf("sbHilfeProtokoll", m_hilfe, HilfeThema);
    btnDruckerwahl = Benannt(new QPushButton(QStringLiteral("Drucker...")), "btnDruckerwahl");
    btnPdf = Benannt(new QPushButton(QStringLiteral("Als PDF speichern...")), "btnPdf");
    btnDrucken = Benannt(new QPushButton(QStringLiteral("Drucken...")), "btnDrucken");
    btnSchliessen = Benannt(new QPushButton(QStringLiteral("Schließen")), "btnSchliessen");
    // Without auto-default, Enter in the spin box does not press a dialog button such as Drucken
    // or Schließen.
    for (QPushButton *knopf : {btnDruckerwahl, btnPdf, btnDrucken, btnSchliessen}) {
        knopf->setAutoDefault(false);
        knopf->setDefault(false);
    }

    auto *filter = new QHBoxLayout;
    filter->setSpacing(8);
    filter->addWidget(cbNurBuchung);
    filter->addWidget(seBuchungsnr);
    filter->addSpacing(16);
    filter->addWidget(lblPruefung, 1);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(8);
    knoepfe->addWidget(sbHilfeProtokoll);
    knoepfe->addStretch(1);
    for (QPushButton *knopf : {btnDruckerwahl, btnPdf, btnDrucken, btnSchliessen})
        knoepfe->addWidget(knopf);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(lvProtokoll, 1);
    layout->addLayout(filter);
    layout->addLayout(knoepfe);

    // Height 520 is only the starting size; FormShow replaces the place and height from the
    // settings at the first showing.
    setFixedWidth(Fensterbreite);
    setMinimumHeight(250);
    resize(width(), 520);

    // Ticking the box both enables the number and re-reads the rows, so the table always matches
    // the visible filter.
    connect(cbNurBuchung, &QCheckBox::toggled, this, [this](bool an) {
        seBuchungsnr->setEnabled(an);
        filtere();
    });
    // This refilters on each step of the spin box. With the box unticked the result is the same
    // full list, because filtere reads the checkbox.
    connect(seBuchungsnr, &QSpinBox::valueChanged, this, &TfrmQorProtokoll::filtere);
    connect(btnDruckerwahl, &QPushButton::clicked, this, [this] { m_drucker->Einrichten(this); });
    connect(btnDrucken, &QPushButton::clicked, this, &TfrmQorProtokoll::btnDruckenClick);
    connect(btnPdf, &QPushButton::clicked, this, &TfrmQorProtokoll::btnPdfClick);
    // reject leads to done, which stores the window's place before closing.
    connect(btnSchliessen, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmQorProtokoll::~TfrmQorProtokoll() = default;

const QVector<TProtokollzeile> &TfrmQorProtokoll::Zeilen() const
{
    return m_modell->Zeilen();
}

// The steps run in order: read and check the protocol, show the finding, set the filter controls
// with their signals blocked, then filter once. Without the blockers, setValue and setChecked
// would each run filtere on their own.
void TfrmQorProtokoll::Zeige(const QString &buchpfad, int buchungsnr)
{
    m_buchpfad = buchpfad;
    // The check result is kept so that filtere and druckkopf can use it without reading the file
    // again.
    m_pruefung = PruefeProtokoll(buchpfad);
    lblPruefung->setText(Pruefzeile(m_pruefung));
    // A finding is meant to be seen.
    QPalette farbe = lblPruefung->palette();
    // An intact chain keeps the window's normal text colour; any other result is shown in red.
    farbe.setColor(QPalette::WindowText, m_pruefung.unversehrt() ? palette().color(QPalette::WindowText) : Qt::red);
    lblPruefung->setPalette(farbe);
    {
        const QSignalBlocker sperreNr(seBuchungsnr);
        const QSignalBlocker sperreFilter(cbNurBuchung);
        // With buchungsnr of 0 or less the spin box keeps its last number, but the filter is
        // switched off, so all entries are shown.
        if (buchungsnr > 0)
            seBuchungsnr->setValue(buchungsnr);
        cbNurBuchung->setChecked(buchungsnr > 0);
        seBuchungsnr->setEnabled(buchungsnr > 0);
    }
    filtere();
    show();
    raise();
    activateWindow();
}

// Rebuilds the rows from the stored check result, with booking number 0 for all entries or the
// spin box value when the box is ticked.
void TfrmQorProtokoll::filtere()
{
    m_modell->Setze(Protokollzeilen(m_pruefung, cbNurBuchung->isChecked() ? seBuchungsnr->value() : 0));
    // Newest last, and in sight.
    lvProtokoll->scrollToBottom();
}

void TfrmQorProtokoll::showEvent(QShowEvent *ereignis)
{
    // Only the first showing places the window; a later show after closing keeps wherever it was.
    if (!m_gezeigt) {
        m_gezeigt = true;
        FormShow();
    }
    QDialog::showEvent(ereignis);
}

void TfrmQorProtokoll::FormShow()
{
    // A stored place off every screen (another display, damaged settings) is brought onto one.
    PlatziereFenster(*this, QPoint(m_einstellungen.FensterProtokollVonLinks, m_einstellungen.FensterProtokollVonOben),
                     m_einstellungen.FensterProtokollHoehe);
}

// Builds the print header from the current state. For book /x/Kasse.qor filtered to booking 7, the
// title is "Änderungsprotokoll Kasse.qor, Buchung Nr. 7".
TProtokolldruck TfrmQorProtokoll::druckkopf() const
{
    TProtokolldruck kopf;
    kopf.Titel = QStringLiteral("Änderungsprotokoll ") + QFileInfo(m_buchpfad).fileName();
    if (cbNurBuchung->isChecked())
        kopf.Titel += QStringLiteral(", Buchung Nr. ") + QString::number(seBuchungsnr->value());
    // The printout repeats the finding exactly as the label shows it.
    kopf.Pruefung = lblPruefung->text();
    // An empty protocol has no last entry, so Pruefsumme stays at its default; otherwise it holds
    // the first 16 characters of LetzterEintrag.
    if (!m_pruefung.Eintraege.isEmpty())
        kopf.Pruefsumme = QString::fromLatin1(m_pruefung.LetzterEintrag.left(16));
    return kopf;
}

void TfrmQorProtokoll::btnDruckenClick()
{
    // An empty printer name is taken as no printer at all, and no job is started.
    if (m_drucker->Druckername().isEmpty()) {
        m_meldungen.zeige(Fehlermeldung(QStringLiteral("Drucken"), QStringLiteral("Kein Drucker vorhanden!")));
        return;
    }
    const TProtokolldruck kopf = druckkopf();
    // The job object is kept past the drawing so that its Fehler can be read after a failure.
    const auto seite = m_drucker->Auftrag(kopf.Titel);
    bool ok;
    {
        // The busy cursor covers only the drawing and is gone before any error message appears.
        const Sanduhr sanduhr;
        // It prints Zeilen(), which is the filtered rows the table shows, not the whole protocol.
        ok = DruckeProtokoll(*seite, kopf, Zeilen());
    }
    if (!ok)
        m_meldungen.zeige(Fehlermeldung(QStringLiteral("Drucken"), seite->Fehler()));
}

void TfrmQorProtokoll::btnPdfClick()
{
    // The dialog starts in the book's folder with a name built from it: /x/Kasse.qor gives
    // /x/Kasse-Protokoll.pdf.
    const QFileInfo buch(m_buchpfad);
    TDateiDialog dialog;
    dialog.Titel = QStringLiteral("Als PDF speichern");
    dialog.Filter = QStringLiteral("PDF-Dateien (*.pdf)");
    dialog.Ordner = buch.absolutePath();
    dialog.Dateiname = buch.completeBaseName() + QStringLiteral("-Protokoll.pdf");
    QString pfad = m_dateidialoge.speichern(dialog);
    // An empty path means the dialog was cancelled.
    if (pfad.isEmpty())
        return;
    // A suffix is added only when there is none: "Bericht" becomes "Bericht.pdf", while
    // "Bericht.txt" stays as typed.
    if (QFileInfo(pfad).suffix().isEmpty())
        pfad += QStringLiteral(".pdf");
    const TProtokolldruck kopf = druckkopf();
    PdfSeite seite(pfad, kopf.Titel);
    if (!DruckeProtokoll(seite, kopf, Zeilen()))
        m_meldungen.zeige(Fehlermeldung(QStringLiteral("Als PDF speichern"), seite.Fehler()));
}

void TfrmQorProtokoll::SpeichereFensterposition()
{
    m_einstellungen.FensterProtokollVonLinks = x();
    m_einstellungen.FensterProtokollVonOben = y();
    m_einstellungen.FensterProtokollHoehe = height();
}

// Every way of closing ends in done, so the place is stored exactly once per close.
void TfrmQorProtokoll::done(int ergebnis)
{
    // Closing by the window's button, Esc or "Schließen" all end here.
    SpeichereFensterposition();
    QDialog::done(ergebnis);
}
