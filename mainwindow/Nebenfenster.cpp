// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/Nebenfenster.h"

#include "core/Aenderungsprotokoll.h"
#include "core/Festschreibung.h"
#include "core/KassenbuchDokument.h"
#include "dialogs/Meldungsdienst.h"
#include "dialogs/QorEinstell.h"
#include "dialogs/QorFestschreiben.h"
#include "dialogs/QorFtasten.h"
#include "dialogs/QorInfo.h"
#include "dialogs/QorTextauswahl.h"
#include "mainwindow/Buchungsbefehle.h"
#include "mainwindow/Dateiablauf.h"
#include "mainwindow/Eingabezeile.h"
#include "mainwindow/JournalAnsicht.h"
#include "mainwindow/Version.h"
#include "output/QorDruck.h"
#include "output/QorExport.h"
#include "output/QorKassensturz.h"
#include "output/QorKonteninfo.h"
#include "output/QorProtokoll.h"

#include <QTabWidget>

using namespace Kern;

// Creates the auxiliary windows once, parented to the main window, and reuses them for every call;
// the dialogs here are shown modally with exec, while account info and the protocol stay open
// beside it.
TNebenfenster::TNebenfenster(const TBezug &bezug, QWidget *hauptfenster)
    : m_bezug(bezug), m_hauptfenster(hauptfenster)
{
    KassenbuchDokument &dokument = bezug.Dokument;
    TEinstellungen &einstellungen = bezug.Einstellungen;
    m_druck = new TfrmQorDruck(dokument, einstellungen, bezug.Meldungen, bezug.Dateidialoge, bezug.Hilfe, nullptr,
                               hauptfenster);
    m_export = new TfrmQorExport(dokument, einstellungen, bezug.Meldungen, bezug.Dateidialoge, bezug.Hilfe,
                                 hauptfenster);
    m_einstell = new TfrmQorEinstell(einstellungen, dokument, bezug.Meldungen, bezug.Dateidialoge, bezug.Hilfe,
                                     hauptfenster);
    m_info = new TfrmInfo(VersionsText(4), VersionsInfo(QStringLiteral("LegalCopyright")), hauptfenster);
    m_konteninfo = new TfrmQorKonteninfo(dokument, einstellungen, bezug.Meldungen, bezug.Dateidialoge, bezug.Hilfe,
                                         nullptr, hauptfenster);
    TJournalAnsicht &journal = bezug.Journal;
    // The account info asks for the journal's selected row each time it needs it; the lambda holds
    // the view by reference, so the view must outlive the account info window.
    m_konteninfo->SetzeJournalauswahl([&journal] { return journal.AusgewaehlteZeile(); });
    m_protokoll = new TfrmQorProtokoll(einstellungen, bezug.Meldungen, bezug.Dateidialoge, bezug.Hilfe, nullptr,
                                       hauptfenster);
    m_ftasten = new TfrmQorFtasten(dokument, bezug.Meldungen, bezug.Hilfe, hauptfenster);
    m_textauswahl = new TfrmQorTextauswahl(einstellungen, hauptfenster);

    // The text selection window shows the keys while the account field has the focus; a click on
    // one of its rows works like the key.
    TEingabezeile &eingabe = bezug.Eingabe;
    TfrmQorTextauswahl *textauswahl = m_textauswahl;
    QObject::connect(&eingabe, &TEingabezeile::KontofeldBetreten, textauswahl, &QWidget::show);
    QObject::connect(&eingabe, &TEingabezeile::KontofeldVerlassen, textauswahl, &QWidget::hide);
    QObject::connect(&eingabe, &TEingabezeile::TextauswahlUmschalten, textauswahl,
                     [textauswahl] { textauswahl->setVisible(!textauswahl->isVisible()); });
    // A key chosen in the text selection window goes through the same handler as the key pressed
    // in the account field.
    QObject::connect(textauswahl, &TfrmQorTextauswahl::TasteGewaehlt, &eingabe, &TEingabezeile::numKontoKeyDown);
    // When the key assignments change, the text selection window is refilled from the book's
    // function keys.
    QObject::connect(&dokument, &KassenbuchDokument::TastenGeaendert, textauswahl,
                     [textauswahl, &dokument] { textauswahl->ZeigeTastenbelegung(dokument.Buch().Funktionstasten); });
}

void TNebenfenster::Neu()
{
    // The settings open only when a new book was actually created, starting on the file settings
    // page.
    if (!m_bezug.Datei.Neu())
        return;
    // The file settings of the new book; the name field keeps the focus.
    m_einstell->PageControl->setCurrentWidget(m_einstell->tsDateieinstellungen);
    m_einstell->exec();
}

