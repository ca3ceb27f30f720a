// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A widget given its object name as it is made: the name by which tests and the layout find it.

#include <QString>

template <class W>
W *Benannt(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}
