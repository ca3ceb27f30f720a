#include "controls/GepruefteEingabe.h"

#include "controls/Eingabetasten.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

TGepruefteEingabe::TGepruefteEingabe(const QString &erlaubt, QWidget *parent)
    : QLineEdit(parent), m_erlaubt(erlaubt)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { pruefeText(text); });
}

bool TGepruefteEingabe::tasteVerwerfen(const QKeyEvent *) const
{
    return false;
}

void TGepruefteEingabe::nimmAn(const QString &text)
{
    m_letzterText = text;
    emit Change();
}

void TGepruefteEingabe::verwirf()
{
    const int cursorPos = m_letzteCursorPos;
    setText(m_letzterText);
    setCursorPosition(qMin(cursorPos, int(text().size())));
    warnton();
}

void TGepruefteEingabe::behalte(const QString &text, int pos)
{
    m_letzterText = text;
    m_letzteCursorPos = pos;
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
    m_letzteCursorPos = cursorPosition();
    if (!TasteZulaessig(event, m_erlaubt) || tasteVerwerfen(event)) {
        event->accept();
        warnton();
        return;
    }
    if (IstEnterTaste(event) && m_enterKey) {
        event->accept();
        focusNextChild();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TGepruefteEingabe::focusInEvent(QFocusEvent *event)
{
    const bool feldwechsel = FeldwechselGrund(event->reason());
    if (feldwechsel) {
        m_letzterText = text();
        m_letzteCursorPos = cursorPosition();
    }
    QLineEdit::focusInEvent(event);
    if (!feldwechsel)
        return;
    // Typing replaces the whole text, unless the user clicked to a place in it.
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
    emit Enter();
}

void TGepruefteEingabe::focusOutEvent(QFocusEvent *event)
{
    const bool feldwechsel = FeldwechselGrund(event->reason());
    if (feldwechsel)
        beimVerlassen();
    QLineEdit::focusOutEvent(event);
    if (feldwechsel)
        emit Exit();
}

void TGepruefteEingabe::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    m_letzteCursorPos = cursorPosition();
}
