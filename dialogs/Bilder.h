// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the tool bar, the menus, the journal's selection marker, the buttons of the key
// windows and the program information window, and the program icon; each is an SVG file among the
// program's resources (resources/bilder/, resources/qorvik.svg).

#include <QIcon>
#include <QPixmap>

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
    Kassensturz,
    Stornieren,
    Schloss, // a locked booking in the journal
    Einstellungen,
    Hilfe,
    Info,
    Zuletzt,
    Markierung,
    Aufwaerts,
    Abwaerts,
    Schliessen,
    Programm,
    Programminfo, // the picture of the program information window
};

// The picture drawn at 20 pixels (the program icon at several sizes), with a grey copy for the
// disabled state.
QIcon Bild(TBild bild);
// The picture drawn at a size for a screen's pixel ratio, so that it stays sharp on a scaled screen.
QPixmap Bild(TBild bild, const QSize &groesse, qreal faktor);
