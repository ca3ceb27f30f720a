// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

namespace Kern {

// The number format amounts are shown in: the user's locale, or German (dot for thousands, comma
// for decimals) where the system names none (C or POSIX, or nothing set at all), the format the
// program is made for. The window and the command line both take it, so both show the same text.
QLocale Zahlenformat();

} // namespace Kern
