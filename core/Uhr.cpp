// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Uhr.h"

namespace Kern {

namespace {
QDate &festerTag()
{
    // A default QDate is invalid, so until SetzeHeute gets a valid day, Heute reads the system
    // clock.
    static QDate tag;
    return tag;
}
} // namespace

QDate Heute()
{
    return festerTag().isValid() ? festerTag() : QDate::currentDate();
}

void SetzeHeute(const QDate &tag)
{
    festerTag() = tag;
}

} // namespace Kern
