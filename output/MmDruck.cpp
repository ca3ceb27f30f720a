// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/MmDruck.h"

#include "core/Dateischreiber.h"

#include <QDir>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPen>

#include <cmath>

QFont Druckschrift(double punkt)
{
    // The style hint lets the font system take a sans-serif face when Arial is not installed.
    QFont schrift(QStringLiteral("Arial"));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setWeight(QFont::Normal);
    schrift.setStyle(QFont::StyleNormal);
    schrift.setUnderline(false);
    schrift.setStrikeOut(false);
    schrift.setPointSizeF(punkt);
    return schrift;
}

QString MonatsName(int monat)
{
    static const char16_t *const namen[] = {u"Januar", u"Februar", u"März",     u"April",   u"Mai",      u"Juni",
                                            u"Juli",   u"August",  u"September", u"Oktober", u"November", u"Dezember"};
    // Months outside 1 to 12 give an empty string rather than reading past the table.
    return monat >= 1 && monat <= 12 ? QString::fromUtf16(namen[monat - 1]) : QString();
}

// At 600 dpi, 10 mm gives 600 * 10 / 25.4 = 236.22, so 236 px; 0.05 mm gives 1.18, so 1 px.
int MmZuPixel(double mm, int dpi)
{
    // nearbyint rounds in the default mode, to nearest with halves to even.
    return int(std::nearbyint(dpi * mm / 25.4));
}

void DruckText(Druckseite &seite, double x, double y, int ausrichtung, double punkt, const QString &text)
{
    // An empty text is skipped before any font is built.
    if (!text.isEmpty())
        seite.Text(x, y, ausrichtung, Druckschrift(punkt), text);
}

void DruckLinie(Druckseite &seite, double x1, double y1, double x2, double y2, double breite)
{
    seite.Linie(x1, y1, x2, y2, breite);
}

bool MalerSeite::BeginneMaler(QPagedPaintDevice *geraet, int dpiX, int dpiY, QPoint versatz)
{
    // The device and resolutions are kept for NeueSeite and the millimetre conversions; before
    // this call NeueSeite does nothing.
    m_geraet = geraet;
    m_dpiX = dpiX;
    m_dpiY = dpiY;
    m_versatz = versatz;
    return m_maler.begin(geraet);
}

void MalerSeite::NeueSeite()
{
    if (m_geraet)
        m_geraet->newPage();
}

void MalerSeite::Text(double x, double y, int ausrichtung, const QFont &schrift, const QString &text)
{
    m_maler.setFont(schrift);
    m_maler.setPen(Qt::black);
    const QFontMetrics masse = m_maler.fontMetrics();
    int px = MmZuPixelX(x) - m_versatz.x();
    const int breite = masse.horizontalAdvance(text);
    // The anchor is moved by the text's advance: a right-anchored text 300 px wide at 1000 px
    // starts at 700 px, a centred one at 850 px.
    if (ausrichtung == AusMitte)
        px -= breite / 2;
    else if (ausrichtung == AusRechts)
        px -= breite;
    const int py = MmZuPixelY(y) - m_versatz.y();
    // y is the top of the text, so the baseline lies one ascent below it.
    m_maler.drawText(QPoint(px, py + masse.ascent()), text);
}

void MalerSeite::Linie(double x1, double y1, double x2, double y2, double breite)
{
    QPen stift(Qt::black);
    // The width is converted horizontally for vertical lines too.
    stift.setWidth(std::max(1, MmZuPixelX(breite)));
    m_maler.setPen(stift);
    m_maler.drawLine(QPoint(MmZuPixelX(x1) - m_versatz.x(), MmZuPixelY(y1) - m_versatz.y()),
                     QPoint(MmZuPixelX(x2) - m_versatz.x(), MmZuPixelY(y2) - m_versatz.y()));
}

PdfSeite::PdfSeite(const QString &pfad, const QString &titel, int dpi) : m_pfad(pfad), m_titel(titel), m_dpi(dpi) {}

PdfSeite::~PdfSeite()
{
    // A job that was not ended leaves nothing behind: the temporary file is dropped.
    if (m_maler.isActive())
        m_maler.end();
}

bool PdfSeite::Beginne()
{
    // A new buffer each time, so the pages collect in memory and the file on disk is untouched
    // until Beende.
    m_puffer = std::make_unique<QBuffer>();
    m_puffer->open(QIODevice::WriteOnly);
    m_schreiber = std::make_unique<QPdfWriter>(m_puffer.get());
    m_schreiber->setTitle(m_titel);
    m_schreiber->setCreator(QStringLiteral("Qorvik"));
    m_schreiber->setResolution(m_dpi);
    // Zero margins put the painter's origin at the sheet's corner, which is why the offset is (0,
    // 0).
    m_schreiber->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    if (!BeginneMaler(m_schreiber.get(), m_dpi, m_dpi, QPoint())) {
        m_fehler = Kern::Schreibfehler(QDir::toNativeSeparators(m_pfad));
        return false;
    }
    return true;
}

bool PdfSeite::Beende()
{
    // The painter is ended first so the PDF is complete in the buffer before it is written.
    if (m_maler.isActive())
        m_maler.end();
    // A page that was never begun has no buffer and writes no file.
    if (!m_puffer)
        return false;
    // The whole buffer is written in one call; its message becomes Fehler(), empty on success.
    const Kern::TDateiErgebnis ergebnis = Kern::SchreibeAusgabe(QDir::toNativeSeparators(m_pfad), m_puffer->data());
    m_fehler = ergebnis.Meldung;
    return ergebnis.Ok;
}
