#pragma once
// A line edit that accepts only decimal digits (account numbers).

#include <QLineEdit>

class TNumberEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(bool EnterKey READ EnterKey WRITE setEnterKey)
    Q_PROPERTY(bool WarningTone READ WarningTone WRITE setWarningTone)

public:
    explicit TNumberEdit(QWidget *parent = nullptr);

    bool EnterKey() const { return m_enterKey; }
    void setEnterKey(bool an) { m_enterKey = an; }
    bool WarningTone() const { return m_warningTone; }
    void setWarningTone(bool an) { m_warningTone = an; }

signals:
    // Raised for every accepted change of the text.
    void Change();
    // The field is entered / left by a focus change within the window (not by a context menu or
    // by another window becoming active).
    void Enter();
    void Exit();
    // A keystroke or a change was refused while WarningTone is on; the system beep has sounded.
    void Beep();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void textGeaendert(const QString &text);
    void warnton();

    bool m_enterKey = true;
    bool m_warningTone = true;
    QString m_letzterText;
    int m_letzteCursorPos = 0;
};
