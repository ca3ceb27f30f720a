#pragma once
// A line edit whose limits apply to what the user types, never to what the program shows: a value
// read from a file (a 50-character name, an account beyond the mask) is shown and kept whole,
// while typing is held to the field's length and, in the number edits, to its mask.

#include <QLineEdit>
#include <QValidator>

class TEingabefeld : public QLineEdit
{
    Q_OBJECT
public:
    explicit TEingabefeld(QWidget *parent = nullptr);

    // The program shows a value: the text is taken whole and unchecked, no change event is raised,
    // and the field counts as not edited by the user.
    void zeige(const QString &text);

    // Longest text the user can type; -1 for no limit. Unlike QLineEdit's own maximum length, a
    // longer text the program sets is kept, and the user may still shorten or replace it.
    void setMaxLength(int laenge) { m_maxLaenge = laenge; }
    int maxLength() const { return m_maxLaenge; }

    // Whether the user could change the current text into this one by typing or pasting.
    bool zulaessig(QString text) const;

signals:
    // The program has shown a value with zeige().
    void Gezeigt();

protected:
    // The check of the field's kind on a changed text; it may rewrite the text (a typed full stop
    // becoming the decimal separator). Everything is accepted by default.
    virtual QValidator::State pruefe(QString &text) const;
    // True while zeige() sets the text.
    bool zeigt() const { return m_zeigt; }
    // The text before the change being checked.
    const QString &vorher() const { return m_vorher; }

private:
    class Pruefer;
    friend class Pruefer;
    QValidator::State pruefeAenderung(QString &text) const;

    int m_maxLaenge = -1;
    QString m_vorher;  // the text before the change being checked
    QString m_gezeigt; // the text the program showed last
    bool m_zeigt = false;
};
