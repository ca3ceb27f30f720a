/*
 * Draws the program's pictures with QPainter and hands them out as icons. Bild() paints a TBild
 * twice, at device pixel ratio 1 and 2, and adds a grey disabled copy of each. zeichne() picks the
 * drawing for a picture and builds it from the shared shapes blatt, zeilen and pfeil. Every
 * drawing works in a logical 20-by-20 space, which the pixmap's device pixel ratio scales for the
 * larger copy.
 */
#include "mainwindow/Bilder.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Logical edge length of every picture; the drawing coordinates in zeichne() assume it.
constexpr int Groesse = 20;

// A sheet of paper with a folded corner, the base of several pictures.
void blatt(QPainter &p, const QRectF &r, const QColor &farbe = Qt::white)
{
    // The folded corner takes 35% of the sheet's width, e.g. 3.85 pixels for the usual width of
    // 11. The outline cuts that corner off, and the two lines drawn after the path mark the fold.
    QPainterPath pfad;
    const qreal ecke = r.width() * 0.35;
    pfad.moveTo(r.topLeft());
    pfad.lineTo(r.right() - ecke, r.top());
    pfad.lineTo(r.right(), r.top() + ecke);
    pfad.lineTo(r.bottomRight());
    pfad.lineTo(r.bottomLeft());
    pfad.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(farbe);
    p.drawPath(pfad);
    p.drawLine(QPointF(r.right() - ecke, r.top()), QPointF(r.right() - ecke, r.top() + ecke));
    p.drawLine(QPointF(r.right() - ecke, r.top() + ecke), QPointF(r.right(), r.top() + ecke));
}

void zeilen(QPainter &p, const QRectF &r, int anzahl)
{
    // Lines start 6.5 below the sheet's top, 2.5 apart and 2.5 in from each side. For a sheet with
    // top 1.5 and four lines, they fall at y 8, 10.5, 13 and 15.5.
    p.setPen(QPen(QColor(120, 140, 170), 1));
    for (int i = 0; i < anzahl; ++i) {
        const qreal y = r.top() + 6.5 + i * 2.5;
        p.drawLine(QPointF(r.left() + 2.5, y), QPointF(r.right() - 2.5, y));
    }
}

