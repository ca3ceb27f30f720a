// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window goes that the settings place: stored positions come from another display or from
// a damaged settings file just as well as from the last run.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace Kern {

// The window's top-left corner for the stored one, within the available area of its screen: the
// window is moved, as little as it takes, so that it lies on the screen where it fits.
QPoint Fensterposition(QPoint gespeichert, QSize groesse, const QRect &verfuegbar);

// The top-left corner of a window placed beside the main window (its frame `haupt`), to the right
// with a gap, tops aligned, moved onto the available area where the screen is too narrow.
QPoint FensterDaneben(const QRect &haupt, QSize groesse, const QRect &verfuegbar);

// A stored height between the window's minimum and the screen's available height.
int Fensterhoehe(int gespeichert, int mindestens, const QRect &verfuegbar);

} // namespace Kern
