// SPDX-License-Identifier: GPL-3.0-or-later
// Loading, saving and the balance rules on large generated books.

#include "bench/Testbuecher.h"
#include "core/Kassenbuch.h"
#include "core/KassenbuchDatei.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

using namespace Kern;

namespace {

// Generated books and their files, made once per size.
struct Vorrat
{
    // The folder for every generated book file; QTemporaryDir deletes it, and the files in it,
    // when the static Vorrat is destroyed at program exit.
    QTemporaryDir ordner;
    // Books keyed by their number of bookings, each generated once and then shared by every
    // benchmark that asks for that size.
    std::map<int, TKassenbuch> buecher;

    // On first use for n, this generates the book, points its folder and file name at the
    // temporary folder and saves it to pfad(n). A std::map keeps its elements in place on later
    // inserts, so the returned reference stays valid for the whole run.
    const TKassenbuch &buch(int n)
    {
        auto it = buecher.find(n);
        if (it == buecher.end()) {
            it = buecher.emplace(n, ErzeugeBuch(n)).first;
            it->second.Ordner = ordner.path() + u'/';
            it->second.Dateiname = QStringLiteral("buch%1.qor").arg(n);
            Speichere(it->second, pfad(n));
        }
        return it->second;
    }
    // Example: n = 10000 gives "<folder>/buch10000.qor", the same name that buch() stores in
    // Dateiname.
    QString pfad(int n) const { return ordner.path() + QStringLiteral("/buch%1.qor").arg(n); }
};

Vorrat &vorrat()
{
    static Vorrat v;
    return v;
}

void BM_Laden(benchmark::State &state)
{
    const int n = int(state.range(0));
    // This call is needed only for its side effect: the file at pfad(n) must exist before the
    // timed loop opens it.
    vorrat().buch(n);
    const QString pfad = vorrat().pfad(n);
    for (auto _ : state) {
        TKassenbuch buch;
        const TDateiErgebnis ergebnis = OeffneKassenbuch(buch, pfad, QString());
        if (!ergebnis.Ok || buch.Buchungen.size() != n)
            state.SkipWithError("Laden fehlgeschlagen");
        benchmark::DoNotOptimize(buch);
        state.PauseTiming();
        buch = TKassenbuch(); // freeing is not loading
        state.ResumeTiming();
    }
}

void BM_Speichern(benchmark::State &state)
{
    const int n = int(state.range(0));
    // This is a copy, so every round saves the same unchanged book over the one file
    // "gespeichert.qor".
    TKassenbuch buch = vorrat().buch(n);
    const QString pfad = vorrat().ordner.path() + QStringLiteral("/gespeichert.qor");
    for (auto _ : state) {
        if (!Speichere(buch, pfad).Ok)
            state.SkipWithError("Speichern fehlgeschlagen");
    }
}

void BM_BestandUpdate(benchmark::State &state)
{
    // The opening balance changes every round, so that every balance of the journal is computed
    // anew, as after an insert at the top.
    TKassenbuch buch = vorrat().buch(int(state.range(0)));
    int runde = 0;
    for (auto _ : state) {
        ++runde;
        // Round 1 adds 100, round 2 takes it away again. The opening balance therefore swings
        // between its start value and 100 above it, and never drifts over many rounds.
        buch.Anfangsbestand += Kern::Betrag::Einheiten(runde % 2 ? 100 : -100);
        BestandUpdate(buch, 0);
    }
}

void BM_MinBestand(benchmark::State &state)
{
    const TKassenbuch &buch = vorrat().buch(int(state.range(0)));
    // The arguments are row 0, -123456 cents and the insert kind of change. DoNotOptimize keeps
    // the result from being discarded.
    for (auto _ : state)
        benchmark::DoNotOptimize(MinBestand(buch, 0, Betrag::Cent(-123456), TBestandAenderung::Einfuegen));
}

// Each size is generated and saved the first time a benchmark asks for it, inside that benchmark's
// setup, before its timed loop.
BENCHMARK(BM_Laden)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Speichern)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BestandUpdate)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinBestand)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Set before any benchmark runs, so every default-constructed QLocale during the runs is
    // German.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