// The shaft runs from von to nach, and the head is two 5-pixel strokes at the tip.
void pfeil(QPainter &p, const QPointF &von, const QPointF &nach, const QColor &farbe)
{
    p.setPen(QPen(farbe, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(von, nach);
    // The line is reversed so that it starts at the tip. setLength and setAngle keep the start
    // point, so both head strokes begin at nach and turn 40 degrees to either side of the way
    // back.
    const QLineF linie(nach, von);
    QLineF a = linie;
    a.setLength(5);
    a.setAngle(linie.angle() + 40);
    QLineF b = linie;
    b.setLength(5);
    b.setAngle(linie.angle() - 40);
    p.drawLine(a);
    p.drawLine(b);
}

// Outlines drawn with a 1-pixel pen use half-pixel coordinates such as 3.5, so that with
// antialiasing they cover whole pixels instead of blurring across two.
void zeichne(QPainter &p, TBild bild)
{
    // A picture without a case here draws nothing and leaves the pixmap transparent.
    switch (bild) {
    case TBild::Beenden: {
        p.setPen(QPen(QColor(90, 60, 30), 1));
        p.setBrush(QColor(170, 120, 70));
        p.drawRect(QRectF(3.5, 2.5, 9, 15));
        p.setBrush(QColor(60, 60, 60));
        p.drawEllipse(QPointF(10.5, 10.5), 0.9, 0.9);
        pfeil(p, QPointF(11, 10), QPointF(18.5, 10), QColor(200, 30, 30));
        break;
    }
    case TBild::Neu:
        blatt(p, QRectF(4.5, 1.5, 11, 16));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 0));
        p.drawEllipse(QPointF(15, 15), 3.5, 3.5);
        break;
    case TBild::Oeffnen: {
        p.setPen(QPen(QColor(150, 110, 20), 1));
        p.setBrush(QColor(240, 200, 90));
        p.drawRect(QRectF(1.5, 5.5, 15, 11));
        p.drawRect(QRectF(1.5, 3.5, 6, 2));
        QPolygonF deckel;
        deckel << QPointF(4, 8.5) << QPointF(19, 8.5) << QPointF(16.5, 16.5) << QPointF(1.5, 16.5);
        p.setBrush(QColor(255, 225, 130));
        p.drawPolygon(deckel);
        break;
    }
    case TBild::Speichern:
        p.setPen(QPen(QColor(30, 50, 110), 1));
        p.setBrush(QColor(60, 100, 190));
        p.drawRoundedRect(QRectF(2.5, 2.5, 15, 15), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 2.5, 9, 6));
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(5.5, 11.5, 9, 6));
        break;
    case TBild::Exportieren:
        blatt(p, QRectF(2.5, 1.5, 11, 16));
        zeilen(p, QRectF(2.5, 1.5, 11, 16), 4);
        pfeil(p, QPointF(9, 13), QPointF(18.5, 13), QColor(30, 140, 40));
        break;
    case TBild::Drucken:
        p.setPen(QPen(QColor(70, 70, 70), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 1.5, 9, 7));
        p.setBrush(QColor(150, 150, 160));
        p.drawRoundedRect(QRectF(1.5, 7.5, 17, 7), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 12.5, 9, 6));
        zeilen(p, QRectF(5, 7.5, 10, 6), 1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 200, 60));
        p.drawEllipse(QPointF(16, 10), 0.9, 0.9);
        break;
    case TBild::Bearbeiten: {
        blatt(p, QRectF(1.5, 1.5, 11, 16));
        zeilen(p, QRectF(1.5, 1.5, 11, 16), 4);
        // The pencil is drawn in a frame turned 45 degrees about (14, 9). save() and restore()
        // keep that turn away from any later drawing on the same painter.
        p.save();
        p.translate(14, 9);
        p.rotate(45);
        p.setPen(QPen(QColor(120, 80, 0), 1));
        p.setBrush(QColor(250, 190, 40));
        p.drawRect(QRectF(-1.8, -7, 3.6, 11));
        QPolygonF spitze;
        spitze << QPointF(-1.8, 4) << QPointF(1.8, 4) << QPointF(0, 7.5);
        p.setBrush(QColor(240, 210, 170));
        p.drawPolygon(spitze);
        p.restore();
        break;
    }
    case TBild::Loeschen:
        blatt(p, QRectF(1.5, 1.5, 11, 16));
        zeilen(p, QRectF(1.5, 1.5, 11, 16), 4);
        p.setPen(QPen(QColor(210, 30, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 9), QPointF(17.5, 16.5));
        p.drawLine(QPointF(17.5, 9), QPointF(10, 16.5));
        break;
    case TBild::TastBearbeiten: {
        p.setPen(QPen(QColor(80, 80, 90), 1));
        p.setBrush(QColor(235, 235, 240));
        p.drawRoundedRect(QRectF(1.5, 5.5, 17, 10), 2, 2);
        p.setBrush(QColor(120, 120, 135));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 5; ++i) {
            p.drawRect(QRectF(3.5 + i * 3, 7.5, 2, 2));
            p.drawRect(QRectF(3.5 + i * 3, 10.5, 2, 2));
        }
        p.drawRect(QRectF(5.5, 13.3, 9, 1.2));
        break;
    }
    case TBild::Konteninfo:
        blatt(p, QRectF(1.5, 1.5, 11, 16));
        zeilen(p, QRectF(1.5, 1.5, 11, 16), 4);
        p.setPen(QPen(QColor(40, 40, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(15, 15), QPointF(18.5, 18.5));
        p.setPen(QPen(QColor(40, 40, 40), 1.4));
        p.setBrush(QColor(200, 230, 255, 200));
        p.drawEllipse(QPointF(12.5, 12.5), 3.8, 3.8);
        break;
    case TBild::Einstellungen: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 110, 125));
        // The translation is not restored, because the painter is ended right after zeichne().
        // Eight teeth turned 45 degrees each go once around the centre.
        p.translate(10, 10);
        for (int i = 0; i < 8; ++i) {
            p.drawRect(QRectF(-1.6, -8.5, 3.2, 4));
            p.rotate(45);
        }
        p.drawEllipse(QPointF(0, 0), 6, 6);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(0, 0), 2.5, 2.5);
        break;
    }
    case TBild::Hilfe:
    case TBild::Info: {
        p.setPen(QPen(QColor(30, 70, 150), 1));
        p.setBrush(QColor(70, 130, 220));
        p.drawEllipse(QPointF(10, 10), 8.5, 8.5);
        QFont schrift = p.font();
        schrift.setBold(true);
        schrift.setPixelSize(13);
        p.setFont(schrift);
        p.setPen(Qt::white);
        // The letter is centred in the whole 20-by-20 area, so it sits on the circle's centre at
        // (10, 10).
        p.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter,
                   bild == TBild::Hilfe ? QStringLiteral("?") : QStringLiteral("i"));
        break;
    }
    case TBild::Zuletzt:
        blatt(p, QRectF(4.5, 1.5, 11, 16));
        zeilen(p, QRectF(4.5, 1.5, 11, 16), 4);
        break;
    case TBild::Markierung: {
        QPolygonF dreieck;
        dreieck << QPointF(6, 4) << QPointF(15, 10) << QPointF(6, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20));
        p.drawPolygon(dreieck);
        break;
    }
    case TBild::Programm:
        p.setPen(QPen(QColor(90, 60, 20), 1));
        p.setBrush(QColor(200, 150, 80));
        p.drawRoundedRect(QRectF(1.5, 5.5, 17, 12), 2, 2);
        p.setBrush(QColor(255, 193, 132));
        p.drawRect(QRectF(1.5, 5.5, 17, 4));
        p.setPen(QPen(QColor(60, 120, 40), 1));
        p.setBrush(QColor(120, 200, 90));
        p.drawRect(QRectF(5.5, 1.5, 9, 5));
        break;
    }
}

