#pragma once
// The pictures of the tool bar, the menus, the journal's selection marker and the buttons of the
// key windows, and the program icon; each is an SVG file among the program's resources
// (resources/bilder/, resources/qorvik.svg).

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
    Aufwaerts,
    Abwaerts,
    Schliessen,
    Programm,
};

// The picture drawn at 20 pixels (the program icon at several sizes), with a grey copy for the
// disabled state.
QIcon Bild(TBild bild);
