#pragma once
// The screen area a window stored at a point belongs on.

#include <QPoint>
#include <QRect>

// The available area of the screen that holds the point, else of the primary screen: a stored
// place from another display, or a damaged one, still leads to a screen that is there.
QRect VerfuegbareFlaeche(QPoint ort);
