// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Eingabefeld.h"

#include "controls/Eingabetasten.h"

#include <QFocusEvent>
#include <QPointer>

// Runs the field's checks on every change the user makes. QLineEdit does not check a text the
// program sets with setText(); zeige() keeps such a text acceptable for later edits as well.
class TEingabefeld::Pruefer : public QValidator
{
public:
    explicit Pruefer(TEingabefeld *feld) : QValidator(feld), m_feld(feld) {}

    State validate(QString &text, int &) const override { return m_feld->pruefeAenderung(text); }

private:
    TEingabefeld *m_feld;
};

namespace {

// Which field of a window was entered last and is still to be left: one per window, so that the
// focus going to a message box and back, or to another program and back, neither enters nor
// leaves anything.
class Feldstand : public QObject
{
public:
    static inline const QString Name = QStringLiteral("qorvikFeldstand");
    explicit Feldstand(QObject *fenster) : QObject(fenster) { setObjectName(Name); }
    QPointer<TEingabefeld> feld;
};

} // namespace

TEingabefeld::TEingabefeld(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new Pruefer(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { m_vorher = text; });
    // A field the user edits is the current one again, also after the program refilled it.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (hasFocus())
            setzeAktuell(this);
    });
}

namespace {
Feldstand *StandVon(QWidget *fenster)
{
    QObject *stand = fenster->findChild<QObject *>(Feldstand::Name, Qt::FindDirectChildrenOnly);
    return stand ? static_cast<Feldstand *>(stand) : new Feldstand(fenster);
}
} // namespace

TEingabefeld *TEingabefeld::aktuell() const
{
    return StandVon(window())->feld;
}

void TEingabefeld::setzeAktuell(TEingabefeld *feld) const
{
    StandVon(window())->feld = feld;
}

void TEingabefeld::zeige(const QString &text)
{
    m_gezeigt = text;
    m_zeigt = true;
    setText(text);
    m_zeigt = false;
    if (aktuell() == this)
        setzeAktuell(nullptr);
}

QValidator::State TEingabefeld::pruefeAenderung(QString &text) const
{
    if (text == m_gezeigt)
        return QValidator::Acceptable;
    if (m_maxLaenge >= 0 && text.size() > m_maxLaenge && text.size() > m_vorher.size())
        return QValidator::Invalid;
    return pruefe(text);
}

bool TEingabefeld::zulaessig(QString text) const
{
    return pruefeAenderung(text) != QValidator::Invalid;
}

QValidator::State TEingabefeld::pruefe(QString &) const
{
    return QValidator::Acceptable;
}

void TEingabefeld::focusInEvent(QFocusEvent *event)
{
    if (!FeldwechselGrund(event->reason())) {
        // The window is active again. The program may have moved the focus here while a message
        // was up: this field is now the current one, without its enter handler (a refused booking
        // keeps what was typed).
        setzeAktuell(this);
        QLineEdit::focusInEvent(event);
        return;
    }
    if (aktuell() != this) {
        setzeAktuell(this);
        emit Enter();
        // An enter handler that sends the focus on keeps the field from taking it.
        if (!hasFocus())
            return;
    }
    QLineEdit::focusInEvent(event);
    beimBetreten(event->reason());
}

void TEingabefeld::focusOutEvent(QFocusEvent *event)
{
    const bool verlassen = FeldwechselGrund(event->reason()) && aktuell() == this;
    if (verlassen)
        beimVerlassen();
    QLineEdit::focusOutEvent(event);
    if (verlassen) {
        setzeAktuell(nullptr);
        emit Exit();
    }
}
