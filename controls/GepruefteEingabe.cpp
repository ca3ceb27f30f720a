// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/GepruefteEingabe.h"

#include "controls/Eingabetasten.h"

#include <QApplication>
#include <QKeyEvent>

TGepruefteEingabe::TGepruefteEingabe(QWidget *parent)
    : TEingabefeld(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // inputRejected comes when QLineEdit's validator refuses a keystroke or paste, so a refused
    // typed change beeps through warnton like a refused setValue.
    connect(this, &QLineEdit::inputRejected, this, &TGepruefteEingabe::warnton);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        // zeige() sets the text while zeigt() is true, so a value the program shows raises no
        // Change, and meldetAenderung holds back texts on the way to a value.
        if (!zeigt() && meldetAenderung(text))
            emit Change();
    });
}

bool TGepruefteEingabe::meldetAenderung(const QString &) const
{
    return true;
}

void TGepruefteEingabe::ersetzeText(const QString &text)
{
    // setText clears the modified flag; restoring it keeps a field the user edited counting as
    // edited for later isModified checks.
    const bool bearbeitet = isModified();
    setText(text);
    setModified(bearbeitet);
}

void TGepruefteEingabe::warnton()
{
    if (!m_warningTone)
        return;
    QApplication::beep();
    emit Beep();
}

void TGepruefteEingabe::keyPressEvent(QKeyEvent *event)
{
    if (IstEnterTaste(event) && m_enterKey) {
        event->accept();
        // Enter moves on as Tab does, so the focus change runs beimVerlassen and Exit; the key
        // never reaches QLineEdit.
        focusNextChild();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TGepruefteEingabe::beimBetreten(Qt::FocusReason grund)
{
    // A click keeps the cursor where the user put it; any other way in selects all, so typing
    // replaces the text.
    if (grund != Qt::MouseFocusReason)
        selectAll();
}