void TNebenfenster::Einstellungen()
{
    // The header fields are taken over first; if that fails, the settings do not open. The entry
    // row is cleared before and the date field gets the focus after.
    if (!m_bezug.Buchung.KopfUebernehmen())
        return;
    m_bezug.Eingabe.ResetEingabe();
    m_einstell->exec();
    m_bezug.Eingabe.FokusDatum();
}

void TNebenfenster::TastenImportieren()
{
    // The key editor opens only after a successful import.
    if (m_bezug.Datei.ImportiereTasten())
        TastenBearbeiten();
}

void TNebenfenster::TastenBearbeiten()
{
    m_ftasten->exec();
}

void TNebenfenster::Drucken()
{
    if (m_bezug.Buchung.KopfUebernehmen())
        m_druck->exec();
}

void TNebenfenster::Exportieren()
{
    // After an accepted export the months up to the one it returns are locked, but only beyond the
    // current lock: locked 3 and returned 5 locks up to 5, returned 3 changes nothing.
    if (!m_bezug.Buchung.KopfUebernehmen() || m_export->exec() != QDialog::Accepted)
        return;
    if (const int bis = m_export->FestschreibenBis(); bis > m_bezug.Dokument.Festgeschrieben())
        m_bezug.Datei.Festschreibe(bis);
}

void TNebenfenster::Festschreiben()
{
    const KassenbuchDokument &dokument = m_bezug.Dokument;
    const TKassenbuch &buch = dokument.Buch();
    // The months still lockable run from the later of the first month and one after the last
    // locked month to the last month: months 1 to 6 with 2 locked gives 3 to 6, and with 6 locked
    // it gives 7 to 6, so nothing opens.
    const int von = std::max(ErsterMonat(buch), dokument.Festgeschrieben() + 1);
    const int bis = LetzterMonat(buch);
    if (von > bis)
        return;
    // The preset month is kept within that range, so a preset of 9 with range 3 to 6 becomes 6.
    TfrmQorFestschreiben dialog(von, bis, std::clamp(VorgabeMonat(buch), von, bis), buch.Jahr, m_hauptfenster);
    if (dialog.exec() == QDialog::Accepted)
        m_bezug.Datei.Festschreibe(dialog.Monat());
}

void TNebenfenster::Konteninfo()
{
    // An open window is refreshed before it is brought to the front; a hidden one is only shown.
    if (m_konteninfo->isVisible())
        m_konteninfo->FormActivate();
    m_konteninfo->show();
    m_konteninfo->raise();
    m_konteninfo->activateWindow();
}

void TNebenfenster::Protokoll()
{
    const TKassenbuch &buch = m_bezug.Dokument.Buch();
    const int p = m_bezug.Journal.AusgewaehlteZeile();
    // Only a booking row opens the protocol at its booking; no selection or the placeholder passes
    // 0.
    const bool buchung = p >= 0 && p < m_bezug.Journal.Platzhalter();
    m_protokoll->Zeige(buch.Ordner + buch.Dateiname, buchung ? int(ProtokollBuchung(buch, p).Nr) : 0);
}

void TNebenfenster::Kassensturz()
{
    // A pending opening balance counts in the book's balance.
    if (!m_bezug.Buchung.KopfUebernehmen())
        return;
    KassenbuchDokument &dokument = m_bezug.Dokument;
    TfrmQorKassensturz fenster(dokument, m_bezug.Einstellungen, m_bezug.Meldungen, m_bezug.Dateidialoge,
                               m_bezug.Hilfe, nullptr, m_hauptfenster);
    // Uebernommen records the cash count in the change protocol and warns if that fails; Buchen
    // fills the entry row with the booking from the count; any other result does nothing.
    const int abschluss = fenster.exec();
    if (abschluss == TfrmQorKassensturz::Uebernommen) {
        const TDateiErgebnis ergebnis = dokument.Vermerke(EintragKassensturz(fenster.Kassensturz(), dokument.Buch().Jahr));
        if (!ergebnis.Ok)
            m_bezug.Meldungen.zeige(Warnmeldung(QStringLiteral("Kassensturz"), ergebnis.Meldung));
    } else if (abschluss == TfrmQorKassensturz::Buchen) {
        m_bezug.Buchung.FuelleEingabe(fenster.Buchung());
    }
}

void TNebenfenster::Info()
{
    m_info->exec();
}

void TNebenfenster::PlatziereTextauswahl()
{
    // Places the text selection window in relation to the main window.
    m_textauswahl->Platziere(m_hauptfenster);
}

void TNebenfenster::SpeichereFensterpositionen()
{
    // Only windows that are open save their positions.
    if (m_konteninfo->isVisible())
        m_konteninfo->SpeichereFensterposition();
    if (m_protokoll->isVisible())
        m_protokoll->SpeichereFensterposition();
}
