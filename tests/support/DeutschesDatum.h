// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The C library's German dates for a test, whether or not the machine has the German locale
// installed: de_DE.UTF-8 is compiled into a temporary folder with localedef and used for LC_TIME.

#include <QProcess>
#include <QTemporaryDir>

#include <clocale>

// True when LC_TIME is now German; the locale stays in use for the rest of the test program.
inline bool DeutschesDatum()
{
    if (std::setlocale(LC_TIME, "de_DE.UTF-8"))
        return true;
    static QTemporaryDir ordner;
    if (!ordner.isValid()
        || QProcess::execute(QStringLiteral("localedef"),
                             {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                              QStringLiteral("UTF-8"), ordner.filePath(QStringLiteral("de_DE.UTF-8"))})
               != 0)
        return false;
    qputenv("LOCPATH", QFile::encodeName(ordner.path()));
    return std::setlocale(LC_TIME, "de_DE.UTF-8") != nullptr;
}
