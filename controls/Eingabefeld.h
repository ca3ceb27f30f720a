// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line edit for the program's entry fields. Its limits apply to what the user types, never to
// what the program shows: a value read from a file (a 50-character name, an account beyond the
// mask) is shown and kept whole, while typing is held to the field's length and, in the number
// edits, to its mask. It also keeps the rule of when a field is entered and left.

#include <QLineEdit>
#include <QValidator>

class TEingabefeld : public QLineEdit
{
    Q_OBJECT
public:
    explicit TEingabefeld(QWidget *parent = nullptr);

    // The program shows a value: the text is taken whole and unchecked, no change event is raised,
    // the field counts as not edited by the user, and leaving it runs no exit handler unless the
    // user edits it again.
    void zeige(const QString &text);

    // Longest text the user can type; -1 for no limit. Unlike QLineEdit's own maximum length, a
    // longer text the program sets is kept, and the user may still shorten or replace it.
    void setMaxLength(int laenge) { m_maxLaenge = laenge; }
    int maxLength() const { return m_maxLaenge; }

    // Whether the user could change the current text into this one by typing or pasting.
    bool zulaessig(QString text) const;

signals:
    // The field is entered / left by a focus change within its window: not when a context menu
    // opens, nor when another window (a message box, another program) takes the focus and gives
    // it back. Exit comes after the field has rewritten its text on leaving.
    void Enter();
    void Exit();

protected:
    // The check of the field's kind on a changed text; it may rewrite the text. Everything is
    // accepted by default.
    virtual QValidator::State pruefe(QString &text) const;
    // True while zeige() sets the text.
    bool zeigt() const { return m_zeigt; }
    // The text before the change being checked.
    const QString &vorher() const { return m_vorher; }
    // Runs when the field is entered, before Enter; selects nothing by default.
    virtual void beimBetreten(Qt::FocusReason) {}
    // Rewrites the text when the field is left, before Exit; nothing by default.
    virtual void beimVerlassen() {}

    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    class Pruefer;
    friend class Pruefer;
    QValidator::State pruefeAenderung(QString &text) const;
    // The field of this window whose Exit is still due, the one last entered; null for none.
    TEingabefeld *aktuell() const;
    void setzeAktuell(TEingabefeld *feld) const;

    int m_maxLaenge = -1;
    QString m_vorher;  // the text before the change being checked
    QString m_gezeigt; // the text the program showed last
    bool m_zeigt = false;
};
