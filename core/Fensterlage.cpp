// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Fensterlage.h"

#include <algorithm>

namespace Kern {

QPoint Fensterposition(QPoint gespeichert, QSize groesse, const QRect &verfuegbar)
{
    // Computed in 64 bits: a stored value may be the largest integer there is.
    const auto lage = [](qint64 wert, qint64 anfang, qint64 laenge, qint64 ausdehnung) {
        // The upper bound never falls below the start, so std::clamp gets a valid range. Example:
        // area from 0, 1920 wide, window 800: stored 1500 gives 1120, stored -50 gives 0.
        return int(std::clamp(wert, anfang, std::max(anfang, anfang + laenge - ausdehnung)));
    };
    return {lage(gespeichert.x(), verfuegbar.x(), verfuegbar.width(), groesse.width()),
            lage(gespeichert.y(), verfuegbar.y(), verfuegbar.height(), groesse.height())};
}

QPoint FensterDaneben(const QRect &haupt, QSize groesse, const QRect &verfuegbar)
{
    constexpr int Abstand = 8;
    // QRect::right() is the frame's last pixel, so + 1 starts just beyond it.
    return Fensterposition(QPoint(haupt.right() + 1 + Abstand, haupt.top()), groesse, verfuegbar);
}

int Fensterhoehe(int gespeichert, int mindestens, const QRect &verfuegbar)
{
    // The max keeps the range valid when the screen is lower than the minimum, which then wins.
    return std::clamp(gespeichert, mindestens, std::max(mindestens, verfuegbar.height()));
}

} // namespace Kern
