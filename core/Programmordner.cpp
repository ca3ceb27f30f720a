// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Programmordner.h"

#include "core/Kassenbuch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Kern {

namespace {

// The folder with symbolic links resolved, so that /bin and /usr/bin are found the same.
QString Echt(const QString &ordner)
{
    // canonicalFilePath is empty for a path that does not exist, so the cleaned path keeps the
    // comparison meaningful.
    const QString echt = QFileInfo(ordner).canonicalFilePath();
    return echt.isEmpty() ? QDir::cleanPath(ordner) : echt;
}

} // namespace

QString Programmordner(const QString &eigener, const QString &programmordner, const QString &datenordner)
{
    const QString mitSchraegstrich = MitSchraegstrich(eigener);
    const auto hatDaten = [](const QString &ordner) {
        return QFileInfo::exists(ordner + QStringLiteral("Standard.tas"))
               || QFileInfo::exists(ordner + QStringLiteral("Hilfe"));
    };
    // Data in the own folder wins at once. A program outside the installation's program folder
    // keeps its own folder even without data.
    if (hatDaten(mitSchraegstrich) || Echt(eigener) != Echt(programmordner))
        return mitSchraegstrich;
    const QString installiert = MitSchraegstrich(datenordner);
    // The installation's data folder is taken only when it holds the data. Otherwise the own
    // folder is returned even though it has none.
    return hatDaten(installiert) ? installiert : mitSchraegstrich;
}

QString Programmordner()
{
    // The installation's program and data folders come from the macros QORVIK_BINDIR and
    // QORVIK_DATADIR.
    return Programmordner(QCoreApplication::applicationDirPath(), QStringLiteral(QORVIK_BINDIR),
                          QStringLiteral(QORVIK_DATADIR));
}

} // namespace Kern
