#include "dialogs/Bildschirm.h"

#include <QGuiApplication>
#include <QScreen>

QRect VerfuegbareFlaeche(QPoint ort)
{
    const QScreen *bildschirm = QGuiApplication::screenAt(ort);
    if (!bildschirm)
        bildschirm = QGuiApplication::primaryScreen();
    return bildschirm ? bildschirm->availableGeometry() : QRect();
}
