#include "controls/Eingabetasten.h"

#include <QKeyEvent>

bool IstEnterTaste(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool TasteZulaessig(const QKeyEvent *event, const QString &erlaubt)
{
    // Ctrl (without Alt, which would be AltGr on some systems) makes the key a shortcut, not a
    // typed character, whatever text the platform attaches to it.
    const Qt::KeyboardModifiers mods = event->modifiers();
    if ((mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier))
        return true;
    const QString text = event->text();
    for (const QChar c : text) {
        if (c.isPrint() && !erlaubt.contains(c))
            return false;
    }
    return true;
}

bool FeldwechselGrund(Qt::FocusReason grund)
{
    return grund != Qt::PopupFocusReason && grund != Qt::ActiveWindowFocusReason;
}
