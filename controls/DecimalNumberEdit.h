#pragma once
// A line edit that accepts only a decimal number within a mask ("999999,99", "-999999,99", "9999").

#include <QLineEdit>

class TDecimalNumberEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(bool EnterKey READ EnterKey WRITE setEnterKey)
    Q_PROPERTY(double Value READ Value WRITE setValue)
    Q_PROPERTY(QString Matrix READ Matrix WRITE setMatrix)
    Q_PROPERTY(bool WarningTone READ WarningTone WRITE setWarningTone)

public:
    explicit TDecimalNumberEdit(QWidget *parent = nullptr);

    bool EnterKey() const { return m_enterKey; }
    void setEnterKey(bool an) { m_enterKey = an; }
    double Value() const { return m_value; }
    // Rewrites the text from the value unless the value is unchanged.
    void setValue(double wert);
    QString Matrix() const { return m_matrix; }
    // Every "." and "," of the mask becomes the locale's decimal separator; the text stays.
    void setMatrix(const QString &matrix);
    bool WarningTone() const { return m_warningTone; }
    void setWarningTone(bool an) { m_warningTone = an; }

    // Free for the owning window (the entry row's skip marker).
    int Tag = 0;

signals:
    // Raised for every accepted change of the text, not for an emptied field.
    void Change();
    // The field is entered / left by a focus change within the window (not by a context menu or
    // by another window becoming active). Exit comes after the text has been rewritten from Value.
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
    // The text of a value in the mask: its decimal places, no thousands separators.
    QString formatiert(double wert) const;
    void warnton();

    bool m_enterKey = true;
    double m_value = 0;
    QString m_matrix;
    bool m_warningTone = true;
    QString m_letzterText;
    int m_letzteCursorPos = 0;

    // Fixed at construction from the locale of that moment.
    QChar m_trenner;
    QString m_erlaubt;
    // Read from the mask when it is set.
    bool m_mitVorzeichen = false;
    int m_nachkomma = 0;
    double m_hoechstwert = 0;
};
