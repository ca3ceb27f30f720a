// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen area a window stored at a point belongs on.

#include <QPoint>
#include <QRect>

class QWidget;

// The available area of the screen that holds the point, else of the primary screen: a stored
// place from another display, or a damaged one, still leads to a screen that is there.
QRect VerfuegbareFlaeche(QPoint ort);

// Puts a window at its stored frame corner with its stored height, both fitted to the available
// area there (the height less the frame's, when the window has one already).
void PlatziereFenster(QWidget &fenster, QPoint ort, int hoehe);

// Brings the frame of a shown window onto the available area of its screen, shortened where it
// is too high: its place and height were fitted before the window had a frame, and a platform
// tells the frame only once the window is shown.
void HalteAufFlaeche(QWidget &fenster);
