// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What both number edits share: an entry field that checks every change the user makes, refuses a
// wrong one (with the beep on request), moves on with Enter and selects its text when entered.

#include "controls/Eingabefeld.h"

class TGepruefteEingabe : public TEingabefeld
{
    Q_OBJECT
    Q_PROPERTY(bool EnterKey READ EnterKey WRITE setEnterKey)
    Q_PROPERTY(bool WarningTone READ WarningTone WRITE setWarningTone)

public:
    bool EnterKey() const { return m_enterKey; }
    void setEnterKey(bool an) { m_enterKey = an; }
    bool WarningTone() const { return m_warningTone; }
    void setWarningTone(bool an) { m_warningTone = an; }
    // The beep of a refused change, when WarningTone is on.
    void warnton();

signals:
    // Raised for every accepted change of the text that stands for a value.
    void Change();
    // A keystroke or a change was refused while WarningTone is on; the system beep has sounded.
    void Beep();

protected:
    explicit TGepruefteEingabe(QWidget *parent);

    // Whether a text raises the change event; texts on the way to a value do not.
    virtual bool meldetAenderung(const QString &text) const;
    // Sets the text from the program, keeping whether the user had edited the field.
    void ersetzeText(const QString &text);
    // Typing replaces the whole text, unless the user clicked to a place in it.
    void beimBetreten(Qt::FocusReason grund) override;

    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_enterKey = true;
    bool m_warningTone = true;
};
