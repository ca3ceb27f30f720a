// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/QorKonteninfo.h"

#include "core/Einstellungen.h"
#include "core/Fensterlage.h"
#include "core/KassenbuchDokument.h"
#include "core/Konten.h"
#include "dialogs/Bildschirm.h"
#include "dialogs/Dateidialogdienst.h"
#include "dialogs/Dialograhmen.h"
#include "dialogs/Hilfedienst.h"
#include "dialogs/Meldungsdienst.h"
#include "output/Ausgabemeldungen.h"
#include "output/Druckerdienst.h"
#include "output/Kontodruck.h"
#include "output/MmDruck.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Kern;

namespace {

// Used both by the base window and by the help button.
const QString HilfeThema = QStringLiteral("Hilfe/QorvikHilfe.html#BuchungKonteninfo");
// The seven columns are: running number, booking number, income, expense, account, date and text.
constexpr int Spalten = 7;
// Widths apply to the first six columns only (398 pixels together); the text column's width is
// calculated in passeSpaltenAn.
constexpr int Spaltenbreite[Spalten - 1] = {53, 55, 80, 80, 70, 60};
// Per-column alignment used by the model's TextAlignmentRole; the header panels follow the same
// pattern.
constexpr Qt::Alignment Ausrichtung[Spalten] = {
    Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignLeft};
constexpr int ListenAbstand = 8;
// The list has a fixed width; the window is 2 * 8 + 740 = 756 pixels wide.
constexpr int ListenBreite = 740;

} // namespace

// The rows of the info list: running number, booking number, income, expense, account, date, text.
class KontoinfoModell : public QAbstractTableModel
{
public:
    // The model only reads the settings. The connection below repaints the row colours when the
    // coloured-rows setting changes.
    KontoinfoModell(const TEinstellungen &einstellungen, QObject *eltern)
        : QAbstractTableModel(eltern), m_einstellungen(einstellungen), m_format(BetragMuster)
    {
        connect(&einstellungen, &TEinstellungen::ZeilenFarbigGeaendert, this, [this] {
            // The guard is needed because with no rows, index(rowCount() - 1, ...) would be
            // invalid. Only BackgroundRole is reported, so views repaint the colours but not the
            // texts.
            if (!m_zeilen.isEmpty())
                emit dataChanged(index(0, 0), index(rowCount() - 1, Spalten - 1), {Qt::BackgroundRole});
        });
    }

    // A model reset replaces all rows at once; attached views drop their selection and rebuild
    // completely.
    void Setze(QVector<TAusgabezeile> zeilen)
    {
        beginResetModel();
        m_zeilen = std::move(zeilen);
        endResetModel();
    }
    const QVector<TAusgabezeile> &Zeilen() const { return m_zeilen; }

    // The table is flat: a valid parent has no child rows.
    int rowCount(const QModelIndex &eltern = {}) const override { return eltern.isValid() ? 0 : m_zeilen.size(); }
    int columnCount(const QModelIndex &eltern = {}) const override { return eltern.isValid() ? 0 : Spalten; }

