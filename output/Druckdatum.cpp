// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Druckdatum.h"

#include <ctime>

QString Druckdatum(const QDate &datum)
{
    std::tm zeit{};
    zeit.tm_year = datum.year() - 1900;
    zeit.tm_mon = datum.month() - 1;
    zeit.tm_mday = datum.day();
    // QDate counts Monday 1 to Sunday 7, while tm_wday wants Sunday 0; % 7 maps 7 to 0. The time
    // fields stay zero.
    zeit.tm_wday = datum.dayOfWeek() % 7;
    zeit.tm_yday = datum.dayOfYear() - 1;
    char text[64];
    // strftime returns 0 when the text does not fit 64 bytes, which gives an empty string.
    const std::size_t laenge = std::strftime(text, sizeof text, "%x", &zeit);
    return QString::fromLocal8Bit(text, qsizetype(laenge));
}
