// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Today" for new books and print dates; tests set a fixed day.

#include <QDate>

namespace Kern {

QDate Heute();
// Fixes "today" to the given day; an invalid date returns to the system clock.
void SetzeHeute(const QDate &tag);

} // namespace Kern
