// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands: open, recent files, save, save under a new name, new book, new year, settings,
// importing keys, and the question that protects unsaved changes.

#include "mainwindow/QorMain.h"

#include "core/Aenderungsprotokoll.h"
#include "core/Dateiinhalt.h"
#include "core/Programmordner.h"
#include "dialogs/Dateidialogdienst.h"
#include "dialogs/Dialograhmen.h"
#include "dialogs/Meldungsdienst.h"
#include "dialogs/QorEinstell.h"
#include "dialogs/QorFtasten.h"
#include "output/QorDruck.h"
#include "output/QorExport.h"
#include "output/QorKonteninfo.h"
#include "mainwindow/Aktionen.h"
#include "mainwindow/Eingabezeile.h"
#include "mainwindow/JournalAnsicht.h"
#include "mainwindow/JournalModel.h"
#include "mainwindow/Kopfzeile.h"
#include "mainwindow/Meldungstexte.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>

using namespace Kern;

namespace {

const QString DateiFilter = QStringLiteral("Kassenbuchdateien (*.qor)");

} // namespace

QString TfrmQorMain::DialogOrdner() const
{
    const QString &ordner = m_dokument.Buch().Ordner;
    return !ordner.isEmpty() && QDir(ordner).exists() ? ordner : QString();
}

bool TfrmQorMain::SpeichernCheck()
{
    if (!KopfUebernehmen())
        return false;
    if (m_eingabe->EingabeOffen() && Melde(UngebuchtFrage()) != QMessageBox::Yes)
        return false;
    if (!m_dokument.Geaendert())
        return true;
    const auto antwort = Melde(SpeichernFrage());
    if (antwort == QMessageBox::Yes) {
        A_DatSpeichernExecute();
        return !m_dokument.Geaendert();
    }
    return antwort == QMessageBox::No;
}

void TfrmQorMain::Oeffne(const QString &pfad)
{
    // A book that is not there is passed over; anything else there (a folder, a device, a name
    // that lost bytes on its way) is tried and gets its message.
    if (!QFileInfo::exists(pfad) && !NameVerloren(pfad))
        return;
    // The lock comes first, so that nobody writes the book between reading and locking it.
    std::optional<TBuchsperre::TWahl> sperre = m_sperre.ZumOeffnen(pfad);
    if (!sperre)
        return;
    TProtokollpruefung protokoll;
    {
        Sanduhr sanduhr;
        protokoll = PruefeProtokoll(pfad);
    }
    if (protokoll.Zustand == TProtokollzustand::BuchGeaendert
        && Melde(AussenGeaendertFrage(QFileInfo(pfad).absoluteFilePath())) != QMessageBox::Yes)
        return;
    TDateiErgebnis ergebnis;
    {
        Sanduhr sanduhr;
        ergebnis = m_dokument.Oeffne(pfad, Programmordner(), nullptr, &protokoll);
    }
    if (!ergebnis.Ok) {
        Melde(Fehlermeldung(QStringLiteral("Öffnen"), ergebnis.Meldung));
        return;
    }
    // A protocol that is broken or cannot be read is never written over: the book is only read.
    if (!m_dokument.ProtokollSchreibbar()) {
        sperre->Schreibgeschuetzt = true;
        if (!sperre->Gehalten)
            sperre->Sperre.reset();
    }
    // The previous book's lock goes.
    m_sperre.Uebernimm(std::move(*sperre));
    UpdateZuletztGeoeffnet(pfad);
    setWindowTitle(Fenstertitel());
    lvListe->WaehleZeile(lvListe->Platzhalter());
    m_eingabe->ResetEingabe();
    m_eingabe->FokusDatum();
    // What was mended on the way (a save cut short finished, a line read as Windows-1252).
    if (!ergebnis.Meldung.isEmpty())
        Melde(Warnmeldung(QStringLiteral("Öffnen"), ergebnis.Meldung));
    // What the protocol found: damage, or a save it records that did not reach the book.
    if (protokoll.Zustand != TProtokollzustand::Unversehrt && protokoll.Zustand != TProtokollzustand::Fehlt
        && protokoll.Zustand != TProtokollzustand::BuchGeaendert)
        Melde(Warnmeldung(QStringLiteral("Öffnen"), protokoll.Grund));
}

