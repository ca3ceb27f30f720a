#pragma once

#include <QString>

namespace Kern {

// Folder that holds "Standard.tas" and "Hilfe/", ending in "/": the program's own folder, or for an
// installed program that has neither there, <prefix>/share/qorvik.
QString Programmordner();

} // namespace Kern
