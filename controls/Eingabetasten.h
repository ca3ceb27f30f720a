// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Key and focus rules shared by the entry fields.

#include <Qt>

class QKeyEvent;

// Return or the keypad's Enter.
bool IstEnterTaste(const QKeyEvent *event);

// True when the focus moves between controls of the window; false when it only goes to a popup
// (context menu) or leaves with the window, so the field is neither entered nor left.
bool FeldwechselGrund(Qt::FocusReason grund);