void TfrmQorMain::zeigeNeuesBuch()
{
    // A new book has no file yet: the previous book's lock goes.
    m_sperre.Loese();
    setWindowTitle(Fenstertitel());
    m_eingabe->ClearEingabe();
    lvListe->WaehleZeile(0);
    m_kopf->FokusName();
}

void TfrmQorMain::UpdateZuletztGeoeffnet(const QString &pfad)
{
    ZuletztGeoeffnetNachOben(m_einstellungen.ZuletztGeoeffnet, pfad);
    zeigeZuletztGeoeffnet();
}

void TfrmQorMain::ZuletztGeoeffnetClick(int item)
{
    // Taken before the question: saving the open book may move the entries of the list.
    const QString pfad = m_einstellungen.ZuletztGeoeffnet.at(item);
    if (SpeichernCheck())
        Oeffne(pfad);
}

void TfrmQorMain::A_DatOeffnenExecute()
{
    if (!SpeichernCheck())
        return;
    TDateiDialog dialog;
    dialog.Titel = QStringLiteral("Datei öffnen");
    dialog.Filter = DateiFilter;
    dialog.Ordner = DialogOrdner();
    const QString pfad = m_dateidialoge->oeffnen(dialog);
    if (!pfad.isEmpty())
        Oeffne(pfad);
}

void TfrmQorMain::speichere()
{
    // Another program (or a second window) wrote the file since it was read here: overwriting it
    // would lose that, so it is asked first.
    if (m_dokument.DateiFremdGeaendert()
        && Melde(FremdGeaendertFrage(m_dokument.Buch().Ordner + m_dokument.Buch().Dateiname)) != QMessageBox::Yes)
        return;
    TDateiErgebnis ergebnis;
    {
        Sanduhr sanduhr;
        ergebnis = m_dokument.Speichere();
    }
    nachSpeichern(ergebnis);
}

void TfrmQorMain::nachSpeichern(const TDateiErgebnis &ergebnis)
{
    if (ergebnis.Ok) {
        UpdateZuletztGeoeffnet(m_dokument.Buch().Ordner + m_dokument.Buch().Dateiname);
        m_sperre.Nachholen(m_dokument.Buch().Ordner + m_dokument.Buch().Dateiname);
        setWindowTitle(Fenstertitel());
    }
    // A failure, or a note on a save that went through (no backup).
    if (!ergebnis.Meldung.isEmpty())
        Melde(Warnmeldung(QStringLiteral("Speichern"), ergebnis.Meldung));
}

void TfrmQorMain::A_DatSpeichernExecute()
{
    if (!KopfUebernehmen())
        return;
    // A book opened read-only is saved only under another name.
    if (m_dokument.Buch().Dateiname == UnbenanntDateiname || m_sperre.Schreibgeschuetzt())
        A_DatSpeichernUnterExecute();
    else
        speichere();
}

