#pragma once
// What both number edits share: an entry field that checks every change the user makes, refuses a
// wrong one (with the beep on request), moves on with Enter, and tells the window when it is
// entered and left.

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
    // The field is entered / left by a focus change within the window (not by a context menu or
    // by another window becoming active). Exit comes after the text has been rewritten on leaving.
    void Enter();
    void Exit();
    // A keystroke or a change was refused while WarningTone is on; the system beep has sounded.
    void Beep();

protected:
    explicit TGepruefteEingabe(QWidget *parent);

    // Whether a text raises the change event; texts on the way to a value do not.
    virtual bool meldetAenderung(const QString &text) const;
    // Rewrites the text when the field is left; nothing by default.
    virtual void beimVerlassen() {}
    // Sets the text from the program, keeping whether the user had edited the field.
    void ersetzeText(const QString &text);

    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_enterKey = true;
    bool m_warningTone = true;
};
