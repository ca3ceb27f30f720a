// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Millimetre drawing for the printouts. Every printout draws through a page interface in
// millimetres from the sheet's top-left corner; the painter pages turn that into device pixels of
// a printer or a PDF file, and tests put a recorder in their place.

#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QBuffer>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QPdfWriter;

// Anchor of a text: left edge, centre or right edge at x; y is always the top of the text.
enum TAusrichtung { AusLinks = 0, AusMitte = 1, AusRechts = 2 };

// The pages of one print job.
class Druckseite
{
public:
    virtual ~Druckseite() = default;
    // Begins the document; false when it cannot be begun (Fehler() says why).
    virtual bool Beginne() = 0;
    virtual void NeueSeite() = 0;
    // Ends the document; false when it could not be finished.
    virtual bool Beende() = 0;
    // A text in the font (face and size in points) with its anchor at (x, y).
    virtual void Text(double x, double y, int ausrichtung, const QFont &schrift, const QString &text) = 0;
    // A black line of the given width.
    virtual void Linie(double x1, double y1, double x2, double y2, double breite) = 0;
    // German message of the last failure, naming the target.
    virtual QString Fehler() const { return {}; }
};

// The print font: "Arial" (on Linux its metric twin Liberation Sans), no style, in the given size.
QFont Druckschrift(double punkt);

// "Januar" ... "Dezember"; empty outside 1 to 12.
QString MonatsName(int monat);

// Millimetres to device pixels at a resolution, to the nearest pixel with halves to even.
int MmZuPixel(double mm, int dpi);

// A text in the print font of the given size; an empty text draws nothing.
void DruckText(Druckseite &seite, double x, double y, int ausrichtung, double punkt, const QString &text);
void DruckLinie(Druckseite &seite, double x1, double y1, double x2, double y2, double breite);

// Draws with a painter on a paged device. Pixel positions are counted from the sheet's corner and
// the offset of the printable area is taken off, since the painter's origin lies there.
class MalerSeite : public Druckseite
{
public:
    int MmZuPixelX(double mm) const { return MmZuPixel(mm, m_dpiX); }
    int MmZuPixelY(double mm) const { return MmZuPixel(mm, m_dpiY); }

    void NeueSeite() override;
    void Text(double x, double y, int ausrichtung, const QFont &schrift, const QString &text) override;
    void Linie(double x1, double y1, double x2, double y2, double breite) override;

protected:
    // Starts the painter on the device; versatz is the printable area's offset in device pixels.
    bool BeginneMaler(QPagedPaintDevice *geraet, int dpiX, int dpiY, QPoint versatz);

    QPainter m_maler;
    QPagedPaintDevice *m_geraet = nullptr;
    int m_dpiX = 600;
    int m_dpiY = 600;
    QPoint m_versatz;
};

// One PDF file of A4 pages, put together in memory and written when complete (SchreibeAusgabe): a
// failed job leaves no half file and the earlier file whole.
class PdfSeite : public MalerSeite
{
public:
    explicit PdfSeite(const QString &pfad, const QString &titel = QString(), int dpi = 600);
    ~PdfSeite() override;

    bool Beginne() override;
    bool Beende() override;
    QString Fehler() const override { return m_fehler; }

private:
    QString m_pfad;
    QString m_titel;
    int m_dpi;
    QString m_fehler;
    std::unique_ptr<QBuffer> m_puffer; // the document, written to the file when it is complete
    std::unique_ptr<QPdfWriter> m_schreiber;
};
