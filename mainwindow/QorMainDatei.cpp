// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands as the window shows them: what the file flows changed, a new book's settings,
// the settings, the keys, printing, exporting and the account information.

#include "mainwindow/QorMain.h"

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

#include <QAction>
#include <QTabWidget>

using namespace Kern;

void TfrmQorMain::Oeffne(const QString &pfad)
{
    m_datei->Oeffne(pfad);
}

void TfrmQorMain::zeige(TDateiablauf::TAnsicht ansicht)
{
    setWindowTitle(Fenstertitel());
    if (ansicht != TDateiablauf::TAnsicht::NeuesBuch)
        zeigeZuletztGeoeffnet();
    if (ansicht == TDateiablauf::TAnsicht::Geoeffnet) {
        lvListe->WaehleZeile(lvListe->Platzhalter());
        m_eingabe->ResetEingabe();
        m_eingabe->FokusDatum();
    } else if (ansicht == TDateiablauf::TAnsicht::NeuesBuch) {
        m_eingabe->ClearEingabe();
        lvListe->WaehleZeile(0);
        m_kopf->FokusName();
    }
}

void TfrmQorMain::A_DatNeuExecute()
{
    if (!m_datei->Neu())
        return;
    // The file settings of the new book; the name field keeps the focus.
    frmQorEinstell->PageControl->setCurrentWidget(frmQorEinstell->tsDateieinstellungen);
    zeigeEinstellungen();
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
    // The editor shows the result, whatever came of it, so that the user can adjust it.
    if (m_datei->ImportiereTasten())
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
        m_datei->Festschreibe(bis);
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
