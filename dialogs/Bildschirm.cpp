// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Bildschirm.h"

#include "core/Fensterlage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QRect VerfuegbareFlaeche(QPoint ort)
{
    // screenAt gives null when no screen holds the point, as for a place stored on a display that
    // is no longer attached.
    const QScreen *bildschirm = QGuiApplication::screenAt(ort);
    if (!bildschirm)
        bildschirm = QGuiApplication::primaryScreen();
    // An empty rectangle when there is no screen at all.
    return bildschirm ? bildschirm->availableGeometry() : QRect();
}

void PlatziereFenster(QWidget &fenster, QPoint ort, int hoehe)
{
    const QRect flaeche = VerfuegbareFlaeche(ort);
    // Frame height less client height: the title bar and borders, or zero while the frame is not
    // known.
    const int rahmen = fenster.frameGeometry().height() - fenster.height();
    fenster.resize(fenster.width(),
                   Kern::Fensterhoehe(hoehe, fenster.minimumHeight(), flaeche.adjusted(0, 0, 0, -rahmen)));
    // The frame is placed using its size after the resize.
    fenster.move(Kern::Fensterposition(ort, fenster.frameGeometry().size(), flaeche));
}

void HalteAufFlaeche(QWidget &fenster)
{
    const QRect rahmen = fenster.frameGeometry();
    const QRect flaeche = VerfuegbareFlaeche(rahmen.topLeft());
    const int rahmenhoehe = rahmen.height() - fenster.height();
    const int hoehe =
        Kern::Fensterhoehe(fenster.height(), fenster.minimumHeight(), flaeche.adjusted(0, 0, 0, -rahmenhoehe));
    // Resizes and moves only when something changes, so a window already in place gets no geometry
    // change.
    if (hoehe != fenster.height())
        fenster.resize(fenster.width(), hoehe);
    const QPoint ort = Kern::Fensterposition(rahmen.topLeft(), fenster.frameGeometry().size(), flaeche);
    if (ort != rahmen.topLeft())
        fenster.move(ort);
}
