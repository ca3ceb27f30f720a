// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What both fuzz targets share: one working folder per process, reused for every input, and
// a way to stop with a message that libFuzzer records together with the input.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// The folder lies under $TMPDIR when it is set (scripts/fuzz sets one it removes afterwards), else
// in /dev/shm, so that the files of millions of inputs never touch a disk. It is removed at exit;
// a process that stops on a finding leaves it for the script to remove.
inline const QString &Fuzzordner()
{
    static const QString ordner = [] {
        QByteArray basis = qgetenv("TMPDIR");
        if (basis.isEmpty())
            basis = QDir(QStringLiteral("/dev/shm")).exists() ? "/dev/shm" : "/tmp";
        QByteArray muster = basis + "/qorvik-fuzz-XXXXXX";
        if (!mkdtemp(muster.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        std::atexit([] { QDir(Fuzzordner()).removeRecursively(); });
        return QString::fromLocal8Bit(muster);
    }();
    return ordner;
}

// A path in the working folder.
inline QString Fuzzdatei(const QString &name)
{
    return Fuzzordner() + u'/' + name;
}

// Writes the input to a file of the working folder, replacing what the previous input left.
inline void SchreibeEingabe(const QString &pfad, const uint8_t *daten, size_t groesse)
{
    std::FILE *datei = std::fopen(QFile::encodeName(pfad).constData(), "wb");
    if (!datei || std::fwrite(daten, 1, groesse, datei) != groesse || std::fclose(datei) != 0) {
        std::perror("fuzz input");
        std::abort();
    }
}

// Stops on a finding: libFuzzer takes the abort as a crash and keeps the input.
[[noreturn]] inline void Befund(const QString &was)
{
    std::fprintf(stderr, "BEFUND: %s\n", qUtf8Printable(was));
    std::fflush(stderr);
    std::abort();
}

// A text as it can be read in a report: control characters and non-ASCII as escapes.
inline QString Sichtbar(const QString &text)
{
    QString aus = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c.unicode() >= 32 && c.unicode() < 127 && c != u'"' && c != u'\\')
            aus += c;
        else
            aus += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return aus + u'"';
}
