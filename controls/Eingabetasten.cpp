// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Eingabetasten.h"

#include <QKeyEvent>

bool IstEnterTaste(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// A context menu (PopupFocusReason) or a window switch (ActiveWindowFocusReason) is no field
// change; every other reason, such as Tab, a click or the program, is one.
bool FeldwechselGrund(Qt::FocusReason grund)
{
    return grund != Qt::PopupFocusReason && grund != Qt::ActiveWindowFocusReason;
}
