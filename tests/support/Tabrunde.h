// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tab through a whole dialog, as a user does who looks at every control once, back to where the
// focus started: the focus has then passed every button once.

#include <QApplication>
#include <QTest>
#include <QWidget>

// Presses Tab until the focus is back on `start` (given the focus first); false when it never
// comes back.
inline bool Tabrunde(QWidget *start)
{
    start->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 200; ++i) {
        QWidget *fokus = QApplication::focusWidget();
        if (!fokus)
            return false;
        QTest::keyClick(fokus, Qt::Key_Tab);
        if (QApplication::focusWidget() == start)
            return true;
    }
    return false;
}
