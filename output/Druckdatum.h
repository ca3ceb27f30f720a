// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The date in the page header of the printouts.

#include <QDate>
#include <QString>

// The date in the system's short date format: the C library's "%x" for the user's locale
// ("14.12.2026" in de_DE), the format other programs of the desktop print as well.
QString Druckdatum(const QDate &datum);
