// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the version resource and the program title made from them.

#include <QString>

// "CompanyName", "ProductName", "LegalCopyright"; an unknown name gives "".
QString VersionsInfo(const QString &name);
// The first n numbers of the file version (major, minor, release, build), joined by ".".
QString VersionsText(int n);
// "ProductName" + " " + VersionsText(2).
QString Programmtitel();
