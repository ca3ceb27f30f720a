#pragma once
// What both number edits share: a line edit whose every change of the text is checked, that
// restores the last accepted text on a refused change, moves on with Enter and beeps on request.

#include <QLineEdit>

class TGepruefteEingabe : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(bool EnterKey READ EnterKey WRITE setEnterKey)
    Q_PROPERTY(bool WarningTone READ WarningTone WRITE setWarningTone)

public:
    bool EnterKey() const { return m_enterKey; }
    void setEnterKey(bool an) { m_enterKey = an; }
    bool WarningTone() const { return m_warningTone; }
    void setWarningTone(bool an) { m_warningTone = an; }

signals:
    // Raised for every accepted change of the text.
    void Change();
    // The field is entered / left by a focus change within the window (not by a context menu or
    // by another window becoming active). Exit comes after the text has been rewritten on leaving.
    void Enter();
    void Exit();
    // A keystroke or a change was refused while WarningTone is on; the system beep has sounded.
    void Beep();

protected:
    // erlaubt: the printable characters that may be typed.
    TGepruefteEingabe(const QString &erlaubt, QWidget *parent);

    // Checks a new text: calls nimmAn, verwirf, or keeps an intermediate state itself.
    virtual void pruefeText(const QString &text) = 0;
    // True when a typed character that passed the character filter must still be refused.
    virtual bool tasteVerwerfen(const QKeyEvent *event) const;
    // Rewrites the text when the field is left; nothing by default.
    virtual void beimVerlassen() {}

    // The text is accepted: it becomes the last accepted text and the change event is raised.
    void nimmAn(const QString &text);
    // The text is refused: back to the last accepted text (checked again) and the saved caret.
    void verwirf();
    // An intermediate text kept without a change event, with the caret saved at pos.
    void behalte(const QString &text, int pos);
    void warnton();

    void setErlaubt(const QString &erlaubt) { m_erlaubt = erlaubt; }

    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString m_erlaubt;
    bool m_enterKey = true;
    bool m_warningTone = true;
    QString m_letzterText;
    int m_letzteCursorPos = 0;
};
