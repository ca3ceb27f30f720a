// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/QorKassensturz.h"

#include "controls/DecimalNumberEdit.h"
#include "controls/Eingabetasten.h"
#include "controls/NumberEdit.h"
#include "core/Einstellungen.h"
#include "core/KassenbuchDokument.h"
#include "core/Uhr.h"
#include "dialogs/Dateidialogdienst.h"
#include "dialogs/Dialograhmen.h"
#include "dialogs/Hilfedienst.h"
#include "dialogs/Meldungsdienst.h"
#include "output/Druckerdienst.h"
#include "output/MmDruck.h"
#include "output/Zaehlprotokoll.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Kern;

namespace {

// Used both by the base window and by the help button below, so both open the same help topic.
const QString HilfeThema = QStringLiteral("Hilfe/QorvikHilfe.html#Kassensturz");
// Serves as the window caption and as the title of the booking error messages in buche.
const QString Titel = QStringLiteral("Kassensturz");

// A read-only amount field, right-aligned as the journal's amount columns.
QLineEdit *Betragsfeld(const QString &name)
{
    // NoFocus keeps these computed fields out of the focus chain, so Tab and the Enter handling in
    // eventFilter (focusNextChild) go straight from one count field to the next.
    auto *feld = Benannt(new QLineEdit, name);
    feld->setReadOnly(true);
    feld->setFocusPolicy(Qt::NoFocus);
    feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    feld->setFixedWidth(120);
    return feld;
}

} // namespace

