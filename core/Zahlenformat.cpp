// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Zahlenformat.h"

namespace Kern {

QLocale Zahlenformat()
{
    const QLocale system = QLocale::system();
    // With no locale set, the system locale reports language C, and German is used instead.
    return system.language() == QLocale::C ? QLocale(QLocale::German, QLocale::Germany) : system;
}

} // namespace Kern
