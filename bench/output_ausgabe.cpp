// The output side on large generated books: the export of a year and the printout of a month as
// PDF, each without the reading of the book, which the core benchmark measures.

#include "core/Export.h"
#include "core/Kassenbuch.h"
#include "output/Kassendruck.h"
#include "output/MmDruck.h"

#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Kern;

namespace {

// n bookings spread over the months von to bis, incomes and expenses mixed.
TKassenbuch ErzeugeBuch(int n, int von, int bis)
{
    TKassenbuch buch;
    buch.Name = QStringLiteral("Vereinskasse Müllerstraße");
    buch.Jahr = QStringLiteral("2026");
    buch.Waehrung = QStringLiteral("EUR");
    buch.Kontonummer = QStringLiteral("1000");
    buch.Ueberschrift = QStringLiteral("Kassenabrechnung");
    buch.Dateiname = QStringLiteral("Kasse.qor");
    const QDate anfang(2026, von, 1);
    const int tage = int(anfang.daysTo(QDate(2026, bis, 1).addMonths(1)));
    buch.Buchungen.resize(n);
    for (int i = 0; i < n; ++i) {
        TBuchung &b = buch.Buchungen[i];
        b.Einnahme = i % 3 == 0;
        b.Wert = Betrag(100 + (i * 7919) % 250000) * 100;
        b.Konto = QString::number(i % 7 == 0 ? 123456 : 4000 + i % 97);
        b.Datum = anfang.addDays(qint64(i) * tage / n).toString(QStringLiteral("dd.MM."));
        b.Text = i % 5 == 0 ? QStringLiteral("Porto; Briefmarken") : QStringLiteral("Bürobedarf Nr. %1").arg(i);
    }
    buch.Anfangsbestand = Betrag(n) * 2500000;
    BestandUpdate(buch, 0);
    return buch;
}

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
