#pragma once
// Key and focus rules shared by the two number edits.

#include <QString>
#include <Qt>

class QKeyEvent;

// Return or the keypad's Enter.
bool IstEnterTaste(const QKeyEvent *event);

// False when the key types a printable character that is not in erlaubt. Keys that type nothing
// printable (arrows, Delete, Backspace, Escape) and Ctrl shortcuts are left to the edit; whatever they
// do to the text is checked afterwards like any other change.
bool TasteZulaessig(const QKeyEvent *event, const QString &erlaubt);

// True when the focus moves between controls of the window; false when it only goes to a popup
// (context menu) or leaves with the window, so the edit is neither entered nor left.
bool FeldwechselGrund(Qt::FocusReason grund);
