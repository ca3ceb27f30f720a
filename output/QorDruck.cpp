// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/QorDruck.h"

#include "core/Einstellungen.h"
#include "core/KassenbuchDokument.h"
#include "dialogs/Dateidialogdienst.h"
#include "dialogs/Dialograhmen.h"
#include "dialogs/Hilfedienst.h"
#include "dialogs/Meldungsdienst.h"
#include "output/Ausgabemeldungen.h"
#include "output/Druckerdienst.h"
#include "output/MmDruck.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Kern;

namespace {
// The same topic serves the window's help through TAusgabefenster and the help button in the
// footer.
const QString HilfeThema = QStringLiteral("Hilfe/QorvikHilfe.html#DateiDrucken");
} // namespace

// Builds and connects the widgets only; filling them from the book and the settings happens in
// FormActivate, which ZentriereBeimZeigen runs on each showing.
TfrmQorDruck::TfrmQorDruck(KassenbuchDokument &dokument, TEinstellungen &einstellungen, Meldungsdienst &meldungen,
                           Dateidialogdienst &dateidialoge, Hilfedienst &hilfe, Druckerdienst *drucker,
                           QWidget *parent)
    : TAusgabefenster(einstellungen, meldungen, dateidialoge, hilfe, drucker, HilfeThema, parent,
                      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_dokument(dokument)
{
    setObjectName(QStringLiteral("frmQorDruck"));
    setFixedSize(450, 315);

    gbDrucken = Benannt(new QGroupBox(QStringLiteral(" Kassenbuch drucken ")), "gbDrucken");
    const TMonatsfelder monatsfelder = Monatsfelder(60, 110);
    seVon = monatsfelder.Von;
    lblVonMonat = monatsfelder.VonName;
    seBis = monatsfelder.Bis;
    lblBisMonat = monatsfelder.BisName;
    lblUeberschrift = Benannt(new QLabel(QStringLiteral("Überschrift")), "lblUeberschrift");
    ediUeberschrift = Benannt(new QLineEdit, "ediUeberschrift");
    lblUeberschrift->setBuddy(ediUeberschrift);

    auto *raster = new QGridLayout(gbDrucken);
    raster->setContentsMargins(16, 12, 16, 12);
    raster->setHorizontalSpacing(12);
    raster->addWidget(seVon, 0, 0);
    raster->addWidget(lblVonMonat, 0, 1);
    raster->addWidget(seBis, 0, 2);
    raster->addWidget(lblBisMonat, 0, 3);
    raster->addWidget(lblUeberschrift, 1, 0, 1, 4);
    raster->addWidget(ediUeberschrift, 2, 0, 1, 4);
    raster->setColumnStretch(3, 1);

    cbTagesbestand = Benannt(new QCheckBox(QStringLiteral("Bestand nur am Tagesende drucken.")), "cbTagesbestand");
    cbDruckDatum = Benannt(new QCheckBox(QStringLiteral("Datum drucken.")), "cbDruckDatum");
    btnVorschau = Benannt(new QPushButton(QStringLiteral("Vorschau")), "btnVorschau");
    btnPdf = Benannt(new QPushButton(QStringLiteral("Als PDF speichern...")), "btnPdf");
    // Without autoDefault a focused button does not take Enter over, so Enter stays with the
    // default chosen in zeigeDrucker.
    for (QPushButton *knopf : {btnVorschau, btnPdf})
        knopf->setAutoDefault(false);

    sbHilfeDrucken = Hilfeknopf("sbHilfeDrucken", m_hilfe, HilfeThema);
    btnDrucker = Benannt(new QPushButton(QStringLiteral("Drucker...")), "btnDrucker");
    btnDrucken = Benannt(new QPushButton(QStringLiteral("Drucken")), "btnDrucken");
    btnAbbrechen = Benannt(new QPushButton(QStringLiteral("Abbrechen")), "btnAbbrechen");
    btnDrucker->setAutoDefault(false);
    btnAbbrechen->setAutoDefault(false);
    shpFussleiste = Fussleiste("shpFussleiste", sbHilfeDrucken, {btnDrucker, btnDrucken, btnAbbrechen});

    auto *optionenZeile = new QHBoxLayout;
    auto *boxen = new QVBoxLayout;
    boxen->addWidget(cbTagesbestand);
    boxen->addWidget(cbDruckDatum);
    optionenZeile->addLayout(boxen, 1);
    auto *ohneDrucker = new QVBoxLayout;
    ohneDrucker->addWidget(btnVorschau);
    ohneDrucker->addWidget(btnPdf);
    optionenZeile->addLayout(ohneDrucker);

    auto *inhalt = new QVBoxLayout;
    inhalt->setContentsMargins(12, 12, 12, 12);
    inhalt->setSpacing(10);
    inhalt->addWidget(gbDrucken);
    inhalt->addLayout(optionenZeile);
    inhalt->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(inhalt, 1);
    layout->addWidget(shpFussleiste);

    // FormActivate's setText also emits textChanged; the comparison keeps that unchanged text from
    // being set into the book again.
    connect(ediUeberschrift, &QLineEdit::textChanged, this, [this](const QString &text) {
        // A heading that differs goes into the book and is saved with it.
        if (text != m_dokument.Buch().Ueberschrift)
            m_dokument.SetzeUeberschrift(text);
    });
    // clicked, unlike toggled, is not emitted by setChecked, so FormActivate filling the boxes
    // leaves the settings untouched.
    connect(cbTagesbestand, &QCheckBox::clicked, this, [this](bool an) { m_einstellungen.Tagesbestand = an; });
    connect(cbDruckDatum, &QCheckBox::clicked, this, [this](bool an) { m_einstellungen.Druckdatum = an; });
    connect(btnDrucker, &QPushButton::clicked, this, &TfrmQorDruck::btnDruckerClick);
    connect(btnDrucken, &QPushButton::clicked, this, &TfrmQorDruck::btnDruckenClick);
    connect(btnPdf, &QPushButton::clicked, this, &TfrmQorDruck::btnPdfClick);
    connect(btnVorschau, &QPushButton::clicked, this, &TfrmQorDruck::btnVorschauClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // The lambda runs on every showing, so a dialog shown again picks up a changed book, settings
    // or printer.
    ZentriereBeimZeigen(*this, [this] { FormActivate(); });
}

TfrmQorDruck::~TfrmQorDruck() = default;

void TfrmQorDruck::FormActivate()
{
    const TKassenbuch &buch = m_dokument.Buch();
    ediUeberschrift->setText(buch.Ueberschrift);
    ZeigeBuchmonate({seVon, lblVonMonat, seBis, lblBisMonat}, buch);
    cbTagesbestand->setChecked(m_einstellungen.Tagesbestand);
    cbDruckDatum->setChecked(m_einstellungen.Druckdatum);
    zeigeDrucker();
    // zeigeDrucker has just enabled or disabled btnDrucken, so focus goes to the first month only
    // when printing is possible.
    if (btnDrucken->isEnabled())
        seVon->setFocus();
    else
        btnAbbrechen->setFocus();
}

void TfrmQorDruck::zeigeDrucker()
{
    // An empty name counts as no printer: the title says so, both printer buttons are disabled and
    // Enter goes to btnPdf.
    const QString name = m_drucker->Druckername();
    const bool vorhanden = !name.isEmpty();
    setWindowTitle(vorhanden ? name : QStringLiteral("Kein Drucker vorhanden!"));
    btnDrucken->setEnabled(vorhanden);
    btnDrucker->setEnabled(vorhanden);
    // Without a printer Enter saves PDF files instead. (Set only here, where the buttons belong
    // to the dialog: only then do they stay its default once Tab has passed them.)
    btnPdf->setDefault(!vorhanden);
    btnDrucken->setDefault(vorhanden);
}

// Reads the boxes as they stand, not the settings, and adds the change protocol's checksum for the
// book's file, found from its folder and file name joined.
TKassendruckOptionen TfrmQorDruck::optionen() const
{
    TKassendruckOptionen o;
    o.Tagesbestand = cbTagesbestand->isChecked();
    o.Druckdatum = cbDruckDatum->isChecked();
    const TKassenbuch &buch = m_dokument.Buch();
    o.Protokollpruefsumme = Protokollpruefsumme(buch.Ordner + buch.Dateiname);
    return o;
}

void TfrmQorDruck::btnDruckerClick()
{
    m_drucker->Einrichten(this);
    // Setting up may change or remove the printer, so the title, buttons and default are shown
    // afresh.
    zeigeDrucker();
}

void TfrmQorDruck::btnDruckenClick()
{
    // The enabled check also stops a direct call while no printer exists; hatBuchungen shows its
    // own message when it refuses.
    if (!btnDrucken->isEnabled() || !hatBuchungen(QStringLiteral("Drucken")))
        return;
    const TKassenbuch &buch = m_dokument.Buch();
    {
        const Sanduhr sanduhr;
        const TKassendruckOptionen o = optionen();
        // One job per month from Von to Bis inclusive: months 3 to 5 give three jobs, each titled
        // with the heading, the month's name and the year.
        for (int monat = seVon->value(); monat <= seBis->value(); ++monat) {
            const auto seite =
                m_drucker->Auftrag(buch.Ueberschrift + QStringLiteral(" - ") + MonatsName(monat) + u' ' + buch.Jahr);
            // On an error the message shows and the dialog stays open; the jobs for earlier months
            // have already been handed on.
            if (DruckeMonat(*seite, buch, monat, o) == TDruckergebnis::Fehler) {
                m_meldungen.zeige(Fehlermeldung(QStringLiteral("Drucken"), seite->Fehler()));
                return;
            }
        }
    }
    // The inner block ends the hourglass before the dialog closes.
    accept();
}

void TfrmQorDruck::btnPdfClick()
{
    const QString titel = QStringLiteral("Als PDF speichern");
    if (!hatBuchungen(titel))
        return;
    const TKassenbuch &buch = m_dokument.Buch();
    const QString ordner = m_dateidialoge.ordner(titel, buch.Ordner);
    // An empty folder means the user cancelled the chooser.
    if (ordner.isEmpty())
        return;
    // Files of the same names from an earlier printout are replaced only when the user agrees.
    int vorhanden = 0;
    // Only months with bookings are counted, and each existing file adds its bool as 1. For
    // example, 2 found files select the plural question, which names the count.
    for (const int monat : MonateMitBuchungen(buch, seVon->value(), seBis->value()))
        vorhanden += QFileInfo::exists(MitSchraegstrich(ordner) + MonatsPdfName(buch, monat));
    if (vorhanden > 0) {
        const QString text =
            vorhanden == 1
                ? QStringLiteral("Im Ordner %1 gibt es schon eine PDF-Datei dieses Namens.\r\n\r\n"
                                 "Soll sie ersetzt werden?")
                      .arg(QDir::toNativeSeparators(ordner))
                : QStringLiteral("Im Ordner %1 gibt es schon %2 PDF-Dateien dieser Namen.\r\n\r\n"
                                 "Sollen sie ersetzt werden?")
                      .arg(QDir::toNativeSeparators(ordner))
                      .arg(vorhanden);
        // Anything but Yes leaves the files and the dialog as they are.
        if (m_meldungen.zeige(ErsetzenFrage(titel, text)) != QMessageBox::Yes)
            return;
    }
    TPdfErgebnis ergebnis;
    {
        const Sanduhr sanduhr;
        // The hourglass lasts only for the writing, not for the messages that follow it.
        ergebnis = DruckeMonatePdf(buch, seVon->value(), seBis->value(), optionen(), ordner);
    }
    if (!ergebnis.Ok) {
        m_meldungen.zeige(Fehlermeldung(titel, ergebnis.Meldung));
        return;
    }
    QStringList namen;
    // The success message names the folder once and then lists the bare file names, one per line.
    for (const QString &datei : std::as_const(ergebnis.Dateien))
        namen << QFileInfo(datei).fileName();
    TMeldung geschrieben;
    geschrieben.Titel = titel;
    geschrieben.Symbol = QMessageBox::Information;
    geschrieben.Text = (namen.size() == 1 ? QStringLiteral("Die PDF-Datei wurde in den Ordner %1 geschrieben:")
                                          : QStringLiteral("Die PDF-Dateien wurden in den Ordner %1 geschrieben:"))
                           .arg(QDir::toNativeSeparators(ordner))
                       + QStringLiteral("\r\n\r\n") + namen.join(QStringLiteral("\r\n"));
    m_meldungen.zeige(geschrieben);
    accept();
}

void TfrmQorDruck::btnVorschauClick()
{
    if (!hatBuchungen(QStringLiteral("Vorschau")))
        return;
    const TKassenbuch &buch = m_dokument.Buch();
    const int von = seVon->value();
    const int bis = seBis->value();
    const TKassendruckOptionen o = optionen();
    // The callback draws the chosen months onto the preview's page; the dialog stays open
    // afterwards, so the user can still print or save.
    m_drucker->Vorschau(this, [&](Druckseite &seite) {
        for (int monat = von; monat <= bis; ++monat)
            DruckeMonat(seite, buch, monat, o);
    });
}

bool TfrmQorDruck::hatBuchungen(const QString &titel)
{
    // A non-empty list means at least one month in the range has bookings; otherwise the message
    // is titled with the action, such as "Vorschau".
    if (!MonateMitBuchungen(m_dokument.Buch(), seVon->value(), seBis->value()).isEmpty())
        return true;
    m_meldungen.zeige(KeineBuchungenMeldung(titel));
    return false;
}

void TfrmQorDruck::FormClose()
{
    // The boxes already wrote each click into the settings; this copies their final state once
    // more on leaving.
    m_einstellungen.Tagesbestand = cbTagesbestand->isChecked();
    m_einstellungen.Druckdatum = cbDruckDatum->isChecked();
}

void TfrmQorDruck::done(int ergebnis)
{
    // done runs for accept, for reject and for closing through the title bar, so the two options
    // are kept on every way out.
    FormClose();
    QDialog::done(ergebnis);
}