    QVariant data(const QModelIndex &index, int rolle) const override
    {
        // Any out-of-range row returns an empty value instead of reading past the vector.
        if (!index.isValid() || index.row() >= m_zeilen.size())
            return {};
        const TAusgabezeile &b = m_zeilen.at(index.row());
        switch (rolle) {
        case Qt::DisplayRole:
            switch (index.column()) {
            // The running number is not stored; it is the row index plus one, so it always counts
            // 1, 2, 3 in display order.
            case 0: return QString::number(index.row() + 1);
            case 1: return b.Nr;
            // Each amount appears in exactly one of the two columns: an income row fills column 2
            // and leaves column 3 empty, an expense row the reverse.
            case 2: return b.Einnahme ? m_format.format(b.Wert) : QString();
            case 3: return b.Einnahme ? QString() : m_format.format(b.Wert);
            case 4: return b.Konto;
            case 5: return b.Datum;
            default: return b.Text;
            }
        case Qt::TextAlignmentRole:
            // The column's horizontal alignment is combined with vertical centring.
            return int(Ausrichtung[index.column()] | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            // Every second row on a light colour, as the journal does.
            if (m_einstellungen.ZeilenFarbig && index.row() % 2 == 1)
                return QColor(255, 248, 224);
            return {};
        default:
            return {};
        }
    }

private:
    QVector<TAusgabezeile> m_zeilen;
    const TEinstellungen &m_einstellungen;
    // Built once from BetragMuster and reused for every cell.
    BetragFormat m_format;
};

TfrmQorKonteninfo::TfrmQorKonteninfo(KassenbuchDokument &dokument, TEinstellungen &einstellungen,
                                     Meldungsdienst &meldungen, Dateidialogdienst &dateidialoge, Hilfedienst &hilfe,
                                     Druckerdienst *drucker, QWidget *parent)
    : TAusgabefenster(einstellungen, meldungen, dateidialoge, hilfe, drucker, HilfeThema, parent,
                      Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
    , m_dokument(dokument)
{
    setObjectName(QStringLiteral("frmQorKonteninfo"));
    setWindowTitle(QStringLiteral("Konteninfo"));
    // Non-modal, so the window can stay open next to the main window while the user keeps booking.
    setModal(false);

    // Header panels in place of the list's own header.
    pnlTop = Benannt(new QFrame, "pnlTop");
    auto *kopf = new QHBoxLayout(pnlTop);
    kopf->setContentsMargins(0, 0, 0, 0);
    kopf->setSpacing(0);
    // Each entry pairs a member pointer with its name and caption, in column order; the loop
    // stores the created label through ziel. The trailing spaces keep the captions away from the
    // panel edge.
    const struct
    {
        QLabel **ziel;
        const char *name;
        const char *text;
    } panele[] = {{&pnlTopNummer, "pnlTopNummer", ""},          {&pnlTopBuchungsNr, "pnlTopBuchungsNr", "Nr.  "},
                  {&pnlTopEinnahmen, "pnlTopEinnahmen", "Einnahmen  "}, {&pnlTopAusgaben, "pnlTopAusgaben", "Ausgaben  "},
                  {&pnlTopKonto, "pnlTopKonto", "Konto  "},       {&pnlTopDatum, "pnlTopDatum", "Datum   "},
                  {&pnlTopText, "pnlTopText", "  Text"}};
    for (int i = 0; i < Spalten; ++i) {
        auto *panel = Benannt(new QLabel(QString::fromUtf8(panele[i].text)), panele[i].name);
        // Text left, date centred, everything else right: the same pattern as Ausrichtung, so each
        // caption lines up with its column.
        panel->setAlignment((i == Spalten - 1 ? Qt::AlignLeft : i == 5 ? Qt::AlignHCenter : Qt::AlignRight)
                            | Qt::AlignVCenter);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        panel->setFixedHeight(22);
        panel->setAutoFillBackground(true);
        QPalette p = panel->palette();
        p.setColor(QPalette::Window, QColor(240, 240, 240));
        panel->setPalette(p);
        *panele[i].ziel = panel;
        // Only the text panel stretches, matching the text column that takes the remaining width.
        kopf->addWidget(panel, i == Spalten - 1 ? 1 : 0);
    }

    m_modell = new KontoinfoModell(m_einstellungen, this);
    lvKontenInfoListe = Benannt(new QTableView, "lvKontenInfoListe");
    lvKontenInfoListe->setModel(m_modell);
    // The view's own header is hidden; the pnlTop panels take its place.
    lvKontenInfoListe->horizontalHeader()->hide();
    lvKontenInfoListe->verticalHeader()->hide();
    lvKontenInfoListe->verticalHeader()->setDefaultSectionSize(20);
    lvKontenInfoListe->setShowGrid(true);
    lvKontenInfoListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvKontenInfoListe->setSelectionMode(QAbstractItemView::SingleSelection);
    lvKontenInfoListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // No horizontal scroll bar; passeSpaltenAn sizes the columns to fit the list's width.
    lvKontenInfoListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lvKontenInfoListe->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lvKontenInfoListe->setWordWrap(false);
    lvKontenInfoListe->setFixedWidth(ListenBreite);
    // The selection stays visible while another control has the focus.
    QPalette auswahl = lvKontenInfoListe->palette();
    auswahl.setColor(QPalette::Inactive, QPalette::Highlight, auswahl.color(QPalette::Active, QPalette::Highlight));
    auswahl.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     auswahl.color(QPalette::Active, QPalette::HighlightedText));
    lvKontenInfoListe->setPalette(auswahl);

    // Bottom panel
    pnlUnten = Benannt(new QFrame, "pnlUnten");
    lblKontoText = Benannt(new QLabel(QStringLiteral("Konto:")), "lblKontoText");
    cbKonto = Benannt(new QComboBox, "cbKonto");
    cbKonto->setEditable(true);
    // Typed accounts are never added to the list; inline completion proposes existing accounts and
    // matches case.
    cbKonto->setInsertPolicy(QComboBox::NoInsert);
    cbKonto->completer()->setCompletionMode(QCompleter::InlineCompletion);
    cbKonto->completer()->setCaseSensitivity(Qt::CaseSensitive);
    cbKonto->setFixedWidth(110);
    lblKontoText->setBuddy(cbKonto);
    const TMonatsfelder monatsfelder = Monatsfelder(56, 100);
    seVon = monatsfelder.Von;
    lblVonMonat = monatsfelder.VonName;
    seBis = monatsfelder.Bis;
    lblBisMonat = monatsfelder.BisName;
    lblSaldoText = Benannt(new QLabel(QStringLiteral("Saldo:")), "lblSaldoText");
    editSaldo = Benannt(new QLineEdit, "editSaldo");
    editSaldo->setReadOnly(true);
    editSaldo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    editSaldo->setFixedWidth(110);
    lblWaehrung = Benannt(new QLabel, "lblWaehrung");
    auto *bevel = Benannt(new QFrame, "Bevel1");
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    sbHilfeKonteninfo = Hilfeknopf("sbHilfeKonteninfo", m_hilfe, HilfeThema);
    cbDruckdatumKontenInfo = Benannt(new QCheckBox(QStringLiteral("Datum drucken.")), "cbDruckdatumKontenInfo");
    btnDruckerwahl = Benannt(new QPushButton(QStringLiteral("Drucker...")), "btnDruckerwahl");
    btnVorschau = Benannt(new QPushButton(QStringLiteral("Vorschau")), "btnVorschau");
    btnPdf = Benannt(new QPushButton(QStringLiteral("Als PDF speichern...")), "btnPdf");
    btnDrucken = Benannt(new QPushButton(QStringLiteral("Drucken")), "btnDrucken");
    btnSchliessen = Benannt(new QPushButton(QStringLiteral("Schließen")), "btnSchliessen");
    // With no default or auto-default button, Enter in the account field presses no button; it
    // only finishes editing, which refills the list through editingFinished.
    for (QPushButton *knopf : {btnDruckerwahl, btnVorschau, btnPdf, btnDrucken, btnSchliessen}) {
        knopf->setAutoDefault(false);
        knopf->setDefault(false);
    }

    auto *zeile1 = new QHBoxLayout;
    zeile1->setSpacing(8);
    zeile1->addWidget(lblKontoText);
    zeile1->addWidget(cbKonto);
    zeile1->addSpacing(12);
    zeile1->addWidget(seVon);
    zeile1->addWidget(lblVonMonat);
    zeile1->addWidget(seBis);
    zeile1->addWidget(lblBisMonat);
    zeile1->addStretch(1);
    zeile1->addWidget(lblSaldoText);
    zeile1->addWidget(editSaldo);
    zeile1->addWidget(lblWaehrung);
    auto *zeile2 = new QHBoxLayout;
    zeile2->setSpacing(8);
    zeile2->addWidget(sbHilfeKonteninfo);
    zeile2->addWidget(cbDruckdatumKontenInfo);
    zeile2->addStretch(1);
    for (QPushButton *knopf : {btnDruckerwahl, btnVorschau, btnPdf, btnDrucken, btnSchliessen})
        zeile2->addWidget(knopf);
    auto *unten = new QVBoxLayout(pnlUnten);
    unten->setContentsMargins(0, 6, 0, 6);
    unten->addLayout(zeile1);
    unten->addWidget(bevel);
    unten->addLayout(zeile2);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ListenAbstand, ListenAbstand, ListenAbstand, ListenAbstand);
    layout->setSpacing(0);
    layout->addWidget(pnlTop);
    layout->addWidget(lvKontenInfoListe, 1);
    layout->addWidget(pnlUnten);

