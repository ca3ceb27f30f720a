// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/Befehlsfreigabe.h"

#include "core/Festschreibung.h"
#include "core/KassenbuchDokument.h"

using namespace Kern;

TBefehlslage Befehlslage(const KassenbuchDokument &dokument)
{
    const TKassenbuch &buch = dokument.Buch();
    TBefehlslage lage;
    lage.Buchungen = !buch.Buchungen.isEmpty();
    lage.Geaendert = dokument.Geaendert();
    lage.Benannt = buch.Dateiname != UnbenanntDateiname;
    lage.ProtokollSchreibbar = dokument.ProtokollSchreibbar();
    lage.MonateOffen = lage.Buchungen && dokument.Festgeschrieben() < LetzterMonat(buch);
    return lage;
}

bool Freigegeben(TAktion aktion, const TBefehlslage &lage)
{
    switch (aktion) {
    case TAktion::DatNeuJahr:
    case TAktion::BuchKonteninfo:
    case TAktion::DatDruck:
    case TAktion::DatExportieren:
        return lage.Buchungen;
    // A changed book can always be saved, also without bookings (a new year's opening balance, a
    // journal emptied by deleting).
    case TAktion::DatSpeichern:
    case TAktion::DatSpeichernUnter:
        return lage.Buchungen || lage.Geaendert;
    case TAktion::BuchBearbeiten:
    case TAktion::BuchLoeschen:
    case TAktion::BuchStornieren:
        return lage.BuchungGewaehlt;
    // Months are locked in a saved, unchanged book that has months left to lock.
    case TAktion::DatFestschreiben:
        return lage.Buchungen && !lage.Schreibgeschuetzt && !lage.Geaendert && lage.Benannt
               && lage.ProtokollSchreibbar && lage.MonateOffen;
    // A book open read-only is not changed here, so neither undone.
    case TAktion::BuchRueckgaengig:
        return !lage.Schreibgeschuetzt && lage.KannRueckgaengig;
    case TAktion::BuchWiederherstellen:
        return !lage.Schreibgeschuetzt && lage.KannWiederherstellen;
    default:
        return true;
    }
}
