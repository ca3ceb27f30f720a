// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Bilder.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The resources live in a static library: their registration has to be pulled in by name.
static void ladeRessourcen()
{
    // The static initialiser runs the registration once, on the first call, even when called from
    // several threads.
    static const bool geladen = [] {
        Q_INIT_RESOURCE(qorvik);
        return true;
    }();
    Q_UNUSED(geladen);
}

namespace {

// Edge length in logical pixels of the tool and menu pictures.
constexpr int Groesse = 20;

QString datei(TBild bild)
{
    // Every enumerator has a case; the empty path after the switch is reached only for a value
    // outside the enumeration.
    switch (bild) {
    case TBild::Beenden: return QStringLiteral(":/bilder/beenden.svg");
    case TBild::Neu: return QStringLiteral(":/bilder/neu.svg");
    case TBild::Oeffnen: return QStringLiteral(":/bilder/oeffnen.svg");
    case TBild::Speichern: return QStringLiteral(":/bilder/speichern.svg");
    case TBild::Exportieren: return QStringLiteral(":/bilder/exportieren.svg");
    case TBild::Drucken: return QStringLiteral(":/bilder/drucken.svg");
    case TBild::Bearbeiten: return QStringLiteral(":/bilder/bearbeiten.svg");
    case TBild::Loeschen: return QStringLiteral(":/bilder/loeschen.svg");
    case TBild::TastBearbeiten: return QStringLiteral(":/bilder/tastbearbeiten.svg");
    case TBild::Konteninfo: return QStringLiteral(":/bilder/konteninfo.svg");
    case TBild::Kassensturz: return QStringLiteral(":/bilder/kassensturz.svg");
    case TBild::Stornieren: return QStringLiteral(":/bilder/stornieren.svg");
    case TBild::Schloss: return QStringLiteral(":/bilder/schloss.svg");
    case TBild::Einstellungen: return QStringLiteral(":/bilder/einstellungen.svg");
    case TBild::Hilfe: return QStringLiteral(":/bilder/hilfe.svg");
    case TBild::Info: return QStringLiteral(":/bilder/info.svg");
    case TBild::Zuletzt: return QStringLiteral(":/bilder/zuletzt.svg");
    case TBild::Markierung: return QStringLiteral(":/bilder/markierung.svg");
    case TBild::Aufwaerts: return QStringLiteral(":/bilder/aufwaerts.svg");
    case TBild::Abwaerts: return QStringLiteral(":/bilder/abwaerts.svg");
    case TBild::Schliessen: return QStringLiteral(":/bilder/schliessen.svg");
    case TBild::Programm: return QStringLiteral(":/qorvik.svg");
    case TBild::Programminfo: return QStringLiteral(":/bilder/programminfo.svg");
    }
    return QString();
}

// The picture of a disabled button: every pixel the grey of 0.30 red + 0.59 green + 0.11 blue,
// alpha unchanged.
QPixmap grau(const QPixmap &bild)
{
    // ARGB32 is not premultiplied, so each pixel is one QRgb, the scan line can be walked as an
    // array of them, and alpha stays exact.
    QImage bildpunkte = bild.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < bildpunkte.height(); ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(bildpunkte.scanLine(y));
        for (int x = 0; x < bildpunkte.width(); ++x) {
            const QRgb c = zeile[x];
            // Example: pure red (255, 0, 0) gives qRound(76.5) = 77, a dark grey.
            const int g = qRound(0.30 * qRed(c) + 0.59 * qGreen(c) + 0.11 * qBlue(c));
            zeile[x] = qRgba(g, g, g, qAlpha(c));
        }
    }
    QPixmap ergebnis = QPixmap::fromImage(bildpunkte);
    // The ratio is carried over so the grey copy keeps the logical size of the picture.
    ergebnis.setDevicePixelRatio(bild.devicePixelRatio());
    return ergebnis;
}

QPixmap zeichne(QSvgRenderer &zeichner, const QSize &groesse, qreal faktor)
{
    // Device pixels are groesse times faktor. With the ratio set, the painter works in logical
    // units, so the SVG fills groesse: 20 at factor 2 gives 40 by 40 pixels.
    QPixmap pixmap(groesse * faktor);
    pixmap.setDevicePixelRatio(faktor);
    // Parts the SVG leaves empty stay see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    zeichner.render(&p, QRectF(QPointF(0, 0), QSizeF(groesse)));
    return pixmap;
}

} // namespace

QIcon Bild(TBild bild)
{
    ladeRessourcen();
    QSvgRenderer zeichner(datei(bild));
    QIcon icon;
    // A missing or unreadable resource gives an empty icon.
    if (!zeichner.isValid())
        return icon;
    // Tool and menu pictures at 20 pixels, sharp on doubled screens too; the program icon also at
    // the sizes window managers and task bars ask for.
    QVector<QPair<int, int>> groessen = {{Groesse, 1}, {Groesse, 2}};
    if (bild == TBild::Programm)
        for (const int g : {16, 32, 48, 64, 128, 256})
            groessen.append({g, 1});
    for (const auto &[groesse, faktor] : groessen) {
        const QPixmap pixmap = zeichne(zeichner, QSize(groesse, groesse), faktor);
        // QIcon picks among the added pixmaps by size and pixel ratio when it is drawn.
        icon.addPixmap(pixmap);
        // The grey copy is chosen when the button or action is disabled.
        icon.addPixmap(grau(pixmap), QIcon::Disabled);
    }
    return icon;
}

QPixmap Bild(TBild bild, const QSize &groesse, qreal faktor)
{
    ladeRessourcen();
    QSvgRenderer zeichner(datei(bild));
    // Unlike the QIcon overload, there is no validity check here; the pixmap is filled transparent
    // before the renderer draws.
    return zeichne(zeichner, groesse, faktor);
}