    // The width is fixed and only the height can change; the starting height of 580 is replaced by
    // FormShow on the first show.
    setFixedWidth(2 * ListenAbstand + ListenBreite);
    setMinimumHeight(250);
    resize(width(), 580);

    // SetKontoliste blocks the combo's signals while filling it, so this handler runs only for the
    // user's own choices or typing.
    connect(cbKonto, &QComboBox::currentTextChanged, this,
            [this](const QString &text) { SetBuchungsliste(text, seVon->value(), seBis->value()); });
    connect(cbKonto->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { SetBuchungsliste(cbKonto->currentText(), seVon->value(), seBis->value()); });
    // A month change refills the bookings only; the list of accounts is rebuilt in FormActivate.
    for (QSpinBox *feld : {seVon, seBis})
        connect(feld, &QSpinBox::valueChanged, this,
                [this] { SetBuchungsliste(cbKonto->currentText(), seVon->value(), seBis->value()); });
    connect(cbDruckdatumKontenInfo, &QCheckBox::clicked, this,
            [this](bool an) { m_einstellungen.DruckdatumKontenInfo = an; });
    connect(btnDruckerwahl, &QPushButton::clicked, this, [this] {
        m_drucker->Einrichten(this);
        // After the printer setup, the caption and the print buttons are updated to match the
        // chosen printer.
        zeigeDrucker();
    });
    connect(btnDrucken, &QPushButton::clicked, this, &TfrmQorKonteninfo::btnDruckenClick);
    connect(btnPdf, &QPushButton::clicked, this, &TfrmQorKonteninfo::btnPdfClick);
    connect(btnVorschau, &QPushButton::clicked, this, &TfrmQorKonteninfo::btnVorschauClick);
    // Schließen goes through reject and so through done, which stores the window position.
    connect(btnSchliessen, &QPushButton::clicked, this, &QDialog::reject);
}

