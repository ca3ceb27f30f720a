// SPDX-License-Identifier: GPL-3.0-or-later
// qorvik-cli on a book of 100,000 bookings, each command a process of its own as a user starts it,
// side by side with a plain C program that reads the same bookings from the book file and writes
// one line with the running balance per booking. Standard output goes to /dev/null. Besides the
// time the user waits, "CPU" gives the processor time of the process (user and system), which a
// busy machine disturbs less.

#include "bench/Testbuecher.h"
#include "core/KassenbuchDatei.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <vector>

extern char **environ;

namespace {

constexpr int Buchungen = 100000;

// The book file and a folder for what the commands write, made once.
struct Vorrat
{
    QTemporaryDir ordner;
    QString buch = ordner.filePath(QStringLiteral("Kasse.qor"));
    Vorrat()
    {
        Kern::TKassenbuch b = ErzeugeBuch(Buchungen);
        if (!Kern::Speichere(b, buch).Ok)
            qFatal("Das Testbuch kann nicht geschrieben werden.");
    }
};

Vorrat &vorrat()
{
    static Vorrat v;
    return v;
}

// Runs the program with its output to /dev/null and waits for it; the processor time it took in
// seconds, or -1 when it failed.
double Laufe(const QStringList &aufruf)
{
    std::vector<QByteArray> teile;
    for (const QString &teil : aufruf)
        teile.push_back(QFile::encodeName(teil));
    std::vector<char *> argv;
    for (QByteArray &teil : teile)
        argv.push_back(teil.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int fehler = posix_spawn(&pid, argv.front(), &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0)
        return -1;
    int status = 0;
    rusage verbrauch{};
    if (wait4(pid, &status, 0, &verbrauch) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    const auto sekunden = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return sekunden(verbrauch.ru_utime) + sekunden(verbrauch.ru_stime);
}

// The program and its arguments; "BUCH" stands for the book, "ORDNER" for the folder.
void BM_Aufruf(benchmark::State &state, const char *programm, QStringList argumente)
{
    argumente.replaceInStrings(QStringLiteral("BUCH"), vorrat().buch);
    argumente.replaceInStrings(QStringLiteral("ORDNER"), vorrat().ordner.path());
    argumente.prepend(QString::fromUtf8(programm));
    double cpu = 0;
    for (auto _ : state) {
        const double zeit = Laufe(argumente);
        if (zeit < 0) {
            state.SkipWithError("Der Aufruf ist fehlgeschlagen.");
            break;
        }
        cpu += zeit;
    }
    state.counters["CPU"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

void Einstellen(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->ReportAggregatesOnly(true);
}

const char *const Cli = QORVIK_CLI;

BENCHMARK_CAPTURE(BM_Aufruf, C_laufender_Bestand, LAUFENDER_BESTAND, {"BUCH"})->Apply(Einstellen);
BENCHMARK_CAPTURE(BM_Aufruf, show, Cli, {"show", "BUCH"})->Apply(Einstellen);
BENCHMARK_CAPTURE(BM_Aufruf, show_json, Cli, {"show", "--json", "BUCH"})->Apply(Einstellen);
BENCHMARK_CAPTURE(BM_Aufruf, convert, Cli, {"convert", "BUCH", "ORDNER/Neu.qor"})->Apply(Einstellen);
BENCHMARK_CAPTURE(BM_Aufruf, export, Cli, {"export", "BUCH"})->Apply(Einstellen);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
