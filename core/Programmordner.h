// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Kern {

// Folder that holds "Standard.tas" and "Hilfe/", ending in "/": the program's own folder, or for an
// installed program that has neither there, <prefix>/share/qorvik.
QString Programmordner();

// The same for a program in the folder eigener: the data folder of the installation (datenordner)
// is taken only by a program that lies in the installation's folder of programs (programmordner)
// and has no data of its own. A program of a build folder thus never sees an installed copy.
QString Programmordner(const QString &eigener, const QString &programmordner, const QString &datenordner);

} // namespace Kern