const QVector<TAusgabezeile> &TfrmQorKonteninfo::Zeilen() const
{
    return m_modell->Zeilen();
}

TfrmQorKonteninfo::~TfrmQorKonteninfo()
{
    // The combo loses the focus while the window goes; the list it would refill is gone by then.
    disconnect(cbKonto->lineEdit(), nullptr, this, nullptr);
    // The combo's own signals are removed as well, so nothing refills the model during
    // destruction.
    disconnect(cbKonto, nullptr, this, nullptr);
}

bool TfrmQorKonteninfo::event(QEvent *ereignis)
{
    // Every activation refreshes from the document, so bookings changed in the main window appear
    // when the user returns.
    if (ereignis->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(ereignis);
}

void TfrmQorKonteninfo::setVisible(bool sichtbar)
{
    // The first place is set before the window exists on the screen: a window manager then puts
    // the frame where it was when the window was closed, and the window does not creep.
    if (sichtbar && !m_gezeigt) {
        // m_gezeigt makes the placement happen only on the first show; later shows keep wherever
        // the user left the window.
        m_gezeigt = true;
        FormShow();
    }
    QDialog::setVisible(sichtbar);
    if (sichtbar)
        HalteAufFlaeche(*this);
}

void TfrmQorKonteninfo::showEvent(QShowEvent *ereignis)
{
    // The base handling runs first, so the window is already shown when the printer state and the
    // lists are filled.
    QDialog::showEvent(ereignis);
    // Showing the window activates it; where the window system does not (no window manager, or
    // focus stealing prevented) it is filled all the same.
    if (!ereignis->spontaneous()) {
        zeigeDrucker();
        FormActivate();
    }
}

void TfrmQorKonteninfo::FormShow()
{
    // A window never moved (the default place) stands beside the main window, where it hides no
    // booking; a stored place off every screen (another display, damaged settings) is brought
    // onto one.
    const QPoint ort(m_einstellungen.FensterKonteninfoVonLinks, m_einstellungen.FensterKonteninfoVonOben);
    // A default-constructed TEinstellungswerte holds the default position; a stored place equal to
    // it counts as never moved.
    const TEinstellungswerte vorgabe;
    const QWidget *haupt = parentWidget();
    // This needs a parent window: without one, even the default place goes through the
    // stored-position branch.
    const bool nieVerschoben =
        haupt && ort == QPoint(vorgabe.FensterKonteninfoVonLinks, vorgabe.FensterKonteninfoVonOben);
    const QRect flaeche = VerfuegbareFlaeche(nieVerschoben ? haupt->frameGeometry().topLeft() : ort);
    // The stored height is passed to Fensterhoehe together with the minimum height and the screen
    // area found above.
    resize(width(), Kern::Fensterhoehe(m_einstellungen.FensterKonteninfoHoehe, minimumHeight(), flaeche));
    move(nieVerschoben ? Kern::FensterDaneben(haupt->frameGeometry(), size(), flaeche)
                       : Kern::Fensterposition(ort, size(), flaeche));
    // The columns are adjusted once the window size is known.
    passeSpaltenAn();
}

void TfrmQorKonteninfo::resizeEvent(QResizeEvent *ereignis)
{
    QDialog::resizeEvent(ereignis);
    passeSpaltenAn();
}

void TfrmQorKonteninfo::passeSpaltenAn()
{
    // The panels take the widths of the columns they label; the text column gets the rest, less
    // a vertical scroll bar's width, so no horizontal scroll bar is needed when it appears.
    const int rahmen = (lvKontenInfoListe->width() - lvKontenInfoListe->viewport()->width()) / 2;
    int summe = 0;
    QLabel *panele[] = {pnlTopNummer, pnlTopBuchungsNr, pnlTopEinnahmen, pnlTopAusgaben, pnlTopKonto, pnlTopDatum};
    for (int i = 0; i < Spalten - 1; ++i) {
        lvKontenInfoListe->setColumnWidth(i, Spaltenbreite[i]);
        panele[i]->setFixedWidth(Spaltenbreite[i] + (i == 0 ? rahmen : 0));
        summe += Spaltenbreite[i];
    }
    // Example: with a frame width of 2, innen is 736; minus the 398 of the fixed columns and a
    // 16-pixel scroll bar, the text column gets 322, but never less than 50.
    const int scrollbar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int innen = ListenBreite - 2 * lvKontenInfoListe->frameWidth();
    lvKontenInfoListe->setColumnWidth(Spalten - 1, std::max(50, innen - summe - scrollbar));
}

void TfrmQorKonteninfo::FormActivate()
{
    const TKassenbuch &buch = m_dokument.Buch();
    lblWaehrung->setText(buch.Waehrung);
    ZeigeBuchmonate({seVon, lblVonMonat, seBis, lblBisMonat}, buch);
    QString konto = cbKonto->currentText();
    // m_journalauswahl, when set, gives the row selected in the journal; without it, -1 keeps the
    // current account.
    const int zeile = m_journalauswahl ? m_journalauswahl() : -1;
    if (zeile >= 0 && zeile < buch.Buchungen.size()) {
        const QString gewaehlt = Ausgabezeile(buch, zeile).Konto;
        // A selected booking without an account leaves the current account in place.
        if (!gewaehlt.isEmpty())
            konto = gewaehlt;
    }
    // The account list is rebuilt for the chosen months first. Because SetKontoliste blocks
    // signals, the bookings are then filled explicitly, from the combo's resulting text.
    SetKontoliste(seVon->value(), seBis->value(), konto);
    SetBuchungsliste(cbKonto->currentText(), seVon->value(), seBis->value());
    cbDruckdatumKontenInfo->setChecked(m_einstellungen.DruckdatumKontenInfo);
    cbKonto->setFocus();
}

void TfrmQorKonteninfo::zeigeDrucker()
{
    // Without a printer, as in the print dialog: the caption says so, printing and choosing a
    // printer cannot be started; preview and PDF still work.
    const bool vorhanden = !m_drucker->Druckername().isEmpty();
    // Without a printer, the caption says so; preview and PDF stay enabled.
    setWindowTitle(vorhanden ? QStringLiteral("Konteninfo") : QStringLiteral("Konteninfo - Kein Drucker vorhanden!"));
    btnDrucken->setEnabled(vorhanden);
    btnDruckerwahl->setEnabled(vorhanden);
}

void TfrmQorKonteninfo::SetKontoliste(int von, int bis, QString konto)
{
    const QStringList konten = Kontoliste(m_dokument.Buch(), von, bis);
    // Without the blocker, clear, addItems and setCurrentText would each fire currentTextChanged
    // and refill the bookings several times.
    const QSignalBlocker sperre(cbKonto);
    cbKonto->clear();
    cbKonto->addItems(konten);
    // An empty account falls back to the first one in the list. A given account that is not in the
    // list is still set as text in the editable combo and gives an empty list.
    if (konto.isEmpty() && !konten.isEmpty())
        konto = konten.first();
    cbKonto->setCurrentText(konto);
}

void TfrmQorKonteninfo::SetBuchungsliste(const QString &konto, int von, int bis)
{
    m_modell->Setze(KontoBuchungen(m_dokument.Buch(), konto, von, bis));
    // The balance is summed from exactly the rows shown, so it always matches the list.
    editSaldo->setText(BetragFormat(QStringLiteral("0.00")).formatSumme(Kontosummen(Zeilen()).Saldo()));
}

TKontodruck TfrmQorKonteninfo::druckkopf() const
{
    const TKassenbuch &buch = m_dokument.Buch();
    TKontodruck kopf;
    kopf.Name = buch.Name;
    kopf.Konto = cbKonto->currentText();
    kopf.Von = seVon->value();
    kopf.Bis = seBis->value();
    kopf.Jahr = buch.Jahr;
    kopf.Waehrung = buch.Waehrung;
    kopf.Druckdatum = cbDruckdatumKontenInfo->isChecked();
    return kopf;
}

void TfrmQorKonteninfo::btnDruckenClick()
{
    // The method is public, so it checks the button's state itself and does nothing when no
    // printer exists.
    if (!btnDrucken->isEnabled() || !hatBuchungen(QStringLiteral("Drucken")))
        return;
    const auto seite = m_drucker->Auftrag(QStringLiteral("Konto ") + cbKonto->currentText());
    bool ok;
    {
        // The Sanduhr object lives only while the account is being printed.
        const Sanduhr sanduhr;
        ok = DruckeKonto(*seite, druckkopf(), Zeilen());
    }
    if (!ok)
        m_meldungen.zeige(Fehlermeldung(QStringLiteral("Drucken"), seite->Fehler()));
}

void TfrmQorKonteninfo::btnPdfClick()
{
    const QString titel = QStringLiteral("Als PDF speichern");
    if (!hatBuchungen(titel))
        return;
    const TKassenbuch &buch = m_dokument.Buch();
    TDateiDialog dialog;
    dialog.Titel = titel;
    dialog.Filter = QStringLiteral("PDF-Dateien (*.pdf)");
    dialog.Ordner = buch.Ordner;
    // For a book file whose base name is Kasse and account 1200, the proposed name is
    // "Kasse-Konto-1200.pdf".
    dialog.Dateiname = QFileInfo(buch.Dateiname).completeBaseName() + QStringLiteral("-Konto-")
                       + cbKonto->currentText() + QStringLiteral(".pdf");
    QString pfad = m_dateidialoge.speichern(dialog);
    if (pfad.isEmpty())
        return;
    // A name without a suffix gets ".pdf", and the overwrite question below checks this final
    // path.
    if (QFileInfo(pfad).suffix().isEmpty())
        pfad += QStringLiteral(".pdf");
    // The file dialog leaves the overwrite question to the program.
    if (QFileInfo::exists(pfad)
        && m_meldungen.zeige(ErsetzenFrage(titel, QStringLiteral("Die Datei %1 gibt es schon.\r\n\r\n"
                                                                 "Soll sie ersetzt werden?")
                                                      .arg(QDir::toNativeSeparators(pfad))))
               != QMessageBox::Yes)
        return;
    PdfSeite seite(pfad, QStringLiteral("Konto ") + cbKonto->currentText());
    if (!DruckeKonto(seite, druckkopf(), Zeilen()))
        m_meldungen.zeige(Fehlermeldung(titel, seite.Fehler()));
}

void TfrmQorKonteninfo::btnVorschauClick()
{
    if (!hatBuchungen(QStringLiteral("Vorschau")))
        return;
    // The header is taken once, so every call of the preview callback draws with the same values.
    const TKontodruck kopf = druckkopf();
    m_drucker->Vorschau(this, [&](Druckseite &seite) { DruckeKonto(seite, kopf, Zeilen()); });
}

bool TfrmQorKonteninfo::hatBuchungen(const QString &titel)
{
    // Print, PDF and preview all stop here with a message when the list is empty.
    if (!Zeilen().isEmpty())
        return true;
    m_meldungen.zeige(KeineBuchungenMeldung(titel));
    return false;
}

void TfrmQorKonteninfo::SpeichereFensterposition()
{
    // Read back by FormShow for the next first show.
    m_einstellungen.FensterKonteninfoVonLinks = x();
    m_einstellungen.FensterKonteninfoVonOben = y();
    m_einstellungen.FensterKonteninfoHoehe = height();
    m_einstellungen.DruckdatumKontenInfo = cbDruckdatumKontenInfo->isChecked();
}

void TfrmQorKonteninfo::done(int ergebnis)
{
    // Closing by the window's button, Esc or "Schließen" all end here.
    SpeichereFensterposition();
    // QDialog::done then hides the window and sets the result.
    QDialog::done(ergebnis);
}
