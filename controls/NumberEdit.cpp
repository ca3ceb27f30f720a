#include "controls/NumberEdit.h"

#include "controls/Eingabetasten.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
const QString Ziffern = QStringLiteral("0123456789");
}

TNumberEdit::TNumberEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, &TNumberEdit::textGeaendert);
}

void TNumberEdit::warnton()
{
    if (!m_warningTone)
        return;
    QApplication::beep();
    emit Beep();
}

void TNumberEdit::keyPressEvent(QKeyEvent *event)
{
    m_letzteCursorPos = cursorPosition();
    if (!TasteZulaessig(event, Ziffern)) {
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

void TNumberEdit::textGeaendert(const QString &text)
{
    bool nurZiffern = true;
    for (const QChar c : text)
        nurZiffern = nurZiffern && Ziffern.contains(c);
    if (nurZiffern) {
        m_letzterText = text;
        emit Change();
        return;
    }
    // Refused: back to the last accepted text (with its change event) and caret.
    const int cursorPos = m_letzteCursorPos;
    setText(m_letzterText);
    setCursorPosition(qMin(cursorPos, int(this->text().size())));
    warnton();
}

void TNumberEdit::focusInEvent(QFocusEvent *event)
{
    const bool feldwechsel = FeldwechselGrund(event->reason());
    if (feldwechsel) {
        m_letzterText = text();
        m_letzteCursorPos = cursorPosition();
    }
    QLineEdit::focusInEvent(event);
    if (!feldwechsel)
        return;
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
    emit Enter();
}

void TNumberEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (FeldwechselGrund(event->reason()))
        emit Exit();
}

void TNumberEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    m_letzteCursorPos = cursorPosition();
}
