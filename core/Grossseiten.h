// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Large memory blocks filled once from front to back (the journal of a large book, the bytes of
// its file) are asked for in huge pages: one page fault per two megabytes instead of one per four
// kilobytes, which is most of the time of opening a book of a million bookings.

#include <cstddef>

namespace Kern {

// A hint to the system for the whole huge pages inside the block; nothing happens where the
// system does not offer them.
void GrosseSeitenErbitten(void *anfang, std::size_t laenge);

} // namespace Kern
