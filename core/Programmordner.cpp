#include "core/Programmordner.h"

#include "core/Kassenbuch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Kern {

QString Programmordner()
{
    const QString eigener = MitSchraegstrich(QCoreApplication::applicationDirPath());
    const auto hatDaten = [](const QString &ordner) {
        return QFileInfo::exists(ordner + QStringLiteral("Standard.tas"))
               || QFileInfo::exists(ordner + QStringLiteral("Hilfe"));
    };
    if (hatDaten(eigener))
        return eigener;
    const QString installiert = MitSchraegstrich(QStringLiteral(QORVIK_DATADIR));
    return hatDaten(installiert) ? installiert : eigener;
}

} // namespace Kern
