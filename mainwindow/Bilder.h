#pragma once
// The pictures of the tool bar, the menus and the journal's selection marker, drawn in code.

#include <QIcon>

enum class TBild {
    Beenden,
    Neu,
    Oeffnen,
    Speichern,
    Exportieren,
    Drucken,
    Bearbeiten,
    Loeschen,
    TastBearbeiten,
    Konteninfo,
    Einstellungen,
    Hilfe,
    Info,
    Zuletzt,
    Markierung,
    Programm,
};

QIcon Bild(TBild bild);
