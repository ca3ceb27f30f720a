// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Grossseiten.h"

#include <cstdint>
#include <sys/mman.h>

namespace Kern {

void GrosseSeitenErbitten(void *anfang, std::size_t laenge)
{
    constexpr std::uintptr_t Seite = std::uintptr_t(2) * 1024 * 1024;
    // The start is rounded up and the end rounded down to 2 MiB boundaries. Example: start 0x1000
    // and length 5 MiB give von 0x200000 and bis 0x400000, which is one huge page.
    const std::uintptr_t von = (reinterpret_cast<std::uintptr_t>(anfang) + Seite - 1) & ~(Seite - 1);
    const std::uintptr_t bis = (reinterpret_cast<std::uintptr_t>(anfang) + laenge) & ~(Seite - 1);
    if (bis > von)
        madvise(reinterpret_cast<void *>(von), bis - von, MADV_HUGEPAGE);
}

} // namespace Kern
