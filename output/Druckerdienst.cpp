// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Druckerdienst.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>

// With fortlaufend set, the page serves a preview: only the first Beginne starts the painter, and
// the destructor, not Beende, ends the document.
DruckerSeite::DruckerSeite(QPrinter &drucker, bool fortlaufend) : m_drucker(drucker), m_fortlaufend(fortlaufend) {}

// Ending the still active painter here is what finishes a continuous document, since Beende leaves
// it open.
DruckerSeite::~DruckerSeite()
{
    if (m_maler.isActive())
        m_maler.end();
}

bool DruckerSeite::Beginne()
{
    // A later job on a continuous page only opens a new page on the running painter, so several
    // jobs follow each other in one preview document.
    if (m_fortlaufend && m_begonnen) {
        NeueSeite();
        return true;
    }
    m_begonnen = true;
    // The painter's origin lies at the printable area, so its offset from the paper corner is
    // passed on and taken off every position. If the printable area starts 100 px right and 120 px
    // down, a text at 0 mm lands at (-100, -120) painter pixels, which is the sheet's corner.
    const QRect blatt = m_drucker.paperRect(QPrinter::DevicePixel).toRect();
    const QRect druckbar = m_drucker.pageRect(QPrinter::DevicePixel).toRect();
    return BeginneMaler(&m_drucker, m_drucker.resolution(), m_drucker.resolution(),
                        druckbar.topLeft() - blatt.topLeft());
}

bool DruckerSeite::Beende()
{
    // The continuous document stays open for the next job on the same page.
    if (m_fortlaufend)
        return true;
    // A painter that is not active counts as ended, so ending twice still reports success.
    return !m_maler.isActive() || m_maler.end();
}

QString DruckerSeite::Fehler() const
{
    return QStringLiteral("Der Druckauftrag kann nicht gestartet werden.");
}

QtDruckerdienst::QtDruckerdienst() : m_drucker(QPrinter::HighResolution) {}

QString QtDruckerdienst::Druckername()
{
    // A missing name or a non-native output format, such as PDF left over from a dialog, falls
    // back to the system default printer, else to the first one listed.
    if (m_drucker.printerName().isEmpty() || m_drucker.outputFormat() != QPrinter::NativeFormat) {
        const QString standard = QPrinterInfo::defaultPrinterName();
        const QStringList alle = QPrinterInfo::availablePrinterNames();
        // value(0) gives an empty string on an empty list; then nothing is changed and the result
        // is empty.
        const QString name = !standard.isEmpty() ? standard : alle.value(0);
        if (name.isEmpty())
            return {};
        m_drucker.setOutputFormat(QPrinter::NativeFormat);
        m_drucker.setPrinterName(name);
    }
    return m_drucker.printerName();
}

void QtDruckerdienst::Einrichten(QWidget *eltern)
{
    // The dialog writes its choices into m_drucker, which later jobs use; its result is not looked
    // at.
    QPrintDialog dialog(&m_drucker, eltern);
    dialog.setWindowTitle(QStringLiteral("Drucker einrichten"));
    // Only the printer and its settings are chosen here; the range comes from the window.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.exec();
}

std::unique_ptr<Druckseite> QtDruckerdienst::Auftrag(const QString &titel)
{
    m_drucker.setDocName(titel);
    // Without full page the painter's origin is the printable area, which the offset in
    // DruckerSeite::Beginne relies on.
    m_drucker.setFullPage(false);
    // The page keeps a reference to m_drucker, so this service must outlive the job.
    return std::make_unique<DruckerSeite>(m_drucker);
}

void QtDruckerdienst::Vorschau(QWidget *eltern, const std::function<void(Druckseite &)> &zeichne)
{
    // Its own printer object, so the preview works with no printer set up.
    QPrinter vorschau(QPrinter::HighResolution);
    // Druckername may set m_drucker's name itself, so it runs before the name is copied.
    if (!Druckername().isEmpty())
        vorschau.setPrinterName(m_drucker.printerName());
    vorschau.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog dialog(&vorschau, eltern);
    dialog.setWindowTitle(QStringLiteral("Vorschau"));
    // Each paint request draws with a fresh continuous page, whose destructor ends the painter
    // when the lambda returns. zeichne is captured by reference, which holds because exec blocks
    // until the dialog closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&zeichne](QPrinter *drucker) {
        DruckerSeite seite(*drucker, true);
        zeichne(seite);
    });
    dialog.resize(900, 700);
    dialog.exec();
}

Druckerdienst *WaehleDrucker(Druckerdienst *gegeben, std::unique_ptr<Druckerdienst> &eigener)
{
    // A given service is used as is and eigener is left untouched.
    if (gegeben)
        return gegeben;
    eigener = std::make_unique<QtDruckerdienst>();
    return eigener.get();
}
