// SPDX-License-Identifier: GPL-3.0-or-later
// The program started from outside with a large book, as a user starts it: how long until it has
// read the book and drawn its window, and how much memory it took at most. Measured on the running
// process: the time until it stops using the processor, and the peak of its resident memory.
//
// With DISPLAY set the window goes to that X server (Xvfb, say), otherwise to Qt's offscreen
// platform.

#include "bench/Testbuecher.h"
#include "core/KassenbuchDatei.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <map>

using namespace Kern;

namespace {

// Processor time the process has used so far, in clock ticks; -1 when it is gone.
qint64 Prozessorzeit(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray zeile = stat.readAll();
    // The fields after the command name in parentheses: utime and stime are the 12th and 13th.
    const QList<QByteArray> felder = zeile.mid(zeile.lastIndexOf(')') + 2).split(' ');
    return felder.size() > 12 ? felder.at(11).toLongLong() + felder.at(12).toLongLong() : -1;
}

// Peak resident memory of the process in bytes.
qint64 Spitzenspeicher(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &zeile : status.readAll().split('\n'))
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

struct Vorrat
{
    QTemporaryDir ordner;
    QTemporaryDir heim; // settings of the started program, apart from the user's
    std::map<int, QString> dateien;

    QString datei(int n)
    {
        auto it = dateien.find(n);
        if (it == dateien.end()) {
            TKassenbuch buch = ErzeugeBuch(n);
            const QString pfad = ordner.filePath(QStringLiteral("Kasse%1.qor").arg(n));
            Speichere(buch, pfad);
            it = dateien.emplace(n, pfad).first;
        }
        return it->second;
    }
};

Vorrat &vorrat()
{
    static Vorrat v;
    return v;
}

void BM_StartMitBuch(benchmark::State &state)
{
    const QString datei = vorrat().datei(int(state.range(0)));
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    if (!umgebung.contains(QStringLiteral("DISPLAY")))
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("HOME"), vorrat().heim.path());
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), vorrat().heim.path());
    // Quiet this long: the program has finished its work and waits for the user.
    constexpr qint64 Ruhe = 400;
    for (auto _ : state) {
        QProcess programm;
        programm.setProcessEnvironment(umgebung);
        QElapsedTimer uhr;
        uhr.start();
        programm.start(QStringLiteral(QORVIK_PROGRAMM), {datei});
        if (!programm.waitForStarted()) {
            state.SkipWithError("Programm startet nicht");
            break;
        }
        const qint64 pid = programm.processId();
        qint64 zuletzt = -1;
        qint64 zuletztGeaendert = 0;
        while (programm.state() == QProcess::Running && uhr.elapsed() - zuletztGeaendert < Ruhe) {
            const qint64 zeit = Prozessorzeit(pid);
            if (zeit != zuletzt) {
                zuletzt = zeit;
                zuletztGeaendert = uhr.elapsed();
            }
            QThread::msleep(2);
        }
        state.SetIterationTime(double(zuletztGeaendert) / 1000.0);
        state.counters["MB"] = double(Spitzenspeicher(pid)) / (1024.0 * 1024.0);
        programm.kill();
        programm.waitForFinished();
    }
}

BENCHMARK(BM_StartMitBuch)
    ->Arg(20000)
    ->Arg(1000000)
    ->Arg(5000000)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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