TfrmQorKassensturz::TfrmQorKassensturz(const KassenbuchDokument &dokument, TEinstellungen &einstellungen,
                                       Meldungsdienst &meldungen, Dateidialogdienst &dateidialoge, Hilfedienst &hilfe,
                                       Druckerdienst *drucker, QWidget *parent)
    : TAusgabefenster(einstellungen, meldungen, dateidialoge, hilfe, drucker, HilfeThema, parent,
                      Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_dokument(dokument)
{
    setObjectName(QStringLiteral("frmQorKassensturz"));
    setWindowTitle(Titel);
    setModal(true);

    const TKassenbuch &buch = m_dokument.Buch();
    auto *tabelle = new QGridLayout;
    tabelle->setHorizontalSpacing(12);
    tabelle->setVerticalSpacing(3);
    int zeile = 0;

    // Five characters fit a date in the form "TT.MM", the form m_datum keeps.
    ediDatum = Benannt(new TEingabefeld, "ediDatum");
    ediDatum->setMaxLength(5);
    ediDatum->setAlignment(Qt::AlignCenter);
    ediDatum->setFixedWidth(70);
    auto *lblDatum = Benannt(new QLabel(QStringLiteral("Datum")), "lblDatum");
    lblDatum->setBuddy(ediDatum);
    tabelle->addWidget(lblDatum, zeile, 0);
    tabelle->addWidget(ediDatum, zeile, 1);
    ++zeile;
    // Column 0 is left-aligned and the count and amount columns are right-aligned, so each header
    // sits over its right-aligned numbers.
    for (const auto &[text, spalte] : {std::pair{"Stückelung", 0}, {"Stück", 1}, {"Betrag", 2}}) {
        auto *kopf = new QLabel(QString::fromUtf8(text));
        QFont fett = kopf->font();
        fett.setBold(true);
        kopf->setFont(fett);
        tabelle->addWidget(kopf, zeile, spalte, spalte == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    ++zeile;

    // One row per denomination, found by name and number: "lblStueckelung1", "numStueck1", "ediSumme1".
    for (int i = 0; i < AnzahlStueckelungen; ++i, ++zeile) {
        const QString nr = QString::number(i + 1);
        lblStueckelung[i] = Benannt(new QLabel(StueckelungName(i)), QStringLiteral("lblStueckelung") + nr);
        numStueck[i] = Benannt(new TNumberEdit, QStringLiteral("numStueck") + nr);
        // Five digits allow at most 99999 pieces per denomination.
        numStueck[i]->setMaxLength(5);
        numStueck[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        numStueck[i]->setFixedWidth(70);
        lblStueckelung[i]->setBuddy(numStueck[i]);
        ediSumme[i] = Betragsfeld(QStringLiteral("ediSumme") + nr);
        tabelle->addWidget(lblStueckelung[i], zeile, 0);
        tabelle->addWidget(numStueck[i], zeile, 1);
        tabelle->addWidget(ediSumme[i], zeile, 2);
    }
    nedSonstiges = Benannt(new TDecimalNumberEdit, "nedSonstiges");
    nedSonstiges->setMatrix(QStringLiteral("999999,99"));
    nedSonstiges->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nedSonstiges->setFixedWidth(120);
    auto *lblSonstiges = Benannt(new QLabel(QStringLiteral("Sonstiges")), "lblSonstiges");
    lblSonstiges->setBuddy(nedSonstiges);
    tabelle->addWidget(lblSonstiges, zeile, 0);
    // Sonstiges has an amount but no count, so it goes straight into the amount column and column
    // 1 stays empty in this row.
    tabelle->addWidget(nedSonstiges, zeile, 2);
    ++zeile;

    auto *linie = new QFrame;
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    // The line spans all four columns, including the currency column 3 used by the totals below.
    tabelle->addWidget(linie, zeile++, 0, 1, 4);
    ediGezaehlt = Betragsfeld(QStringLiteral("ediGezaehlt"));
    ediBuchbestand = Betragsfeld(QStringLiteral("ediBuchbestand"));
    ediDifferenz = Betragsfeld(QStringLiteral("ediDifferenz"));
    for (const auto &[text, feld] : {std::pair{"Gezählter Bestand", ediGezaehlt},
                                     {"Bestand laut Kassenbuch", ediBuchbestand},
                                     {"Differenz", ediDifferenz}}) {
        tabelle->addWidget(new QLabel(QString::fromUtf8(text)), zeile, 0, 1, 2);
        tabelle->addWidget(feld, zeile, 2);
        // The currency is read once, when the window is built; it is not updated while the window
        // is open.
        tabelle->addWidget(new QLabel(buch.Waehrung), zeile, 3);
        ++zeile;
    }

    ediGezaehltVon = Benannt(new TEingabefeld, "ediGezaehltVon");
    ediGeprueftVon = Benannt(new TEingabefeld, "ediGeprueftVon");
    for (const auto &[text, feld] : {std::pair{"Gezählt von", ediGezaehltVon}, {"Geprüft von", ediGeprueftVon}}) {
        // Both name fields allow up to 40 characters and span columns 1 to 3.
        feld->setMaxLength(40);
        auto *label = new QLabel(QString::fromUtf8(text));
        label->setBuddy(feld);
        tabelle->addWidget(label, zeile, 0);
        tabelle->addWidget(feld, zeile, 1, 1, 3);
        ++zeile;
    }
    // The names come from the settings. merkeNamen writes them back on Übernehmen, on booking and
    // on the close box, but not on Abbrechen, which calls reject directly.
    ediGezaehltVon->setText(m_einstellungen.KassensturzGezaehltVon);
    ediGeprueftVon->setText(m_einstellungen.KassensturzGeprueftVon);

    // Buttons: the record on the left, the bookings in the middle, closing on the right.
    sbHilfeKassensturz = Hilfeknopf("sbHilfeKassensturz", m_hilfe, HilfeThema);
    btnDrucken = Benannt(new QPushButton(QStringLiteral("Drucken...")), "btnDrucken");
    btnPdf = Benannt(new QPushButton(QStringLiteral("Als PDF speichern...")), "btnPdf");
    btnDifferenzBuchen = Benannt(new QPushButton(QStringLiteral("Differenz buchen")), "btnDifferenzBuchen");
    btnTageseinnahmen = Benannt(new QPushButton(QStringLiteral("Tageseinnahmen ermitteln")), "btnTageseinnahmen");
    btnUebernehmen = Benannt(new QPushButton(QStringLiteral("Übernehmen")), "btnUebernehmen");
    btnAbbrechen = Benannt(new QPushButton(QStringLiteral("Abbrechen")), "btnAbbrechen");
    auto *knoepfe1 = new QHBoxLayout;
    knoepfe1->addWidget(btnDrucken);
    knoepfe1->addWidget(btnPdf);
    knoepfe1->addStretch(1);
    knoepfe1->addWidget(btnDifferenzBuchen);
    knoepfe1->addWidget(btnTageseinnahmen);
    auto *fuss = Fussleiste("shpFussleiste", sbHilfeKassensturz, {btnUebernehmen, btnAbbrechen}, 0);

    auto *innen = new QVBoxLayout;
    innen->setContentsMargins(16, 12, 16, 8);
    innen->addLayout(tabelle);
    innen->addSpacing(10);
    innen->addLayout(knoepfe1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(innen, 1);
    layout->addWidget(fuss);

    // Enter moves on in the date and the name fields as it does in the number fields.
    for (QWidget *feld : {static_cast<QWidget *>(ediDatum), static_cast<QWidget *>(ediGezaehltVon),
                          static_cast<QWidget *>(ediGeprueftVon)})
        feld->installEventFilter(this);
    // The date is completed and checked only through this signal. The destructor disconnects it,
    // so the check does not run while the window is being destroyed.
    connect(ediDatum, &TEingabefeld::Exit, this, &TfrmQorKassensturz::ediDatumExit);
    // Any change to a count recalculates every sum and the difference at once; the Sonstiges field
    // below does the same.
    for (QLineEdit *feld : numStueck)
        connect(feld, &QLineEdit::textChanged, this, &TfrmQorKassensturz::zeigeSummen);
    connect(nedSonstiges, &QLineEdit::textChanged, this, &TfrmQorKassensturz::zeigeSummen);
    connect(btnDrucken, &QPushButton::clicked, this, &TfrmQorKassensturz::btnDruckenClick);
    connect(btnPdf, &QPushButton::clicked, this, &TfrmQorKassensturz::btnPdfClick);
    connect(btnDifferenzBuchen, &QPushButton::clicked, this, &TfrmQorKassensturz::btnDifferenzBuchenClick);
    connect(btnTageseinnahmen, &QPushButton::clicked, this, &TfrmQorKassensturz::btnTageseinnahmenClick);
    // Goes through schliesse, so the names are stored, and exec() returns Uebernommen
    // (QDialog::Accepted).
    connect(btnUebernehmen, &QPushButton::clicked, this, [this] { schliesse(Uebernommen); });
    // Abbrechen skips merkeNamen, so names typed in this session are not kept.
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);

    // m_datum must be set before zeigeSummen runs, because Kassensturz() computes the book balance
    // for that date.
    m_datum = KassensturzDatum(buch, Heute());
    ediDatum->setText(m_datum);
    zeigeSummen();
    ediDatum->setFocus();
    ediDatum->selectAll();
}

TfrmQorKassensturz::~TfrmQorKassensturz()
{
    // The date field loses the focus while the window goes; its check must not run then.
    disconnect(ediDatum, nullptr, this, nullptr);
}

bool TfrmQorKassensturz::eventFilter(QObject *objekt, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *taste = static_cast<QKeyEvent *>(event);
        // Enter moves to the next control in every filtered field and is consumed, so it never
        // reaches the dialog's default-button handling.
        if (IstEnterTaste(taste)) {
            focusNextChild();
            return true;
        }
        // The date takes digits and the dot (a comma becomes one), as the entry row's does.
        const QString text = taste->text();
        // Keys without printable text, such as Backspace or the arrow keys, pass through
        // unfiltered, so the date can still be edited.
        if (objekt == ediDatum && !text.isEmpty() && text.at(0).isPrint()) {
            const QChar c = text.at(0);
            if (c == u',') {
                ediDatum->insert(QStringLiteral("."));
                return true;
            }
            // Returning true swallows the key. For example, '5' and '.' reach the field, 'a' is
            // dropped, and ',' was already replaced by a dot above.
            return !(c.isDigit() || c == u'.');
        }
    }
    // Non-key events, and ordinary typing in the two name fields, get the default handling.
    return QDialog::eventFilter(objekt, event);
}

void TfrmQorKassensturz::ediDatumExit()
{
    const TKassenbuch &buch = m_dokument.Buch();
    // The completed text is shown even when it turns out invalid, so the user sees exactly what
    // was checked.
    const QString datum = ErgaenzeDatum(buch, int(buch.Buchungen.size()), ediDatum->text());
    ediDatum->setText(datum);
    // The date is checked against the book's year.
    if (!DatumGueltig(datum, buch.Jahr.toInt())) {
        m_meldungen.zeige(Fehlermeldung(QStringLiteral("Datum"), QStringLiteral("Unzulässiges Datum.")));
        // Focus goes back to the date with the text selected, so retyping replaces it. m_datum
        // keeps the last valid date, so the totals stay on that date.
        ediDatum->setFocus(Qt::OtherFocusReason);
        ediDatum->selectAll();
        return;
    }
    // Only a valid date is stored. The totals are then recomputed because the book balance depends
    // on the date.
    m_datum = datum;
    zeigeSummen();
}

TZaehlung TfrmQorKassensturz::zaehlung() const
{
    TZaehlung z;
    for (int i = 0; i < AnzahlStueckelungen; ++i)
        z.Stueck[i] = numStueck[i]->text().toInt();
    z.Sonstiges = nedSonstiges->Value();
    return z;
}

TKassensturz TfrmQorKassensturz::Kassensturz() const
{
    // The Kern:: qualifier is needed: without it the name would refer back to this member function
    // instead of the free function that computes the count.
    TKassensturz k = Kern::Kassensturz(m_dokument.Buch(), m_datum, zaehlung());
    k.GezaehltVon = ediGezaehltVon->text();
    k.GeprueftVon = ediGeprueftVon->text();
    return k;
}

void TfrmQorKassensturz::zeigeSummen()
{
    const BetragFormat format(BetragMuster);
    // Each call builds the whole count from the controls again; no running totals are kept between
    // changes.
    const TKassensturz k = Kassensturz();
    for (int i = 0; i < AnzahlStueckelungen; ++i)
        ediSumme[i]->setText(format.format(Zeilensumme(k.Zaehlung, i)));
    ediGezaehlt->setText(format.format(k.Gezaehlt));
    ediBuchbestand->setText(format.format(k.Buchbestand));
    ediDifferenz->setText(format.format(k.Differenz));
    QPalette farbe = ediDifferenz->palette();
    // The difference turns red when it is not zero and goes back to the window's own text colour
    // when it becomes zero again.
    farbe.setColor(QPalette::Text, k.Differenz != Betrag() ? QColor(Qt::red) : palette().color(QPalette::Text));
    ediDifferenz->setPalette(farbe);
    // Only a count of the last booked day or later books; an earlier one only checks the book.
    const bool buchbar = KassensturzBuchbar(m_dokument.Buch(), DatumToKey(m_datum)) && k.Differenz != Betrag();
    // Both booking buttons follow the same condition; buche still handles KeineDifferenz in case
    // it is reached anyway.
    btnDifferenzBuchen->setEnabled(buchbar);
    btnTageseinnahmen->setEnabled(buchbar);
}

void TfrmQorKassensturz::btnDruckenClick()
{
    // Without a printer name, no print job is created at all.
    if (m_drucker->Druckername().isEmpty()) {
        m_meldungen.zeige(Fehlermeldung(QStringLiteral("Drucken"), QStringLiteral("Kein Drucker vorhanden!")));
        return;
    }
    const auto seite = m_drucker->Auftrag(QStringLiteral("Zählprotokoll"));
    bool ok;
    {
        const Sanduhr sanduhr;
        ok = DruckeZaehlprotokoll(*seite, m_dokument.Buch(), Kassensturz());
    }
    if (!ok)
        m_meldungen.zeige(Fehlermeldung(QStringLiteral("Drucken"), seite->Fehler()));
}

void TfrmQorKassensturz::btnPdfClick()
{
    const TKassenbuch &buch = m_dokument.Buch();
    TDateiDialog dialog;
    dialog.Titel = QStringLiteral("Als PDF speichern");
    dialog.Filter = QStringLiteral("PDF-Dateien (*.pdf)");
    dialog.Ordner = buch.Ordner;
    // "Kasse-Zaehlprotokoll-2024-03-10.pdf": the records of a year sort by day.
    dialog.Dateiname = QFileInfo(buch.Dateiname).completeBaseName() + QStringLiteral("-Zaehlprotokoll-") + buch.Jahr
                       + u'-' + m_datum.mid(3, 2) + u'-' + m_datum.left(2) + QStringLiteral(".pdf");
    // With m_datum "10.03", mid(3, 2) gives the month "03" and left(2) gives the day "10" for the
    // proposed name.
    QString pfad = m_dateidialoge.speichern(dialog);
    // An empty path from the save dialog ends the action without writing anything.
    if (pfad.isEmpty())
        return;
    // A name without a suffix gets ".pdf": "Protokoll" becomes "Protokoll.pdf", while
    // "Protokoll.txt" is kept as typed.
    if (QFileInfo(pfad).suffix().isEmpty())
        pfad += QStringLiteral(".pdf");
    PdfSeite seite(pfad, QStringLiteral("Zählprotokoll"));
    if (!DruckeZaehlprotokoll(seite, buch, Kassensturz()))
        m_meldungen.zeige(Fehlermeldung(QStringLiteral("Als PDF speichern"), seite.Fehler()));
}

void TfrmQorKassensturz::btnDifferenzBuchenClick()
{
    // The difference is booked against the account configured in the settings as
    // KontoKassendifferenz.
    buche(Differenzbuchung(m_dokument.Buch(), Kassensturz(), m_einstellungen.KontoKassendifferenz));
}

void TfrmQorKassensturz::btnTageseinnahmenClick()
{
    // The day's takings use the booking key stored in the settings as TasteTageseinnahmen.
    buche(Tageseinnahmen(m_dokument.Buch(), Kassensturz(), m_einstellungen.TasteTageseinnahmen));
}

void TfrmQorKassensturz::buche(const TKassensturzbuchung &buchung)
{
    switch (buchung.Fehler) {
    case TKassensturzFehler::Keiner:
        // The entry is stored before closing, so Buchung() already holds it when exec() returns
        // Buchen.
        m_buchung = buchung.Eingabe;
        // Buchen follows Accepted in TAbschluss, so the caller can tell a booking apart from a
        // plain Übernehmen.
        schliesse(Buchen);
        return;
    // Both error cases show a message and leave the window open, so the count can be corrected.
    case TKassensturzFehler::NegativeEinnahmen:
        m_meldungen.zeige(Fehlermeldung(Titel, QStringLiteral("Der gezählte Bestand ist kleiner als der Bestand laut "
                                                              "Kassenbuch. Bitte prüfen Sie die Zählung und die "
                                                              "Ausgaben des Tages.")));
        return;
    case TKassensturzFehler::BetragZuGross:
        m_meldungen.zeige(Fehlermeldung(Titel, QStringLiteral("Der Betrag ist zu groß für eine Buchung. Eine Buchung "
                                                              "kann höchstens ")
                                                   + FormatBetrag(HoechsterBuchungsbetrag, BetragMuster)
                                                   + QStringLiteral(" betragen.")));
        return;
    case TKassensturzFehler::KeineDifferenz:
        return; // the buttons are disabled then
    }
}

void TfrmQorKassensturz::merkeNamen()
{
    // Called by schliesse and closeEvent; the next count window starts with these names.
    m_einstellungen.KassensturzGezaehltVon = ediGezaehltVon->text();
    m_einstellungen.KassensturzGeprueftVon = ediGeprueftVon->text();
}

void TfrmQorKassensturz::schliesse(int ergebnis)
{
    merkeNamen();
    // done ends exec() with the given result: Uebernommen or Buchen.
    done(ergebnis);
}

void TfrmQorKassensturz::closeEvent(QCloseEvent *event)
{
    // The close box keeps the names as every way out but "Abbrechen" does.
    merkeNamen();
    QDialog::closeEvent(event);
}
