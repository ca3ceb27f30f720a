// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/Version.h"

#include <QStringList>

QString VersionsInfo(const QString &name)
{
    if (name == QLatin1String("CompanyName"))
        return QStringLiteral(QORVIK_COMPANY);
    if (name == QLatin1String("ProductName"))
        return QStringLiteral(QORVIK_PRODUCT);
    if (name == QLatin1String("LegalCopyright"))
        return QStringLiteral(QORVIK_COPYRIGHT);
    return QString();
}

QString VersionsText(int n)
{
    // Missing parts are filled with "0" up to four, so "2.1" with n 3 gives "2.1.0"; n above four
    // gives all four, as mid stops at the end.
    QStringList teile = QStringLiteral(QORVIK_VERSION).split(u'.');
    while (teile.size() < 4)
        teile << QStringLiteral("0");
    return teile.mid(0, n).join(u'.');
}

QString Programmtitel()
{
    return VersionsInfo(QStringLiteral("ProductName")) + u' ' + VersionsText(2);
}