// The picture of a disabled button: every pixel the grey of 0.30 red + 0.59 green + 0.11 blue,
// alpha unchanged.
QPixmap grau(const QPixmap &bild)
{
    // Converting to ARGB32 makes each scan line an array of QRgb that can be read and written in
    // place. The weights add up to 1, so white stays 255. Pure red (255, 0, 0) becomes 0.30 × 255
    // = 76.5, which rounds to 77.
    QImage bildpunkte = bild.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < bildpunkte.height(); ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(bildpunkte.scanLine(y));
        for (int x = 0; x < bildpunkte.width(); ++x) {
            const QRgb c = zeile[x];
            const int g = qRound(0.30 * qRed(c) + 0.59 * qGreen(c) + 0.11 * qBlue(c));
            zeile[x] = qRgba(g, g, g, qAlpha(c));
        }
    }
    QPixmap ergebnis = QPixmap::fromImage(bildpunkte);
    // Keeps the grey copy at the source's device pixel ratio, so the 40-pixel copy still stands
    // for 20 logical pixels.
    ergebnis.setDevicePixelRatio(bild.devicePixelRatio());
    return ergebnis;
}

} // namespace

// Each icon holds a 20-pixel and a 40-pixel copy at ratio 2, so QIcon can pick the sharper one on
// a high-density screen. Each copy also has a grey counterpart for the disabled state.
QIcon Bild(TBild bild)
{
    QIcon icon;
    for (const int faktor : {1, 2}) {
        QPixmap pixmap(Groesse * faktor, Groesse * faktor);
        pixmap.setDevicePixelRatio(faktor);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        zeichne(p, bild);
        // Painting on the pixmap is finished before it is handed to the icon and to grau().
        p.end();
        icon.addPixmap(pixmap);
        icon.addPixmap(grau(pixmap), QIcon::Disabled);
    }
    return icon;
}
