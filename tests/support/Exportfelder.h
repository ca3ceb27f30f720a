// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An export's field choice written as the list of the fields that are on.

#include "core/Export.h"

#include <initializer_list>

inline Kern::TExportfelder Felder(std::initializer_list<Kern::TExportfeld> an)
{
    Kern::TExportfelder felder{};
    for (const Kern::TExportfeld f : an)
        felder[f] = true;
    return felder;
}
