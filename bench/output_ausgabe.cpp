// SPDX-License-Identifier: GPL-3.0-or-later
// The output side on large generated books: the export of a year and the printout of a month as
// PDF, each without the reading of the book, which the core benchmark measures.

#include "core/Export.h"
#include "bench/Testbuecher.h"
#include "core/Kassenbuch.h"
#include "output/Kassendruck.h"
#include "output/MmDruck.h"

#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Kern;

namespace {

void BM_Export(benchmark::State &state)
{
    const TKassenbuch buch = ErzeugeBuch(int(state.range(0)), 1, 12);
    const QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Kasse.txt"));
    TExportauswahl auswahl;
    auswahl.Format = int(state.range(1));
    for (auto _ : state)
        if (!Exportiere(buch, auswahl, pfad).Ok)
            state.SkipWithError("Export fehlgeschlagen");
    state.SetBytesProcessed(state.iterations() * QFile(pfad).size());
}

void BM_PdfMonat(benchmark::State &state)
{
    // One month of n bookings, the rest of the year around it.
    const int n = int(state.range(0));
    const TKassenbuch buch = ErzeugeBuch(n, 3, 3);
    const QTemporaryDir ordner;
    TKassendruckOptionen optionen;
    optionen.Tagesbestand = true;
    optionen.Druckdatum = true;
    for (auto _ : state) {
        PdfSeite seite(ordner.filePath(QStringLiteral("Kasse-03.pdf")));
        if (DruckeMonat(seite, buch, 3, optionen) != TDruckergebnis::Gedruckt)
            state.SkipWithError("Druck fehlgeschlagen");
    }
}

BENCHMARK(BM_Export)->Args({100000, ExpBenutzerdefiniert})->Args({100000, ExpDatev})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfMonat)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Text needs the fonts of the window system, off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
