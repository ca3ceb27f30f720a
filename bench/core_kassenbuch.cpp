// Loading, saving and the balance rules on large generated books.

#include "core/Kassenbuch.h"
#include "core/KassenbuchDatei.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

using namespace Kern;

namespace {

// A book of n bookings over the year, incomes and expenses mixed, balances consistent.
TKassenbuch ErzeugeBuch(int n)
{
    TKassenbuch buch;
    buch.Name = QStringLiteral("Vereinskasse Müllerstraße");
    buch.Jahr = QStringLiteral("2026");
    buch.Anfangsbestand = 500000000; // 50.000,00
    buch.Waehrung = QStringLiteral("EUR");
    buch.Kontonummer = QStringLiteral("1000");
    buch.Ueberschrift = QStringLiteral("Kassenabrechnung");
    for (int i = 0; i < AnzahlFunktionstasten; ++i)
        buch.Funktionstasten[i] = {QStringLiteral("Bürobedarf %1").arg(i), QString::number(4900 + i), i % 2 == 0};
    buch.Buchungen.resize(n);
    for (int i = 0; i < n; ++i) {
        TBuchung &b = buch.Buchungen[i];
        b.Einnahme = i % 3 == 0;
        b.Wert = Betrag(100 + (i * 7919) % 250000) * 100;
        b.Konto = QString::number(4000 + i % 97);
        const int tag = i * 365 / n;
        const QDate datum = QDate(2026, 1, 1).addDays(tag);
        b.Datum = datum.toString(QStringLiteral("dd.MM."));
        b.Text = i % 5 == 0 ? QStringLiteral("Porto; Briefmarken") : QStringLiteral("Bürobedarf Nr. %1").arg(i);
    }
    buch.Anfangsbestand = Betrag(n) * 2500000; // enough that no balance falls below zero
    BestandUpdate(buch, 0);
    return buch;
}

// Generated books and their files, made once per size.
struct Vorrat
{
    QTemporaryDir ordner;
    std::map<int, TKassenbuch> buecher;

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
    TKassenbuch buch = vorrat().buch(n);
    const QString pfad = vorrat().ordner.path() + QStringLiteral("/gespeichert.qor");
    for (auto _ : state) {
        if (!Speichere(buch, pfad).Ok)
            state.SkipWithError("Speichern fehlgeschlagen");
    }
}

void BM_BestandUpdate(benchmark::State &state)
{
    // Opening balance and numbering change every round, so that every number and balance text
    // of the journal is rewritten, as after an insert at the top.
    TKassenbuch buch = vorrat().buch(int(state.range(0)));
    int runde = 0;
    for (auto _ : state) {
        ++runde;
        buch.Anfangsbestand += runde % 2 ? 100 : -100;
        buch.Nummerierung = 1 + runde % 2;
        BestandUpdate(buch, 0);
    }
}

void BM_MinBestand(benchmark::State &state)
{
    const TKassenbuch &buch = vorrat().buch(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(MinBestand(buch, 0, -12345600, TBestandAenderung::Einfuegen));
}

BENCHMARK(BM_Laden)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Speichern)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BestandUpdate)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinBestand)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