void TfrmQorMain::A_DatSpeichernUnterExecute()
{
    if (!KopfUebernehmen())
        return;
    TDateiDialog dialog;
    dialog.Titel = QStringLiteral("Datei speichern");
    dialog.Filter = DateiFilter;
    dialog.Ordner = DialogOrdner();
    if (m_dokument.Buch().Dateiname != UnbenanntDateiname)
        dialog.Dateiname = m_dokument.Buch().Dateiname;
    const QString pfad = m_dateidialoge->speichern(dialog);
    if (pfad.isEmpty())
        return;

    // ".qor" is appended unless the name ends in it already: "Kasse 01.2024" is not a file of type
    // "2024".
    const QFileInfo info(pfad);
    const QString ordner = MitSchraegstrich(info.absolutePath());
    QString name = info.fileName();
    if (!name.endsWith(QLatin1String(".qor"), Qt::CaseInsensitive))
        name += QStringLiteral(".qor");

    const QString ziel = ordner + name;

    // A file open elsewhere is not overwritten.
    std::optional<TBuchsperre::TWahl> sperre =
        m_sperre.ZumSpeichernUnter(ziel, m_dokument.Buch().Ordner + m_dokument.Buch().Dateiname);
    if (!sperre)
        return;

    if (QFileInfo::exists(ziel) && Melde(UeberschreibenFrage(ziel)) != QMessageBox::Yes)
        return;
    TDateiErgebnis ergebnis;
    {
        Sanduhr sanduhr;
        ergebnis = m_dokument.SpeichereUnter(ordner, name);
    }
    // Only a book written under its new name takes the name and the lock; it is an ordinary
    // book again. A failed save leaves both as they were.
    if (ergebnis.Ok)
        m_sperre.Uebernimm(std::move(*sperre));
    nachSpeichern(ergebnis);
}

void TfrmQorMain::A_DatNeuExecute()
{
    if (!SpeichernCheck())
        return;
    m_dokument.Neu(m_einstellungen.StartOrdner, Programmordner());
    zeigeNeuesBuch();
    // The file settings of the new book; the name field keeps the focus.
    frmQorEinstell->PageControl->setCurrentWidget(frmQorEinstell->tsDateieinstellungen);
    zeigeEinstellungen();
}

void TfrmQorMain::A_DatNeuJahrExecute()
{
    if (!SpeichernCheck())
        return;
    m_dokument.NeuesJahr(m_dokument.Buch().Jahr.toInt(), m_einstellungen.StartOrdner);
    zeigeNeuesBuch();
}

void TfrmQorMain::A_DatEinstellungenExecute()
{
    if (!KopfUebernehmen())
        return;
    m_eingabe->ResetEingabe();
    zeigeEinstellungen();
    m_eingabe->FokusDatum();
}

void TfrmQorMain::zeigeEinstellungen()
{
    if (frmQorEinstell->exec() == QDialog::Accepted)
        m_eingabe->SetzeBetragsmasken(m_einstellungen.MitKomma);
    // Row colours follow the settings.
    m_journal->darstellungGeaendert();
}

void TfrmQorMain::A_TastImportExecute()
{
    TDateiDialog dialog;
    dialog.Titel = QStringLiteral("Datei öffnen");
    dialog.Filter = QStringLiteral("Funktionstastenbelegung (*.qor)");
    dialog.Ordner = DialogOrdner();
    const QString pfad = m_dateidialoge->oeffnen(dialog);
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile())
        return;
    const TDateiErgebnis ergebnis = m_dokument.ImportiereTasten(pfad);
    if (!ergebnis.Ok)
        Melde(Warnmeldung(QStringLiteral("Tastaturbelegung importieren"), ergebnis.Meldung));
    // The editor shows the result, whatever came of it, so that the user can adjust it.
    A_TastBearbeitenExecute();
}

void TfrmQorMain::A_TastBearbeitenExecute()
{
    frmQorFtasten->exec();
}

void TfrmQorMain::A_DatDruckExecute()
{
    if (KopfUebernehmen())
        frmQorDruck->exec();
}

void TfrmQorMain::A_DatExportierenExecute()
{
    if (!KopfUebernehmen() || frmQorExport->exec() != QDialog::Accepted)
        return;
    // A Buchungsstapel the adviser may no longer change is locked here too.
    if (const int bis = frmQorExport->FestschreibenBis(); bis > m_dokument.Festgeschrieben())
        festschreiben(bis);
}

void TfrmQorMain::A_BuchKonteninfoExecute()
{
    // The window fills itself when it is shown; shown already, it is filled anew.
    if (frmQorKonteninfo->isVisible())
        frmQorKonteninfo->FormActivate();
    frmQorKonteninfo->show();
    frmQorKonteninfo->raise();
    frmQorKonteninfo->activateWindow();
}
