// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's commands, as the menus, the tool bar and the rules of their enabled state name
// them.

enum class TAktion {
    DatOeffnen,
    DatSpeichern,
    DatSpeichernUnter,
    DatNeu,
    DatNeuJahr,
    DatDruck,
    DatExportieren,
    DatFestschreiben,
    DatEinstellungen,
    DatBeenden,
    BuchRueckgaengig,
    BuchWiederherstellen,
    BuchBearbeiten,
    BuchLoeschen,
    BuchStornieren,
    BuchKonteninfo,
    BuchKassensturz,
    BuchProtokoll,
    TastBearbeiten,
    TastImport,
    HilfeInhalt,
    HilfeInfo,
    Anzahl
};
